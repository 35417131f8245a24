#pragma once

#include "rx/Observable.h"
#include "rx/detail/SubjectCore.h"

namespace rx::detail {

// What every subject offers. Copies are handles on the same subject; pushing is safe from any
// thread and from inside a subscriber. After an error or completion new subscribers get that end
// (after any replayed elements) and nothing else.
template <class T>
class SubjectBase {
public:

    void onNext(const T& value) const { core_->on(rx::Event<T>::next(value)); }
    void onError(const rx::Error& error) const { core_->on(rx::Event<T>::failure(error)); }
    void onCompleted() const { core_->on(rx::Event<T>::completed()); }
    void on(const rx::Event<T>& e) const { core_->on(e); }

    bool hasObservers() const { return core_->hasObservers(); }
    bool isStopped() const { return core_->isStopped(); }

    rx::Observable<T> asObservable() const {
        return rx::Observable<T>::create([core = core_](const rx::Observer<T>& o) { return core->subscribe(o); });
    }
    rx::Observer<T> asObserver() const {
        return rx::Observer<T>([core = core_](const T& v) { core->on(rx::Event<T>::next(v)); },
                           [core = core_](const rx::Error& e) { core->on(rx::Event<T>::failure(e)); },
                           [core = core_] { core->on(rx::Event<T>::completed()); });
    }
    template <class... A> rx::Disposable subscribe(A&&... a) const { return asObservable().subscribe(std::forward<A>(a)...); }

protected:
    explicit SubjectBase(std::shared_ptr<SubjectCore<T>> core) : core_(std::move(core)) {}
    std::shared_ptr<SubjectCore<T>> core_;
};

} // namespace rx::detail
