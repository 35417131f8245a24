#pragma once

#include "kit/View.h"

#include <QPointer>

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
    ~BVDetailOneClickOpenView() override;
    kit::Button* changeButton() const { return m_change; }
    BVDetailOneClickLevelButton* levelButton() const { return m_level; }
    BVDetailOneClickEditView* editView() const { return m_edit; }
    BVTradeTipView* tipView() const;
    BVDetailOneClickCashView* cashView() const { return m_cash; }
    void layoutSubviews() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTip(bool shown);
    void placeTip();
    kit::View* tipHost() const;

    bool m_tipShown = false;
    QList<QObject*> m_watched;  // the superviews whose moves move the bubble
    kit::Button* m_change = nullptr;
    BVDetailOneClickLevelButton* m_level = nullptr;
    BVDetailOneClickEditView* m_edit = nullptr;
    QPointer<BVTradeTipView> m_tip;  // it may stand in the screen's view, which can go first
    BVDetailOneClickCashView* m_cash = nullptr;
};
