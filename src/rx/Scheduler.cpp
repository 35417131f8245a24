#include "rx/Scheduler.h"

#include <mutex>

namespace rx {

TimePoint steadyNow() {
    return std::chrono::duration_cast<TimePoint>(std::chrono::steady_clock::now().time_since_epoch());
}

namespace {

// Re-arms itself after each run; due times are counted from the start so that a slow action
// does not make the period drift, on the monotonic clock so that a clock set back or forward
// neither stalls nor races it.
struct PeriodicTask : std::enable_shared_from_this<PeriodicTask> {
    Scheduler* scheduler = nullptr;
    std::function<void()> action;
    Duration period{};
    TimePoint nextDue{};
    SerialDisposable pending;

    void arm() {
        auto wait = std::max(Duration(0), nextDue - scheduler->monotonicNow());
        pending.set(scheduler->scheduleAfter(wait, [self = shared_from_this()] { self->fire(); }));
    }
    void fire() {
        if (pending.isDisposed()) return;
        action();
        if (pending.isDisposed()) return;
        nextDue += period;
        arm();
    }
};

} // namespace

Disposable Scheduler::schedulePeriodic(Duration period, std::function<void()> action) {
    auto task = std::make_shared<PeriodicTask>();
    task->scheduler = this;
    task->action = std::move(action);
    task->period = std::max(period, Duration(1));
    task->nextDue = monotonicNow() + task->period;
    task->arm();
    return task->pending.asDisposable();
}

} // namespace rx
