#pragma once

#include <QtGlobal>
#include <concepts>
#include <cstddef>
#include <iterator>

template <class T> class QList;
namespace sys {
class JSON;
}

// A record built from a JSON value by a constructor that never fails.
template <class T>
concept BVJSONAble = requires(const sys::JSON& json) { T(json); };

// The elements of a JSON array as the record iterator reads them, out of line so that neither the
// iterator nor its users need the JSON reader.
namespace BVJSONElements {
qsizetype count(const QList<sys::JSON>& elements);
const sys::JSON& at(const QList<sys::JSON>& elements, qsizetype index);
} // namespace BVJSONElements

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

    const QList<sys::JSON>* elements = nullptr;
    qsizetype index = 0;

    T operator*() const { return T(BVJSONElements::at(*elements, index)); }
    BVRecordIterator& operator++() {
        ++index;
        return *this;
    }
    BVRecordIterator operator++(int) {
        BVRecordIterator was = *this;
        ++index;
        return was;
    }
    bool operator==(const BVRecordIterator& other) const { return index == other.index; }
};

// Maps a JSON array element by element, in order: as many records as elements, none skipped.
// The caller includes <QList> (it holds the records).
template <BVJSONAble T>
QList<T> recordList(const QList<sys::JSON>& elements) {
    return QList<T>(BVRecordIterator<T>{&elements, 0}, BVRecordIterator<T>{&elements, BVJSONElements::count(elements)});
}
