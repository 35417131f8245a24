// Operators that involve a scheduler: thread hops and time.
#include "rx/Child.h"
#include "rx/Error.h"
#include "rx/Observable.h"

#include <deque>
#include <mutex>
#include <optional>

namespace rx {

namespace {

// A failure or the end, kept for later delivery.
struct Ending {
    // Empty means normal completion.
    std::optional<Error> error;
    void deliver(Sink& sink) const {
        if (error) sink.onError(*error);
        else sink.onCompleted();
    }
};

// An event kept for later delivery.
struct Pending {
    // Left as an empty Box when `ending` is set; deliver checks `ending` first, so that Box is not
    // read.
    Box element;
    std::optional<Ending> ending;
    void deliver(Sink& sink) const {
        if (ending) ending->deliver(sink);
        else sink.onNext(element.get());
    }
};

// The parameters of the operators on a clock: `span` is the due time or the window.
struct TimedParams {
    Duration span{};
    SchedulerPtr scheduler;
    // Elements reach a stage as untyped pointers, possibly to a local variable of the sender as in
    // IntervalSource, so what is kept for later must be boxed first.
    Boxer boxer = nullptr;
    bool latest = false;
};

// Stages that keep elements and the end for later delivery.
template <class Self>
class DeferringStage : public StageOf<Self, TimedParams> {
public:
    using StageOf<Self, TimedParams>::StageOf;

protected:
    virtual void defer(Pending event) = 0;
    void next(const void* element) override { defer(Pending{this->m_params.boxer(element), std::nullopt}); }
    void completed() override {
        // The end goes through defer like the elements, so it does not cut off those still
        // waiting; endProduction is called without waiting for the delivery.
        defer(Pending{Box(), Ending{}});
        this->endProduction();
    }
};

// Events queue up here and one scheduled run delivers all that are waiting, in order, whatever
// the scheduler does with concurrent actions.
class ObserveOnStage final : public DeferringStage<ObserveOnStage> {
public:
    using DeferringStage::DeferringStage;

    void dispose() override {
        Subscription::dispose();
        std::lock_guard lock(m_mutex);
        m_disposed = true;
        m_queue.clear();
    }

protected:
    void failed(const Error& error) override {
        // Queued behind the elements that came before it, whereas DelayStage passes a failure
        // straight on.
        defer(Pending{Box(), Ending{error}});
        endProduction();
    }
    void defer(Pending event) override {
        {
            std::lock_guard lock(m_mutex);
            if (m_disposed) return;
            m_queue.push_back(std::move(event));
            // m_scheduled stays true until drain finds nothing left, so three events that arrive
            // before the run starts cost one schedule call.
            if (m_scheduled) return;
            m_scheduled = true;
        }
        // Called after the lock is released, because a scheduler that runs the action at once
        // enters drain, which locks the same non-recursive mutex. The Ref keeps the stage alive
        // for the run.
        m_params.scheduler->schedule([self = Ref<ObserveOnStage>(this)] { self->drain(); });
    }

private:
    void drain() {
        for (;;) {
            Pending event;
            {
                std::lock_guard lock(m_mutex);
                if (m_disposed || m_queue.empty()) {
                    // Cleared under the same lock as the empty check: an event pushed just before
                    // is seen here, and one pushed just after finds false and schedules a new run.
                    m_scheduled = false;
                    return;
                }
                event = std::move(m_queue.front());
                m_queue.pop_front();
            }
            // No lock is held here, so a subscriber can push further events or dispose from inside
            // the call without deadlock.
            event.deliver(*m_down);
        }
    }

    std::mutex m_mutex;
    std::deque<Pending> m_queue;
    bool m_scheduled = false;
    bool m_disposed = false;
};

class SubscribeOnSource final : public Source {
public:
    SubscribeOnSource(SourceRef upstream, SchedulerPtr scheduler) : m_upstream(std::move(upstream)), m_scheduler(std::move(scheduler)) {}
    Disposable produce(const SinkRef& sink) override {
        SerialDisposable inner;
        Disposable scheduled = m_scheduler->schedule([upstream = m_upstream, sink, inner] { inner.set(subscribe(upstream, sink)); });
        // Both handles are needed: the first cancels a subscribe that has not started, the second
        // ends the upstream subscription once there is one.
        return Disposable::create([scheduled, inner] {
            scheduled.dispose();
            inner.dispose();
        });
    }

private:
    SourceRef m_upstream;
    SchedulerPtr m_scheduler;
};

// What debounce and throttle share: a clock, a lock, one pending timer, and failures that go
// through at once.
template <class Self>
class TimedStage : public StageOf<Self, TimedParams> {
public:
    using StageOf<Self, TimedParams>::StageOf;
    void dispose() override {
        Subscription::dispose();
        m_timer.dispose();
    }

protected:
    void failed(const Error& error) override {
        // Cancels the pending timer, so an element held for it is dropped rather than sent ahead
        // of the failure.
        m_timer.dispose();
        {
            std::lock_guard lock(m_mutex);
            this->m_down->onError(error);
        }
        this->endProduction();
    }

