#pragma once

#include "rx/Driver.h"
#include "rx/PublishSubject.h"
#include "rx/Signal.h"

namespace rx {

// A subject that cannot fail or end: accept() pushes an element to the current subscribers.
// Copies are handles on the same relay.
template <class T>
class PublishRelay {
public:
    void accept(const T& value) const { m_subject.onNext(value); }

    Observable<T> asObservable() const { return m_subject.asObservable(); }
    Driver<T> asDriver() const { return Driver<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    bool hasObservers() const { return m_subject.hasObservers(); }
    template <class... A> Disposable subscribe(A&&... a) const { return asObservable().subscribe(std::forward<A>(a)...); }

private:
    PublishSubject<T> m_subject;
};

} // namespace rx
