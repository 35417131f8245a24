#include "rx/Scheduler.h"

#include <mutex>

namespace rx {

namespace {

// Re-arms itself after each run; due times are counted from the start so that a slow action
// does not make the period drift.
struct PeriodicTask : std::enable_shared_from_this<PeriodicTask> {
    Scheduler* scheduler = nullptr;
    std::function<void()> action;
    Duration period{};
    TimePoint nextDue{};
    SerialDisposable pending;

    void arm() {
        auto wait = std::max(Duration(0), nextDue - scheduler->now());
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
    task->nextDue = now() + task->period;
    task->arm();
    return task->pending.asDisposable();
}

} // namespace rx
