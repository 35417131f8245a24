#pragma once

#include "rx/Observable.h"  // first: it ends by including this header and the shared operators
#include "rx/SharedSequence.h"

namespace rx {

// A stream for the screen: never fails, delivers on the main thread (the sharing scheduler),
// shares one upstream subscription, and gives its latest element to each new subscriber.
template <class T>
class Driver : public detail::SharedSequence<Driver, T> {
public:
    Driver() : Driver(fromTrusted(never<T>())) {}

    // Wraps a stream that already never fails and delivers on the sharing scheduler.
    static Driver fromTrusted(const Observable<T>& source) { return Driver(source.shareReplay(1), 0); }
    static Driver just(T value) { return fromTrusted(rx::just(std::move(value)).observeOn(SharingScheduler::current())); }
    static Driver empty() { return fromTrusted(rx::empty<T>()); }
    static Driver never() { return fromTrusted(rx::never<T>()); }

    // To a relay (accept), a subject or observer, or a callable taking the element.
    template <class Target> Disposable drive(const Target& target) const { return this->m_source.bind(target); }
    Disposable drive() const { return this->m_source.subscribe([](const T&) {}); }

private:
    Driver(Observable<T> shared, int) : detail::SharedSequence<Driver, T>(std::move(shared)) {}
};

template <class T>
Driver<T> Observable<T>::asDriver(T onErrorJustReturn) const {
    return Driver<T>::fromTrusted(catchAndReturn(std::move(onErrorJustReturn)).observeOn(SharingScheduler::current()));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorComplete() const {
    return Driver<T>::fromTrusted(Observable(catchSource(m_source, constantSelector(emptySource())))
                                      .observeOn(SharingScheduler::current()));
}

template <class T>
Driver<T> Observable<T>::asDriver(std::function<Driver<T>(const Error&)> onErrorRecover) const {
    return Driver<T>::fromTrusted(
        catchError([onErrorRecover](const Error& e) { return onErrorRecover(e).asObservable(); })
            .observeOn(SharingScheduler::current()));
}

template <class T, class... More>
Driver<T> merge(const Driver<T>& first, const More&... more) {
    return Driver<T>::fromTrusted(merge(first.asObservable(), more.asObservable()...));
}

} // namespace rx
