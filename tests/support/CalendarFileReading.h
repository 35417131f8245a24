#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace bvtest {

// A calendar file as a second reader reads it: python3-vobject (installed by scripts/setup), strict
// about the nesting of components, with the rules of RFC 5545 it leaves to the writer checked on
// top: a component in every VCALENDAR, a DTEND only after its DTSTART. Each calendar's title and
// entries; a refusal is the reader's error text.
struct SecondReading {
    bool fileExists = false;
    QString refusal;
    struct Entry {
        QString uid;
        QString summary;
        qint64 start = 0, end = -1; // end -1: no DTEND
        bool allDay = false;        // a date without a time (its midnight in UTC above)
        int alarms = 0;
        QStringList properties; // the entry's property names, upper case, sorted
    };
    QList<std::pair<QString, QList<Entry>>> calendars;
};

SecondReading readCalendarWithVobject(const QString& path);

} // namespace bvtest
