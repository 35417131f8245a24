#pragma once

#include "rx/Scheduler.h"

namespace rx {

// The Qt event loop of the main thread. schedule() runs the action at once when called on the
// main thread with nothing of ours still queued there, and queues it on the main thread
// otherwise, so that order is kept. Delays use timers of the main thread.
class MainScheduler : public Scheduler {
public:
    static SchedulerPtr instance();
    static bool isMainThread();

    TimePoint now() const override;
    TimePoint monotonicNow() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleAfter(Duration due, std::function<void()> action) override;
    Disposable schedulePeriodic(Duration period, std::function<void()> action) override;

    // Queues on the main thread even when called there (never runs inline).
    Disposable post(std::function<void()> action);
};

} // namespace rx
