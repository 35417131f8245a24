#pragma once

#include "rx/SubjectBase.h"

namespace rx {

// A subject that gives each new subscriber the last `bufferSize` elements first.
template <class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
    explicit ReplaySubject(int bufferSize) : detail::SubjectBase<T>(std::size_t(bufferSize > 0 ? bufferSize : 0)) {}
};

} // namespace rx
