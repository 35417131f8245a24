#pragma once

#include "rx/Observable.h"
#include "rx/SubjectCore.h"

namespace rx::detail {

// What every subject offers. Copies are handles on the same subject; pushing is safe from any
// thread and from inside a subscriber. After an error or completion new subscribers get that end
// (after any replayed elements) and nothing else.
template <class T>
class SubjectBase {
public:
    void onNext(const T& value) const { m_core->onNext(&value); }
    void onError(const rx::Error& error) const { m_core->onError(error); }
    void onCompleted() const { m_core->onCompleted(); }
    void on(const rx::Event<T>& e) const {
        switch (e.kind) {
        case rx::Event<T>::Kind::Next: onNext(*e.element); break;
        case rx::Event<T>::Kind::Error: onError(*e.error); break;
        case rx::Event<T>::Kind::Completed: onCompleted(); break;
        }
    }

    bool hasObservers() const { return m_core->hasObservers(); }
    bool isStopped() const { return m_core->isStopped(); }

    rx::Observable<T> asObservable() const { return rx::Observable<T>(m_core->asSource()); }
    rx::Observer<T> asObserver() const { return rx::Observer<T>(m_core->asSink()); }
    template <class... A> rx::Disposable subscribe(A&&... a) const { return asObservable().subscribe(std::forward<A>(a)...); }

protected:
    explicit SubjectBase(std::size_t replay) : m_core(rx::makeSubjectCore(replay, &rx::boxOf<T>)) {}
    std::shared_ptr<rx::SubjectCore> m_core;
};

} // namespace rx::detail
