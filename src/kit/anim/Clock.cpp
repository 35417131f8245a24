/*
 * Hands out the scheduler that time is read from: the one a Mock installed, else the current
 * shared one; nested Mocks must end in reverse order.
 */
#include "kit/anim/Clock.h"

#include "rx/SharingScheduler.h"

namespace kit {

namespace {
rx::SchedulerPtr& installed() {
    static rx::SchedulerPtr s;
    return s;
}
} // namespace

rx::SchedulerPtr Clock::scheduler() { return installed() ? installed() : rx::SharingScheduler::current(); }

double Clock::nowMs() { return double(scheduler()->monotonicNow().count()); }

Clock::Mock::Mock(rx::SchedulerPtr scheduler) : m_previous(installed()) { installed() = std::move(scheduler); }

Clock::Mock::~Mock() { installed() = m_previous; }

} // namespace kit
