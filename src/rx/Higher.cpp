// Operators over streams of streams, and operators that watch a second stream.
#include "rx/Child.h"
#include "rx/Error.h"

#include <deque>
#include <mutex>
#include <tuple>

namespace rx {

namespace {

constexpr std::uint64_t kOuter = 0;

// What the flattening operators share: the downstream, the selector, one lock under which every
// event goes down, and the group of subscriptions that disposal ends.
class FlattenState : public Disposer {
public:
    void start(const SourceRef& outer) { m_group.add(subscribe(outer, childOf(this, kOuter))); }

    // Events of the outer stream (tag kOuter) and of inner ones (any other tag).
    virtual void childNext(std::uint64_t tag, const void* element) = 0;
    virtual void childFailed(std::uint64_t tag, const Error& error) = 0;
    virtual void childCompleted(std::uint64_t tag) = 0;

    void dispose() override { m_group.dispose(); }
    bool isDisposed() const override { return m_group.isDisposed(); }

protected:
    FlattenState(SinkRef down, Ref<Selector> select) : m_down(std::move(down)), m_select(std::move(select)) {}

    // Subscribes an inner stream inside the group; its sink's tag is the key under which it sits,
    // for removal when it ends by itself.
    void subscribeInner(const SourceRef& inner) {
        SerialDisposable slot;
        const auto key = m_group.add(slot.asDisposable());
        if (key == 0) return;
        slot.set(subscribe(inner, childOf(this, key)));
    }
    void forward(const void* element) {
        std::lock_guard lock(m_mutex);
        m_down->onNext(element);
    }
    void fail(const Error& error) {
        std::lock_guard lock(m_mutex);
        m_down->onError(error);
    }

    std::recursive_mutex m_mutex;
    SinkRef m_down;
    Ref<Selector> m_select;
    CompositeDisposable m_group;
};

// All inner streams at once; ends when the outer one and every inner one have ended.
class FlatMapState final : public FlattenState {
public:
    FlatMapState(SinkRef down, Ref<Selector> select) : FlattenState(std::move(down), std::move(select)) {}

    void childNext(std::uint64_t key, const void* element) override {
        if (key != kOuter) {
            forward(element);
            return;
        }
        SourceRef inner = m_select->select(element);
        {
            std::lock_guard lock(m_mutex);
            ++m_active;
        }
        subscribeInner(inner);
    }
    void childFailed(std::uint64_t, const Error& error) override {
        fail(error);
        m_group.dispose();
    }
    void childCompleted(std::uint64_t key) override {
        if (key != kOuter) m_group.remove(key);
        std::lock_guard lock(m_mutex);
        if (--m_active == 0) m_down->onCompleted();
    }

private:
    int m_active = 1; // the outer stream counts as one
};

// Only the latest inner stream; the previous one ends before the next one starts.
class FlatMapLatestState final : public FlattenState {
public:
    FlatMapLatestState(SinkRef down, Ref<Selector> select) : FlattenState(std::move(down), std::move(select)) {}

    void childNext(std::uint64_t generation, const void* element) override {
        if (generation == kOuter) {
            outerNext(element);
            return;
        }
        std::lock_guard lock(m_mutex);
        if (m_generation == generation) m_down->onNext(element);
    }
    void childFailed(std::uint64_t generation, const Error& error) override {
        std::lock_guard lock(m_mutex);
        if (generation == kOuter || m_generation == generation) m_down->onError(error);
    }
    void childCompleted(std::uint64_t generation) override {
        std::lock_guard lock(m_mutex);
        if (generation == kOuter) {
            m_outerDone = true;
            if (!m_innerActive) m_down->onCompleted();
            return;
        }
        if (m_generation != generation) return;
        m_innerActive = false;
        if (m_outerDone) m_down->onCompleted();
    }

    void dispose() override {
        FlattenState::dispose();
        m_inner.dispose();
    }

private:
    void outerNext(const void* element) {
        SourceRef next = m_select->select(element);
        std::uint64_t mine;
        {
            std::lock_guard lock(m_mutex);
            mine = ++m_generation;
            m_innerActive = true;
        }
        m_inner.set(Disposable());
        Disposable sub = subscribe(next, childOf(this, mine));
        std::unique_lock lock(m_mutex);
        if (m_generation == mine) {
            m_inner.set(sub);
        } else {
            lock.unlock();
            sub.dispose();
        }
    }

    std::uint64_t m_generation = 0;
    bool m_innerActive = false;
    bool m_outerDone = false;
    SerialDisposable m_inner;
};

// One inner stream at a time. Outer elements that arrive meanwhile are dropped (flatMapFirst)
// or queued and taken in order once the running one ends (concatMap).
class OneAtATimeState final : public FlattenState {
public:
    OneAtATimeState(SinkRef down, Ref<Selector> select, Boxer queueWith)
        : FlattenState(std::move(down), std::move(select)), m_boxer(queueWith) {}

    void childNext(std::uint64_t key, const void* element) override {
        if (key != kOuter) {
            forward(element);
        } else if (m_boxer) {
            {
                std::lock_guard lock(m_mutex);
                m_queue.push_back(m_boxer(element));
            }
            drain();
        } else {
            {
                std::lock_guard lock(m_mutex);
                if (m_innerActive) return; // busy: this element is dropped
                m_innerActive = true;
            }
            subscribeInner(m_select->select(element));
        }
    }
    void childFailed(std::uint64_t, const Error& error) override { fail(error); }
    void childCompleted(std::uint64_t key) override {
        if (key == kOuter) {
            std::lock_guard lock(m_mutex);
            m_outerDone = true;
            if (!m_innerActive && m_queue.empty()) m_down->onCompleted();
            return;
        }
        m_group.remove(key);
        {
            std::lock_guard lock(m_mutex);
            m_innerActive = false;
            if (m_queue.empty()) {
                if (m_outerDone) m_down->onCompleted();
                return;
            }
        }
        drain();
    }

