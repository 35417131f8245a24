#pragma once
// Streams made from several streams: merge, concat, combineLatest, zip.

#include <array>
#include <deque>
#include <mutex>
#include <tuple>
#include <utility>

namespace rx {

template <class T>
Observable<T> merge(std::vector<Observable<T>> sources) {
    return Observable<T>::create([sources = std::move(sources)](const Observer<T>& o) {
        if (sources.empty()) {
            o.onCompleted();
            return Disposable();
        }
        struct State {
            std::recursive_mutex m;
            std::size_t left = 0;
        };
        auto st = std::make_shared<State>();
        st->left = sources.size();
        CompositeDisposable group;
        for (const auto& s : sources) {
            group.add(s.subscribe(Observer<T>(
                [o, st](const T& v) {
                    std::lock_guard lock(st->m);
                    o.onNext(v);
                },
                [o, st](const Error& e) {
                    std::lock_guard lock(st->m);
                    o.onError(e);
                },
                [o, st] {
                    std::lock_guard lock(st->m);
                    if (--st->left == 0) o.onCompleted();
                })));
            if (o.isStopped()) break;
        }
        return group.asDisposable();
    });
}

template <class T, class... More>
Observable<T> merge(const Observable<T>& first, const More&... more) {
    return merge(std::vector<Observable<T>>{first, Observable<T>(more)...});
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

namespace detail {

template <class Tuple>
bool allHaveValues(const Tuple& t) {
    return std::apply([](const auto&... opt) { return (opt.has_value() && ...); }, t);
}

template <class F, class... Ts>
Observable<ResultOf<F, const Ts&...>> combineLatestWith(F f, const Observable<Ts>&... sources) {
    using R = ResultOf<F, const Ts&...>;
    constexpr std::size_t N = sizeof...(Ts);
    return Observable<R>::create([all = std::make_tuple(sources...), f](const Observer<R>& o) {
        struct State {
            explicit State(F fn) : f(std::move(fn)) {}
            std::recursive_mutex m;
            std::tuple<std::optional<Ts>...> values;
            std::size_t completed = 0;
            F f;
        };
        auto st = std::make_shared<State>(f);
        CompositeDisposable group;
        auto subscribeAt = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
            using V = std::tuple_element_t<I, std::tuple<Ts...>>;
            group.add(std::get<I>(all).subscribe(Observer<V>(
                [o, st](const V& v) {
                    std::lock_guard lock(st->m);
                    std::get<I>(st->values) = v;
                    if (allHaveValues(st->values))
                        o.onNext(std::apply([&](const auto&... opt) { return st->f(*opt...); }, st->values));
                },
                [o, st](const Error& e) {
                    std::lock_guard lock(st->m);
                    o.onError(e);
                },
                [o, st] {
                    std::lock_guard lock(st->m);
                    // A source that ends without a value means no combination can ever come.
                    if (++st->completed == N || !std::get<I>(st->values)) o.onCompleted();
                })));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeAt(std::integral_constant<std::size_t, I>{}), ...);
        }(std::index_sequence_for<Ts...>{});
        return group.asDisposable();
    });
}

template <class F, class... Ts>
Observable<ResultOf<F, const Ts&...>> zipWith(F f, const Observable<Ts>&... sources) {
    using R = ResultOf<F, const Ts&...>;
    constexpr std::size_t N = sizeof...(Ts);
    return Observable<R>::create([all = std::make_tuple(sources...), f](const Observer<R>& o) {
        struct State {
            explicit State(F fn) : f(std::move(fn)) {}
            std::recursive_mutex m;
            std::tuple<std::deque<Ts>...> queues;
            std::array<bool, N> done{};
            F f;
            // Completes once a finished source has nothing left to pair.
            bool exhausted() {
                bool result = false;
                [&]<std::size_t... I>(std::index_sequence<I...>) {
                    ((result = result || (done[I] && std::get<I>(queues).empty())), ...);
                }(std::index_sequence_for<Ts...>{});
                return result;
            }
        };
        auto st = std::make_shared<State>(f);
        CompositeDisposable group;
        auto subscribeAt = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
            using V = std::tuple_element_t<I, std::tuple<Ts...>>;
            group.add(std::get<I>(all).subscribe(Observer<V>(
                [o, st](const V& v) {
                    std::lock_guard lock(st->m);
                    std::get<I>(st->queues).push_back(v);
                    const bool ready =
                        std::apply([](const auto&... q) { return (!q.empty() && ...); }, st->queues);
                    if (!ready) return;
                    R r = std::apply([&](const auto&... q) { return st->f(q.front()...); }, st->queues);
                    std::apply([](auto&... q) { (q.pop_front(), ...); }, st->queues);
                    o.onNext(r);
                    if (st->exhausted()) o.onCompleted();
                },
                [o, st](const Error& e) {
                    std::lock_guard lock(st->m);
                    o.onError(e);
                },
                [o, st] {
                    std::lock_guard lock(st->m);
                    st->done[I] = true;
                    if (st->exhausted()) o.onCompleted();
                })));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeAt(std::integral_constant<std::size_t, I>{}), ...);
        }(std::index_sequence_for<Ts...>{});
        return group.asDisposable();
    });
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

