/*
 * A background thread sleeps until the earliest due time and runs that action. add() inserts under
 * the mutex and wakes the thread, which then looks afresh at what comes first.
 */
#include "rx/TimerQueue.h"

#include "rx/DueActions.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace rx::detail {

using Clock = std::chrono::steady_clock;

// Due times are ticks of the steady clock.
struct TimerQueue::Private : DueActions {
    std::condition_variable wake;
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
            const Clock::time_point due(Clock::duration(first->first.first));
            if (due > Clock::now()) {
                // Also ends early on a notify, so the loop checks the stop flag and the first item
                // again.
                wake.wait_until(lock, due);
                continue;
            }
            auto action = std::move(first->second);
            items.erase(first);
            // Unlocked so that the action can call add(); a slow action still holds up those
            // behind it.
            lock.unlock();
            action();
            lock.lock();
        }
    }
};

TimerQueue& TimerQueue::instance() {
    static TimerQueue queue;
    return queue;
}

TimerQueue::TimerQueue() : d(std::make_shared<Private>()) {
    d->thread = std::thread([impl = d.get()] { impl->run(); });
}

TimerQueue::~TimerQueue() {
    {
        std::lock_guard lock(d->m);
        d->stopping = true;
    }
    d->wake.notify_all();
    // Waits for a running action to finish; those still queued are not run. The thread uses a raw
    // pointer to Private, so it must end before d is released.
    d->thread.join();
}

Disposable TimerQueue::add(Duration due, std::function<void()> action) {
    DueActions::Key key;
    {
        std::lock_guard lock(d->m);
        key = d->insert((Clock::now() + due).time_since_epoch().count(), std::move(action));
    }
    d->wake.notify_all();
    return DueActions::remover(d, key);
}

} // namespace rx::detail
