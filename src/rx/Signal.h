#pragma once

#include "rx/Observable.h"  // first: it ends by including this header and the shared operators
#include "rx/SharedSequence.h"

namespace rx {

// Like a driver (never fails, main thread, one shared upstream subscription) but for events:
// new subscribers get only what comes after they subscribed.
template <class T>
class Signal : public detail::SharedSequence<Signal, T> {
public:
    Signal() : Signal(fromTrusted(never<T>())) {}

    // Wraps a stream that already never fails and delivers on the sharing scheduler.
    static Signal fromTrusted(const Observable<T>& source) { return Signal(source.share(), 0); }
    static Signal just(T value) { return fromTrusted(rx::just(std::move(value)).observeOn(SharingScheduler::current())); }
    static Signal empty() { return fromTrusted(rx::empty<T>()); }
    static Signal never() { return fromTrusted(rx::never<T>()); }

    // To a relay (accept), a subject or observer, or a callable taking the element.
    template <class Target> Disposable emitTo(const Target& target) const { return this->m_source.bind(target); }
    Disposable emitTo() const { return this->m_source.subscribe([](const T&) {}); }

private:
    Signal(Observable<T> shared, int) : detail::SharedSequence<Signal, T>(std::move(shared)) {}
};

template <class T>
Signal<T> Observable<T>::asSignal(T onErrorJustReturn) const {
    return Signal<T>::fromTrusted(catchAndReturn(std::move(onErrorJustReturn)).observeOn(SharingScheduler::current()));
}

template <class T, class... More>
Signal<T> merge(const Signal<T>& first, const More&... more) {
    return Signal<T>::fromTrusted(merge(first.asObservable(), more.asObservable()...));
}

} // namespace rx
