#pragma once

#include "rx/BehaviorSubject.h"
#include "rx/RelayBase.h"

namespace rx {

// A value that can be watched: holds its latest element, gives it to each new subscriber first,
// never fails or ends. Copies are handles on the same relay.
template <class T>
class BehaviorRelay : public detail::RelayBase<T, BehaviorSubject<T>> {
public:
    explicit BehaviorRelay(const T& initial) : detail::RelayBase<T, BehaviorSubject<T>>(BehaviorSubject<T>(initial)) {}

    T value() const { return this->m_subject.value(); }
};

} // namespace rx
