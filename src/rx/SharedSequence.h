/*
 * Forwards each operator to the wrapped Observable and wraps the result with Self's fromTrusted,
 * so a chain keeps its kind from one operator to the next. The wrapper adds no checks of its own:
 * the source must already keep the promises of Self, and the operators rely on that. The
 * time-based ones fetch their scheduler from SharingScheduler when they are called.
 */
#pragma once

#include "rx/Observable.h"
#include "rx/SharingScheduler.h"

namespace rx::detail {

// The operators that drivers and signals share. Each keeps the kind: a driver mapped is a
// driver. Time-based ones run on the sharing scheduler.
template <template <class> class Self, class T>
class SharedSequence {
public:
    using Element = T;

    const Observable<T>& asObservable() const { return m_source; }

    // Self is the class template itself, so the element type can change while the kind stays: a
    // Signal<int> mapped with a function returning QString becomes a Signal<QString>.
    template <class F> Self<ResultOf<F, const T&>> map(F f) const {
        return Self<ResultOf<F, const T&>>::fromTrusted(m_source.map(std::move(f)));
    }
    template <class F> Self<T> filter(F predicate) const {
        return Self<T>::fromTrusted(m_source.filter(std::move(predicate)));
    }
    template <class F> Self<CompactOf<F, T>> compactMap(F f) const {
        return Self<CompactOf<F, T>>::fromTrusted(m_source.compactMap(std::move(f)));
    }
    Self<T> distinctUntilChanged() const { return Self<T>::fromTrusted(m_source.distinctUntilChanged()); }
    template <class F> Self<T> distinctUntilChanged(F keyOrEqual) const {
        return Self<T>::fromTrusted(m_source.distinctUntilChanged(std::move(keyOrEqual)));
    }
    // The state has the seed's type, not T: a seed of 0 with an accumulator that adds up string
    // lengths gives a Self<int>.
    template <class A, class F> Self<A> scan(A seed, F accumulator) const {
        return Self<A>::fromTrusted(m_source.scan(std::move(seed), std::move(accumulator)));
    }
    Self<T> startWith(T value) const { return Self<T>::fromTrusted(m_source.startWith(std::move(value))); }
    Self<T> skip(int count) const { return Self<T>::fromTrusted(m_source.skip(count)); }
    Self<T> take(int count) const { return Self<T>::fromTrusted(m_source.take(count)); }
    Self<Unit> mapToUnit() const { return Self<Unit>::fromTrusted(m_source.mapToUnit()); }
    template <class F> Self<T> doOnNext(F f) const { return Self<T>::fromTrusted(m_source.doOnNext(std::move(f))); }

    // `f` returns a driver or signal (anything that never fails and delivers on the main thread).
    template <class F> Self<InnerOf<F, T>> flatMapLatest(F f) const {
        // An inner stream that fails or delivers on another thread would carry that into the
        // result; for a Signal, fromTrusted does no more than share the stream.
        return Self<InnerOf<F, T>>::fromTrusted(m_source.flatMapLatest(std::move(f)));
    }
    template <class F> Self<InnerOf<F, T>> flatMap(F f) const {
        return Self<InnerOf<F, T>>::fromTrusted(m_source.flatMap(std::move(f)));
    }
    template <class F> Self<InnerOf<F, T>> flatMapFirst(F f) const {
        return Self<InnerOf<F, T>>::fromTrusted(m_source.flatMapFirst(std::move(f)));
    }
    // The result carries the other stream's element: a Signal<Unit> of clicks combined with a
    // Signal<QString> of texts gives a Signal<QString>.
    template <class S> Self<ElementOfT<S>> withLatestFrom(const S& other) const {
        return Self<ElementOfT<S>>::fromTrusted(m_source.withLatestFrom(other.asObservable()));
    }
    template <class S, class F>
    Self<ResultOf<F, const T&, const ElementOfT<S>&>> withLatestFrom(const S& other, F f) const {
        return Self<ResultOf<F, const T&, const ElementOfT<S>&>>::fromTrusted(
            m_source.withLatestFrom(other.asObservable(), std::move(f)));
    }

    // current() is read when the operator is applied, not on subscription, so a Mock has to exist
    // before the chain is built. The same holds for throttle() and delay().
    Self<T> debounce(Duration due) const {
        return Self<T>::fromTrusted(m_source.debounce(due, SharingScheduler::current()));
    }
    Self<T> throttle(Duration window, bool latest = true) const {
        return Self<T>::fromTrusted(m_source.throttle(window, SharingScheduler::current(), latest));
    }
    Self<T> delay(Duration due) const { return Self<T>::fromTrusted(m_source.delay(due, SharingScheduler::current())); }

protected:
    explicit SharedSequence(Observable<T> source) : m_source(std::move(source)) {}
    Observable<T> m_source;
};

} // namespace rx::detail
