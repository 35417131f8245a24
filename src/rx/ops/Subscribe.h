#pragma once
// Creation of and subscription to streams.

namespace rx {

template <class T>
Observable<T>::Observable()
    : subscribe_(std::make_shared<const SubscribeFn>([](const Observer<T>&) { return Disposable(); })) {}

template <class T>
template <class F>
Observable<T> Observable<T>::create(F&& f) {
    Observable o;
    o.subscribe_ = std::make_shared<const SubscribeFn>(std::forward<F>(f));
    return o;
}

template <class T>
Disposable Observable<T>::subscribe(const Observer<T>& downstream) const {
    // The sink stands between the producer and the subscriber: it stops at the first terminal
    // event or on disposal, and a terminal event ends the production at once.
    SerialDisposable production;
    Observer<T> sink(
        [downstream](const T& v) { downstream.onNext(v); },
        [downstream, production](const Error& e) {
            downstream.onError(e);
            production.dispose();
        },
        [downstream, production] {
            downstream.onCompleted();
            production.dispose();
        });
    production.set((*subscribe_)(sink));
    return Disposable::create([sink, production] {
        sink.stop();
        production.dispose();
    });
}

template <class T>
template <class N, class E, class C>
    requires(!std::is_same_v<std::decay_t<N>, Observer<T>>)
Disposable Observable<T>::subscribe(N&& onNext, E&& onError, C&& onCompleted) const {
    auto errorFn = detail::errorHandler(std::forward<E>(onError));
    if (!errorFn) errorFn = [](const Error& e) { detail::reportUnhandledError(e); };
    return subscribe(Observer<T>(detail::nextHandler<T>(std::forward<N>(onNext)), std::move(errorFn),
                                 detail::completedHandler(std::forward<C>(onCompleted))));
}

template <class T>
template <class Target>
Disposable Observable<T>::bind(const Target& target) const {
    if constexpr (requires(const Target& t, const T& v) { t.accept(v); }) {
        return subscribe(Observer<T>([target](const T& v) { target.accept(v); },
                                     [](const Error& e) { detail::reportUnhandledError(e); }));
    } else if constexpr (requires(const Target& t) { t.asObserver(); }) {
        return subscribe(target.asObserver());
    } else {
        return subscribe(target);
    }
}

} // namespace rx
