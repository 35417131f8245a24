#pragma once
// Operators over streams of streams, and operators that watch a second stream.

#include <tuple>
#include <utility>

namespace rx {

template <class F, class... Ts, std::size_t... I>
void combineEach(F& f, Sink& out, const void* const* elements, std::index_sequence<I...>) {
    const auto result = f(*static_cast<const Ts*>(elements[I])...);
    out.onNext(&result);
}

template <class F, class... Ts>
void combineOne(Callable& f, Sink& out, const void* const* elements) {
    combineEach<F, Ts...>(f.as<F>(), out, elements, std::index_sequence_for<Ts...>{});
}

// A typed function over one element of each of several streams, of types Ts.
template <class F, class... Ts>
Ref<Combiner> makeCombiner(F f) {
    return combinerOf(Callable(std::move(f)), &combineOne<F, Ts...>);
}

// The element of the second stream, for withLatestFrom without a function.
struct SecondOf {
    template <class A, class B> B operator()(const A&, const B& b) const { return b; }
};

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMap(F f) const {
    return Observable<detail::InnerOf<F, T>>(flatMapSource(m_source, makeSelector<T>(std::move(f))));
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMapLatest(F f) const {
    return Observable<detail::InnerOf<F, T>>(flatMapLatestSource(m_source, makeSelector<T>(std::move(f))));
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMapFirst(F f) const {
    return Observable<detail::InnerOf<F, T>>(flatMapFirstSource(m_source, makeSelector<T>(std::move(f))));
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::concatMap(F f) const {
    return Observable<detail::InnerOf<F, T>>(
        concatMapSource(m_source, makeSelector<T>(std::move(f)), &boxOf<T>));
}

template <class T>
template <class U>
Observable<U> Observable<T>::withLatestFrom(const Observable<U>& other) const {
    return withLatestFrom(other, SecondOf{});
}

template <class T>
template <class U, class F>
Observable<detail::ResultOf<F, const T&, const U&>> Observable<T>::withLatestFrom(const Observable<U>& other,
                                                                                 F f) const {
    using R = detail::ResultOf<F, const T&, const U&>;
    return Observable<R>(withLatestFromSource(m_source, other.source(), &boxOf<U>,
                                              makeCombiner<F, T, U>(std::move(f))));
}

} // namespace rx
