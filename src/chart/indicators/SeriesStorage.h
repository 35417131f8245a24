#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The elements of an indicator series. A kernel makes room at the end and then writes every element
// of that room, so the room is not filled with zeros first: the vector's allocator leaves an element
// made without a value as the allocation holds it. Elements are plain records (trivially copied and
// destroyed); one made from a value, copied or moved is made as usual.
template <class T>
struct SeriesSlotAllocator : std::allocator<T> {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "series elements are plain records");
    using value_type = T;

    SeriesSlotAllocator() = default;
    template <class U>
    SeriesSlotAllocator(const SeriesSlotAllocator<U>&) noexcept {}

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }

    friend bool operator==(const SeriesSlotAllocator&, const SeriesSlotAllocator&) { return true; }
};

template <class Element>
using SeriesStorage = std::vector<Element, SeriesSlotAllocator<Element>>;
