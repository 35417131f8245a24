#pragma once
// Operators that involve a scheduler: thread hops and time.

#include <deque>
#include <mutex>

namespace rx {

template <class T>
Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    return create([src = *this, scheduler](const Observer<T>& o) {
        // Events queue up here and one scheduled run delivers all that are waiting, in order,
        // whatever the scheduler does with concurrent actions.
        struct State {
            std::mutex m;
            std::deque<Event<T>> queue;
            bool scheduled = false;
            bool disposed = false;
            Observer<T> o;
            void drain() {
                for (;;) {
                    Event<T> e;
                    {
                        std::lock_guard lock(m);
                        if (disposed || queue.empty()) {
                            scheduled = false;
                            return;
                        }
                        e = std::move(queue.front());
                        queue.pop_front();
                    }
                    o.on(e);
                }
            }
        };
        auto st = std::make_shared<State>();
        st->o = o;
        auto enqueue = [st, scheduler](Event<T> e) {
            {
                std::lock_guard lock(st->m);
                if (st->disposed) return;
                st->queue.push_back(std::move(e));
                if (st->scheduled) return;
                st->scheduled = true;
            }
            scheduler->schedule([st] { st->drain(); });
        };
        Disposable upstream = src.subscribe(Observer<T>([enqueue](const T& v) { enqueue(Event<T>::next(v)); },
                                                        [enqueue](const Error& e) { enqueue(Event<T>::failure(e)); },
                                                        [enqueue] { enqueue(Event<T>::completed()); }));
        return Disposable::create([st, upstream] {
            upstream.dispose();
            std::lock_guard lock(st->m);
            st->disposed = true;
            st->queue.clear();
        });
    });
}

