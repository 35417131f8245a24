/*
 * Splits two sets by lookups in both directions: from {1, 2} to {2, 3} gives deletions {1} and
 * insertions {3}, and shared elements land in neither.
 */
#pragma once

#include <unordered_set>

// The difference between an old and a new set.
template <class T, class Hash = std::hash<T>>
struct Patch {
    std::unordered_set<T, Hash> deletions;
    std::unordered_set<T, Hash> insertions;

    Patch() = default;
    Patch(const std::unordered_set<T, Hash>& from, const std::unordered_set<T, Hash>& to) {
        for (const auto& e : from)
            if (!to.count(e)) deletions.insert(e);
        for (const auto& e : to)
            if (!from.count(e)) insertions.insert(e);
    }
};
