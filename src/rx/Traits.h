#pragma once

#include "rx/Fwd.h"

#include <optional>
#include <type_traits>

namespace rx {

namespace detail {

template <class F, class... A>
using ResultOf = std::decay_t<std::invoke_result_t<F&, A...>>;

// The element type of a stream-like value (Observable, Single, Driver, Signal).
template <class S> struct ElementOf;
template <class T> struct ElementOf<Observable<T>> { using type = T; };
template <class T> struct ElementOf<Single<T>> { using type = T; };
template <class T> struct ElementOf<Driver<T>> { using type = T; };
template <class T> struct ElementOf<Signal<T>> { using type = T; };
template <class S> using ElementOfT = typename ElementOf<std::decay_t<S>>::type;

// The element of the stream returned by `f(value)`.
template <class F, class T>
using InnerOf = ElementOfT<std::invoke_result_t<F&, const T&>>;

template <class O> struct OptionalValue;
template <class U> struct OptionalValue<std::optional<U>> { using type = U; };
template <class F, class T>
using CompactOf = typename OptionalValue<ResultOf<F, const T&>>::type;

} // namespace detail
} // namespace rx
