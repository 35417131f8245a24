#pragma once

#include <utility>

// A value that a form's state tells its screen: counted, so that a stream of states tells each
// value once (its count changes), also to a screen that starts watching after it was told.
template <class T>
struct BVToldValue {
    int count = 0;  // 0: not told yet
    T value{};

    void tell(T next) {
        ++count;
        value = std::move(next);
    }
};
