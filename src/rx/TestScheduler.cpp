/*
 * Runs actions against a virtual clock that moves only on request. runNext() is the single step:
 * under the lock it takes the earliest item due by a limit and moves the clock to it, then runs
 * the action unlocked so that it can schedule more. advanceTo() and start() repeat that step.
 */
#include "rx/TestScheduler.h"

#include "rx/DueActions.h"

namespace rx {

// Due times are milliseconds of the virtual clock.
struct TestScheduler::Private : detail::DueActions {
    TimePoint now{0};
    // Added in now() alone: at 1000 with an offset of -300, now() gives 700 while monotonicNow()
    // stays at 1000.
    Duration timeOfDayOffset{0};
};

TestScheduler::TestScheduler(TimePoint initial) : d(std::make_shared<Private>()) { d->now = initial; }

TestScheduler::~TestScheduler() = default;

std::shared_ptr<TestScheduler> TestScheduler::make(TimePoint initial) {
    return std::make_shared<TestScheduler>(initial);
}

TimePoint TestScheduler::now() const {
    std::lock_guard lock(d->m);
    return d->now + d->timeOfDayOffset;
}

TimePoint TestScheduler::monotonicNow() const {
    std::lock_guard lock(d->m);
    return d->now;
}

void TestScheduler::moveTimeOfDay(Duration by) {
    std::lock_guard lock(d->m);
    d->timeOfDayOffset += by;
}

Disposable TestScheduler::schedule(std::function<void()> action) { return scheduleAfter(Duration(0), std::move(action)); }

Disposable TestScheduler::scheduleAfter(Duration due, std::function<void()> action) {
    detail::DueActions::Key key;
    {
        std::lock_guard lock(d->m);
        // A negative delay counts as zero, so no action falls due before the present virtual time.
        key = d->insert((d->now + std::max(due, Duration(0))).count(), std::move(action));
    }
    return detail::DueActions::remover(d, key);
}

bool TestScheduler::runNext(TimePoint until) {
    std::function<void()> action;
    {
        std::lock_guard lock(d->m);
        if (d->items.empty()) return false;
        auto first = d->items.begin();
        const TimePoint due(first->first.first);
        if (due > until) return false;
        d->now = std::max(d->now, due);
        action = std::move(first->second);
        d->items.erase(first);
    }
    action();
    return true;
}

void TestScheduler::advanceTo(TimePoint time) {
    while (runNext(time)) {
    }
    std::lock_guard lock(d->m);
    // The clock ends at the target even if the last action was earlier: advanceTo(100) with an
    // action due at 30 runs it at 30 and stops at 100.
    d->now = std::max(d->now, time);
}

void TestScheduler::advanceBy(Duration delta) { advanceTo(monotonicNow() + delta); }

void TestScheduler::start(int limit) {
    for (int i = 0; i < limit && runNext(TimePoint::max()); ++i) {
    }
}

void TestScheduler::flush() { advanceTo(monotonicNow()); }

int TestScheduler::pendingCount() const {
    std::lock_guard lock(d->m);
    return int(d->items.size());
}

} // namespace rx
