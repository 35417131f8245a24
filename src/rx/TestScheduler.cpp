#include "rx/TestScheduler.h"

#include <map>
#include <mutex>

namespace rx {

using Key = std::pair<TimePoint, std::uint64_t>;

struct TestScheduler::Impl {
    mutable std::mutex m;
    TimePoint now{0};
    std::uint64_t seq = 0;
    std::map<Key, std::function<void()>> items;
};

TestScheduler::TestScheduler(TimePoint initial) : d(std::make_shared<Impl>()) { d->now = initial; }

TestScheduler::~TestScheduler() = default;

std::shared_ptr<TestScheduler> TestScheduler::make(TimePoint initial) {
    return std::make_shared<TestScheduler>(initial);
}

TimePoint TestScheduler::now() const {
    std::lock_guard lock(d->m);
    return d->now;
}

Disposable TestScheduler::schedule(std::function<void()> action) { return scheduleAfter(Duration(0), std::move(action)); }

Disposable TestScheduler::scheduleAfter(Duration due, std::function<void()> action) {
    Key key;
    {
        std::lock_guard lock(d->m);
        key = Key(d->now + std::max(due, Duration(0)), d->seq++);
        d->items.emplace(key, std::move(action));
    }
    return Disposable::create([weak = std::weak_ptr<Impl>(d), key] {
        auto impl = weak.lock();
        if (!impl) return;
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(impl->m);
        auto it = impl->items.find(key);
        if (it == impl->items.end()) return;
        dropped = std::move(it->second);
        impl->items.erase(it);
    });
}

bool TestScheduler::runNext(TimePoint until) {
    std::function<void()> action;
    {
        std::lock_guard lock(d->m);
        if (d->items.empty()) return false;
        auto first = d->items.begin();
        if (first->first.first > until) return false;
        d->now = std::max(d->now, first->first.first);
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
    d->now = std::max(d->now, time);
}

void TestScheduler::advanceBy(Duration delta) { advanceTo(now() + delta); }

void TestScheduler::start(int limit) {
    for (int i = 0; i < limit && runNext(TimePoint::max()); ++i) {
    }
}

void TestScheduler::flush() { advanceTo(now()); }

int TestScheduler::pendingCount() const {
    std::lock_guard lock(d->m);
    return int(d->items.size());
}

} // namespace rx
