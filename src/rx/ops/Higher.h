#pragma once
// Operators over streams of streams, and operators that watch a second stream.

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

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

namespace detail {

// The keys whose inner streams run, for flatMapFirstPerKey: one list per subscriber, which its
// inner streams leave when they end, on whatever thread that is.
template <class K>
class RunningKeys {
public:
    bool start(const K& key) {
        std::lock_guard lock(m_mutex);
        if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end()) return false;
        m_keys.push_back(key);
        return true;
    }
    void end(const K& key) {
        std::lock_guard lock(m_mutex);
        const auto found = std::find(m_keys.begin(), m_keys.end(), key);
        if (found != m_keys.end()) m_keys.erase(found);
    }

private:
    std::mutex m_mutex;
    std::vector<K> m_keys;
};

} // namespace detail

template <class T>
template <class K, class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMapFirstPerKey(K keyOf, F f) const {
    using U = detail::InnerOf<F, T>;
    using Key = std::decay_t<detail::ResultOf<K, const T&>>;
    const Observable upstream = *this;
    return rx::deferred([upstream, keyOf, f] {
        const auto running = std::make_shared<detail::RunningKeys<Key>>();
        return upstream.flatMap([running, keyOf, f](const T& element) -> Observable<U> {
            const Key key = keyOf(element);
            if (!running->start(key)) return rx::empty<U>();
            // Whichever end comes first frees the key, once: a later end must not free the key
            // of a newer inner stream.
            const auto freed = std::make_shared<std::atomic<bool>>(false);
            const std::function<void()> end = [running, key, freed] {
                if (!freed->exchange(true)) running->end(key);
            };
            return Observable<U>(f(element).asObservable()).doOn({}, [end](const Error&) { end(); }, end, {}, end);
        });
    });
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
