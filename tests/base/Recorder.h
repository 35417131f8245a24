/*
 * Records a stream's values in arrival order and counts its completions; errors are dropped, so a
 * failed stream leaves `completed` unchanged.
 */
#pragma once

#include "rx/Rx.h"

#include <vector>

namespace basetest {

// What a stream delivered, in order.
template <class T>
struct Recorder {
    std::vector<T> values;
    int completed = 0;
    // The callbacks hold `this`, so the recorder must stay in place while subscribed.
    rx::Disposable subscribe(const rx::Observable<T>& o) {
        return o.subscribe([this](const T& v) { values.push_back(v); }, [](const rx::Error&) {}, [this] { ++completed; });
    }
};

inline rx::Error failure(int code = 1) { return rx::Error{QStringLiteral("test"), code, QStringLiteral("boom"), {}}; }

} // namespace basetest
