/*
 * Delivers events to many subscribers and, in the second half, shares one upstream subscription
 * among them. SubjectCore changes its state under m_mutex but calls the sinks with it released;
 * m_draining marks that someone is delivering, and meanwhile other events wait in m_queue.
 * Subscriber lists are replaced instead of modified, so each event goes to the subscribers present
 * when it was pushed. ShareSource puts a SubjectCore between upstream and subscribers:
 * ConnectionSink feeds it, and ShareHandle counts a subscriber out.
 */
#include "rx/SubjectCore.h"

namespace rx {

namespace {

class SubjectRemoval final : public Disposer {
public:
    // The weak reference lets the subject die before its handles. The function pointer is needed
    // because remove() is private: subscribe() passes a lambda that has access to it.
    SubjectRemoval(std::weak_ptr<SubjectCore> core, std::uint64_t id,
                   void (*remove)(SubjectCore&, std::uint64_t))
        : m_core(std::move(core)), m_id(id), m_remove(remove) {}
    void dispose() override {
        if (m_disposed.exchange(true, std::memory_order_acq_rel)) return;
        if (auto core = m_core.lock()) m_remove(*core, m_id);
    }
    bool isDisposed() const override { return m_disposed.load(std::memory_order_acquire); }

private:
    std::weak_ptr<SubjectCore> m_core;
    std::uint64_t m_id;
    void (*m_remove)(SubjectCore&, std::uint64_t);
    std::atomic<bool> m_disposed{false};
};

class SubjectSource final : public Source {
public:
    // Holds the subject strongly, so a stream made from it keeps it alive.
    explicit SubjectSource(std::shared_ptr<SubjectCore> core) : m_core(std::move(core)) {}
    Disposable produce(const SinkRef& sink) override { return m_core->subscribe(sink); }

private:
    std::shared_ptr<SubjectCore> m_core;
};

class SubjectSink final : public Sink {
public:
    explicit SubjectSink(std::shared_ptr<SubjectCore> core) : m_core(std::move(core)) {}

protected:
    void next(const void* element) override { m_core->onNext(element); }
    void failed(const Error& error) override { m_core->onError(error); }
    void completed() override { m_core->onCompleted(); }

private:
    std::shared_ptr<SubjectCore> m_core;
};

} // namespace

std::shared_ptr<SubjectCore> makeSubjectCore(std::size_t replay, Boxer boxer) {
    return std::make_shared<SubjectCore>(replay, boxer);
}

// The list starts empty but not null, because the other methods dereference it without a check.
SubjectCore::SubjectCore(std::size_t replay, Boxer boxer)
    : m_replay(replay), m_boxer(boxer), m_observers(std::make_shared<const List>()) {}

void SubjectCore::onNext(const void* element) {
    std::unique_lock lock(m_mutex);
    if (m_terminal) return;
    Box kept;
    if (m_replay > 0) {
        // The buffer is updated before delivery. With a replay of 2, pushing 1, 2 and 3 leaves 2
        // and 3.
        kept = m_boxer(element);
        m_buffer.push_back(kept);
        if (m_buffer.size() > m_replay) m_buffer.pop_front();
    }
    if (!m_draining && m_queue.empty()) {
        // Nobody is delivering: deliver the caller's element itself, without keeping a copy.
        m_draining = true;
        // This reference keeps the list intact while subscribers come and go during the loop; one
        // that is removed meanwhile is still in it.
        std::shared_ptr<const List> targets = m_observers;
        lock.unlock();
        for (const Entry& entry : *targets) entry.sink->onNext(element);
        lock.lock();
        m_draining = false;
        // Delivers what other threads or the subscribers themselves pushed during the loop.
        drain(lock);
        return;
    }
    // A delivery is under way, so the element must outlive this call and is boxed, reusing the
    // replay copy if there is one. If subscriber A pushes 2 while receiving 1, B still gets 1
    // before 2.
    m_queue.push_back(Delivery{m_observers, kept ? kept : m_boxer(element), std::nullopt, false});
    drain(lock);
}

void SubjectCore::onError(const Error& error) { end(error); }

void SubjectCore::onCompleted() { end(std::nullopt); }

void SubjectCore::end(std::optional<Error> error) {
    std::unique_lock lock(m_mutex);
    if (m_terminal) return;
    // Kept for later subscribers, hence without targets; the queued copy below is what reaches the
    // current ones, after any elements already waiting.
    m_terminal = Delivery{nullptr, Box(), std::move(error), true};
    m_queue.push_back(Delivery{m_observers, Box(), m_terminal->error, true});
    m_observers = std::make_shared<const List>();
    drain(lock);
}

Disposable SubjectCore::subscribe(const SinkRef& sink) {
    std::unique_lock lock(m_mutex);
    const std::uint64_t id = m_nextId++;
    if (!m_buffer.empty() || m_terminal) {
        // Replay goes to a list holding just the new sink, so that the others do not get old
        // elements twice. It passes through the queue under the same lock that adds the sink
        // below, so a later push cannot overtake it.
        auto alone = std::make_shared<const List>(List{Entry{id, sink}});
        for (const Box& element : m_buffer) m_queue.push_back(Delivery{alone, element, std::nullopt, false});
        if (m_terminal) {
            m_queue.push_back(Delivery{alone, Box(), m_terminal->error, true});
            drain(lock);
            // The sink was not added to m_observers, so there is nothing to remove.
            return Disposable();
        }
    }
    auto grown = std::make_shared<List>(*m_observers);
    grown->push_back(Entry{id, sink});
    m_observers = std::move(grown);
    // Replayed elements can reach the sink before the caller has its Disposable, or later if
    // another delivery is in progress.
    drain(lock);
    return Disposable(makeRef<SubjectRemoval>(weak_from_this(), id,
                                              [](SubjectCore& core, std::uint64_t id) { core.remove(id); }));
}

// Can return an element that is still waiting to be delivered, as the buffer is filled at the
// push.
Box SubjectCore::latest() const {
    std::lock_guard lock(m_mutex);
    if (m_buffer.empty()) return Box();
    return m_buffer.back();
}

bool SubjectCore::hasObservers() const {
    std::lock_guard lock(m_mutex);
    return !m_observers->empty();
}

bool SubjectCore::isStopped() const {
    std::lock_guard lock(m_mutex);
    return m_terminal.has_value();
}

SourceRef SubjectCore::asSource() { return makeRef<SubjectSource>(shared_from_this()); }

SinkRef SubjectCore::asSink() { return makeRef<SubjectSink>(shared_from_this()); }

void SubjectCore::remove(std::uint64_t id) {
    // Declared before the lock so that it is destroyed after it: dropping the last reference to a
    // sink may run code that calls back into this subject, and m_mutex is not recursive.
    std::shared_ptr<const List> old; // released outside the lock
    std::lock_guard lock(m_mutex);
    auto shrunk = std::make_shared<List>();
    shrunk->reserve(m_observers->size());
    for (const Entry& entry : *m_observers)
        if (entry.id != id) shrunk->push_back(entry);
    old = std::exchange(m_observers, std::move(shrunk));
}

// Expects the lock held and returns with it held, releasing it around each delivery. The queue is
// looked at again every round, which picks up events pushed by the subscribers just called.
void SubjectCore::drain(std::unique_lock<std::mutex>& lock) {
    if (m_draining) return;
    m_draining = true;
    while (!m_queue.empty()) {
        Delivery delivery = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        deliver(delivery);
        lock.lock();
    }
    m_draining = false;
}

void SubjectCore::deliver(const Delivery& delivery) {
    for (const Entry& entry : *delivery.targets) {
        if (!delivery.terminal) entry.sink->onNext(delivery.element.get());
        else if (delivery.error) entry.sink->onError(*delivery.error);
        else entry.sink->onCompleted();
    }
}

// --- share ----------------------------------------------------------------------------------

namespace {

// One subscription to the upstream shared by all current subscribers through a subject; made
// on the first subscriber, ended after the last one leaves, made anew after that.
class ShareSource final : public Source {
public:
    ShareSource(SourceRef upstream, std::size_t replay, Boxer boxer)
        : m_upstream(std::move(upstream)), m_replay(replay), m_boxer(boxer) {}

