/*
 * Turns elapsed time on a kit Tween into a spring's progress and hands the resulting value to the
 * caller's function.
 */
#include "base/sheet/BVPanModalSpringAnimator.h"

#include "kit/scroll/Tween.h"

#include <algorithm>
#include <cmath>

BVPanModalSpringAnimator::BVPanModalSpringAnimator() : m_tween(std::make_unique<kit::Tween>()) {}
BVPanModalSpringAnimator::~BVPanModalSpringAnimator() = default;

double BVPanModalSpringAnimator::progress(double t, double damping) {
    // Without this the curve would stop just short: with damping 1 it reaches only about 0.992 at
    // the end.
    if (t >= 1) return 1;
    if (t <= 0) return 0;
    const double zeta = std::clamp(damping, 0.01, 1.0);
    // The envelope falls to a thousandth of the distance by the end of the duration.
    const double omega = std::log(1000.0) / zeta;
    // Damping of exactly 1 needs the formula below, as wd would be 0 here and is divided by. At
    // half time that formula gives about 0.859, so 0 to 200 stands near 172.
    if (zeta < 1) {
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t) * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
    }
    return 1 - std::exp(-omega * t) * (1 + omega * t);
}

void BVPanModalSpringAnimator::start(double from, double to, double seconds, double damping,
                                     std::function<void(double)> apply, std::function<void(bool)> completion) {
    const double ms = std::max(0.0, seconds * 1000);
    m_tween->startOpen(
        [=](double elapsed) {
            // A duration of 0 or less goes straight to the target, without dividing by zero.
            const double t = ms <= 0 ? 1.0 : std::min(1.0, elapsed / ms);
            apply(from + (to - from) * progress(t, damping));
            return t < 1.0;
        },
        std::move(completion));
}

void BVPanModalSpringAnimator::stop() { m_tween->stop(); }

bool BVPanModalSpringAnimator::isRunning() const { return m_tween->isRunning(); }
