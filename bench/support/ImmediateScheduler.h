#pragma once

#include "rx/Disposable.h"
#include "rx/Scheduler.h"

#include <chrono>

namespace bench {

// Runs every action at once on the calling thread, so a whole path stays on one core.
class ImmediateScheduler : public rx::Scheduler {
public:
    rx::TimePoint now() const override {
        return std::chrono::duration_cast<rx::TimePoint>(std::chrono::system_clock::now().time_since_epoch());
    }
    rx::TimePoint monotonicNow() const override { return rx::steadyNow(); }
    rx::Disposable schedule(std::function<void()> action) override {
        action();
        return {};
    }
    rx::Disposable scheduleAfter(rx::Duration, std::function<void()> action) override { return schedule(std::move(action)); }
};

} // namespace bench
