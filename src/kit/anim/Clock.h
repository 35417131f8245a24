#pragma once

#include "rx/Scheduler.h"

namespace kit {

// The time base of animations and gestures: the scheduler drivers deliver on (the main thread's
// event loop), or the one a test installs so that animations and long presses run in virtual time.
class Clock {
public:
    static rx::SchedulerPtr scheduler();
    // The clock scheduler's monotonic time: animations and gestures measure intervals with it.
    static double nowMs();

    class Mock {
    public:
        explicit Mock(rx::SchedulerPtr scheduler);
        ~Mock();
        Mock(const Mock&) = delete;
        Mock& operator=(const Mock&) = delete;

    private:
        rx::SchedulerPtr m_previous;
    };
};

} // namespace kit
