/*
 * Hands actions to the process-wide thread pool, at once or after a delay counted by the timer
 * queue. Each call returns a handle on a flag that the pool task reads just before it runs the
 * action, so disposing drops an action that has not started but does not interrupt a running one.
 */
#include "rx/BackgroundScheduler.h"
#include "rx/TimerQueue.h"

#include <QDateTime>
#include <QThreadPool>

namespace rx {

SchedulerPtr BackgroundScheduler::instance() {
    static SchedulerPtr scheduler = std::make_shared<BackgroundScheduler>();
    return scheduler;
}

TimePoint BackgroundScheduler::now() const { return TimePoint(QDateTime::currentMSecsSinceEpoch()); }

TimePoint BackgroundScheduler::monotonicNow() const { return steadyNow(); }

Disposable BackgroundScheduler::schedule(std::function<void()> action) {
    Disposable flag = Disposable::create();
    QThreadPool::globalInstance()->start([flag, action = std::move(action)] {
        if (!flag.isDisposed()) action();
    });
    return flag;
}

Disposable BackgroundScheduler::scheduleAfter(Duration due, std::function<void()> action) {
    Disposable flag = Disposable::create();
    Disposable timer = detail::TimerQueue::instance().add(due, [flag, action = std::move(action)] {
        if (flag.isDisposed()) return;
        // The timer callback only passes the work on, so a slow action does not hold up the timer
        // queue. The flag is read again in the pool because disposal can come between the two.
        QThreadPool::globalInstance()->start([flag, action] {
            if (!flag.isDisposed()) action();
        });
    });
    return Disposable::create([flag, timer] {
        flag.dispose();
        timer.dispose();
    });
}

} // namespace rx
