#pragma once

#include "rx/PublishSubject.h"
#include "rx/RelayBase.h"

namespace rx {

// A subject that cannot fail or end: accept() pushes an element to the current subscribers.
// Copies are handles on the same relay.
template <class T>
class PublishRelay : public detail::RelayBase<T, PublishSubject<T>> {
public:
    PublishRelay() = default;
};

} // namespace rx
