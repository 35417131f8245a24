#pragma once
// Element-wise operators, side effects and failure handling.

#include <atomic>
#include <mutex>

namespace rx {

template <class T>
template <class F>
Observable<detail::ResultOf<F, const T&>> Observable<T>::map(F f) const {
    using U = detail::ResultOf<F, const T&>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        return src.subscribe(Observer<T>([o, f](const T& v) mutable { o.onNext(f(v)); },
                                         [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::filter(F predicate) const {
    return create([src = *this, predicate](const Observer<T>& o) {
        return src.subscribe(Observer<T>(
            [o, predicate](const T& v) mutable {
                if (predicate(v)) o.onNext(v);
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
template <class F>
Observable<detail::CompactOf<F, T>> Observable<T>::compactMap(F f) const {
    using U = detail::CompactOf<F, T>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        return src.subscribe(Observer<T>(
            [o, f](const T& v) mutable {
                if (auto u = f(v)) o.onNext(*u);
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
Observable<T> Observable<T>::distinctUntilChanged() const {
    return distinctUntilChanged([](const T& a, const T& b) { return a == b; });
}

template <class T>
template <class F>
Observable<T> Observable<T>::distinctUntilChanged(F keyOrEqual) const {
    if constexpr (std::is_invocable_r_v<bool, F&, const T&, const T&>) {
        return create([src = *this, equal = keyOrEqual](const Observer<T>& o) {
            auto last = std::make_shared<std::optional<T>>();
            return src.subscribe(Observer<T>(
                [o, equal, last](const T& v) mutable {
                    if (*last && equal(**last, v)) return;
                    *last = v;
                    o.onNext(v);
                },
                [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
        });
    } else {
        using K = detail::ResultOf<F, const T&>;
        return create([src = *this, key = keyOrEqual](const Observer<T>& o) {
            auto last = std::make_shared<std::optional<K>>();
            return src.subscribe(Observer<T>(
                [o, key, last](const T& v) mutable {
                    K k = key(v);
                    if (*last && **last == k) return;
                    *last = std::move(k);
                    o.onNext(v);
                },
                [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
        });
    }
}

template <class T>
template <class A, class F>
Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    return Observable<A>::create([src = *this, seed, accumulator](const Observer<A>& o) {
        auto acc = std::make_shared<A>(seed);
        return src.subscribe(Observer<T>(
            [o, acc, accumulator](const T& v) mutable {
                *acc = accumulator(*acc, v);
                o.onNext(*acc);
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
template <class... Rest>
    requires(std::is_convertible_v<Rest, T> && ...)
Observable<T> Observable<T>::startWith(T first, Rest&&... rest) const {
    std::vector<T> values{std::move(first), T(std::forward<Rest>(rest))...};
    return create([src = *this, values = std::move(values)](const Observer<T>& o) {
        for (const auto& v : values) {
            if (o.isStopped()) return Disposable();
            o.onNext(v);
        }
        return src.subscribe(o);
    });
}

template <class T>
Observable<T> Observable<T>::skip(int count) const {
    return create([src = *this, count](const Observer<T>& o) {
        auto left = std::make_shared<int>(count);
        return src.subscribe(Observer<T>(
            [o, left](const T& v) {
                if (*left > 0) --*left;
                else o.onNext(v);
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
Observable<T> Observable<T>::take(int count) const {
    if (count <= 0) return empty<T>();
    return create([src = *this, count](const Observer<T>& o) {
        auto left = std::make_shared<std::atomic<int>>(count);
        return src.subscribe(Observer<T>(
            [o, left](const T& v) {
                const int before = left->fetch_sub(1);
                if (before <= 0) return;
                o.onNext(v);
                if (before == 1) o.onCompleted();
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::takeWhile(F predicate) const {
    return create([src = *this, predicate](const Observer<T>& o) {
        return src.subscribe(Observer<T>(
            [o, predicate](const T& v) mutable {
                if (predicate(v)) o.onNext(v);
                else o.onCompleted();
            },
            [o](const Error& e) { o.onError(e); }, [o] { o.onCompleted(); }));
    });
}

template <class T>
Observable<Unit> Observable<T>::mapToUnit() const {
    return map([](const T&) { return Unit{}; });
}

template <class T>
Observable<std::vector<T>> Observable<T>::toArray() const {
    using V = std::vector<T>;
    return Observable<V>::create([src = *this](const Observer<V>& o) {
        auto items = std::make_shared<V>();
        return src.subscribe(Observer<T>([items](const T& v) { items->push_back(v); },
                                         [o](const Error& e) { o.onError(e); },
                                         [o, items] {
                                             o.onNext(*items);
                                             o.onCompleted();
                                         }));
    });
}

// --- side effects ------------------------------------------------------------------------

template <class T>
template <class F>
Observable<T> Observable<T>::doOnNext(F f) const {
    return doOn(detail::nextHandler<T>(std::move(f)));
}

template <class T>
Observable<T> Observable<T>::doOn(std::function<void(const T&)> onNext, std::function<void(const Error&)> onError,
                                  std::function<void()> onCompleted, std::function<void()> onSubscribe,
                                  std::function<void()> onDispose) const {
    return create([src = *this, onNext, onError, onCompleted, onSubscribe, onDispose](const Observer<T>& o) {
        if (onSubscribe) onSubscribe();
        Disposable inner = src.subscribe(Observer<T>(
            [o, onNext](const T& v) {
                if (onNext) onNext(v);
                o.onNext(v);
            },
            [o, onError](const Error& e) {
                if (onError) onError(e);
                o.onError(e);
            },
            [o, onCompleted] {
                if (onCompleted) onCompleted();
                o.onCompleted();
            }));
        if (!onDispose) return inner;
        return Disposable::create([inner, onDispose] {
            inner.dispose();
            onDispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::doOnError(std::function<void(const Error&)> f) const {
    return doOn({}, std::move(f));
}
template <class T>
Observable<T> Observable<T>::doOnCompleted(std::function<void()> f) const {
    return doOn({}, {}, std::move(f));
}
template <class T>
Observable<T> Observable<T>::doOnSubscribe(std::function<void()> f) const {
    return doOn({}, {}, {}, std::move(f));
}
template <class T>
Observable<T> Observable<T>::doOnDispose(std::function<void()> f) const {
    return doOn({}, {}, {}, {}, std::move(f));
}

// --- failures ----------------------------------------------------------------------------

template <class T>
template <class F>
Observable<T> Observable<T>::catchError(F handler) const {
    return create([src = *this, handler](const Observer<T>& o) {
        SerialDisposable current;
        current.set(src.subscribe(Observer<T>([o](const T& v) { o.onNext(v); },
                                              [o, handler, current](const Error& e) mutable {
                                                  current.set(handler(e).asObservable().subscribe(o));
                                              },
                                              [o] { o.onCompleted(); })));
        return current.asDisposable();
    });
}

template <class T>
Observable<T> Observable<T>::catchAndReturn(T value) const {
    return catchError([value](const Error&) { return just(value); });
}

template <class T>
Observable<T> Observable<T>::retry(int attempts) const {
    return create([src = *this, attempts](const Observer<T>& o) {
        struct Loop : std::enable_shared_from_this<Loop> {
            std::mutex m;
            Observable<T> src;
            Observer<T> o;
            int left = 0; // < 0: without end
            bool running = false;
            bool again = false;
            SerialDisposable current;

            // A loop, not recursion: a source that fails during subscription asks for another
            // round, which the running loop makes once the subscribe call has returned.
            void run() {
                {
                    std::lock_guard lock(m);
                    if (running) {
                        again = true;
                        return;
                    }
                    running = true;
                }
                for (;;) {
                    auto self = this->shared_from_this();
                    current.set(src.subscribe(Observer<T>([self](const T& v) { self->o.onNext(v); },
                                                          [self](const Error& e) { self->failed(e); },
                                                          [self] { self->o.onCompleted(); })));
                    std::lock_guard lock(m);
                    if (!again || current.isDisposed()) {
                        running = false;
                        return;
                    }
                    again = false;
                }
            }
            void failed(const Error& e) {
                {
                    std::lock_guard lock(m);
                    if (left != 0 && !current.isDisposed()) {
                        if (left > 0) --left;
                        goto resubscribe;
                    }
                }
                o.onError(e);
                return;
            resubscribe:
                run();
            }
        };
        auto loop = std::make_shared<Loop>();
        loop->src = src;
        loop->o = o;
        loop->left = attempts < 0 ? -1 : std::max(0, attempts - 1);
        loop->run();
        return loop->current.asDisposable();
    });
}

template <class T>
Observable<T> Observable<T>::retry() const {
    return retry(-1);
}

template <class T>
Observable<Event<T>> Observable<T>::materialize() const {
    using E = Event<T>;
    return Observable<E>::create([src = *this](const Observer<E>& o) {
        return src.subscribe(Observer<T>([o](const T& v) { o.onNext(E::next(v)); },
                                         [o](const Error& e) {
                                             o.onNext(E::failure(e));
                                             o.onCompleted();
                                         },
                                         [o] {
                                             o.onNext(E::completed());
                                             o.onCompleted();
                                         }));
    });
}

} // namespace rx
