#pragma once

#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <chrono>

namespace bvtest {

// Virtual time for code that schedules on the shared main scheduler.
struct VirtualTime {
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{scheduler};
    void flush() { scheduler->advanceBy(std::chrono::milliseconds(0)); }
};

} // namespace bvtest
