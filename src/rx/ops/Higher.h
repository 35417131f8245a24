#pragma once
// Operators over streams of streams, and operators that watch a second stream.

#include <deque>
#include <mutex>

namespace rx {

namespace detail {

// Subscribes `inner` inside `group` so that the group ends it, and hands back the key under
// which it sits (the caller removes it when the inner stream ends by itself).
template <class U, class MakeObserver>
void subscribeInGroup(const CompositeDisposable& group, const Observable<U>& inner, MakeObserver make) {
    SerialDisposable slot;
    const auto key = group.add(slot.asDisposable());
    if (key == 0) return;
    slot.set(inner.subscribe(make(key)));
}

} // namespace detail

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMap(F f) const {
    using U = detail::InnerOf<F, T>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        struct State {
            std::recursive_mutex m;
            int active = 1; // the outer stream counts as one
            CompositeDisposable group;
        };
        auto st = std::make_shared<State>();
        auto finishOne = [o, st] {
            std::lock_guard lock(st->m);
            if (--st->active == 0) o.onCompleted();
        };
        auto fail = [o, st](const Error& e) {
            {
                std::lock_guard lock(st->m);
                o.onError(e);
            }
            st->group.dispose();
        };
        Disposable outer = src.subscribe(Observer<T>(
            [o, f, st, finishOne, fail](const T& v) mutable {
                Observable<U> inner = f(v).asObservable();
                {
                    std::lock_guard lock(st->m);
                    ++st->active;
                }
                detail::subscribeInGroup(st->group, inner, [o, st, finishOne, fail](CompositeDisposable::Key key) {
                    return Observer<U>(
                        [o, st](const U& u) {
                            std::lock_guard lock(st->m);
                            o.onNext(u);
                        },
                        fail,
                        [st, key, finishOne] {
                            st->group.remove(key);
                            finishOne();
                        });
                });
            },
            fail, finishOne));
        st->group.add(outer);
        return st->group.asDisposable();
    });
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMapLatest(F f) const {
    using U = detail::InnerOf<F, T>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        struct State {
            std::recursive_mutex m;
            std::uint64_t generation = 0;
            bool innerActive = false;
            bool outerDone = false;
            SerialDisposable inner;
        };
        auto st = std::make_shared<State>();
        Disposable outer = src.subscribe(Observer<T>(
            [o, f, st](const T& v) mutable {
                Observable<U> next = f(v).asObservable();
                std::uint64_t mine;
                {
                    std::lock_guard lock(st->m);
                    mine = ++st->generation;
                    st->innerActive = true;
                }
                // The previous inner stream ends before the next one starts.
                st->inner.set(Disposable());
                Disposable sub = next.subscribe(Observer<U>(
                    [o, st, mine](const U& u) {
                        std::lock_guard lock(st->m);
                        if (st->generation == mine) o.onNext(u);
                    },
                    [o, st, mine](const Error& e) {
                        std::lock_guard lock(st->m);
                        if (st->generation == mine) o.onError(e);
                    },
                    [o, st, mine] {
                        std::lock_guard lock(st->m);
                        if (st->generation != mine) return;
                        st->innerActive = false;
                        if (st->outerDone) o.onCompleted();
                    }));
                std::unique_lock lock(st->m);
                if (st->generation == mine) {
                    st->inner.set(sub);
                } else {
                    lock.unlock();
                    sub.dispose();
                }
            },
            [o, st](const Error& e) {
                std::lock_guard lock(st->m);
                o.onError(e);
            },
            [o, st] {
                std::lock_guard lock(st->m);
                st->outerDone = true;
                if (!st->innerActive) o.onCompleted();
            }));
        return Disposable::create([outer, st] {
            outer.dispose();
            st->inner.dispose();
        });
    });
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::flatMapFirst(F f) const {
    using U = detail::InnerOf<F, T>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        struct State {
            std::recursive_mutex m;
            bool innerActive = false;
            bool outerDone = false;
            CompositeDisposable group;
        };
        auto st = std::make_shared<State>();
        Disposable outer = src.subscribe(Observer<T>(
            [o, f, st](const T& v) mutable {
                {
                    std::lock_guard lock(st->m);
                    if (st->innerActive) return; // busy: this element is dropped
                    st->innerActive = true;
                }
                Observable<U> inner = f(v).asObservable();
                detail::subscribeInGroup(st->group, inner, [o, st](CompositeDisposable::Key key) {
                    return Observer<U>(
                        [o, st](const U& u) {
                            std::lock_guard lock(st->m);
                            o.onNext(u);
                        },
                        [o, st](const Error& e) {
                            std::lock_guard lock(st->m);
                            o.onError(e);
                        },
                        [o, st, key] {
                            st->group.remove(key);
                            std::lock_guard lock(st->m);
                            st->innerActive = false;
                            if (st->outerDone) o.onCompleted();
                        });
                });
            },
            [o, st](const Error& e) {
                std::lock_guard lock(st->m);
                o.onError(e);
            },
            [o, st] {
                std::lock_guard lock(st->m);
                st->outerDone = true;
                if (!st->innerActive) o.onCompleted();
            }));
        st->group.add(outer);
        return st->group.asDisposable();
    });
}

