#pragma once

#include "kit/controller/Transition.h"

#include <functional>
#include <memory>

class BVPanModalSpringAnimator;

// Slides a sheet up from below the screen when it is presented and down out of sight when it
// is dismissed, on the sheet's spring; the screen underneath hears it disappear and reappear
// unless the sheet says otherwise.
class BVPanModalAnimator : public kit::TransitionAnimator {
public:
    enum class TransitionStyle { presentation, dismissal };

    explicit BVPanModalAnimator(TransitionStyle style, kit::ViewController* presented = nullptr);
    ~BVPanModalAnimator() override;

    TransitionStyle style() const { return m_style; }
    double transitionDuration() const override;
    void animateTransition(const std::shared_ptr<kit::TransitionContext>& context) override;
    void finishNow() override;

private:
    TransitionStyle m_style;
    kit::ViewController* m_presented;
    std::unique_ptr<BVPanModalSpringAnimator> m_spring;
    std::function<void()> m_jumpToEnd;
};
