#pragma once

#include "rx/Scheduler.h"

namespace rx {

// Actions run on the shared thread pool, concurrently with each other.
class BackgroundScheduler : public Scheduler {
public:
    static SchedulerPtr instance();

    TimePoint now() const override;
    TimePoint monotonicNow() const override;
    Disposable schedule(std::function<void()> action) override;
    Disposable scheduleAfter(Duration due, std::function<void()> action) override;
};

} // namespace rx