template <class T>
template <class F>
Observable<detail::InnerOf<F, T>> Observable<T>::concatMap(F f) const {
    using U = detail::InnerOf<F, T>;
    return Observable<U>::create([src = *this, f](const Observer<U>& o) {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex m;
            std::deque<T> queue;
            bool innerActive = false;
            bool outerDone = false;
            bool draining = false;
            CompositeDisposable group;
            Observer<U> o;
            F f;
            explicit State(F fn) : f(std::move(fn)) {}

            // Starts queued inner streams one after the other; a loop rather than recursion so
            // that inner streams that end at once do not deepen the stack.
            void drain() {
                std::unique_lock lock(m);
                if (draining) return;
                draining = true;
                while (!innerActive && !queue.empty()) {
                    T v = std::move(queue.front());
                    queue.pop_front();
                    innerActive = true;
                    lock.unlock();
                    Observable<U> inner = f(v).asObservable();
                    auto self = this->shared_from_this();
                    detail::subscribeInGroup(group, inner, [self](CompositeDisposable::Key key) {
                        return Observer<U>(
                            [self](const U& u) {
                                std::lock_guard lock(self->m);
                                self->o.onNext(u);
                            },
                            [self](const Error& e) {
                                std::lock_guard lock(self->m);
                                self->o.onError(e);
                            },
                            [self, key] {
                                self->group.remove(key);
                                {
                                    std::lock_guard lock(self->m);
                                    self->innerActive = false;
                                    if (self->queue.empty() && self->outerDone) {
                                        self->o.onCompleted();
                                        return;
                                    }
                                }
                                self->drain();
                            });
                    });
                    lock.lock();
                }
                draining = false;
            }
        };
        auto st = std::make_shared<State>(f);
        st->o = o;
        Disposable outer = src.subscribe(Observer<T>(
            [st](const T& v) {
                {
                    std::lock_guard lock(st->m);
                    st->queue.push_back(v);
                }
                st->drain();
            },
            [st](const Error& e) {
                std::lock_guard lock(st->m);
                st->o.onError(e);
            },
            [st] {
                std::lock_guard lock(st->m);
                st->outerDone = true;
                if (!st->innerActive && st->queue.empty()) st->o.onCompleted();
            }));
        st->group.add(outer);
        return Disposable::create([st] {
            st->group.dispose();
            std::lock_guard lock(st->m);
            st->queue.clear();
        });
    });
}

template <class T>
template <class U>
Observable<T> Observable<T>::takeUntil(const Observable<U>& other) const {
    return create([src = *this, other](const Observer<T>& o) {
        auto m = std::make_shared<std::recursive_mutex>();
        CompositeDisposable group;
        group.add(other.subscribe(Observer<U>(
            [o, m](const U&) {
                std::lock_guard lock(*m);
                o.onCompleted();
            },
            [o, m](const Error& e) {
                std::lock_guard lock(*m);
                o.onError(e);
            })));
        if (o.isStopped()) return group.asDisposable();
        group.add(src.subscribe(Observer<T>(
            [o, m](const T& v) {
                std::lock_guard lock(*m);
                o.onNext(v);
            },
            [o, m](const Error& e) {
                std::lock_guard lock(*m);
                o.onError(e);
            },
            [o, m] {
                std::lock_guard lock(*m);
                o.onCompleted();
            })));
        return group.asDisposable();
    });
}

template <class T>
template <class U>
Observable<U> Observable<T>::withLatestFrom(const Observable<U>& other) const {
    return withLatestFrom(other, [](const T&, const U& u) { return u; });
}

template <class T>
template <class U, class F>
Observable<detail::ResultOf<F, const T&, const U&>> Observable<T>::withLatestFrom(const Observable<U>& other,
                                                                                 F f) const {
    using R = detail::ResultOf<F, const T&, const U&>;
    return Observable<R>::create([src = *this, other, f](const Observer<R>& o) {
        struct State {
            std::recursive_mutex m;
            std::optional<U> latest;
        };
        auto st = std::make_shared<State>();
        CompositeDisposable group;
        group.add(other.subscribe(Observer<U>(
            [st](const U& u) {
                std::lock_guard lock(st->m);
                st->latest = u;
            },
            [o, st](const Error& e) {
                std::lock_guard lock(st->m);
                o.onError(e);
            })));
        group.add(src.subscribe(Observer<T>(
            [o, st, f](const T& v) mutable {
                std::lock_guard lock(st->m);
                if (st->latest) o.onNext(f(v, *st->latest));
            },
            [o, st](const Error& e) {
                std::lock_guard lock(st->m);
                o.onError(e);
            },
            [o, st] {
                std::lock_guard lock(st->m);
                o.onCompleted();
            })));
        return group.asDisposable();
    });
}

} // namespace rx
