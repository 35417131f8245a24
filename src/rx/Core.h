#pragma once
// The non-template core of the stream layer. Streams, subscriptions and operators live here over
// elements whose type is erased: an element travels by address, valid for the call only, and an
// operator that keeps one copies it into a Box. Observable<T> and its friends are thin typed
// handles over these; they convert at the edges only.

#include "rx/Box.h"
#include "rx/Disposable.h"
#include "rx/Scheduler.h"
#include "rx/Time.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <vector>

namespace rx {

struct Error;

// The receiving side of a stream. After an error or completion, or stop(), nothing more goes
// through; so each sink receives at most one end. Disposing a plain sink stops it.
class Sink : public Disposer {
public:
    void onNext(const void* element) {
        if (!m_stopped.load(std::memory_order_acquire)) next(element);
    }
    void onError(const Error& error) {
        if (!m_stopped.exchange(true, std::memory_order_acq_rel)) failed(error);
    }
    void onCompleted() {
        if (!m_stopped.exchange(true, std::memory_order_acq_rel)) completed();
    }
    bool isStopped() const { return m_stopped.load(std::memory_order_acquire); }
    // Drops every later event without telling the receiver.
    void stop() { m_stopped.store(true, std::memory_order_release); }

    void dispose() override { stop(); }
    bool isDisposed() const override { return isStopped(); }

protected:
    virtual void next(const void* element) = 0;
    virtual void failed(const Error& error) = 0;
    virtual void completed() = 0;

private:
    std::atomic<bool> m_stopped{false};
};
using SinkRef = Ref<Sink>;

// Stands between a producer and its subscriber: passes events on to `down`, and ends the
// production as soon as the stream ends or the subscription is disposed. Operators that work
// element by element derive from it, so that one object per subscriber does both.
class Subscription : public Sink {
public:
    explicit Subscription(SinkRef down) : m_down(std::move(down)) {}
    ~Subscription() override;
    // Takes what ends the production; ends it at once when this subscription has ended already.
    void attach(Disposable production);
    void dispose() override;

protected:
    void next(const void* element) override;
    void failed(const Error& error) override;
    void completed() override;
    void endProduction();

    SinkRef m_down;

private:
    std::atomic<Disposer*> m_production{nullptr};
};

// What produces a stream: produce() runs the production into `sink` and returns what ends it.
// Callers go through subscribe(), which adds the guarantees of Observable::subscribe.
class Source : public RefCounted {
public:
    virtual Disposable produce(const SinkRef& sink) = 0;
};
using SourceRef = Ref<Source>;

// `sink` receives at most one end, nothing after disposal, and the production is ended as soon
// as the stream ends. A null sink ignores everything.
Disposable subscribe(const SourceRef& source, SinkRef sink);

// One step of an element-wise operator, made anew for each subscriber from a prototype that the
// typed edge builds once per operator call.
class Stage : public Subscription {
public:
    Stage() : Subscription(nullptr) {}
    virtual Ref<Stage> clone(SinkRef down) const = 0;

protected:
    explicit Stage(SinkRef down) : Subscription(std::move(down)) {}
};

// The usual shape of a stage: the prototype keeps the operator's parameters, and the stage of
// each subscriber starts from a copy of them.
struct NoParams {};
template <class Self, class Params = NoParams>
class StageOf : public Stage {
public:
    explicit StageOf(Params params = {}, SinkRef down = nullptr) : Stage(std::move(down)), m_params(std::move(params)) {}
    Ref<Stage> clone(SinkRef down) const final { return makeRef<Self>(m_params, std::move(down)); }

protected:
    Params m_params;
};

// A typed function from an element (or an Error, for recoveries) to the stream to go on with.
// Each subscriber works with its own copy.
class Selector : public RefCounted {
public:
    virtual SourceRef select(const void* element) = 0;
    virtual Ref<Selector> clone() const = 0;
};

// A typed function over one element of each of several streams; it emits its result into `out`.
// Each subscriber works with its own copy.
class Combiner : public RefCounted {
public:
    virtual void apply(Sink& out, const void* const* elements) = 0;
    virtual Ref<Combiner> clone() const = 0;
};

// A callable kept by value in non-template code, called through a thunk: one function per
// callable type. Callables that are trivially copyable and small (no captures, or captures of
// pointers and numbers: what most operators are given) are stored in place; others in a box,
// copied through the box's copier. Copies are independent, so each subscriber works with its own.
class Callable {
public:
    static constexpr std::size_t kSize = 3 * sizeof(void*);
    template <class F>
    static constexpr bool fits = std::is_trivially_copyable_v<F> && sizeof(F) <= kSize && alignof(F) <= alignof(void*);

    Callable() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callable>)
    explicit Callable(F f) {
        if constexpr (fits<F>) {
            std::memcpy(m_storage, static_cast<const void*>(&f), sizeof(F));
        } else {
            new (m_storage) Box(Box::of<F>(std::move(f)));
            m_copier = &boxOf<F>;
        }
    }
    Callable(const Callable& other);
    Callable(Callable&& other) noexcept;
    Callable& operator=(const Callable& other);
    Callable& operator=(Callable&& other) noexcept;
    ~Callable() { reset(); }

