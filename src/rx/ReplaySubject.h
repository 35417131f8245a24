#pragma once

#include "rx/detail/SubjectBase.h"

#include <algorithm>

namespace rx {

// A subject that gives each new subscriber the last `bufferSize` elements first.
template <class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
    explicit ReplaySubject(int bufferSize)
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectCore<T>>(std::size_t(std::max(bufferSize, 0)))) {}
};

} // namespace rx