    // Recursive because downstream is called with it held: a subscriber that pushes an element
    // from inside onNext comes back into next on the same thread.
    std::recursive_mutex m_mutex;
    SerialDisposable m_timer;
};

// The last element of a burst, once nothing came for `due`.
class DebounceStage final : public TimedStage<DebounceStage> {
public:
    using TimedStage::TimedStage;

protected:
    void next(const void* element) override {
        std::uint64_t mine;
        {
            std::lock_guard lock(m_mutex);
            m_latest = m_params.boxer(element);
            mine = ++m_id;
        }
        // Replaces the timer of the previous element. The action carries its number because a
        // timer that has already started can no longer be cancelled.
        m_timer.set(m_params.scheduler->scheduleAfter(m_params.span, [self = Ref<DebounceStage>(this), mine] { self->fire(mine); }));
    }
    void completed() override {
        m_timer.dispose();
        {
            std::lock_guard lock(m_mutex);
            if (m_latest) m_down->onNext(m_latest.get());
            m_latest = Box();
            m_down->onCompleted();
        }
        endProduction();
    }

private:
    void fire(std::uint64_t mine) {
        std::lock_guard lock(m_mutex);
        // In a burst of two elements, a late timer for 1 finds m_id at 2 and returns, while the
        // timer for 2 matches and sends.
        if (m_id != mine || !m_latest) return;
        // Emptied before the send, so that a completion triggered from inside onNext does not send
        // the same element again.
        Box out = std::move(m_latest);
        m_latest = Box();
        m_down->onNext(out.get());
    }

    Box m_latest;
    std::uint64_t m_id = 0;
};

// The first element at once, then at most one per window: with `latest`, the latest of those
// that came during the window goes out at its end.
class ThrottleStage final : public TimedStage<ThrottleStage> {
public:
    using TimedStage::TimedStage;

protected:
    void next(const void* element) override {
        std::lock_guard lock(m_mutex);
        const TimePoint now = m_params.scheduler->monotonicNow();
        if (m_params.latest) m_pending = m_params.boxer(element);
        if (m_timerArmed) return;
        // Time left in the current window: with a 300 ms span, a last send at 1000 and an element
        // at 1100, 300 - 100 leaves 200 ms. Before the first send it is zero, so that element goes
        // out at once.
        const Duration left = m_lastSent ? m_params.span - (now - *m_lastSent) : Duration(0);
        if (left <= Duration(0)) {
            m_lastSent = now;
            m_pending = Box();
            m_down->onNext(element);
            return;
        }
        // Without `latest`, an element inside the window is dropped here and no timer is set.
        if (!m_params.latest) return;
        m_timerArmed = true;
        m_timer.set(m_params.scheduler->scheduleAfter(left, [self = Ref<ThrottleStage>(this)] { self->fire(); }));
    }
    void completed() override {
        {
            std::lock_guard lock(m_mutex);
            // A value still waiting for the end of its window goes out first.
            if (m_timerArmed && m_pending) m_completed = true;
            else m_down->onCompleted();
        }
        endProduction();
    }

private:
    void fire() {
        std::lock_guard lock(m_mutex);
        // Reset before onNext, so that an element pushed from inside that call can arm a timer for
        // the next window.
        m_timerArmed = false;
        if (m_pending) {
            Box out = std::move(m_pending);
            m_pending = Box();
            // A trailing element opens a window of its own: with a 300 ms span and sends at 0 and
            // 300, an element at 350 waits 250 ms, until 600.
            m_lastSent = m_params.scheduler->monotonicNow();
            m_down->onNext(out.get());
        }
        if (m_completed) m_down->onCompleted();
    }

