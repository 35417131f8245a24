#pragma once

#include "rx/detail/SubjectBase.h"

namespace rx {

// A subject that holds its latest element and gives it to each new subscriber first.
template <class T>
class BehaviorSubject : public detail::SubjectBase<T> {
public:
    explicit BehaviorSubject(const T& initial) : detail::SubjectBase<T>(std::make_shared<detail::SubjectCore<T>>(1)) {
        this->core_->on(Event<T>::next(initial));
    }
    // The latest element (it stays readable after the subject ended).
    T value() const { return *this->core_->latest(); }
};

} // namespace rx
