#pragma once

#include "rx/BehaviorSubject.h"
#include "rx/Driver.h"
#include "rx/Signal.h"

namespace rx {

// A value that can be watched: holds its latest element, gives it to each new subscriber first,
// never fails or ends. Copies are handles on the same relay.
template <class T>
class BehaviorRelay {
public:
    explicit BehaviorRelay(const T& initial) : m_subject(initial) {}

    void accept(const T& value) const { m_subject.onNext(value); }
    T value() const { return m_subject.value(); }

    Observable<T> asObservable() const { return m_subject.asObservable(); }
    Driver<T> asDriver() const { return Driver<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    bool hasObservers() const { return m_subject.hasObservers(); }
    template <class... A> Disposable subscribe(A&&... a) const { return asObservable().subscribe(std::forward<A>(a)...); }

private:
    BehaviorSubject<T> m_subject;
};

} // namespace rx
