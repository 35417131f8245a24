#pragma once

#include "rx/Error.h"

#include <optional>

namespace rx {

// One event of a stream as a value: an element, a failure or the end. Used where failures must
// travel as values (materialize) and inside subjects.
template <class T>
struct Event {
    enum class Kind { Next, Error, Completed };

    Kind kind = Kind::Completed;
    std::optional<T> element;
    std::optional<rx::Error> error;

    static Event next(T value) { return Event{Kind::Next, std::move(value), std::nullopt}; }
    static Event failure(rx::Error e) { return Event{Kind::Error, std::nullopt, std::move(e)}; }
    static Event completed() { return Event{Kind::Completed, std::nullopt, std::nullopt}; }

    bool isError() const { return kind == Kind::Error; }

    friend bool operator==(const Event& a, const Event& b) {
        return a.kind == b.kind && a.element == b.element && a.error == b.error;
    }
};

} // namespace rx
