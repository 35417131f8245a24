/*
 * Turns an Rx stream into plain vectors and a completion count, so that a test can compare a whole
 * run afterwards. subscribe() hands the stream an observer whose callbacks write straight into the
 * recorder.
 */
#pragma once

#include "rx/Rx.h"
#include "rx/TestScheduler.h"

#include <utility>
#include <vector>

namespace rxtest {

// Collects what a stream delivers; with a scheduler it also notes the virtual time of each element.
template <class T>
struct Recorder {
    explicit Recorder(rx::SchedulerPtr clock = nullptr) : clock(std::move(clock)) {}

    // The callbacks hold a raw this, so the recorder must stay in place, neither moved nor
    // destroyed, while a subscription can still deliver.
    rx::Observer<T> observer() {
        return rx::Observer<T>(
            [this](const T& v) {
                values.push_back(v);
                if (clock) times.push_back(clock->now().count());
            },
            [this](const rx::Error& e) { errors.push_back(e); },
            [this] { ++completed; });
    }
    rx::Disposable subscribe(const rx::Observable<T>& o) { return o.subscribe(observer()); }

    bool ended() const { return completed + int(errors.size()) > 0; }

    rx::SchedulerPtr clock;
    std::vector<T> values;
    // Stays empty without a clock; with one, times[i] belongs to values[i].
    std::vector<long long> times;
    std::vector<rx::Error> errors;
    int completed = 0;
};

inline rx::Error failure(int code = 1) { return rx::Error{QStringLiteral("test"), code, QStringLiteral("boom"), {}}; }

} // namespace rxtest
