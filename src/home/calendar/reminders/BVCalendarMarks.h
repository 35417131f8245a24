#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The UID of the calendar entry that reminds of the calendar event with that id: the entry keeps
// the event's own id, which survives the trip through the calendar file as a title need not (the
// file drops control characters and trims blanks). An event without an id has none ("").
inline QString reminderUid(const QString& eventId) {
    return eventId.isEmpty() ? QString() : QStringLiteral("brisvale-event-") + eventId;
}
inline QString reminderUid(qint64 eventId) { return eventId == 0 ? QString() : reminderUid(QString::number(eventId)); }
// Whether a calendar entry's UID is one of the above. Entries saved before the app kept the
// event's id have a UID of their own and are known by their title, as they were then.
inline bool isEventReminderUid(const QString& uid) { return uid.startsWith(QLatin1String("brisvale-event-")); }
// What stands in the set of reminders for such an older entry.
inline QString titledReminderKey(const QString& title) { return QStringLiteral("title:") + title; }

// How lists learn which records already have a reminder: a record is added exactly when an entry
// of the app's calendar carries its UID (an event without an id matches nothing), or an older
// entry its title. One function for every record type with `id`, `title` and `isAdd`.
template <class Record>
QList<Record> calendarMarked(QList<Record> records, const QSet<QString>& reminderUids) {
    for (Record& record : records) {
        const QString uid = reminderUid(record.id);
        record.isAdd = (!uid.isEmpty() && reminderUids.contains(uid)) || reminderUids.contains(titledReminderKey(record.title));
    }
    return records;
}
