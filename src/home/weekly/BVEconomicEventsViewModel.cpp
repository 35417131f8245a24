#include "home/weekly/BVEconomicEventsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace {

// A record's time as seconds, or nothing when the text is no number.
std::optional<qint64> recordSeconds(const QString& datetime) {
    const QByteArray bytes = datetime.toLatin1();
    if (bytes.isEmpty() || bytes.size() != datetime.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (error != std::errc() || end != bytes.constData() + bytes.size() || !std::isfinite(value)) return std::nullopt;
    return qint64(std::floor(value));
}

// The records of the pages read so far, which each page appends to: a busy week is read in
// many pages, and joining them on the way back would copy the records read so far once a page.
using WeekRecords = std::shared_ptr<QList<BVCalendarDataModel>>;

// The pages of the week from `page` on, until one brings fewer than a page's worth, after `read`.
rx::Single<QList<BVCalendarDataModel>> nextPages(std::shared_ptr<BVRequestService> requests, qint64 start, qint64 end, int page,
                                                 WeekRecords read) {
    return requests->requestPage(BVEndpoint::economicCalendar(start, end, page)).flatMap([requests, start, end, page, read](const BVPageModel& model) {
        read->append(BVCalendarDataModel::list(model.list));
        if (model.list.size() < BVEconomicEventsViewModel::pageSize)
            return rx::Single<QList<BVCalendarDataModel>>::just(std::exchange(*read, {}));
        return nextPages(requests, start, end, page + 1, read);
    });
}

// Every page of the week, read into a list of its own.
rx::Single<QList<BVCalendarDataModel>> weekPages(std::shared_ptr<BVRequestService> requests, qint64 start, qint64 end) {
    return nextPages(std::move(requests), start, end, 1, std::make_shared<QList<BVCalendarDataModel>>());
}

} // namespace

BVEconomicEventsViewModel::Services BVEconomicEventsViewModel::Services::live() {
    return {BVRequestService::app(), BVCalendarManager::shared().systemCalendarEvent().asObservable(), BVClock::app(),
            QTimeZone::systemTimeZone()};
}

BVEconomicEventsViewModel::BVEconomicEventsViewModel(Services services) : m_services(std::move(services)) {}
BVEconomicEventsViewModel::~BVEconomicEventsViewModel() { setDisposeBag(rx::DisposeBag()); }

std::pair<qint64, qint64> BVEconomicEventsViewModel::weekRange(const QDateTime& now, const QTimeZone& zone) {
    const QDate today = now.toTimeZone(zone).date();
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    return {sunday.startOfDay(zone).toSecsSinceEpoch(), sunday.addDays(7).startOfDay(zone).toSecsSinceEpoch() - 1};
}

BVEconomicEventsWeek BVEconomicEventsViewModel::groupByDay(const QList<BVCalendarDataModel>& records, const QTimeZone& zone) {
    std::map<QDate, BVEconomicEventsDay> days; // an invalid date sorts first
    for (const BVCalendarDataModel& record : records) {
        const bool data = record.type == QLatin1String("data");
        if (!data && record.type != QLatin1String("event")) continue;
        const std::optional<qint64> seconds = recordSeconds(record.datetime);
        const QDate date = seconds ? QDateTime::fromSecsSinceEpoch(*seconds, zone).date() : QDate();
        BVEconomicEventsDay& day = days[date];
        day.date = date;
        (data ? day.data : day.event).append(record);
    }
    BVEconomicEventsWeek week;
    week.reserve(qsizetype(days.size()));
    for (auto& entry : days) week.append(std::move(entry.second));
    return week;
}

BVEconomicEventsWeek BVEconomicEventsViewModel::markReminders(BVEconomicEventsWeek week, const QSet<QString>& reminderUids) {
    for (BVEconomicEventsDay& day : week) {
        day.data = calendarMarked(std::move(day.data), reminderUids);
        day.event = calendarMarked(std::move(day.event), reminderUids);
    }
    return week;
}

BVEconomicEventsWeek BVEconomicEventsViewModel::markReminders(BVEconomicEventsWeek week, const QList<BVCalendarManager::Event>& events) {
    // A week holds far fewer records than the device has events: look each event up among the
    // week's reminder UIDs rather than gathering every event's.
    QSet<QString> weekUids;
    for (const BVEconomicEventsDay& day : week)
        for (const QList<BVCalendarDataModel>* list : {&day.data, &day.event})
            for (const BVCalendarDataModel& record : *list) weekUids.insert(reminderUid(record.id));
    QSet<QString> reminded;
    for (const BVCalendarManager::Event& event : events)
        if (!event.identifier.isEmpty() && weekUids.contains(event.identifier)) reminded.insert(event.identifier);
    return markReminders(std::move(week), reminded);
}

BVEconomicEventsViewModel::CalendarOutput BVEconomicEventsViewModel::transform(const CalendarInput& input) {
    const auto fetched = std::make_shared<rx::BehaviorRelay<BVEconomicEventsWeek>>(BVEconomicEventsWeek());
    const Services services = m_services;
    const ErrorTracker* errors = &error;
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([services, errors, this](const rx::Unit&) {
                                const auto [start, end] = weekRange(services.clock->now(), services.timeZone);
                                return loading.track(trackError(weekPages(services.requests, start, end).asObservable(), *errors))
                                    .catchError([](const rx::Error&) { return rx::empty<QList<BVCalendarDataModel>>(); });
                            })
                            .subscribe([fetched, zone = services.timeZone](const QList<BVCalendarDataModel>& records) {
                                fetched->accept(groupByDay(records, zone));
                            }));
    const rx::Observable<BVEconomicEventsWeek> marked = rx::combineLatest(
        fetched->asObservable(), services.reminders,
        [](const BVEconomicEventsWeek& week, const QList<BVCalendarManager::Event>& events) { return markReminders(week, events); });
    return {marked.asDriver(BVEconomicEventsWeek())};
}
