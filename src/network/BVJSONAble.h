#pragma once

#include "sys/JSON.h"

#include <QList>
#include <concepts>

// A record built from a JSON value by a constructor that never fails.
template <class T>
concept BVJSONAble = requires(const sys::JSON& json) { T(json); };

// Maps a JSON array element by element, in order: as many records as elements, none skipped.
template <BVJSONAble T>
QList<T> recordList(const QList<sys::JSON>& elements) {
    QList<T> records;
    records.reserve(elements.size());
    for (const sys::JSON& element : elements) records.append(T(element));
    return records;
}
