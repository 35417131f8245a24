#pragma once

#include "rx/Scheduler.h"

namespace rx {

// The scheduler on which drivers and signals deliver: the main scheduler, or, while a Mock is
// alive, the scheduler a test gave it.
class SharingScheduler {
public:
    static SchedulerPtr current();

    class Mock {
    public:
        explicit Mock(SchedulerPtr scheduler);
        ~Mock();
        Mock(const Mock&) = delete;
        Mock& operator=(const Mock&) = delete;

    private:
        SchedulerPtr m_scheduler;
    };
};

} // namespace rx
