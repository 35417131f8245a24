/*
 * Brings work onto the thread that owns the Qt application object. Immediate actions run inline or
 * go through post(), and queuedOnMain decides which. Delayed and periodic actions share
 * startTimer(), whose QTimer is created, stopped and deleted on that thread.
 */
#include "rx/MainScheduler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace rx {

namespace {

// Actions posted to the main thread and not run yet; while there are any, actions scheduled on
// the main thread queue behind them instead of overtaking them.
std::atomic<int> queuedOnMain{0};

// Without an application object the action is dropped, whereas post() runs it inline. These calls
// do not count in queuedOnMain.
void runOnMainThread(std::function<void()> action) {
    if (MainScheduler::isMainThread()) action();
    else if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(action), Qt::QueuedConnection);
}

struct TimerHandle {
    QPointer<QTimer> timer; // touched on the main thread only
};

Disposable startTimer(Duration interval, bool repeat, std::function<void()> action) {
    auto handle = std::make_shared<TimerHandle>();
    Disposable flag = Disposable::create([handle] {
        runOnMainThread([handle] {
            if (handle->timer) {
                handle->timer->stop();
                handle->timer->deleteLater();
            }
        });
    });
    runOnMainThread([handle, flag, interval, repeat, action = std::move(action)] {
        auto* app = QCoreApplication::instance();
        // A disposal that ran earlier found no timer to stop, so the flag has to prevent its
        // creation.
        if (flag.isDisposed() || !app) return;
        auto* timer = new QTimer(app);
        timer->setSingleShot(!repeat);
        timer->setTimerType(Qt::PreciseTimer);
        // Disposal from another thread only queues the stop, so a timeout can still come first and
        // the flag is tested again. A one-shot timer is still emitting here, hence deleteLater();
        // the QPointer then turns null and a later disposal does nothing.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, repeat, flag, action] {
            if (!repeat) timer->deleteLater();
            if (!flag.isDisposed()) action();
        });
        handle->timer = timer;
        timer->start(int(std::max<qint64>(0, interval.count())));
    });
    return flag;
}

} // namespace

SchedulerPtr MainScheduler::instance() {
    static SchedulerPtr scheduler = std::make_shared<MainScheduler>();
    return scheduler;
}

bool MainScheduler::isMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

TimePoint MainScheduler::now() const { return TimePoint(QDateTime::currentMSecsSinceEpoch()); }

TimePoint MainScheduler::monotonicNow() const { return steadyNow(); }

Disposable MainScheduler::schedule(std::function<void()> action) {
    if (isMainThread() && queuedOnMain.load(std::memory_order_acquire) == 0) {
        action();
        return Disposable();
    }
    return post(std::move(action));
}

Disposable MainScheduler::post(std::function<void()> action) {
    auto* app = QCoreApplication::instance();
    if (!app) { // no event loop in this process: nothing else could ever run it
        action();
        return Disposable();
    }
    Disposable flag = Disposable::create();
    // Counted before queueing, or the main thread could read 0 while this action waits. With A
    // queued the count is 1, so B scheduled there goes behind A.
    queuedOnMain.fetch_add(1, std::memory_order_acq_rel);
    QMetaObject::invokeMethod(
        app,
        [flag, action = std::move(action)] {
            // Lowered before the action, even a disposed one, so that a nested schedule() with
            // nothing else queued runs inline.
            queuedOnMain.fetch_sub(1, std::memory_order_acq_rel);
            if (!flag.isDisposed()) action();
        },
        Qt::QueuedConnection);
    return flag;
}

Disposable MainScheduler::scheduleAfter(Duration due, std::function<void()> action) {
    return startTimer(due, false, std::move(action));
}

Disposable MainScheduler::schedulePeriodic(Duration period, std::function<void()> action) {
    // A period of 0 becomes 1 ms, since a zero-interval QTimer would keep the event loop busy.
    return startTimer(std::max(period, Duration(1)), true, std::move(action));
}

} // namespace rx
