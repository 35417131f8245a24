#include "rx/SerialScheduler.h"
#include "rx/detail/TimerQueue.h"

#include <QDateTime>
#include <QThreadPool>
#include <deque>
#include <mutex>

namespace rx {

namespace {

// A queue drained by one pool thread at a time: at most one action runs, in order.
class SerialScheduler : public Scheduler, public std::enable_shared_from_this<SerialScheduler> {
public:
    explicit SerialScheduler(QString name) : name_(std::move(name)) {}

    TimePoint now() const override { return TimePoint(QDateTime::currentMSecsSinceEpoch()); }

    Disposable schedule(std::function<void()> action) override {
        Disposable flag = Disposable::create();
        enqueue([flag, action = std::move(action)] {
            if (!flag.isDisposed()) action();
        });
        return flag;
    }

    Disposable scheduleAfter(Duration due, std::function<void()> action) override {
        Disposable flag = Disposable::create();
        std::weak_ptr<SerialScheduler> weak = weak_from_this();
        Disposable timer = detail::TimerQueue::instance().add(due, [weak, flag, action = std::move(action)] {
            auto self = weak.lock();
            if (!self || flag.isDisposed()) return;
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
            std::lock_guard lock(m_);
            queue_.push_back(std::move(action));
            if (running_) return;
            running_ = true;
        }
        QThreadPool::globalInstance()->start([self = shared_from_this()] { self->drain(); });
    }

    void drain() {
        for (;;) {
            std::function<void()> action;
            {
                std::lock_guard lock(m_);
                if (queue_.empty()) {
                    running_ = false;
                    return;
                }
                action = std::move(queue_.front());
                queue_.pop_front();
            }
            action();
        }
    }

    QString name_;
    std::mutex m_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
};

} // namespace

SchedulerPtr makeSerialScheduler(const QString& name) { return std::make_shared<SerialScheduler>(name); }

} // namespace rx
