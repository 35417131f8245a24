#pragma once

#include "rx/Core.h"
#include "rx/Disposable.h"
#include "rx/Error.h"
#include "rx/Event.h"
#include "rx/Observer.h"
#include "rx/Scheduler.h"
#include "rx/Time.h"
#include "rx/Unit.h"
#include "rx/Traits.h"
#include "rx/Unhandled.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rx {

template <class T> class Driver;
template <class T> class Signal;
template <class T> class Single;

// A cold, type-erased, copyable stream of T: subscribing runs the producer anew for each
// subscriber. Ends with at most one error or completion. Operators return new streams and leave
// this one unchanged. A default-constructed stream never emits.
//
// The work happens in the non-template core (rx/Core.h); these members only convert between T
// and the core's erased elements, so that using a stream costs little to compile.
template <class T>
class Observable {
public:
    using Element = T;

    Observable();
    // A typed handle on a source of the non-template core.
    explicit Observable(SourceRef source) : m_source(std::move(source)) {}
    // `f(observer)` produces events into the observer and returns what ends the production.
    template <class F> static Observable create(F&& f);

    // The observer given here receives at most one terminal event, nothing after disposal, and
    // the production is disposed as soon as it ends.
    Disposable subscribe(const Observer<T>& observer) const { return rx::subscribe(m_source, observer.sink()); }
    template <class N, class E = std::nullptr_t, class C = std::nullptr_t>
        requires(!std::is_same_v<std::decay_t<N>, Observer<T>>)
    Disposable subscribe(N&& onNext, E&& onError = nullptr, C&& onCompleted = nullptr) const;

    const Observable& asObservable() const { return *this; }
    const SourceRef& source() const { return m_source; }

    // --- element-wise --------------------------------------------------------------------
    template <class F> Observable<detail::ResultOf<F, const T&>> map(F f) const;
    template <class F> Observable filter(F predicate) const;
    template <class F> Observable<detail::CompactOf<F, T>> compactMap(F f) const;
    Observable distinctUntilChanged() const;
    // `keyOrEqual` is either a key function (T -> K, compared with ==) or a comparator (T, T -> bool).
    template <class F> Observable distinctUntilChanged(F keyOrEqual) const;
    template <class A, class F> Observable<A> scan(A seed, F accumulator) const;
    // As scan, with the state changed where it lives: `accumulator(A& state, const T& element)`
    // edits the state, which then goes out; nothing copies it between elements, so that a large
    // state (a list edited at a few places) costs what the edit costs. Each subscriber keeps its
    // own state, from a copy of `seed`. What goes out is the state itself, changed again by the
    // next element: a step that keeps a part of it takes a copy (before an observeOn, the part it needs).
    template <class A, class F> Observable<A> scanInto(A seed, F accumulator) const;
    // Emits the given elements first, in order, then this stream.
    template <class... Rest>
        requires(std::is_convertible_v<Rest, T> && ...)
    Observable startWith(T first, Rest&&... rest) const;
    Observable skip(int count) const { return Observable(skipSource(m_source, count)); }
    Observable take(int count) const { return Observable(takeSource(m_source, count)); }
    template <class F> Observable takeWhile(F predicate) const;
    template <class U> Observable takeUntil(const Observable<U>& other) const {
        return Observable(takeUntilSource(m_source, other.source()));
    }
    Observable<Unit> mapToUnit() const { return Observable<Unit>(mapToUnitSource(m_source)); }
    Observable<std::vector<T>> toArray() const;

    // --- side effects --------------------------------------------------------------------
    template <class F> Observable doOnNext(F f) const;
    Observable doOn(std::function<void(const T&)> onNext, std::function<void(const Error&)> onError = {},
                    std::function<void()> onCompleted = {}, std::function<void()> onSubscribe = {},
                    std::function<void()> onDispose = {}) const;
    Observable doOnError(std::function<void(const Error&)> f) const {
        return Observable(doOnSource(m_source, {}, nullptr, std::move(f), {}, {}, {}));
    }
    Observable doOnSubscribe(std::function<void()> f) const {
        return Observable(doOnSource(m_source, {}, nullptr, {}, {}, std::move(f), {}));
    }
    Observable doOnDispose(std::function<void()> f) const {
        return Observable(doOnSource(m_source, {}, nullptr, {}, {}, {}, std::move(f)));
    }

