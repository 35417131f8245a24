#pragma once

#include "kit/controller/Transition.h"

namespace kit {

class Tween;

// A transition that one tween of `seconds` runs; finishing it early stops the tween.
class TweenTransitionAnimator : public TransitionAnimator {
public:
    explicit TweenTransitionAnimator(double seconds);
    ~TweenTransitionAnimator() override;
    double transitionDuration() const override { return m_seconds; }
    void finishNow() override;

protected:
    double m_seconds;
    std::unique_ptr<Tween> m_tween;
};

// The presented view rises from the bottom of the container and sinks back from wherever it is
// when dismissed (a sheet dragged half-way down leaves from there).
class CoverVerticalAnimator : public TweenTransitionAnimator {
public:
    explicit CoverVerticalAnimator(double seconds = 0.3) : TweenTransitionAnimator(seconds) {}
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override;
};

// The presented view fades in, and out when dismissed.
class CrossDissolveAnimator : public TweenTransitionAnimator {
public:
    explicit CrossDissolveAnimator(double seconds = 0.25) : TweenTransitionAnimator(seconds) {}
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override;
};

} // namespace kit
