#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace sys {

// Stand-in for the device's calendar database: sources (accounts), the calendars in them and
// their events. Everything lives in one iCalendar file ("Calendars.ics" in the data folder), one
// VCALENDAR per calendar that names its calendar and source in X- properties and holds its events
// as VEVENTs (UID, SUMMARY, DTSTART and, for an entry that lasts, DTEND in UTC, DTSTAMP the time the
// entry was last saved). A calendar without events has no VCALENDAR, as RFC 5545 wants a component
// in each, so the file holds only calendars with entries; with none at all there is no file, and a
// store whose file does not exist yet has one local source holding one calendar (a file of one line
// break: no source at all). Every change is written at once, atomically; a change that cannot be
// written fails and is undone, so the store holds what the file holds; a change starts from the file as
// another program may have left it, and a write gives back what the store does not model in the text
// it was written in (other programs' calendars, to-dos and time zones, entries' alarms, notes, rules
// and whole days, and what libical does not know). A file that is there but
// cannot be read is never written over; one of no bytes at all (what an interrupted write of an
// older version left) or one that does not parse is set aside, and the store starts as a new one.
// Access follows the
// calendar permission kept in the data folder (the system settings sheet switches it); a request
// while it is not determined is answered as `setAnswerToRequest` says (granted by default).
class CalendarStore {
public:
    enum class Access { notDetermined, denied, granted };
    enum class SourceType { local = 0, exchange = 1, calDAV = 2, mobileMe = 3, subscribed = 4, birthdays = 5 };
    enum class CalendarType { local = 0, calDAV = 1, exchange = 2, subscription = 3, birthday = 4 };

    struct Source {
        QString identifier;
        QString title;
        SourceType type = SourceType::local;
        friend bool operator==(const Source&, const Source&) = default;
    };
    struct Calendar {
        QString identifier; // given by saveCalendar when empty
        QString title;
        CalendarType type = CalendarType::local;
        QString sourceIdentifier;
        friend bool operator==(const Calendar&, const Calendar&) = default;
    };
    struct Event {
        QString identifier; // the VEVENT's UID; given by saveEvent when empty
        QString title;
        QDateTime startDate; // whole seconds, UTC
        QDateTime endDate;
        QString calendarIdentifier;
        friend bool operator==(const Event&, const Event&) = default;
    };

    // The store of the data folder's file; it reads the file again after a change of data folder.
    static CalendarStore& shared();
    // A store over another file (tests, benchmarks).
    explicit CalendarStore(const QString& filePath);
    ~CalendarStore();
    CalendarStore(const CalendarStore&) = delete;
    CalendarStore& operator=(const CalendarStore&) = delete;

    QString filePath() const;
    // Reads the file again; what is not readable leaves the store as a new one would be.
    void reload();
    // Reads the file again when another program has changed it since the store last read or wrote
    // it; true when it did.
    bool reloadIfChanged();

    static Access access();
    static void setAccess(Access access);
    static void setAnswerToRequest(Access answer);
    // Asks for access to events. The answer comes on a background thread: granted or not, with an
    // error text when there is one.
    static void requestAccess(std::function<void(bool granted, const QString& error)> completion);

    QList<Source> sources() const;
    QList<Calendar> calendars() const;
    std::optional<Calendar> calendar(const QString& identifier) const;
    // The calendar new events go to: the one marked default, else the first; none without calendars.
    std::optional<Calendar> defaultCalendarForNewEvents() const;
    // Adds or replaces a calendar; its source must exist. Fills in the identifier of a new one.
    bool saveCalendar(Calendar& calendar, QString* error = nullptr);
    // Removes a calendar with its events, as the user does in the calendar application.
    bool removeCalendar(const QString& identifier, QString* error = nullptr);
    // Forgets every source, calendar and event (a device without calendar accounts); nothing changes
    // when that cannot be written.
    void removeAll();

    // Events of the given calendars (every calendar when empty) that start in [start, end), in
    // file order.
    QList<Event> events(const QDateTime& start, const QDateTime& end, const QStringList& calendarIdentifiers = {}) const;
    // Adds or replaces an event; its calendar must exist. Fills in the identifier of a new one.
    bool saveEvent(Event& event, QString* error = nullptr);
    bool removeEvent(const QString& identifier, QString* error = nullptr);
    // Adds or replaces several events with one write of the file (an import); false, with nothing
    // changed, when one of them has no calendar.
    bool saveEvents(QList<Event>& events, QString* error = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
