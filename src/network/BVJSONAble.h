#pragma once

#include "sys/JSON.h"

#include <QList>
#include <concepts>
#include <cstddef>
#include <iterator>

// A record built from a JSON value by a constructor that never fails.
template <class T>
concept BVJSONAble = requires(const sys::JSON& json) { T(json); };

// Walks JSON elements and yields the record of each. It serves QList's range constructor, which
// builds the list in place: appending instead compiles QList's whole growth code for every record
// type, many times the cost.
template <BVJSONAble T>
struct BVRecordIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    QList<sys::JSON>::const_iterator at;

    T operator*() const { return T(*at); }
    BVRecordIterator& operator++() {
        ++at;
        return *this;
    }
    BVRecordIterator operator++(int) {
        BVRecordIterator was = *this;
        ++at;
        return was;
    }
    bool operator==(const BVRecordIterator& other) const { return at == other.at; }
};

// Maps a JSON array element by element, in order: as many records as elements, none skipped.
template <BVJSONAble T>
QList<T> recordList(const QList<sys::JSON>& elements) {
    return QList<T>(BVRecordIterator<T>{elements.begin()}, BVRecordIterator<T>{elements.end()});
}