template <class T>
Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    return create([src = *this, scheduler](const Observer<T>& o) {
        SerialDisposable inner;
        Disposable scheduled = scheduler->schedule([src, o, inner] { inner.set(src.subscribe(o)); });
        return Disposable::create([scheduled, inner] {
            scheduled.dispose();
            inner.dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::debounce(Duration due, SchedulerPtr scheduler) const {
    return create([src = *this, due, scheduler](const Observer<T>& o) {
        struct State {
            std::recursive_mutex m;
            std::optional<T> latest;
            std::uint64_t id = 0;
            SerialDisposable timer;
        };
        auto st = std::make_shared<State>();
        Disposable upstream = src.subscribe(Observer<T>(
            [o, st, due, scheduler](const T& v) {
                std::uint64_t mine;
                {
                    std::lock_guard lock(st->m);
                    st->latest = v;
                    mine = ++st->id;
                }
                st->timer.set(scheduler->scheduleAfter(due, [o, st, mine] {
                    std::lock_guard lock(st->m);
                    if (st->id != mine || !st->latest) return;
                    T out = std::move(*st->latest);
                    st->latest.reset();
                    o.onNext(out);
                }));
            },
            [o, st](const Error& e) {
                st->timer.dispose();
                std::lock_guard lock(st->m);
                o.onError(e);
            },
            [o, st] {
                st->timer.dispose();
                std::lock_guard lock(st->m);
                if (st->latest) o.onNext(*st->latest);
                st->latest.reset();
                o.onCompleted();
            }));
        return Disposable::create([st, upstream] {
            upstream.dispose();
            st->timer.dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::throttle(Duration window, SchedulerPtr scheduler, bool latest) const {
    return create([src = *this, window, scheduler, latest](const Observer<T>& o) {
        struct State {
            std::recursive_mutex m;
            std::optional<T> pending;
            std::optional<TimePoint> lastSent;
            bool timerArmed = false;
            bool completed = false;
            SerialDisposable timer;
        };
        auto st = std::make_shared<State>();
        auto fire = [o, st, scheduler] {
            std::lock_guard lock(st->m);
            st->timerArmed = false;
            if (st->pending) {
                T v = std::move(*st->pending);
                st->pending.reset();
                st->lastSent = scheduler->now();
                o.onNext(v);
            }
            if (st->completed) o.onCompleted();
        };
        Disposable upstream = src.subscribe(Observer<T>(
            [o, st, window, scheduler, latest, fire](const T& v) {
                std::lock_guard lock(st->m);
                const TimePoint now = scheduler->now();
                if (latest) st->pending = v;
                if (st->timerArmed) return;
                const Duration left = st->lastSent ? window - (now - *st->lastSent) : Duration(0);
                if (left <= Duration(0)) {
                    st->lastSent = now;
                    st->pending.reset();
                    o.onNext(v);
                    return;
                }
                if (!latest) return;
                st->timerArmed = true;
                st->timer.set(scheduler->scheduleAfter(left, fire));
            },
            [o, st](const Error& e) {
                st->timer.dispose();
                std::lock_guard lock(st->m);
                o.onError(e);
            },
            [o, st] {
                std::lock_guard lock(st->m);
                // A value still waiting for the end of its window goes out first.
                if (st->timerArmed && st->pending) st->completed = true;
                else o.onCompleted();
            }));
        return Disposable::create([st, upstream] {
            upstream.dispose();
            st->timer.dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::delay(Duration due, SchedulerPtr scheduler) const {
    return create([src = *this, due, scheduler](const Observer<T>& o) {
        auto m = std::make_shared<std::recursive_mutex>();
        CompositeDisposable group;
        auto later = [group, scheduler, due](std::function<void()> action) {
            SerialDisposable slot;
            const auto key = group.add(slot.asDisposable());
            if (key == 0) return;
            slot.set(scheduler->scheduleAfter(due, [group, key, action] {
                group.remove(key);
                action();
            }));
        };
        group.add(src.subscribe(Observer<T>(
            [o, m, later](const T& v) {
                later([o, m, v] {
                    std::lock_guard lock(*m);
                    o.onNext(v);
                });
            },
            [o, m, group](const Error& e) {
                {
                    std::lock_guard lock(*m);
                    o.onError(e);
                }
                group.dispose();
            },
            [o, m, later] {
                later([o, m] {
                    std::lock_guard lock(*m);
                    o.onCompleted();
                });
            })));
        return group.asDisposable();
    });
}

template <class T>
Observable<T> Observable<T>::timeout(Duration due, SchedulerPtr scheduler) const {
    return timeout(due, scheduler,
                   error<T>(Error{QStringLiteral("timeout"), 0, QStringLiteral("The operation timed out."), {}}));
}

template <class T>
Observable<T> Observable<T>::timeout(Duration due, SchedulerPtr scheduler, Observable other) const {
    return create([src = *this, due, scheduler, other](const Observer<T>& o) {
        struct State {
            std::recursive_mutex m;
            std::uint64_t id = 0;
            bool switched = false;
            SerialDisposable timer;
            SerialDisposable current;
        };
        auto st = std::make_shared<State>();
        auto arm = [o, st, due, scheduler, other](std::uint64_t mine) {
            st->timer.set(scheduler->scheduleAfter(due, [o, st, mine, other] {
                {
                    std::lock_guard lock(st->m);
                    if (st->id != mine || st->switched) return;
                    st->switched = true;
                }
                st->current.set(other.subscribe(o));
            }));
        };
        arm(0);
        st->current.set(src.subscribe(Observer<T>(
            [o, st, arm](const T& v) {
                std::uint64_t mine;
                {
                    std::lock_guard lock(st->m);
                    if (st->switched) return;
                    mine = ++st->id;
                    o.onNext(v);
                }
                arm(mine);
            },
            [o, st](const Error& e) {
                std::lock_guard lock(st->m);
                if (st->switched) return;
                st->switched = true;
                st->timer.dispose();
                o.onError(e);
            },
            [o, st] {
                std::lock_guard lock(st->m);
                if (st->switched) return;
                st->switched = true;
                st->timer.dispose();
                o.onCompleted();
            })));
        return Disposable::create([st] {
            st->timer.dispose();
            st->current.dispose();
        });
    });
}

// 0, 1, 2, ... one every `period`, the first after one period.
inline Observable<int> interval(Duration period, SchedulerPtr scheduler) {
    return Observable<int>::create([period, scheduler](const Observer<int>& o) {
        auto count = std::make_shared<std::atomic<int>>(0);
        return scheduler->schedulePeriodic(period, [o, count] { o.onNext(count->fetch_add(1)); });
    });
}

// One 0 after `due`, then the end.
inline Observable<int> timer(Duration due, SchedulerPtr scheduler) {
    return Observable<int>::create([due, scheduler](const Observer<int>& o) {
        return scheduler->scheduleAfter(due, [o] {
            o.onNext(0);
            o.onCompleted();
        });
    });
}

// 0 after `due`, then 1, 2, ... every `period`.
inline Observable<int> timer(Duration due, Duration period, SchedulerPtr scheduler) {
    return Observable<int>::create([due, period, scheduler](const Observer<int>& o) {
        SerialDisposable current;
        current.set(scheduler->scheduleAfter(due, [o, period, scheduler, current] {
            o.onNext(0);
            auto count = std::make_shared<std::atomic<int>>(1);
            current.set(scheduler->schedulePeriodic(period, [o, count] { o.onNext(count->fetch_add(1)); }));
        }));
        return current.asDisposable();
    });
}

} // namespace rx
