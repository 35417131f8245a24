#pragma once

#include "rx/SubjectBase.h"

namespace rx {

// A stream fed by hand: subscribers get what is pushed after they subscribed, nothing earlier.
template <class T>
class PublishSubject : public detail::SubjectBase<T> {
public:
    PublishSubject() : detail::SubjectBase<T>(0) {}
};

} // namespace rx
