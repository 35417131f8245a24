#pragma once

#include "rx/SubjectBase.h"

namespace rx {

// A subject that holds its latest element and gives it to each new subscriber first.
template <class T>
class BehaviorSubject : public detail::SubjectBase<T> {
public:
    explicit BehaviorSubject(const T& initial) : detail::SubjectBase<T>(1) { this->onNext(initial); }
    // The latest element (it stays readable after the subject ended).
    T value() const { return this->m_core->latest().template as<T>(); }
};

} // namespace rx
