/*
 * Turns typed callables into the untyped sources and sinks of the core, and back. create() wraps a
 * producer that gets a typed Observer over the core's sink; subscribe() packs its handlers into
 * Callables, each paired with a thunk that knows the erased type; bind() chooses a form of
 * subscribe by what the target offers. Elements travel as const void*, so the T of the stream and
 * the T of the thunk must agree.
 */
#pragma once
// Creation of and subscription to streams: the typed edges of the core.

#include <optional>
#include <type_traits>

namespace rx {

// Observable::create's producer as a source of the core.
template <class T, class F>
class CreateSource final : public Source {
public:
    explicit CreateSource(F f) : m_f(std::move(f)) {}
    // Runs the same m_f on each call, so whatever a mutable producer changes in its captures is
    // seen by the next call.
    Disposable produce(const SinkRef& sink) override { return m_f(Observer<T>(sink)); }

private:
    F m_f;
};

// Whether a handler given to subscribe() is there: nullptr and empty functions are not.
template <class F>
bool isHandler(const F& f) {
    // A lambda with captures does not convert to bool and counts as there; an empty std::function
    // converts to false.
    if constexpr (std::is_same_v<F, std::nullptr_t>) return false;
    else if constexpr (std::is_constructible_v<bool, const F&>) return bool(f);
    else return true;
}

template <class T>
Observable<T>::Observable() : m_source(neverSource()) {}

template <class T>
template <class F>
Observable<T> Observable<T>::create(F&& f) {
    return Observable(makeRef<CreateSource<T, std::decay_t<F>>>(std::forward<F>(f)));
}

template <class T, class N>
void nextOne(Callable& f, const void* element) {
    N& next = f.as<N>();
    // Taking the element wins when a handler, such as a variadic generic lambda, could be called
    // both ways.
    if constexpr (std::is_invocable_v<N&, const T&>) {
        if (isHandler(next)) next(*static_cast<const T*>(element));
    } else {
        static_assert(std::is_invocable_v<N&>, "element handler must take the element or nothing");
        if (isHandler(next)) next();
    }
}

template <class E>
void errorOne(Callable& f, const Error& error) {
    E& handler = f.as<E>();
    // An empty std::function is noticed only here, at delivery, and its failure is reported rather
    // than swallowed.
    if (isHandler(handler)) handler(error);
    else detail::reportUnhandledError(error);
}

template <class C>
void completedOne(Callable& f) {
    C& handler = f.as<C>();
    if (isHandler(handler)) handler();
}

// The sink of subscribe(onNext, onError, onCompleted): the element handler takes the element,
// or nothing; without an error handler a failure is logged.
template <class T, class N, class E, class C>
SinkRef makeCallbackSink(N&& onNext, E&& onError, C&& onCompleted) {
    using DN = std::decay_t<N>;
    using DE = std::decay_t<E>;
    using DC = std::decay_t<C>;
    Callable error, completed;
    ErrorThunk errorThunk = nullptr;
    CompletedThunk completedThunk = nullptr;
    // A nullptr handler leaves the Callable empty and the thunk null, so no errorOne is
    // instantiated for it.
    if constexpr (!std::is_same_v<DE, std::nullptr_t>) {
        error = Callable(DE(std::forward<E>(onError)));
        errorThunk = &errorOne<DE>;
    }
    if constexpr (!std::is_same_v<DC, std::nullptr_t>) {
        completed = Callable(DC(std::forward<C>(onCompleted)));
        completedThunk = &completedOne<DC>;
    }
    return callbackSink(Callable(DN(std::forward<N>(onNext))), &nextOne<T, DN>, std::move(error), errorThunk,
                        std::move(completed), completedThunk);
}

// The constraint keeps an Observer<T> from being taken for an element handler: a forwarding
// reference would match a non-const one more closely than a const reference does.
template <class T>
template <class N, class E, class C>
    requires(!std::is_same_v<std::decay_t<N>, Observer<T>>)
Disposable Observable<T>::subscribe(N&& onNext, E&& onError, C&& onCompleted) const {
    return rx::subscribe(m_source, makeCallbackSink<T>(std::forward<N>(onNext), std::forward<E>(onError),
                                                       std::forward<C>(onCompleted)));
}

template <class T>
template <class Target>
Disposable Observable<T>::bind(const Target& target) const {
    // The order decides for a target that has both: accept wins over asObserver. The lambda holds
    // its own copy of the target.
    if constexpr (requires(const Target& t, const T& v) { t.accept(v); }) {
        return subscribe([target](const T& v) { target.accept(v); });
    } else if constexpr (requires(const Target& t) { t.asObserver(); }) {
        return subscribe(target.asObserver());
    } else {
        return subscribe(target);
    }
}

} // namespace rx
