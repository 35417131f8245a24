#pragma once

#include <functional>

// Reads and writes a value that lives elsewhere, so that an object can write into a property of
// another one without knowing it.
template <class T>
struct Binding {
    std::function<T()> getter;
    std::function<void(T)> setter;

    T get() const { return getter(); }
    void set(T value) const { setter(std::move(value)); }
};
