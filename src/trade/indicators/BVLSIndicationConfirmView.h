#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// A full-window confirmation for the app's alert presenter (BVAlertView): a box with a title, a
// message that wraps as far as it needs, and a sure and a cancel button. Either button takes the
// overlay away first and then runs its block; a tap outside the box does nothing.
class BVLSIndicationConfirmView : public kit::View {
    Q_OBJECT
public:
    BVLSIndicationConfirmView(const QString& tip, std::function<void()> sureBlock, std::function<void()> cancelBlock,
                              const QString& sureTitle = {}, const QString& cancelTitle = {});

    void sureButtonAction();
    void cancelButtonAction();

    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

protected:
    void layoutSubviews() override;

private:
    std::function<void()> m_sureBlock, m_cancelBlock;
    kit::View* m_bgCoverView;
    kit::Label* m_titleLabel;
    kit::Label* m_tipLabel;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
};
