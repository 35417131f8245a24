/*
 * Keeps a mutex-guarded stack of mock schedulers; current() returns the newest one, or the main
 * scheduler when there is none.
 */
#include "rx/SharingScheduler.h"
#include "rx/MainScheduler.h"

#include <mutex>
#include <vector>

namespace rx {

namespace {

std::mutex mocksMutex;
std::vector<SchedulerPtr>& mocks() {
    static std::vector<SchedulerPtr> stack;
    return stack;
}

} // namespace

SchedulerPtr SharingScheduler::current() {
    {
        std::lock_guard lock(mocksMutex);
        if (!mocks().empty()) return mocks().back();
    }
    return MainScheduler::instance();
}

SharingScheduler::Mock::Mock(SchedulerPtr scheduler) : m_scheduler(std::move(scheduler)) {
    std::lock_guard lock(mocksMutex);
    mocks().push_back(m_scheduler);
}

SharingScheduler::Mock::~Mock() {
    std::lock_guard lock(mocksMutex);
    auto& stack = mocks();
    // Mocks may end out of order: the newest matching entry goes, wherever it stands.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it == m_scheduler) {
            // base() of a reverse iterator points one past its element, hence the std::next.
            stack.erase(std::next(it).base());
            break;
        }
    }
}

} // namespace rx
