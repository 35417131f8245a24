#pragma once

#include "rx/Driver.h"
#include "rx/Signal.h"

namespace rx::detail {

// What a relay offers over its subject, which it never lets fail or end. Copies are handles on
// the same relay.
template <class T, class Subject>
class RelayBase {
public:
    void accept(const T& value) const { m_subject.onNext(value); }

    Observable<T> asObservable() const { return m_subject.asObservable(); }
    Driver<T> asDriver() const { return Driver<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    Signal<T> asSignal() const { return Signal<T>::fromTrusted(asObservable().observeOn(SharingScheduler::current())); }
    bool hasObservers() const { return m_subject.hasObservers(); }
    template <class... A> Disposable subscribe(A&&... a) const { return asObservable().subscribe(std::forward<A>(a)...); }

protected:
    RelayBase() = default;
    explicit RelayBase(Subject subject) : m_subject(std::move(subject)) {}

    Subject m_subject;
};

} // namespace rx::detail
