#pragma once

#include "rx/BehaviorRelay.h"
#include "sys/CalendarStore.h"

#include <QList>
#include <QSet>
#include <memory>
#include <optional>

class BVClock;
class BVToastService;

// The app's one door to the device calendar: its store, the app's own calendar ("Brisvale") and its
// upcoming reminders (`systemCalendarEvent`): the events of the app's calendar (when it is a local or
// CalDAV one) from now to a year ahead, by start date; the user's own calendars are never read, so a
// same-titled event of theirs neither marks a record nor is ever removed. They are loaded when the manager is made, again whenever the app becomes
// active, and changed by the reminder bell after an add or a removal. Lists mark their records
// against the UIDs of these events (calendarMarked).
class BVCalendarManager {
public:
    using Event = sys::CalendarStore::Event;

    // The app's: over the data folder's calendar store, the system clock and the app's toasts; it
    // loads again on did-become-active and when the data folder changes.
    static BVCalendarManager& shared();
    BVCalendarManager(sys::CalendarStore& store, std::shared_ptr<BVClock> clock, std::shared_ptr<BVToastService> toast);
    ~BVCalendarManager();
    BVCalendarManager(const BVCalendarManager&) = delete;
    BVCalendarManager& operator=(const BVCalendarManager&) = delete;

    static const QString appCalendarTitle; // "Brisvale"

    sys::CalendarStore& eventStore() const;
    BVClock& clock() const;
    BVToastService& toast() const;
    rx::BehaviorRelay<QList<Event>>& systemCalendarEvent() const;
    // The UIDs of the current upcoming events (reminderUid of the calendar events they remind of).
    QSet<QString> reminderUids() const;
    static QSet<QString> uidsOf(const QList<Event>& events);

    QList<Event> fetchUpcomingEvents() const;
    // The app's calendar, made when missing (in a local source, else CalDAV, else the default
    // calendar's, else the first); none when the store has no source.
    std::optional<sys::CalendarStore::Calendar> appCalendar();
    void appDidBecomeActive();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
