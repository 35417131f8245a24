#pragma once
// Streams made from values.

#include <initializer_list>
#include <iterator>

namespace rx {

template <class T>
Observable<std::decay_t<T>> just(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>(justSource(Box::of<V>(V(std::forward<T>(value)))));
}

template <class T>
Observable<T> empty() {
    return Observable<T>(emptySource());
}

template <class T>
Observable<T> never() {
    return Observable<T>();
}

template <class T>
Observable<T> error(Error e) {
    return Observable<T>(errorSource(std::move(e)));
}

// The elements of a container in order, then completion. Stops early once disposed.
template <class Range>
auto from(Range values) -> Observable<std::decay_t<decltype(*std::begin(values))>> {
    using V = std::decay_t<decltype(*std::begin(values))>;
    std::vector<Box> elements;
    for (const auto& v : values) elements.push_back(Box::of<V>(v));
    return Observable<V>(fromSource(std::move(elements)));
}

template <class T>
Observable<T> from(std::initializer_list<T> values) {
    return from(std::vector<T>(values));
}

// Builds the stream anew, by calling `factory`, for every subscriber.
template <class T, class F>
Observable<T> deferred(F factory) {
    return Observable<T>::create([factory](const Observer<T>& o) mutable {
        return factory().asObservable().subscribe(o);
    });
}

template <class F>
auto deferred(F factory) -> Observable<detail::ElementOfT<std::invoke_result_t<F&>>> {
    using T = detail::ElementOfT<std::invoke_result_t<F&>>;
    return deferred<T, F>(std::move(factory));
}

// Creates a resource per subscriber (anything with dispose()), builds the stream from it and
// disposes the resource when the subscription ends.
template <class F, class G>
auto using_(F resourceFactory, G streamFactory)
    -> Observable<detail::ElementOfT<std::invoke_result_t<G&, std::invoke_result_t<F&>&>>> {
    using R = std::invoke_result_t<F&>;
    using T = detail::ElementOfT<std::invoke_result_t<G&, R&>>;
    return Observable<T>::create([resourceFactory, streamFactory](const Observer<T>& o) mutable {
        auto resource = std::make_shared<R>(resourceFactory());
        Disposable inner = streamFactory(*resource).asObservable().subscribe(o);
        return Disposable::create([resource, inner] {
            inner.dispose();
            resource->dispose();
        });
    });
}

} // namespace rx