    void dispose() override {
        FlattenState::dispose();
        std::lock_guard lock(m_mutex);
        m_queue.clear();
    }

private:
    // Starts queued inner streams one after the other; a loop rather than recursion so that
    // inner streams that end at once do not deepen the stack.
    void drain() {
        std::unique_lock lock(m_mutex);
        if (m_draining) return;
        m_draining = true;
        while (!m_innerActive && !m_queue.empty()) {
            Box element = std::move(m_queue.front());
            m_queue.pop_front();
            m_innerActive = true;
            lock.unlock();
            subscribeInner(m_select->select(element.get()));
            lock.lock();
        }
        m_draining = false;
    }

    Boxer m_boxer; // null: drop instead of queueing
    std::deque<Box> m_queue;
    bool m_innerActive = false;
    bool m_outerDone = false;
    bool m_draining = false;
};

template <class State, class... Extra>
class FlattenSource final : public Source {
public:
    FlattenSource(SourceRef outer, Ref<Selector> select, Extra... extra)
        : m_outer(std::move(outer)), m_select(std::move(select)), m_extra(extra...) {}
    Disposable produce(const SinkRef& sink) override {
        auto state = std::apply([&](auto... extra) { return makeRef<State>(sink, m_select->clone(), extra...); }, m_extra);
        state->start(m_outer);
        return Disposable(state);
    }

private:
    SourceRef m_outer;
    Ref<Selector> m_select;
    std::tuple<Extra...> m_extra;
};

// An upstream watched by a second stream: without a combiner the other stream's first element
// ends it (takeUntil); with one, each upstream element goes down combined with the other's
// latest, once there is one (withLatestFrom). The other's completion changes nothing.
class WatchState final : public RefCounted {
public:
    WatchState(SinkRef down, Boxer otherBoxer, Ref<Combiner> combine)
        : m_down(std::move(down)), m_otherBoxer(otherBoxer), m_combine(std::move(combine)) {}

    void childNext(std::uint64_t fromOther, const void* element) {
        std::lock_guard lock(m_mutex);
        if (!m_combine) {
            if (fromOther) m_down->onCompleted();
            else m_down->onNext(element);
        } else if (fromOther) {
            m_latest = m_otherBoxer(element);
        } else if (m_latest) {
            const void* both[2] = {element, m_latest.get()};
            m_combine->apply(*m_down, both);
        }
    }
    void childFailed(std::uint64_t, const Error& error) {
        std::lock_guard lock(m_mutex);
        m_down->onError(error);
    }
    void childCompleted(std::uint64_t fromOther) {
        if (fromOther) return;
        std::lock_guard lock(m_mutex);
        m_down->onCompleted();
    }
    bool stopped() const { return m_down->isStopped(); }

private:
    std::recursive_mutex m_mutex;
    SinkRef m_down;
    Boxer m_otherBoxer;
    Ref<Combiner> m_combine;
    Box m_latest;
};

class WatchSource final : public Source {
public:
    WatchSource(SourceRef upstream, SourceRef other, Boxer otherBoxer, Ref<Combiner> combine)
        : m_upstream(std::move(upstream)), m_other(std::move(other)), m_otherBoxer(otherBoxer), m_combine(std::move(combine)) {}
    Disposable produce(const SinkRef& sink) override {
        auto state = makeRef<WatchState>(sink, m_otherBoxer, m_combine ? m_combine->clone() : nullptr);
        CompositeDisposable group;
        group.add(subscribe(m_other, childOf(state.get(), 1)));
        // Already ended (the other stream emitted or failed at once): the upstream is not needed.
        if (state->stopped()) return group.asDisposable();
        group.add(subscribe(m_upstream, childOf(state.get(), 0)));
        return group.asDisposable();
    }

private:
    SourceRef m_upstream;
    SourceRef m_other;
    Boxer m_otherBoxer;
    Ref<Combiner> m_combine;
};

} // namespace

SourceRef flatMapSource(const SourceRef& outer, Ref<Selector> select) {
    return makeRef<FlattenSource<FlatMapState>>(outer, std::move(select));
}

SourceRef flatMapLatestSource(const SourceRef& outer, Ref<Selector> select) {
    return makeRef<FlattenSource<FlatMapLatestState>>(outer, std::move(select));
}

SourceRef flatMapFirstSource(const SourceRef& outer, Ref<Selector> select) {
    return makeRef<FlattenSource<OneAtATimeState, Boxer>>(outer, std::move(select), nullptr);
}

SourceRef concatMapSource(const SourceRef& outer, Ref<Selector> select, Boxer boxer) {
    return makeRef<FlattenSource<OneAtATimeState, Boxer>>(outer, std::move(select), boxer);
}

SourceRef takeUntilSource(const SourceRef& upstream, const SourceRef& other) {
    return makeRef<WatchSource>(upstream, other, nullptr, nullptr);
}

SourceRef withLatestFromSource(const SourceRef& upstream, const SourceRef& other, Boxer otherBoxer, Ref<Combiner> combine) {
    return makeRef<WatchSource>(upstream, other, otherBoxer, std::move(combine));
}

} // namespace rx
