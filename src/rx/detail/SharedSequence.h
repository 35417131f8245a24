/*
 * Gives a wrapped Observable a set of operators whose results keep the wrapper's own kind. Each
 * operator leaves source_ as it is, calls the Observable operator of the same name and hands the
 * new stream to fromTrusted of Self, with the element type the operator yields. Nothing here
 * checks that the result still keeps the promises of the kind, so the functions and inner streams
 * passed in must keep them.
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

    const Observable<T>& asObservable() const { return source_; }

    template <class F> Self<ResultOf<F, const T&>> map(F f) const {
        return Self<ResultOf<F, const T&>>::fromTrusted(source_.map(std::move(f)));
    }
    template <class F> Self<T> filter(F predicate) const {
        return Self<T>::fromTrusted(source_.filter(std::move(predicate)));
    }
    template <class F> Self<CompactOf<F, T>> compactMap(F f) const {
        return Self<CompactOf<F, T>>::fromTrusted(source_.compactMap(std::move(f)));
    }
    Self<T> distinctUntilChanged() const { return Self<T>::fromTrusted(source_.distinctUntilChanged()); }
    template <class F> Self<T> distinctUntilChanged(F keyOrEqual) const {
        return Self<T>::fromTrusted(source_.distinctUntilChanged(std::move(keyOrEqual)));
    }
    template <class A, class F> Self<A> scan(A seed, F accumulator) const {
        // The seed's type becomes the element type of the result and need not be T.
        return Self<A>::fromTrusted(source_.scan(std::move(seed), std::move(accumulator)));
    }
    Self<T> startWith(T value) const { return Self<T>::fromTrusted(source_.startWith(std::move(value))); }
    Self<T> skip(int count) const { return Self<T>::fromTrusted(source_.skip(count)); }
    Self<T> take(int count) const { return Self<T>::fromTrusted(source_.take(count)); }
    Self<Unit> mapToUnit() const { return Self<Unit>::fromTrusted(source_.mapToUnit()); }
    template <class F> Self<T> doOnNext(F f) const { return Self<T>::fromTrusted(source_.doOnNext(std::move(f))); }

    // `f` returns a driver or signal (anything that never fails and delivers on the main thread).
    template <class F> Self<InnerOf<F, T>> flatMapLatest(F f) const {
        return Self<InnerOf<F, T>>::fromTrusted(source_.flatMapLatest(std::move(f)));
    }
    template <class F> Self<InnerOf<F, T>> flatMap(F f) const {
        return Self<InnerOf<F, T>>::fromTrusted(source_.flatMap(std::move(f)));
    }
    template <class F> Self<InnerOf<F, T>> flatMapFirst(F f) const {
        return Self<InnerOf<F, T>>::fromTrusted(source_.flatMapFirst(std::move(f)));
    }
    // `other` can be any stream type that has asObservable and an ElementOf entry. The result
    // carries the other stream's elements, while this sequence decides when one is sent.
    template <class S> Self<ElementOfT<S>> withLatestFrom(const S& other) const {
        return Self<ElementOfT<S>>::fromTrusted(source_.withLatestFrom(other.asObservable()));
    }
    template <class S, class F>
    Self<ResultOf<F, const T&, const ElementOfT<S>&>> withLatestFrom(const S& other, F f) const {
        return Self<ResultOf<F, const T&, const ElementOfT<S>&>>::fromTrusted(
            source_.withLatestFrom(other.asObservable(), std::move(f)));
    }

    Self<T> debounce(Duration due) const {
        // The sharing scheduler is looked up when the operator is called, not when someone
        // subscribes, so a later change of the current scheduler does not affect a chain already
        // built.
        return Self<T>::fromTrusted(source_.debounce(due, SharingScheduler::current()));
    }
    // With the default `latest`, the last element of a window still goes out at its end; false
    // drops it.
    Self<T> throttle(Duration window, bool latest = true) const {
        return Self<T>::fromTrusted(source_.throttle(window, SharingScheduler::current(), latest));
    }
    Self<T> delay(Duration due) const { return Self<T>::fromTrusted(source_.delay(due, SharingScheduler::current())); }

protected:
    explicit SharedSequence(Observable<T> source) : source_(std::move(source)) {}
    Observable<T> source_;
};

} // namespace rx::detail