// Splits (sources..., f) into a call of `impl(f, sources...)`; without a trailing function the
// result is a tuple of the elements.
template <class Impl, class... Args>
auto callWithTrailingFunction(Impl impl, const Args&... args) {
    auto packed = std::forward_as_tuple(args...);
    constexpr std::size_t N = sizeof...(Args);
    using Packed = std::tuple<std::decay_t<Args>...>;
    if constexpr (IsStream<std::tuple_element_t<N - 1, Packed>>::value) {
        return keepKind<std::decay_t<Args>...>(impl(MakeTuple{}, args.asObservable()...));
    } else {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return keepKind<std::tuple_element_t<I, Packed>...>(
                impl(std::get<N - 1>(packed), std::get<I>(packed).asObservable()...));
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
    return detail::callWithTrailingFunction(
        [](auto f, const auto&... sources) { return detail::combineLatestWith(f, sources...); }, args...);
}

// Pairs the n-th elements of every source.
template <class... Args>
    requires(sizeof...(Args) >= 2)
auto zip(const Args&... args) {
    return detail::callWithTrailingFunction(
        [](auto f, const auto&... sources) { return detail::zipWith(f, sources...); }, args...);
}

// The latest elements of every source as one array. No sources: one empty array, then the end.
template <class T>
Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources) {
    using V = std::vector<T>;
    return Observable<V>::create([sources = std::move(sources)](const Observer<V>& o) {
        if (sources.empty()) {
            o.onNext(V{});
            o.onCompleted();
            return Disposable();
        }
        struct State {
            std::recursive_mutex m;
            std::vector<std::optional<T>> values;
            std::size_t missing = 0;
            std::size_t completed = 0;
        };
        auto st = std::make_shared<State>();
        st->values.resize(sources.size());
        st->missing = sources.size();
        CompositeDisposable group;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            group.add(sources[i].subscribe(Observer<T>(
                [o, st, i](const T& v) {
                    std::lock_guard lock(st->m);
                    if (!st->values[i]) --st->missing;
                    st->values[i] = v;
                    if (st->missing > 0) return;
                    V out;
                    out.reserve(st->values.size());
                    for (const auto& x : st->values) out.push_back(*x);
                    o.onNext(out);
                },
                [o, st](const Error& e) {
                    std::lock_guard lock(st->m);
                    o.onError(e);
                },
                [o, st, i] {
                    std::lock_guard lock(st->m);
                    if (++st->completed == st->values.size() || !st->values[i]) o.onCompleted();
                })));
            if (o.isStopped()) break;
        }
        return group.asDisposable();
    });
}

template <class T>
Observable<std::vector<T>> zip(std::vector<Observable<T>> sources) {
    using V = std::vector<T>;
    return Observable<V>::create([sources = std::move(sources)](const Observer<V>& o) {
        if (sources.empty()) {
            o.onCompleted();
            return Disposable();
        }
        struct State {
            std::recursive_mutex m;
            std::vector<std::deque<T>> queues;
            std::vector<bool> done;
            bool exhausted() const {
                for (std::size_t i = 0; i < queues.size(); ++i)
                    if (done[i] && queues[i].empty()) return true;
                return false;
            }
        };
        auto st = std::make_shared<State>();
        st->queues.resize(sources.size());
        st->done.resize(sources.size());
        CompositeDisposable group;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            group.add(sources[i].subscribe(Observer<T>(
                [o, st, i](const T& v) {
                    std::lock_guard lock(st->m);
                    st->queues[i].push_back(v);
                    for (const auto& q : st->queues)
                        if (q.empty()) return;
                    V out;
                    for (auto& q : st->queues) {
                        out.push_back(std::move(q.front()));
                        q.pop_front();
                    }
                    o.onNext(out);
                    if (st->exhausted()) o.onCompleted();
                },
                [o, st](const Error& e) {
                    std::lock_guard lock(st->m);
                    o.onError(e);
                },
                [o, st, i] {
                    std::lock_guard lock(st->m);
                    st->done[i] = true;
                    if (st->exhausted()) o.onCompleted();
                })));
            if (o.isStopped()) break;
        }
        return group.asDisposable();
    });
}

} // namespace rx