    template <class F> F& as() {
        if constexpr (fits<F>) return *std::launder(reinterpret_cast<F*>(m_storage));
        else return *static_cast<F*>(const_cast<void*>(boxed().get()));
    }
    // Lets go of the callable (and what it captured).
    void reset();

private:
    Box& boxed() { return *std::launder(reinterpret_cast<Box*>(m_storage)); }

    alignas(void*) unsigned char m_storage[kSize] = {};
    Boxer m_copier = nullptr; // set when m_storage holds a Box
};

// What a thunk does with one element in an element-wise step: `self` is the step's own sink (to
// end the stream early), `down` the next one.
using StepThunk = void (*)(Callable& f, Sink& self, Sink& down, const void* element);
using SelectThunk = SourceRef (*)(Callable& f, const void* argument);
using CombineThunk = void (*)(Callable& f, Sink& out, const void* const* elements);
using NextThunk = void (*)(Callable& f, const void* element);
using ErrorThunk = void (*)(Callable& f, const Error& error);
using CompletedThunk = void (*)(Callable& f);

SourceRef liftStep(const SourceRef& upstream, Callable f, StepThunk step);
Ref<Selector> selectorOf(Callable f, SelectThunk select);
Ref<Combiner> combinerOf(Callable f, CombineThunk combine);
// A sink over up to three callables; without `error` a failure is logged.
// Without `onError` a failure is logged; after the end, the error and completion callables are
// released (the element one stays until the sink goes, since another thread may be inside it).
SinkRef callbackSink(Callable next, NextThunk onNext, Callable error, ErrorThunk onError, Callable completed,
                     CompletedThunk onCompleted);

// --- creation ------------------------------------------------------------------------------
SourceRef neverSource();
SourceRef emptySource();
SourceRef errorSource(Error error);
SourceRef justSource(Box element);
SourceRef fromSource(std::vector<Box> elements);
// A selector that ignores its argument and always gives `source`.
Ref<Selector> constantSelector(SourceRef source);

// --- element-wise --------------------------------------------------------------------------
SourceRef lift(const SourceRef& upstream, Ref<const Stage> prototype);
SourceRef startWithSource(const SourceRef& upstream, std::vector<Box> first);
SourceRef skipSource(const SourceRef& upstream, int count);
SourceRef takeSource(const SourceRef& upstream, int count);
SourceRef mapToUnitSource(const SourceRef& upstream);
// `onNext(hook, element)` is called with the boxed hook, when there is one.
using HookThunk = void (*)(const void* hook, const void* element);
SourceRef doOnSource(const SourceRef& upstream, Box nextHook, HookThunk onNext, std::function<void(const Error&)> onError,
                     std::function<void()> onCompleted, std::function<void()> onSubscribe,
                     std::function<void()> onDispose);
SourceRef asSingleSource(const SourceRef& upstream, Boxer boxer);

// --- failures ------------------------------------------------------------------------------
SourceRef catchSource(const SourceRef& upstream, Ref<Selector> handler);
// attempts < 0: without end.
SourceRef retrySource(const SourceRef& upstream, int attempts);

// --- higher order --------------------------------------------------------------------------
SourceRef flatMapSource(const SourceRef& outer, Ref<Selector> select);
SourceRef flatMapLatestSource(const SourceRef& outer, Ref<Selector> select);
SourceRef flatMapFirstSource(const SourceRef& outer, Ref<Selector> select);
SourceRef concatMapSource(const SourceRef& outer, Ref<Selector> select, Boxer boxer);
SourceRef takeUntilSource(const SourceRef& upstream, const SourceRef& other);
SourceRef withLatestFromSource(const SourceRef& upstream, const SourceRef& other, Boxer otherBoxer, Ref<Combiner> combine);

// --- combining -----------------------------------------------------------------------------
SourceRef mergeSources(std::vector<SourceRef> sources);
SourceRef combineLatestSources(std::vector<SourceRef> sources, std::vector<Boxer> boxers, Ref<Combiner> combine);
SourceRef zipSources(std::vector<SourceRef> sources, std::vector<Boxer> boxers, Ref<Combiner> combine);

// --- time and threads ----------------------------------------------------------------------
SourceRef observeOnSource(const SourceRef& upstream, SchedulerPtr scheduler, Boxer boxer);
SourceRef subscribeOnSource(const SourceRef& upstream, SchedulerPtr scheduler);
SourceRef debounceSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, Boxer boxer);
SourceRef throttleSource(const SourceRef& upstream, Duration window, SchedulerPtr scheduler, bool latest, Boxer boxer);
SourceRef delaySource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, Boxer boxer);
SourceRef timeoutSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler, const SourceRef& other);
// Fails with domain "timeout".
SourceRef timeoutSource(const SourceRef& upstream, Duration due, SchedulerPtr scheduler);

// --- sharing -------------------------------------------------------------------------------
SourceRef shareSource(const SourceRef& upstream, std::size_t replay, Boxer boxer);

} // namespace rx