    Box m_pending;
    std::optional<TimePoint> m_lastSent;
    bool m_timerArmed = false;
    // Set when the end arrives while an element waits for its window; fire then sends that element
    // and the end after it.
    bool m_completed = false;
};

// Elements and completion `due` later; a failure at once.
class DelayStage final : public DeferringStage<DelayStage> {
public:
    using DeferringStage::DeferringStage;

    void dispose() override {
        Subscription::dispose();
        m_group.dispose();
    }

protected:
    void failed(const Error& error) override {
        {
            std::lock_guard lock(m_mutex);
            // The failure overtakes elements still waiting for their time, which are then dropped
            // with the group.
            m_down->onError(error);
        }
        m_group.dispose();
        endProduction();
    }
    void defer(Pending event) override {
        SerialDisposable slot;
        // The slot is registered while still empty, because the action needs the key to take its
        // own entry out again.
        const auto key = m_group.add(slot.asDisposable());
        if (key == 0) return;
        slot.set(m_params.scheduler->scheduleAfter(m_params.span, [self = Ref<DelayStage>(this), key, event = std::move(event)] {
            // Without this the group would gain an entry for each event for as long as the stream
            // runs.
            self->m_group.remove(key);
            std::lock_guard lock(self->m_mutex);
            event.deliver(*self->m_down);
        }));
    }

    std::recursive_mutex m_mutex;
    CompositeDisposable m_group;
};

// Switches to `other` when no element comes within `due` of the subscription or of the
// previous element.
class TimeoutState final : public Disposer {
public:
    TimeoutState(SinkRef down, Duration due, SchedulerPtr scheduler, SourceRef other)
        : m_down(std::move(down)), m_due(due), m_scheduler(std::move(scheduler)), m_other(std::move(other)) {}

    void start(const SourceRef& upstream) {
        // Armed before subscribing: an upstream that emits during subscribe rearms with number 1,
        // and arming 0 afterwards would replace that timer with one that fire ignores.
        arm(0);
        m_current.set(subscribe(upstream, childOf(this, 0)));
    }

    void childNext(std::uint64_t, const void* element) {
        std::uint64_t mine;
        {
            std::lock_guard lock(m_mutex);
            if (m_switched) return;
            mine = ++m_id;
            m_down->onNext(element);
        }
        arm(mine);
    }
    void childFailed(std::uint64_t, const Error& error) {
        std::lock_guard lock(m_mutex);
        if (m_switched) return;
        // Set for an ordinary end as well as for a switch, so a timer that fires late does not
        // subscribe to m_other after the stream has ended.
        m_switched = true;
        m_timer.dispose();
        m_down->onError(error);
    }
    void childCompleted(std::uint64_t) {
        std::lock_guard lock(m_mutex);
        if (m_switched) return;
        m_switched = true;
        m_timer.dispose();
        m_down->onCompleted();
    }

    void dispose() override {
        m_timer.dispose();
        m_current.dispose();
    }
    bool isDisposed() const override { return m_current.isDisposed(); }

private:
    void arm(std::uint64_t mine) {
        m_timer.set(m_scheduler->scheduleAfter(m_due, [self = Ref<TimeoutState>(this), mine] { self->fire(mine); }));
    }
    void fire(std::uint64_t mine) {
        {
            std::lock_guard lock(m_mutex);
            // With a due time of 5 s, an element at 3 s raises m_id to 1: a timer still carrying 0
            // returns here, and the one carrying 1 runs out at 8 s.
            if (m_id != mine || m_switched) return;
            m_switched = true;
        }
        // Takes the place of the upstream subscription. m_other is connected straight to m_down,
        // so its elements are not timed.
        m_current.set(subscribe(m_other, m_down));
    }

