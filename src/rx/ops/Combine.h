#pragma once
// Streams made from several streams: merge, concat, combineLatest, zip.

#include <tuple>
#include <utility>

namespace rx {

template <class T>
Observable<T> merge(std::vector<Observable<T>> sources) {
    std::vector<SourceRef> erased;
    erased.reserve(sources.size());
    for (const auto& s : sources) erased.push_back(s.source());
    return Observable<T>(mergeSources(std::move(erased)));
}

template <class T, class... More>
Observable<T> merge(const Observable<T>& first, const More&... more) {
    return Observable<T>(mergeSources({first.source(), Observable<T>(more).source()...}));
}

// Each source in turn, the next one subscribed when the previous one completes.
template <class T>
Observable<T> concat(std::vector<Observable<T>> sources) {
    return from(std::move(sources)).concatMap([](const Observable<T>& s) { return s; });
}

template <class T, class... More>
Observable<T> concat(const Observable<T>& first, const More&... more) {
    return concat(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

// The elements of every source as one array, for the array forms of combineLatest and zip.
template <class T>
class ArrayCombiner final : public Combiner {
public:
    explicit ArrayCombiner(std::size_t count) : m_count(count) {}
    void apply(Sink& out, const void* const* elements) override {
        std::vector<T> all;
        all.reserve(m_count);
        for (std::size_t i = 0; i < m_count; ++i) all.push_back(*static_cast<const T*>(elements[i]));
        out.onNext(&all);
    }
    Ref<Combiner> clone() const override { return Ref<Combiner>(const_cast<ArrayCombiner*>(this)); }

private:
    std::size_t m_count;
};

namespace detail {

enum class Combination { Latest, Zip };

template <Combination How, class F, class... Ts>
Observable<ResultOf<F, const Ts&...>> combineWith(F f, const Observable<Ts>&... sources) {
    auto combine = makeCombiner<F, Ts...>(std::move(f));
    std::vector<SourceRef> erased{sources.source()...};
    std::vector<Boxer> boxers{&boxOf<Ts>...};
    if constexpr (How == Combination::Latest)
        return Observable<ResultOf<F, const Ts&...>>(combineLatestSources(std::move(erased), std::move(boxers), std::move(combine)));
    else
        return Observable<ResultOf<F, const Ts&...>>(zipSources(std::move(erased), std::move(boxers), std::move(combine)));
}

template <class T> struct IsStream : std::false_type {};
template <class T> struct IsStream<Observable<T>> : std::true_type {};
template <class T> struct IsStream<Driver<T>> : std::true_type {};
template <class T> struct IsStream<Signal<T>> : std::true_type {};
template <class T> struct IsDriver : std::false_type {};
template <class T> struct IsDriver<Driver<T>> : std::true_type {};
template <class T> struct IsSignal : std::false_type {};
template <class T> struct IsSignal<Signal<T>> : std::true_type {};

struct MakeTuple {
    template <class... A> auto operator()(const A&... a) const { return std::make_tuple(a...); }
};

// Combining only drivers gives a driver, only signals a signal; anything else a plain stream.
template <class... Sources, class R>
auto keepKind(const Observable<R>& combined) {
    if constexpr ((IsDriver<Sources>::value && ...)) return Driver<R>::fromTrusted(combined);
    else if constexpr ((IsSignal<Sources>::value && ...)) return Signal<R>::fromTrusted(combined);
    else return combined;
}

// Splits (sources..., f) into a combination of the sources by f; without a trailing function
// the result is a tuple of the elements.
template <Combination How, class... Args>
auto combineArguments(const Args&... args) {
    constexpr std::size_t N = sizeof...(Args);
    using Packed = std::tuple<std::decay_t<Args>...>;
    if constexpr (IsStream<std::tuple_element_t<N - 1, Packed>>::value) {
        return keepKind<std::decay_t<Args>...>(combineWith<How>(MakeTuple{}, args.asObservable()...));
    } else {
        auto packed = std::forward_as_tuple(args...);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return keepKind<std::tuple_element_t<I, Packed>...>(
                combineWith<How>(std::get<N - 1>(packed), std::get<I>(packed).asObservable()...));
        }(std::make_index_sequence<N - 1>{});
    }
}

} // namespace detail

// combineLatest(a, b, ..., f): f over the latest element of every source, each time any source
// emits once all have emitted. Without f the elements come as a tuple. Sources may be drivers or
// signals too; combining only drivers gives a driver, only signals a signal.
template <class... Args>
    requires(sizeof...(Args) >= 2)
auto combineLatest(const Args&... args) {
    return detail::combineArguments<detail::Combination::Latest>(args...);
}

// Pairs the n-th elements of every source.
template <class... Args>
    requires(sizeof...(Args) >= 2)
auto zip(const Args&... args) {
    return detail::combineArguments<detail::Combination::Zip>(args...);
}

// The latest elements of every source as one array. No sources: one empty array, then the end.
template <class T>
Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources) {
    using V = std::vector<T>;
    if (sources.empty()) return just(V{});
    std::vector<SourceRef> erased;
    for (const auto& s : sources) erased.push_back(s.source());
    std::vector<Boxer> boxers(sources.size(), &boxOf<T>);
    return Observable<V>(combineLatestSources(std::move(erased), std::move(boxers), makeRef<ArrayCombiner<T>>(sources.size())));
}

template <class T>
Observable<std::vector<T>> zip(std::vector<Observable<T>> sources) {
    std::vector<SourceRef> erased;
    for (const auto& s : sources) erased.push_back(s.source());
    std::vector<Boxer> boxers(sources.size(), &boxOf<T>);
    return Observable<std::vector<T>>(zipSources(std::move(erased), std::move(boxers), makeRef<ArrayCombiner<T>>(sources.size())));
}

} // namespace rx
