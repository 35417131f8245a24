#pragma once

#include "kit/View.h"
#include "rx/DisposeBag.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The notice before any password change or first password: withdrawals stop for 24 hours after
// a change. Shown with BVAlertView; confirm closes it and then runs `sureBlock`, cancel only
// closes it.
class BVChangePasswordTipsView : public kit::View {
    Q_OBJECT
public:
    explicit BVChangePasswordTipsView(std::function<void()> sureBlock, QWidget* parent = nullptr);
    kit::View* card() const { return m_card; }
    kit::Button* sureButton() const { return m_sure; }
    kit::Button* cancelButton() const { return m_cancel; }
    void layoutSubviews() override;

private:
    std::function<void()> m_sureBlock;
    kit::View* m_card;
    kit::Label* m_title;
    kit::Label* m_tip;
    kit::Button* m_sure;
    kit::Button* m_cancel;
    rx::DisposeBag m_bag;
};
