#pragma once

#include "kit/View.h"

namespace kit { class Button; }
class BVDetailOneClickCashView;
class BVDetailOneClickEditView;
class BVDetailOneClickLevelButton;
class BVTradeTipView;

// The one-click order bar: lots editor, leverage button and the change button over the margin
// line, with the lots range bubble above the editor while it is edited.
class BVDetailOneClickOpenView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickOpenView(QWidget* parent = nullptr);
    kit::Button* changeButton() const { return m_change; }
    BVDetailOneClickLevelButton* levelButton() const { return m_level; }
    BVDetailOneClickEditView* editView() const { return m_edit; }
    BVTradeTipView* tipView() const { return m_tip; }
    BVDetailOneClickCashView* cashView() const { return m_cash; }
    void layoutSubviews() override;

private:
    kit::Button* m_change = nullptr;
    BVDetailOneClickLevelButton* m_level = nullptr;
    BVDetailOneClickEditView* m_edit = nullptr;
    BVTradeTipView* m_tip = nullptr;
    BVDetailOneClickCashView* m_cash = nullptr;
};
