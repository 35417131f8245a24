#pragma once

#include <functional>
#include <memory>

namespace kit {

enum class TweenCurve { Linear, EaseInOut, EaseOut, EaseOutCubic };

// A progress from 0 to 1 over a duration, ticked about sixty times a second on the kit clock
// (virtual time under a test scheduler). Scrolling, transitions and presentations run on it.
// Destroying or stopping the tween before its end reports finished = false.
class Tween {
public:
    Tween();
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void start(double durationMs, TweenCurve curve, std::function<void(double progress)> tick,
               std::function<void(bool finished)> done = {});
    // Ticks from `tick` with the elapsed milliseconds; it returns false to end (finished = true).
    void startOpen(std::function<bool(double elapsedMs)> tick, std::function<void(bool finished)> done = {});
    void stop();
    bool isRunning() const;

    static double nowMs();
    static double apply(TweenCurve curve, double t);
    static constexpr int frameMs = 16;

private:
    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace kit
