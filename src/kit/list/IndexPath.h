#pragma once

#include <cstddef>
#include <functional>

namespace kit {

// A row (or item) in a section of a list.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    static IndexPath forItem(int item, int section) { return {section, item}; }
    friend bool operator==(const IndexPath& a, const IndexPath& b) { return a.section == b.section && a.row == b.row; }
    friend bool operator!=(const IndexPath& a, const IndexPath& b) { return !(a == b); }
    friend bool operator<(const IndexPath& a, const IndexPath& b) {
        return a.section != b.section ? a.section < b.section : a.row < b.row;
    }
    friend bool operator<=(const IndexPath& a, const IndexPath& b) { return !(b < a); }
};

} // namespace kit

template <>
struct std::hash<kit::IndexPath> {
    std::size_t operator()(const kit::IndexPath& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.section) << 32) ^ unsigned(p.row));
    }
};
