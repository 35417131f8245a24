#pragma once

#include "rx/Disposable.h"
#include "rx/Time.h"

#include <functional>
#include <memory>

namespace rx {

// Where and when work runs. Disposing what a schedule call returns cancels the work if it has
// not started yet (and stops a periodic action from running again).
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual TimePoint now() const = 0;
    virtual Disposable schedule(std::function<void()> action) = 0;
    virtual Disposable scheduleAfter(Duration due, std::function<void()> action) = 0;
    // First run after `period`, then every `period`.
    virtual Disposable schedulePeriodic(Duration period, std::function<void()> action);
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

} // namespace rx
