#pragma once

#include "rx/Ref.h"

namespace rx {

// An element kept by the non-template core of the stream layer (a subject's replay, a queue of
// a thread hop, the latest value of a combination): a shared, immutable copy of a value whose
// type only the typed edges know.
class Box {
public:
    Box() = default;
    template <class T> static Box of(T value);

    const void* get() const { return m_holder ? m_holder->element : nullptr; }
    template <class T> const T& as() const { return *static_cast<const T*>(get()); }
    explicit operator bool() const { return bool(m_holder); }

private:
    struct Holder : RefCounted {
        const void* element = nullptr;
    };
    template <class T> struct Typed;
    Ref<const Holder> m_holder;
};

template <class T>
struct Box::Typed final : Box::Holder {
    explicit Typed(T v) : value(std::move(v)) { element = &value; }
    T value;
};

template <class T>
Box Box::of(T value) {
    Box box;
    box.m_holder = Ref<const Holder>(new Typed<T>(std::move(value)));
    return box;
}

// Copies an element given by address into a box. The typed edges hand one of these to the
// operators that keep elements, so that those need not know the type.
using Boxer = Box (*)(const void* element);

template <class T>
Box boxOf(const void* element) {
    return Box::of<T>(*static_cast<const T*>(element));
}

} // namespace rx
