/*
 * Runs the type-erased core of the streams: a source's produce starts work for a sink, elements
 * travel as bare addresses, and a subscription between the two owns the running production.
 * Operators are descriptions until someone subscribes; then each makes fresh per-subscription
 * state and subscribes it to its upstream. Events flow down through the stages, while disposal
 * travels up through the attached productions. A source may emit or end before its produce call
 * returns, so the subscription exists first and attach copes with an end that came early. Whatever
 * has to outlive one call is boxed.
 */
#include "rx/Core.h"
#include "rx/MapTo.h"
#include "rx/Error.h"
#include "rx/Unit.h"
#include "rx/Unhandled.h"

#include <algorithm>
#include <mutex>

namespace rx {

namespace {

// The value of m_production once the production has ended.
Disposer* ended() {
    // Only the address matters: it differs from null, which means nothing is attached yet, and
    // from every real disposer. It must never be dereferenced, so users of the slot compare with
    // it first.
    static char mark;
    return reinterpret_cast<Disposer*>(&mark);
}

} // namespace

void RefCounted::release() const noexcept {
    // The acquire-release order makes writes done through other references visible to the thread
    // that drops the last one, before it deletes the object.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

// --- callables ------------------------------------------------------------------------------

Callable::Callable(const Callable& other) : m_copier(other.m_copier) {
    // The storage holds a Box if m_copier is set and plain bytes otherwise. Copying the Box itself
    // would only give a second handle on the same value, so the copier makes a new one from the
    // element.
    if (m_copier) new (m_storage) Box(m_copier(const_cast<Callable&>(other).boxed().get()));
    else std::memcpy(m_storage, other.m_storage, kSize);
}

Callable::Callable(Callable&& other) noexcept : m_copier(other.m_copier) {
    if (m_copier) new (m_storage) Box(std::move(other.boxed()));
    else std::memcpy(m_storage, other.m_storage, kSize);
    // Destroys the moved-from Box and clears the copier, which leaves the other object as zeroed
    // plain bytes that its own destructor can handle.
    other.reset();
}

Callable& Callable::operator=(Callable&& other) noexcept {
    // Without this test, reset would wipe the very value about to be moved.
    if (this == &other) return *this;
    // Must come before m_copier is overwritten, because the old copier tells whether the storage
    // holds a Box that needs destroying.
    reset();
    m_copier = other.m_copier;
    if (m_copier) new (m_storage) Box(std::move(other.boxed()));
    else std::memcpy(m_storage, other.m_storage, kSize);
    other.reset();
    return *this;
}

Callable& Callable::operator=(const Callable& other) {
    if (this == &other) return *this;
    reset();
    m_copier = other.m_copier;
    if (m_copier) new (m_storage) Box(m_copier(const_cast<Callable&>(other).boxed().get()));
    else std::memcpy(m_storage, other.m_storage, kSize);
    return *this;
}

// Destroys the Box while m_copier still marks it as one, then turns the storage into zeroed plain
// bytes. A second call finds no copier and destroys nothing.
void Callable::reset() {
    if (m_copier) boxed().~Box();
    m_copier = nullptr;
    std::memset(m_storage, 0, kSize);
}

struct StepParams {
    Callable f;
    StepThunk step;
};

// --- subscription ---------------------------------------------------------------------------

Subscription::~Subscription() {
    // Gives back the slot's reference without calling dispose; stopping the production is the work
    // of endProduction.
    Disposer* p = m_production.load(std::memory_order_acquire);
    if (p && p != ended()) p->release();
}

// Stores the production if the slot is still null. If the source completed inside produce,
// endProduction has already put the ended mark there, the exchange fails, and the production that
// arrives late is disposed here.
void Subscription::attach(Disposable production) {
    Ref<Disposer> held = production.disposer();
    // Detaching moves the reference count into the raw pointer, so from here either the slot owns
    // it or the failure path below must release it.
    Disposer* p = held.detach();
    Disposer* expected = nullptr;
    if (m_production.compare_exchange_strong(expected, p, std::memory_order_acq_rel)) return;
    // Ended while the production was being set up.
    if (p) {
        p->dispose();
        p->release();
    }
}

void Subscription::endProduction() {
    // The exchange gives the real pointer to one caller only, so a disposal racing with a
    // completion on another thread cannot dispose or release the production twice.
    Disposer* p = m_production.exchange(ended(), std::memory_order_acq_rel);
    if (p && p != ended()) {
        p->dispose();
        p->release();
    }
}

void Subscription::dispose() {
    // Stopping comes first, so the sink is already marked as stopped while its production is being
    // torn down.
    stop();
    endProduction();
}

void Subscription::next(const void* element) {
    if (m_down) m_down->onNext(element);
}

void Subscription::failed(const Error& error) {
    // The sink below hears of the failure before the production is disposed, and the production
    // ends even if there is no sink below.
    if (m_down) m_down->onError(error);
    endProduction();
}

void Subscription::completed() {
    if (m_down) m_down->onCompleted();
    endProduction();
}

Disposable subscribe(const SourceRef& source, SinkRef sink) {
    // Made before produce is called, because the source may send elements or end during that call
    // and needs a sink to send them to.
    auto subscription = makeRef<Subscription>(std::move(sink));
    subscription->attach(source->produce(subscription));
    return Disposable(std::move(subscription));
}

namespace {

// Subscribes a stage made for `down` to `upstream`; the stage is the subscription.
Disposable run(const SourceRef& upstream, Ref<Subscription> stage) {
    stage->attach(upstream->produce(stage));
    return Disposable(std::move(stage));
}

// --- creation -------------------------------------------------------------------------------

class NeverSource final : public Source {
public:
    Disposable produce(const SinkRef&) override { return {}; }
};

class EmptySource final : public Source {
public:
    Disposable produce(const SinkRef& sink) override {
        sink->onCompleted();
        return {};
    }
};

class ErrorSource final : public Source {
public:
    explicit ErrorSource(Error error) : m_error(std::move(error)) {}
    Disposable produce(const SinkRef& sink) override {
        sink->onError(m_error);
        return {};
    }

private:
    Error m_error;
};

class FromSource final : public Source {
public:
    explicit FromSource(std::vector<Box> elements) : m_elements(std::move(elements)) {}
    Disposable produce(const SinkRef& sink) override {
        for (const Box& element : m_elements) {
            // All elements go out inside the subscribe call, so no disposal of the result can
            // interrupt them. This test lets a sink that has had enough, such as a take that
            // reached its count, leave the loop.
            if (sink->isStopped()) break;
            sink->onNext(element.get());
        }
        sink->onCompleted();
        return {};
    }

private:
    std::vector<Box> m_elements;
};

class ConstantSelector final : public Selector {
public:
    explicit ConstantSelector(SourceRef source) : m_source(std::move(source)) {}
    SourceRef select(const void*) override { return m_source; }
    // Nothing in this selector changes, so subscriptions can share it; the cast only drops the
    // const of this method. ThunkSelector below has to copy instead, because its callable may
    // carry state.
    Ref<Selector> clone() const override { return Ref<Selector>(const_cast<ConstantSelector*>(this)); }

private:
    SourceRef m_source;
};

// --- thunks ---------------------------------------------------------------------------------

class StepStage final : public StageOf<StepStage, StepParams> {
public:
    using StageOf::StageOf;

protected:
    // The thunk gets this stage as well as the sink below, so it can send an element on or end the
    // whole stage.
    void next(const void* element) override { m_params.step(m_params.f, *this, *m_down, element); }
};

class ThunkSelector final : public Selector {
public:
    ThunkSelector(Callable f, SelectThunk select) : m_f(f), m_select(select) {}
    SourceRef select(const void* argument) override { return m_select(m_f, argument); }
    Ref<Selector> clone() const override { return makeRef<ThunkSelector>(m_f, m_select); }

private:
    Callable m_f;
    SelectThunk m_select;
};

class ThunkCombiner final : public Combiner {
public:
    ThunkCombiner(Callable f, CombineThunk combine) : m_f(f), m_combine(combine) {}
    void apply(Sink& out, const void* const* elements) override { m_combine(m_f, out, elements); }
    // Copying the callable gives the clone its own captured state, so a function that counts its
    // calls starts afresh in each subscription.
    Ref<Combiner> clone() const override { return makeRef<ThunkCombiner>(m_f, m_combine); }

private:
    Callable m_f;
    CombineThunk m_combine;
};

class ThunkSink final : public Sink {
public:
    ThunkSink(Callable next, NextThunk onNext, Callable error, ErrorThunk onError, Callable completed, CompletedThunk onCompleted)
        : m_next(std::move(next)), m_error(std::move(error)), m_completed(std::move(completed)), m_onNext(onNext), m_onError(onError),
          m_onCompleted(onCompleted) {}

protected:
    void next(const void* element) override {
        if (m_onNext) m_onNext(m_next, element);
    }
    void failed(const Error& error) override {
        // A stream ends in one way only, so the completion callback can go at once, along with
        // whatever it captured. The error callback is released after it has run.
        m_completed.reset();
        // A subscriber without an error callback does not lose the failure silently; it goes to
        // the global report.
        if (m_onError) m_onError(m_error, error);
        else detail::reportUnhandledError(error);
        m_error.reset();
    }
    void completed() override {
        m_error.reset();
        if (m_onCompleted) m_onCompleted(m_completed);
        m_completed.reset();
    }

private:
    Callable m_next;
    Callable m_error;
    Callable m_completed;
    NextThunk m_onNext;
    ErrorThunk m_onError;
    CompletedThunk m_onCompleted;
};

// --- element-wise ---------------------------------------------------------------------------

class LiftSource final : public Source {
public:
    LiftSource(SourceRef upstream, Ref<const Stage> prototype)
        : m_upstream(std::move(upstream)), m_prototype(std::move(prototype)) {}
    // The prototype is never run itself. Each subscription runs a clone, so counters such as those
    // of skip and take begin at their full value every time.
    Disposable produce(const SinkRef& sink) override { return run(m_upstream, m_prototype->clone(sink)); }

private:
    SourceRef m_upstream;
    Ref<const Stage> m_prototype;
};

class StartWithSource final : public Source {
public:
    StartWithSource(SourceRef upstream, std::vector<Box> first)
        : m_upstream(std::move(upstream)), m_first(std::move(first)) {}
    Disposable produce(const SinkRef& sink) override {
        for (const Box& element : m_first) {
            // Leaves before subscribing upstream. With two leading elements and a take of one
            // below, the second is not sent and the upstream never starts.
            if (sink->isStopped()) return {};
            sink->onNext(element.get());
        }
        // The upstream is subscribed after the leading elements are out, so even a source that
        // emits at once comes behind them.
        return subscribe(m_upstream, sink);
    }

private:
    SourceRef m_upstream;
    std::vector<Box> m_first;
};

class SkipStage final : public StageOf<SkipStage, int> {
public:
    using StageOf::StageOf;

protected:
    void next(const void* element) override {
        // With a count of 2 and the elements 5, 6, 7, the first two only lower the count and 7 is
        // the first to pass. A count of zero or less lets everything through.
        if (m_left > 0) --m_left;
        else m_down->onNext(element);
    }

private:
    // The base class is built before this member, so m_params already holds the count.
    int m_left = m_params;
};

class TakeStage final : public StageOf<TakeStage, int> {
public:
    using StageOf::StageOf;

protected:
    void next(const void* element) override {
        // Takes its share before sending, since the sink below may cause another element on the
        // same thread or another may emit at once. With a count of 2, the calls see 2, 1, then 0:
        // the first two pass, the second also ends the stream, and the third is dropped.
        const int before = m_left.fetch_sub(1);
        if (before <= 0) return;
        m_down->onNext(element);
        if (before == 1) onCompleted();
    }

private:
    std::atomic<int> m_left{m_params};
};

class MapToUnitStage final : public StageOf<MapToUnitStage> {
public:
    using StageOf::StageOf;

protected:
    void next(const void*) override {
        // A local is enough because the address has to be valid only during the call; an operator
        // that keeps elements boxes its own copy.
        const Unit unit;
        m_down->onNext(&unit);
    }
};

// Each element becomes the one value given, boxed once.
class MapToStage final : public StageOf<MapToStage, Box> {
public:
    using StageOf::StageOf;

protected:
    void next(const void*) override { m_down->onNext(m_params.get()); }
};

// One set of hooks serves every subscription of the source. The boxed nextHook has lost its type,
// and the onNext thunk is what knows how to call it.
struct DoOnHooks : RefCounted {
    Box nextHook;
    HookThunk onNext = nullptr;
    std::function<void(const Error&)> onError;
    std::function<void()> onCompleted;
    std::function<void()> onSubscribe;
    std::function<void()> onDispose;
};

class DoOnStage final : public Subscription {
public:
    DoOnStage(Ref<const DoOnHooks> hooks, SinkRef down) : Subscription(std::move(down)), m_hooks(std::move(hooks)) {}
    void dispose() override {
        // The exchange lets one call through, so onDispose runs at most once per subscription. It
        // looks at m_disposed and not at isStopped, so disposing after a normal end still runs the
        // hook.
        if (m_disposed.exchange(true, std::memory_order_acq_rel)) return;
        Subscription::dispose();
        if (m_hooks->onDispose) m_hooks->onDispose();
    }
    bool isDisposed() const override { return m_disposed.load(std::memory_order_acquire) || isStopped(); }

protected:
    void next(const void* element) override {
        // The hook sees the element before the sink below does; the hooks for failure and
        // completion keep the same order.
        if (m_hooks->nextHook) m_hooks->onNext(m_hooks->nextHook.get(), element);
        m_down->onNext(element);
    }
    void failed(const Error& error) override {
        if (m_hooks->onError) m_hooks->onError(error);
        Subscription::failed(error);
    }
    void completed() override {
        if (m_hooks->onCompleted) m_hooks->onCompleted();
        Subscription::completed();
    }

private:
    Ref<const DoOnHooks> m_hooks;
    std::atomic<bool> m_disposed{false};
};

class DoOnSource final : public Source {
public:
    DoOnSource(SourceRef upstream, Ref<const DoOnHooks> hooks) : m_upstream(std::move(upstream)), m_hooks(std::move(hooks)) {}
    Disposable produce(const SinkRef& sink) override {
        // Runs before the upstream is subscribed, so it comes ahead of elements that a source
        // sends during the subscribe call.
        if (m_hooks->onSubscribe) m_hooks->onSubscribe();
        return run(m_upstream, makeRef<DoOnStage>(m_hooks, sink));
    }

private:
    SourceRef m_upstream;
    Ref<const DoOnHooks> m_hooks;
};

Error singleError(int code, const char* message) {
    return Error{QStringLiteral("rx"), code, QString::fromLatin1(message), {}};
}

// Holds the element back until the upstream completes, because a second one may still come. The
// element 7 and an end give 7 and an end; 7 and then 8 give an error with code 2 and no element;
// an end alone gives code 1.
class AsSingleStage final : public StageOf<AsSingleStage, Boxer> {
public:
    using StageOf::StageOf;

protected:
    void next(const void* element) override {
        if (m_element) {
            // Fails through the stage's own onError and not just the sink below, so the stage
            // itself stops and ends its production.
            onError(singleError(2, "More than one element where one was expected."));
            return;
        }
        m_element = m_params(element);
    }
    void completed() override {
        if (!m_element) {
            // Goes straight to the sink below, since this stage is already in its own completion
            // and cannot be failed any more.
            m_down->onError(singleError(1, "No element where one was expected."));
        } else {
            m_down->onNext(m_element.get());
            m_down->onCompleted();
        }
        endProduction();
    }

private:
    Box m_element;
};

// --- failures -------------------------------------------------------------------------------

// Goes on with the recovery stream after a failure. The recovery has its own slot, so that a
// failure during the subscription does not lose the recovery when the subscription returns.
class CatchStage final : public Subscription {
public:
    CatchStage(Ref<Selector> handler, SinkRef down) : Subscription(std::move(down)), m_handler(std::move(handler)) {}
    void dispose() override {
        Subscription::dispose();
        // After a failure the recovery stream is the one running, so disposing the upstream alone
        // would leave it going.
        m_recovery.dispose();
    }

protected:
    void failed(const Error& error) override {
        // The recovery is subscribed directly to the sink below and not to this stage, so a
        // failure of the recovery itself is passed on and not handled again.
        m_recovery.set(subscribe(m_handler->select(&error), m_down));
        endProduction();
    }

private:
    Ref<Selector> m_handler;
    SerialDisposable m_recovery;
};

class CatchSource final : public Source {
public:
    CatchSource(SourceRef upstream, Ref<Selector> handler) : m_upstream(std::move(upstream)), m_handler(std::move(handler)) {}
    Disposable produce(const SinkRef& sink) override {
        return run(m_upstream, makeRef<CatchStage>(m_handler->clone(), sink));
    }

private:
    SourceRef m_upstream;
    Ref<Selector> m_handler;
};

// Subscribes to the source again after each failure until the allowed rounds are used up. Elements
// already sent are not taken back, so the sink below sees those of every round in a row.
class RetryLoop final : public RefCounted {
public:
    RetryLoop(SourceRef source, SinkRef down, int left) : m_down(std::move(down)), m_source(std::move(source)), m_left(left) {}

    // A loop, not recursion: a source that fails during subscription asks for another round,
    // which the running loop makes once the subscribe call has returned.
    void run();
    void failed(const Error& error) {
        {
            std::unique_lock lock(m_mutex);
            if (m_left != 0 && !m_current.isDisposed()) {
                if (m_left > 0) --m_left;
                // The run method takes the same mutex, which is not recursive, so it must be free
                // before the call.
                lock.unlock();
                run();
                return;
            }
        }
        // Reached with no rounds left or after disposal, and outside the lock, so the sink's
        // handler is free to call back in.
        m_down->onError(error);
    }
    void next(const void* element) { m_down->onNext(element); }
    void completed() { m_down->onCompleted(); }
    // The slot stays the same while its content changes with each round, so this one handle
    // disposes whichever round is current and also stops the loop from making another.
    Disposable asDisposable() const { return m_current.asDisposable(); }

private:
    SinkRef m_down;
    std::mutex m_mutex;
    SourceRef m_source;
    int m_left; // < 0: without end
    bool m_running = false;
    bool m_again = false;
    SerialDisposable m_current;
};

class RetrySink final : public Sink {
public:
    explicit RetrySink(Ref<RetryLoop> loop) : m_loop(std::move(loop)) {}

protected:
    void next(const void* element) override { m_loop->next(element); }
    void failed(const Error& error) override { m_loop->failed(error); }
    void completed() override { m_loop->completed(); }

private:
    Ref<RetryLoop> m_loop;
};

void RetryLoop::run() {
    {
        std::lock_guard lock(m_mutex);
        if (m_running) {
            // A failure inside the subscribe call lands here. It leaves a note for the running
            // loop and returns, so many immediate failures do not deepen the stack.
            m_again = true;
            return;
        }
        m_running = true;
    }
    for (;;) {
        m_current.set(subscribe(m_source, makeRef<RetrySink>(Ref<RetryLoop>(this))));
        // The note is read and m_running cleared under one lock, so a failure on another thread
        // either leaves its note in time or finds the loop finished and starts it again.
        std::lock_guard lock(m_mutex);
        if (!m_again || m_current.isDisposed()) {
            m_running = false;
            return;
        }
        m_again = false;
    }
}

class RetrySource final : public Source {
public:
    RetrySource(SourceRef upstream, int attempts) : m_upstream(std::move(upstream)), m_attempts(attempts) {}
    Disposable produce(const SinkRef& sink) override {
        // The first subscription is not a retry, so 3 attempts leave 2 further rounds: two
        // failures are absorbed and the third goes down. Both 0 and 1 give a single round, and a
        // negative count repeats without end.
        auto loop = makeRef<RetryLoop>(m_upstream, sink, m_attempts < 0 ? -1 : std::max(0, m_attempts - 1));
        loop->run();
        return loop->asDisposable();
    }

private:
    SourceRef m_upstream;
    int m_attempts;
};

} // namespace

SourceRef neverSource() {
    // The source has no state, so one instance serves every caller.
    static const SourceRef never = makeRef<NeverSource>();
    return never;
}

SourceRef emptySource() {
    static const SourceRef empty = makeRef<EmptySource>();
    return empty;
}

SourceRef errorSource(Error error) { return makeRef<ErrorSource>(std::move(error)); }

SourceRef justSource(Box element) {
    std::vector<Box> one;
    one.push_back(std::move(element));
    return makeRef<FromSource>(std::move(one));
}

SourceRef fromSource(std::vector<Box> elements) { return makeRef<FromSource>(std::move(elements)); }

Ref<Selector> constantSelector(SourceRef source) { return makeRef<ConstantSelector>(std::move(source)); }

SourceRef liftStep(const SourceRef& upstream, Callable f, StepThunk step) {
    return lift(upstream, makeRef<StepStage>(StepParams{f, step}));
}

Ref<Selector> selectorOf(Callable f, SelectThunk select) { return makeRef<ThunkSelector>(f, select); }

Ref<Combiner> combinerOf(Callable f, CombineThunk combine) { return makeRef<ThunkCombiner>(f, combine); }

SinkRef callbackSink(Callable next, NextThunk onNext, Callable error, ErrorThunk onError, Callable completed,
                     CompletedThunk onCompleted) {
    return makeRef<ThunkSink>(std::move(next), onNext, std::move(error), onError, std::move(completed), onCompleted);
}

SourceRef lift(const SourceRef& upstream, Ref<const Stage> prototype) {
    return makeRef<LiftSource>(upstream, std::move(prototype));
}

SourceRef startWithSource(const SourceRef& upstream, std::vector<Box> first) {
    return makeRef<StartWithSource>(upstream, std::move(first));
}

SourceRef skipSource(const SourceRef& upstream, int count) { return lift(upstream, makeRef<SkipStage>(count)); }

SourceRef takeSource(const SourceRef& upstream, int count) {
    // TakeStage ends when its last allowed element passes, so with a count of zero it would never
    // complete by itself. The upstream is not subscribed at all in this case.
    if (count <= 0) return emptySource();
    return lift(upstream, makeRef<TakeStage>(count));
}

SourceRef mapToUnitSource(const SourceRef& upstream) { return lift(upstream, makeRef<MapToUnitStage>()); }

SourceRef mapToSource(const SourceRef& upstream, Box value) { return lift(upstream, makeRef<MapToStage>(std::move(value))); }

SourceRef doOnSource(const SourceRef& upstream, Box nextHook, HookThunk onNext, std::function<void(const Error&)> onError,
                     std::function<void()> onCompleted, std::function<void()> onSubscribe,
                     std::function<void()> onDispose) {
    // Filled in here and const from then on, because all subscriptions read the same hooks,
    // possibly from different threads.
    auto hooks = makeRef<DoOnHooks>();
    hooks->nextHook = std::move(nextHook);
    hooks->onNext = onNext;
    hooks->onError = std::move(onError);
    hooks->onCompleted = std::move(onCompleted);
    hooks->onSubscribe = std::move(onSubscribe);
    hooks->onDispose = std::move(onDispose);
    return makeRef<DoOnSource>(upstream, std::move(hooks));
}

SourceRef asSingleSource(const SourceRef& upstream, Boxer boxer) { return lift(upstream, makeRef<AsSingleStage>(boxer)); }

SourceRef catchSource(const SourceRef& upstream, Ref<Selector> handler) {
    return makeRef<CatchSource>(upstream, std::move(handler));
}

SourceRef retrySource(const SourceRef& upstream, int attempts) { return makeRef<RetrySource>(upstream, attempts); }

} // namespace rx
