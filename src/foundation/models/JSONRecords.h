#pragma once
// For the .cpp files of records, which read JSON anyway; a record's header declares its list
// functions with a forward-declared sys::JSON so that its callers need no JSON reader.

#include "sys/JSON.h"

#include <QList>

// One record per element, in order: as many records as elements, none skipped.
template <class Record>
QList<Record> recordsOfElements(const QList<sys::JSON>& elements) {
    QList<Record> records;
    records.reserve(elements.size());
    for (const sys::JSON& element : elements) records.append(Record(element));
    return records;
}
