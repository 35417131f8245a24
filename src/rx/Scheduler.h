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
    // The time of day: milliseconds since the Unix epoch for the real schedulers. It jumps when the
    // device's clock is set; read it for dates and deadlines on the calendar, never for intervals.
    virtual TimePoint now() const = 0;
    // A clock that only moves forward at the pace of real time, whatever the time of day does
    // (milliseconds since an arbitrary origin): measure intervals and due times with it. A
    // virtual-time scheduler gives its virtual time.
    virtual TimePoint monotonicNow() const = 0;
    virtual Disposable schedule(std::function<void()> action) = 0;
    virtual Disposable scheduleAfter(Duration due, std::function<void()> action) = 0;
    // First run after `period`, then every `period`.
    virtual Disposable schedulePeriodic(Duration period, std::function<void()> action);
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

} // namespace rx
