/*
 * Calls a function periodically on the shared clock until it returns false or the tween is
 * stopped. A timed run is an open one whose tick turns elapsed time into curve progress. Both ways
 * of ending meet in finish, which tells done whether the run completed.
 */
#include "kit/scroll/Tween.h"

#include "rx/Disposable.h"
#include "kit/anim/Clock.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// The time base shared with the kit's animations: the sharing scheduler, which tests replace with
// a virtual-time one.
rx::SchedulerPtr clock() { return Clock::scheduler(); }

} // namespace

struct Tween::Private {
    rx::Disposable ticks;
    std::function<bool(double)> tick;
    std::function<void(bool)> done;
    double startMs = 0;
    bool running = false;
    int generation = 0;

    // State is cleared before done is called, so done runs once per run and may start the tween
    // again.
    void finish(bool finished) {
        if (!running) return;
        running = false;
        ticks.dispose();
        auto d = std::move(done);
        tick = {};
        if (d) d(finished);
    }
};

Tween::Tween() : d(std::make_shared<Private>()) {}

// A running tween calls done(false) here, so whatever done captures must still be alive.
Tween::~Tween() { stop(); }

double Tween::nowMs() { return double(clock()->monotonicNow().count()); }

double Tween::apply(TweenCurve curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case TweenCurve::Linear: return t;
    // The halves meet at 0.5: t = 0.25 gives 0.125, t = 0.75 gives 0.875.
    case TweenCurve::EaseInOut: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case TweenCurve::EaseOut: return 1 - (1 - t) * (1 - t);
    case TweenCurve::EaseOutCubic: return 1 - std::pow(1 - t, 3);
    }
    return t;
}

void Tween::start(double durationMs, TweenCurve curve, std::function<void(double)> tick,
                  std::function<void(bool)> done) {
    startOpen(
        [durationMs, curve, tick = std::move(tick)](double elapsed) {
            // A late tick still lands exactly on 1; a zero duration does so at its first tick,
            // without dividing.
            const double t = durationMs <= 0 ? 1.0 : std::min(1.0, elapsed / durationMs);
            tick(apply(curve, t));
            return t < 1.0;
        },
        std::move(done));
}

void Tween::startOpen(std::function<bool(double)> tick, std::function<void(bool)> done) {
    stop();
    auto s = d;
    s->tick = std::move(tick);
    s->done = std::move(done);
    s->startMs = nowMs();
    s->running = true;
    const int generation = ++s->generation;
    // Weak, since the state owns the subscription and a strong capture could keep both alive.
    std::weak_ptr<Private> weak = s;
    s->ticks = clock()->schedulePeriodic(std::chrono::milliseconds(frameMs), [weak, generation] {
        auto s = weak.lock();
        if (!s || !s->running || s->generation != generation) return;
        auto tick = s->tick; // the tick may stop or restart the tween
        const bool more = tick(nowMs() - s->startMs);
        // If the tick restarted the tween, running is true again but the generation differs, and
        // finishing would end the new run.
        if (!more && s->running && s->generation == generation) s->finish(true);
    });
}

void Tween::stop() { d->finish(false); }

bool Tween::isRunning() const { return d->running; }

} // namespace kit