    // --- higher order --------------------------------------------------------------------
    template <class F> Observable<detail::InnerOf<F, T>> flatMap(F f) const;
    template <class F> Observable<detail::InnerOf<F, T>> flatMapLatest(F f) const;
    template <class F> Observable<detail::InnerOf<F, T>> flatMapFirst(F f) const;
    // As flatMapFirst for each key apart: an element is dropped while the inner stream of an
    // element with an equal key (`keyOf(element)`, compared with ==) runs, and an element of
    // another key starts its own meanwhile. A key is free again once its inner stream has ended
    // (completed, failed or been disposed).
    template <class K, class F> Observable<detail::InnerOf<F, T>> flatMapFirstPerKey(K keyOf, F f) const;
    template <class F> Observable<detail::InnerOf<F, T>> concatMap(F f) const;
    template <class U> Observable<U> withLatestFrom(const Observable<U>& other) const;
    template <class U, class F>
    Observable<detail::ResultOf<F, const T&, const U&>> withLatestFrom(const Observable<U>& other, F f) const;

    // --- failures ------------------------------------------------------------------------
    template <class F> Observable catchError(F handler) const;
    Observable catchAndReturn(T value) const {
        return Observable(catchSource(m_source, constantSelector(justSource(Box::of<T>(std::move(value))))));
    }
    // Subscribes at most `attempts` times in all; the last failure goes through.
    Observable retry(int attempts) const { return Observable(retrySource(m_source, attempts)); }
    Observable retry() const { return retry(-1); }
    Observable<Event<T>> materialize() const;

    // --- time and threads ----------------------------------------------------------------
    Observable observeOn(SchedulerPtr scheduler) const {
        return Observable(observeOnSource(m_source, std::move(scheduler), &boxOf<T>));
    }
    Observable subscribeOn(SchedulerPtr scheduler) const {
        return Observable(subscribeOnSource(m_source, std::move(scheduler)));
    }
    Observable debounce(Duration due, SchedulerPtr scheduler) const {
        return Observable(debounceSource(m_source, due, std::move(scheduler), &boxOf<T>));
    }
    Observable throttle(Duration window, SchedulerPtr scheduler, bool latest = true) const {
        return Observable(throttleSource(m_source, window, std::move(scheduler), latest, &boxOf<T>));
    }
    Observable delay(Duration due, SchedulerPtr scheduler) const {
        return Observable(delaySource(m_source, due, std::move(scheduler), &boxOf<T>));
    }
    // Fails with domain "timeout" when no element arrives within `due` of the subscription or of
    // the previous element.
    Observable timeout(Duration due, SchedulerPtr scheduler) const {
        return Observable(timeoutSource(m_source, due, std::move(scheduler)));
    }
    Observable timeout(Duration due, SchedulerPtr scheduler, Observable other) const {
        return Observable(timeoutSource(m_source, due, std::move(scheduler), other.m_source));
    }

    // --- sharing -------------------------------------------------------------------------
    // One subscription to this stream shared by all current subscribers; made on the first
    // subscriber, ended after the last one leaves, made anew after that.
    Observable share() const { return Observable(shareSource(m_source, 0, &boxOf<T>)); }
    // As share(), and new subscribers first get up to `count` latest elements.
    Observable shareReplay(int count) const {
        return Observable(shareSource(m_source, std::size_t(count > 0 ? count : 0), &boxOf<T>));
    }

    // --- conversions ---------------------------------------------------------------------
    Driver<T> asDriver(T onErrorJustReturn) const;
    Driver<T> asDriverOnErrorComplete() const;
    Driver<T> asDriver(std::function<Driver<T>(const Error&)> onErrorRecover) const;
    Signal<T> asSignal(T onErrorJustReturn) const;
    // The single element of a stream that completes; fails when it completes empty or emits twice.
    Single<T> asSingle() const;

    // Forwards elements to a relay (accept), a subject or observer (all events), or a callable.
    template <class Target> Disposable bind(const Target& target) const;

private:
    SourceRef m_source;
};

} // namespace rx

#include "rx/ops/Subscribe.h"
#include "rx/ops/Create.h"
#include "rx/ops/Transform.h"
#include "rx/ops/Higher.h"
#include "rx/ops/Combine.h"
#include "rx/ops/Timing.h"
#include "rx/Single.h"
#include "rx/Driver.h"
#include "rx/Signal.h"
