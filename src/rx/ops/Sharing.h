/*
 * Subscribers meet in one State that each subscription captures: the first makes a subject and
 * connects the source to it, later ones join, and the last to leave disposes the connection. The
 * mutex covers only this bookkeeping; subscribing, delivering and disposing happen outside it.
 * Once the source ends or everyone has left, the subject is dropped with its replay buffer, so the
 * next subscriber starts afresh.
 */
#pragma once
// share and shareReplay: one upstream subscription for all current subscribers.

#include "rx/detail/SubjectCore.h"

#include <mutex>

namespace rx {

namespace detail {

template <class T>
Observable<T> shareWithReplay(const Observable<T>& source, std::size_t replay) {
    struct State {
        std::mutex m;
        std::shared_ptr<SubjectCore<T>> subject; // the current connection's subject, if connected
        // Tells connections apart: a subscriber of connection 1 disposed after connection 2 has
        // begun finds 1 != 2 and leaves the new count alone.
        std::uint64_t generation = 0;
        int count = 0;
        Disposable connection;
    };
    auto st = std::make_shared<State>();
    return Observable<T>::create([st, source, replay](const Observer<T>& o) {
        std::shared_ptr<SubjectCore<T>> subject;
        std::uint64_t mine;
        bool connect = false;
        {
            std::lock_guard lock(st->m);
            if (!st->subject) {
                st->subject = std::make_shared<SubjectCore<T>>(replay);
                st->count = 0;
                ++st->generation;
                connect = true;
            }
            ++st->count;
            subject = st->subject;
            mine = st->generation;
        }
        // Comes before the connection, so that elements the source sends during its own subscribe
        // call reach the first subscriber.
        Disposable sub = subject->subscribe(o);
        if (connect) {
            // A finished connection is forgotten so that the next subscriber starts a new one.
            auto forget = [st, mine] {
                std::lock_guard lock(st->m);
                if (st->generation == mine && st->subject) {
                    st->subject.reset();
                    st->connection = Disposable();
                }
            };
            Disposable conn = source.subscribe(Observer<T>([subject](const T& v) { subject->on(Event<T>::next(v)); },
                                                           [subject, forget](const Error& e) {
                                                               // Forgetting comes first: a subscriber that
                                                               // resubscribes from its error handler must not join
                                                               // the subject that is ending.
                                                               forget();
                                                               subject->on(Event<T>::failure(e));
                                                           },
                                                           [subject, forget] {
                                                               forget();
                                                               subject->on(Event<T>::completed());
                                                           }));
            bool keep;
            {
                std::lock_guard lock(st->m);
                // False when the source ended, or the last subscriber left, while source.subscribe
                // was still running; nobody would dispose the connection later, so it is done
                // here.
                keep = st->generation == mine && st->subject == subject;
                if (keep) st->connection = conn;
            }
            if (!keep) conn.dispose();
        }
        return Disposable::create([st, sub, mine] {
            sub.dispose();
            Disposable conn;
            {
                std::lock_guard lock(st->m);
                if (st->generation != mine || !st->subject) return;
                if (--st->count > 0) return;
                st->subject.reset();
                // Taken out under the lock but disposed after it: std::mutex is not recursive, and
                // disposal can lead back to this state.
                conn = std::exchange(st->connection, Disposable());
            }
            conn.dispose();
        });
    });
}

} // namespace detail

template <class T>
Observable<T> Observable<T>::share() const {
    return detail::shareWithReplay(*this, 0);
}

template <class T>
Observable<T> Observable<T>::shareReplay(int count) const {
    // A negative count becomes 0, which is the same as share().
    return detail::shareWithReplay(*this, std::size_t(std::max(count, 0)));
}

} // namespace rx