    std::recursive_mutex m_mutex;
    SinkRef m_down;
    Duration m_due;
    SchedulerPtr m_scheduler;
    SourceRef m_other;
    std::uint64_t m_id = 0;
    bool m_switched = false;
    SerialDisposable m_timer;
    SerialDisposable m_current;
};

class TimeoutSource final : public Source {
public:
    TimeoutSource(SourceRef upstream, Duration due, SchedulerPtr scheduler, SourceRef other)
        : m_upstream(std::move(upstream)), m_due(due), m_scheduler(std::move(scheduler)), m_other(std::move(other)) {}
    Disposable produce(const SinkRef& sink) override {
        auto state = makeRef<TimeoutState>(sink, m_due, m_scheduler, m_other);
        state->start(m_upstream);
        return Disposable(state);
    }

private:
    SourceRef m_upstream;
    Duration m_due;
    SchedulerPtr m_scheduler;
    SourceRef m_other;
};

class IntervalSource final : public Source {
public:
    IntervalSource(Duration period, SchedulerPtr scheduler) : m_period(period), m_scheduler(std::move(scheduler)) {}
    Disposable produce(const SinkRef& sink) override {
        // Created per subscription, so each subscriber counts from 0, and held by pointer so that
        // copies of the action share one count.
        auto count = std::make_shared<std::atomic<int>>(0);
        return m_scheduler->schedulePeriodic(m_period, [sink, count] {
            const int n = count->fetch_add(1);
            sink->onNext(&n);
        });
    }

private:
    Duration m_period;
    SchedulerPtr m_scheduler;
};

// Sends 0 after the due time. Without a period it then completes; with one it goes on with 1, 2, 3
// on the following ticks and sends no completion.
class TimerSource final : public Source {
public:
    TimerSource(Duration due, std::optional<Duration> period, SchedulerPtr scheduler)
        : m_due(due), m_period(period), m_scheduler(std::move(scheduler)) {}
    Disposable produce(const SinkRef& sink) override {
        if (!m_period) {
            return m_scheduler->scheduleAfter(m_due, [sink] {
                const int zero = 0;
                sink->onNext(&zero);
                sink->onCompleted();
            });
        }
        // One handle covers both phases: the slot is given the initial delay and later the
        // periodic run, which is why the action captures it.
        SerialDisposable current;
        current.set(m_scheduler->scheduleAfter(m_due, [sink, period = *m_period, scheduler = m_scheduler, current] {
            const int zero = 0;
            sink->onNext(&zero);
            auto count = std::make_shared<std::atomic<int>>(1);
            current.set(scheduler->schedulePeriodic(period, [sink, count] {
                const int n = count->fetch_add(1);
                sink->onNext(&n);
            }));
        }));
        return current.asDisposable();
    }

private:
    Duration m_due;
    std::optional<Duration> m_period;
    SchedulerPtr m_scheduler;
};

} // namespace

SourceRef observeOnSource(const SourceRef& upstream, SchedulerPtr scheduler, Boxer boxer) {
    return lift(upstream, makeRef<ObserveOnStage>(TimedParams{Duration(0), std::move(scheduler), boxer}));
}

SourceRef subscribeOnSource(const SourceRef& upstream, SchedulerPtr scheduler) {
    return makeRef<SubscribeOnSource>(upstream, std::move(scheduler));
}

SourceRef debounceSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, Boxer boxer) {
    return lift(upstream, makeRef<DebounceStage>(TimedParams{due, std::move(scheduler), boxer}));
}

SourceRef throttleSource(const SourceRef& upstream, Duration window, SchedulerPtr scheduler, bool latest, Boxer boxer) {
    return lift(upstream, makeRef<ThrottleStage>(TimedParams{window, std::move(scheduler), boxer, latest}));
}

SourceRef delaySource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, Boxer boxer) {
    return lift(upstream, makeRef<DelayStage>(TimedParams{due, std::move(scheduler), boxer}));
}

SourceRef timeoutSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, const SourceRef& other) {
    return makeRef<TimeoutSource>(upstream, due, std::move(scheduler), other);
}

// The fallback here is a source that fails, so running out of time reaches the subscriber as an
// error.
SourceRef timeoutSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler) {
    return timeoutSource(upstream, due, std::move(scheduler),
                         errorSource(Error{QStringLiteral("timeout"), 0, QStringLiteral("The operation timed out."), {}}));
}

Observable<int> interval(Duration period, SchedulerPtr scheduler) {
    return Observable<int>(makeRef<IntervalSource>(period, std::move(scheduler)));
}

Observable<int> timer(Duration due, SchedulerPtr scheduler) {
    return Observable<int>(makeRef<TimerSource>(due, std::nullopt, std::move(scheduler)));
}

Observable<int> timer(Duration due, Duration period, SchedulerPtr scheduler) {
    return Observable<int>(makeRef<TimerSource>(due, period, std::move(scheduler)));
}

} // namespace rx
