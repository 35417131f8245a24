#pragma once

#include <functional>
#include <memory>

namespace kit {
class Tween;
}

// Moves one value along a damped spring over a duration on the kit clock: every sheet move, and
// the sheet's rise and fall, use it. Stopping leaves the value where it is.
class BVPanModalSpringAnimator {
public:
    BVPanModalSpringAnimator();
    ~BVPanModalSpringAnimator();

    // `damping` is clamped to 0.01 … 1; below 1 the value overshoots and settles.
    void start(double from, double to, double seconds, double damping, std::function<void(double)> apply,
               std::function<void(bool finished)> completion = {});
    void stop();
    bool isRunning() const;

    // The spring's progress at t (0 … 1 of the duration): 0 at the start, settled at 1.
    static double progress(double t, double damping);

private:
    std::unique_ptr<kit::Tween> m_tween;
};
