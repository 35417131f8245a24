#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "home/calendar/reminders/BVCalendarManager.h"

#include <QDate>
#include <QSet>
#include <QTimeZone>
#include <memory>

class BVClock;
class BVRequestService;

// One day of the weekly calendar: its releases ("data") and its events ("event"), each in the
// server's order.
struct BVEconomicEventsDay {
    QDate date; // invalid for records whose time is no number
    QList<BVCalendarDataModel> data;
    QList<BVCalendarDataModel> event;
    friend bool operator==(const BVEconomicEventsDay&, const BVEconomicEventsDay&) = default;
};
using BVEconomicEventsWeek = QList<BVEconomicEventsDay>;

// The important releases and events of the current week (Sunday 00:00 to Saturday 23:59:59 in the
// device's time zone), one group per day in date order, marked against the device reminders. Pages of
// 20 are asked for until a short one arrives. A failed load keeps the week shown; a newer load
// replaces one still running; a change of the reminders marks the week again without a request, and
// the week comes again only when a record's mark changed.
class BVEconomicEventsViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<QList<BVCalendarManager::Event>> reminders; // the device's upcoming reminders
        std::shared_ptr<BVClock> clock;
        QTimeZone timeZone;
        static Services live();
    };
    struct CalendarInput {
        rx::Observable<rx::Unit> getData;
    };
    struct CalendarOutput {
        rx::Driver<BVEconomicEventsWeek> list;
    };
    static constexpr int pageSize = 20;

    explicit BVEconomicEventsViewModel(Services services = Services::live());
    ~BVEconomicEventsViewModel() override;

    CalendarOutput transform(const CalendarInput& input);

    // The first and last second of the week holding `now` in `zone`, the week starting on Sunday.
    static std::pair<qint64, qint64> weekRange(const QDateTime& now, const QTimeZone& zone);
    // The week of `records`: a day for each local date that has a release or an event (records of
    // other types are left out and make no day), days by date, records in their given order.
    static BVEconomicEventsWeek groupByDay(const QList<BVCalendarDataModel>& records, const QTimeZone& zone);
    // The week with each record's `isAdd` set as calendarMarked sets it: some reminder carries its
    // UID (or, an older entry, its title).
    static BVEconomicEventsWeek markReminders(BVEconomicEventsWeek week, const QSet<QString>& reminderUids);
    static BVEconomicEventsWeek markReminders(BVEconomicEventsWeek week, const QList<BVCalendarManager::Event>& events);

private:
    Services m_services;
};
