#pragma once

#include "kit/controller/Transition.h"

namespace kit {

class Tween;

// The presented view rises from the bottom of the container and sinks back from wherever it is
// when dismissed (a sheet dragged half-way down leaves from there).
class CoverVerticalAnimator : public TransitionAnimator {
public:
    explicit CoverVerticalAnimator(double seconds = 0.3);
    ~CoverVerticalAnimator() override;
    double transitionDuration() const override { return m_seconds; }
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override;
    void finishNow() override;

private:
    double m_seconds;
    std::unique_ptr<Tween> m_tween;
};

// The presented view fades in, and out when dismissed.
class CrossDissolveAnimator : public TransitionAnimator {
public:
    explicit CrossDissolveAnimator(double seconds = 0.25);
    ~CrossDissolveAnimator() override;
    double transitionDuration() const override { return m_seconds; }
    void animateTransition(const std::shared_ptr<TransitionContext>& context) override;
    void finishNow() override;

private:
    double m_seconds;
    std::unique_ptr<Tween> m_tween;
};

} // namespace kit