    Disposable produce(const SinkRef& sink) override;

    // A finished connection is forgotten so that the next subscriber starts a new one.
    void forget(std::uint64_t generation) {
        Disposable connection; // released outside the lock
        std::lock_guard lock(m_mutex);
        if (m_generation == generation && m_subject) {
            m_subject.reset();
            connection = std::exchange(m_connection, Disposable());
        }
    }
    void leave(std::uint64_t generation) {
        Disposable connection;
        {
            std::lock_guard lock(m_mutex);
            if (m_generation != generation || !m_subject) return;
            // With two subscribers the first to leave brings the count to 1 and upstream goes on;
            // the second brings it to 0 and ends it.
            if (--m_count > 0) return;
            m_subject.reset();
            connection = std::exchange(m_connection, Disposable());
        }
        // Called without the lock, since disposing runs upstream code that may come back into this
        // object.
        connection.dispose();
    }

private:
    SourceRef m_upstream;
    std::size_t m_replay;
    Boxer m_boxer;
    std::mutex m_mutex;
    std::shared_ptr<SubjectCore> m_subject; // the current connection's subject, if connected
    // Raised for each new connection; sinks and handles remember their own value, which tells
    // stale ones from current ones.
    std::uint64_t m_generation = 0;
    int m_count = 0;
    Disposable m_connection;
};

class ConnectionSink final : public Sink {
public:
    ConnectionSink(Ref<ShareSource> share, std::shared_ptr<SubjectCore> subject, std::uint64_t generation)
        : m_share(std::move(share)), m_subject(std::move(subject)), m_generation(generation) {}

protected:
    void next(const void* element) override { m_subject->onNext(element); }
    void failed(const Error& error) override {
        // Forgetting comes before the event: a subscriber that resubscribes from its error handler
        // then starts a new connection instead of joining the failed one.
        m_share->forget(m_generation);
        m_subject->onError(error);
    }
    void completed() override {
        m_share->forget(m_generation);
        m_subject->onCompleted();
    }

private:
    Ref<ShareSource> m_share;
    std::shared_ptr<SubjectCore> m_subject;
    std::uint64_t m_generation;
};

class ShareHandle final : public Disposer {
public:
    ShareHandle(Ref<ShareSource> share, Disposable subscription, std::uint64_t generation)
        : m_share(std::move(share)), m_subscription(std::move(subscription)), m_generation(generation) {}
    void dispose() override {
        if (m_disposed.exchange(true, std::memory_order_acq_rel)) return;
        // The sink is taken off the subject first; leave() may then end the whole connection.
        m_subscription.dispose();
        m_share->leave(m_generation);
    }
    bool isDisposed() const override { return m_disposed.load(std::memory_order_acquire); }

private:
    Ref<ShareSource> m_share;
    Disposable m_subscription;
    std::uint64_t m_generation;
    std::atomic<bool> m_disposed{false};
};

Disposable ShareSource::produce(const SinkRef& sink) {
    std::shared_ptr<SubjectCore> subject;
    std::uint64_t mine;
    bool connect = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_subject) {
            m_subject = makeSubjectCore(m_replay, m_boxer);
            m_count = 0;
            ++m_generation;
            connect = true;
        }
        ++m_count;
        subject = m_subject;
        mine = m_generation;
    }
    // The sink joins before upstream is connected, or it would miss elements that upstream emits
    // while being subscribed to.
    Disposable subscription = subject->subscribe(sink);
    if (connect) {
        // Made without the lock, because an upstream that ends at once calls forget(), which locks
        // m_mutex.
        Disposable connection = rx::subscribe(m_upstream, makeRef<ConnectionSink>(Ref<ShareSource>(this), subject, mine));
        bool keep;
        {
            std::lock_guard lock(m_mutex);
            // False if upstream ended or the subscribers left during the connecting; the
            // connection is then disposed of instead of stored.
            keep = m_generation == mine && m_subject == subject;
            if (keep) m_connection = connection;
        }
        if (!keep) connection.dispose();
    }
    return Disposable(makeRef<ShareHandle>(Ref<ShareSource>(this), std::move(subscription), mine));
}

} // namespace

SourceRef shareSource(const SourceRef& upstream, std::size_t replay, Boxer boxer) {
    return makeRef<ShareSource>(upstream, replay, boxer);
}

} // namespace rx
