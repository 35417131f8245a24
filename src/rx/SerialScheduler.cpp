/*
 * Runs actions on the global Qt thread pool, one at a time and in queue order. enqueue() appends
 * under the mutex and starts a pool task only if none is active; that task runs drain(), which
 * takes actions until the queue is empty. Delayed actions wait in the TimerQueue and enter the
 * same queue when due, so they do not overlap immediate ones.
 */
#include "rx/SerialScheduler.h"
#include "rx/TimerQueue.h"

#include <QDateTime>
#include <QThreadPool>
#include <deque>
#include <mutex>

namespace rx {

namespace {

// A queue drained by one pool thread at a time: at most one action runs, in order.
class SerialScheduler : public Scheduler, public std::enable_shared_from_this<SerialScheduler> {
public:
    explicit SerialScheduler(QString name) : m_name(std::move(name)) {}

    TimePoint now() const override { return TimePoint(QDateTime::currentMSecsSinceEpoch()); }
    TimePoint monotonicNow() const override { return steadyNow(); }

    Disposable schedule(std::function<void()> action) override {
        Disposable flag = Disposable::create();
        enqueue([flag, action = std::move(action)] {
            if (!flag.isDisposed()) action();
        });
        return flag;
    }

    Disposable scheduleAfter(Duration due, std::function<void()> action) override {
        Disposable flag = Disposable::create();
        // Weak, so that a pending timer does not keep the scheduler alive; if it is gone when the
        // timer fires, the action is dropped.
        std::weak_ptr<SerialScheduler> weak = weak_from_this();
        Disposable timer = detail::TimerQueue::instance().add(due, [weak, flag, action = std::move(action)] {
            auto self = weak.lock();
            if (!self || flag.isDisposed()) return;
            // The flag is checked again at the action's turn, since it can be disposed while the
            // action waits in the queue.
            self->enqueue([flag, action] {
                if (!flag.isDisposed()) action();
            });
        });
        return Disposable::create([flag, timer] {
            flag.dispose();
            timer.dispose();
        });
    }

private:
    void enqueue(std::function<void()> action) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(action));
            if (m_running) return;
            m_running = true;
        }
        QThreadPool::globalInstance()->start([self = shared_from_this()] { self->drain(); });
    }

    void drain() {
        for (;;) {
            std::function<void()> action;
            {
                std::lock_guard lock(m_mutex);
                if (m_queue.empty()) {
                    // Cleared under the lock that saw the queue empty: a later enqueue() then
                    // finds false and starts a new task, so no action is left stranded.
                    m_running = false;
                    return;
                }
                action = std::move(m_queue.front());
                m_queue.pop_front();
            }
            action();
        }
    }

    QString m_name;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
    bool m_running = false;
};

} // namespace

SchedulerPtr makeSerialScheduler(const QString& name) { return std::make_shared<SerialScheduler>(name); }

} // namespace rx
