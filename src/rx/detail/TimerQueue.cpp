/*
 * Keeps waiting actions in a map sorted by due time and runs them one after another on a single
 * thread. The add method inserts an entry and wakes the thread, which sleeps until the earliest
 * entry is due. Disposing the returned handle erases an entry that has not started.
 */
#include "rx/detail/TimerQueue.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace rx::detail {

using Clock = std::chrono::steady_clock;
using Key = std::pair<Clock::time_point, std::uint64_t>;

struct TimerQueue::Impl {
    std::mutex m;
    std::condition_variable wake;
    std::map<Key, std::function<void()>> items;
    std::uint64_t seq = 0;
    bool stopping = false;
    std::thread thread;

    void run() {
        std::unique_lock lock(m);
        while (!stopping) {
            if (items.empty()) {
                wake.wait(lock);
                continue;
            }
            auto first = items.begin();
            if (first->first.first > Clock::now()) {
                // An add may have put an earlier entry in front during the wait, so the loop looks
                // up the first one again.
                wake.wait_until(lock, first->first.first);
                continue;
            }
            auto action = std::move(first->second);
            items.erase(first);
            lock.unlock();
            // Runs unlocked and already out of the map, so the action can call add or dispose its
            // own handle without deadlock.
            action();
            lock.lock();
        }
    }
};

TimerQueue& TimerQueue::instance() {
    static TimerQueue queue;
    return queue;
}

TimerQueue::TimerQueue() : d(new Impl) {
    d->thread = std::thread([impl = d] { impl->run(); });
}

TimerQueue::~TimerQueue() {
    {
        std::lock_guard lock(d->m);
        d->stopping = true;
    }
    d->wake.notify_all();
    d->thread.join();
    delete d;
}

Disposable TimerQueue::add(Duration due, std::function<void()> action) {
    Key key;
    {
        std::lock_guard lock(d->m);
        // The sequence number keeps keys unique and breaks ties in order of adding.
        key = Key(Clock::now() + due, d->seq++);
        d->items.emplace(key, std::move(action));
    }
    d->wake.notify_all();
    return Disposable::create([impl = d, key] {
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(impl->m);
        auto it = impl->items.find(key);
        if (it == impl->items.end()) return;
        dropped = std::move(it->second);
        impl->items.erase(it);
    });
}

} // namespace rx::detail
