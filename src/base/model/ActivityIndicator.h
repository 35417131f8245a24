#pragma once

#include "rx/Rx.h"

#include <initializer_list>
#include <memory>
#include <mutex>

// Counts the tracked streams that are running: a subscription of a tracked stream raises the
// count, its end (completion, failure or disposal) lowers it once. The output says whether the
// count is above 0, starting with the state now and then only changes, on the main thread.
class ActivityIndicator {
public:
    ActivityIndicator();
    ActivityIndicator(const ActivityIndicator&) = delete;
    ActivityIndicator& operator=(const ActivityIndicator&) = delete;

    rx::Driver<bool> asDriver() const { return m_loading; }
    rx::Observable<bool> asObservable() const { return m_loading.asObservable(); }
    long long count() const;

    // `source`, counted while subscribed.
    template <class T> rx::Observable<T> track(const rx::Observable<T>& source) const {
        return rx::Observable<T>(trackedSource(source.source()));
    }

private:
    // The counting does not look at the elements, so it is built once, over the untyped stream.
    rx::SourceRef trackedSource(const rx::SourceRef& source) const;

    struct Counter {
        std::recursive_mutex lock;
        rx::BehaviorRelay<long long> relay{0};
        void increment();
        void decrement();
    };
    std::shared_ptr<Counter> m_counter;
    rx::Driver<bool> m_loading;
};

// `source`, counted by `indicator` while subscribed.
template <class T>
rx::Observable<T> trackActivity(const rx::Observable<T>& source, const ActivityIndicator& indicator) {
    return indicator.track(source);
}

// Counted by every indicator of the list; the first is applied innermost.
template <class T>
rx::Observable<T> trackActivity(const rx::Observable<T>& source,
                                std::initializer_list<const ActivityIndicator*> indicators) {
    rx::Observable<T> tracked = source;
    for (const ActivityIndicator* indicator : indicators) tracked = indicator->track(tracked);
    return tracked;
}
