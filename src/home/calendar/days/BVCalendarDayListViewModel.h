#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "rx/Rx.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>
#include <memory>

class BVRequestService;

// The first and the last second of the day holding `date` in `zone`: the day's real length, so
// 23 or 25 hours on the days the clocks change.
std::pair<qint64, qint64> calendarDayWindow(const QDateTime& date, const QTimeZone& zone);

// One day's entries of one type (releases, events or holidays), 100 a page, for the calendar tab's
// day pages. First load, reload and a change of day ask for page 0, a pull for page 1 (both the
// server's first page), and replace the list; a load-more asks for the page after the last one that
// arrived and appends it (the counter moves only when it arrives, so a failed load-more asks the same
// page again). A change of day to the day
// already shown sends nothing. Records are marked against the device reminders where the page
// shows a bell.
class BVCalendarDayListViewModel : public BVRefreshViewModel {
public:
    struct Config {
        QString type;         // "data", "event" or "holiday"
        bool marksReminders;  // rows with a bell
        int moreEnd;          // a load-more page with fewer records is the last
        static Config data() { return {QStringLiteral("data"), true, 15}; }
        static Config events() { return {QStringLiteral("event"), true, 15}; }
        static Config holidays() { return {QStringLiteral("holiday"), false, 100}; }
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<QSet<QString>> reminderUids;
        QTimeZone timeZone;
        static Services live();
    };
    struct CalendarInput {
        rx::Observable<QDateTime> currentDate;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct CalendarOutput {
        rx::Driver<QList<BVCalendarDataModel>> list;
    };
    static constexpr int pageSize = 100;

    BVCalendarDayListViewModel(Config config, Services services);
    ~BVCalendarDayListViewModel() override;

    // True while a load for a new day runs.
    ActivityIndicator dateLoading;

    CalendarOutput transform(const CalendarInput& input);

private:
    struct Private;
    Private* d_func() const;
};
