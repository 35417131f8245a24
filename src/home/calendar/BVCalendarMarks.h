#pragma once

#include <QList>
#include <QSet>
#include <QString>

// How lists learn which records already have a reminder: a record is added exactly when a device
// event carries its title (exact, case-sensitive; an empty title matches nothing). One function for
// every record type with `title` and `isAdd`.
template <class Record>
QList<Record> calendarMarked(QList<Record> records, const QSet<QString>& reminderTitles) {
    for (Record& record : records) record.isAdd = !record.title.isEmpty() && reminderTitles.contains(record.title);
    return records;
}
