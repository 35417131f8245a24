#include "home/weekly/BVEconomicEventsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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
    return requestRecordPage<BVCalendarDataModel>(*requests, BVEndpoint::economicCalendar(start, end, page)).flatMap([requests, start, end, page, read](const BVRecordPage<BVCalendarDataModel>& model) {
        read->append(model.list);
        if (model.list.size() < BVEconomicEventsViewModel::pageSize)
            return rx::Single<QList<BVCalendarDataModel>>::just(std::exchange(*read, {}));
        return nextPages(requests, start, end, page + 1, read);
    });
}

// Every page of the week, read into a list of its own.
rx::Single<QList<BVCalendarDataModel>> weekPages(std::shared_ptr<BVRequestService> requests, qint64 start, qint64 end) {
    return nextPages(std::move(requests), start, end, 1, std::make_shared<QList<BVCalendarDataModel>>());
}

// The week as last marked against the reminders, with the records each reminder could mark (by the
// UID of its event, or by the title of an older entry), so that a change of the reminders costs
// a look-up a reminder and touches only the records whose mark it flips, however long the week.
class BVEconomicWeekMarks {
public:
    const BVEconomicEventsWeek& week() const { return m_week; }

    // A new week, every record marked.
    void setWeek(BVEconomicEventsWeek week, const QList<BVCalendarManager::Event>& events) {
        m_week = std::move(week);
        m_places.clear();
        m_byUid = {};
        m_byTitle = {};
        for (int day = 0; day < m_week.size(); ++day)
            for (const bool event : {false, true}) {
                QList<BVCalendarDataModel>& records = event ? m_week[day].event : m_week[day].data;
                for (int index = 0; index < records.size(); ++index) {
                    const int place = int(m_places.size());
                    m_places.push_back({day, event, index});
                    if (const QString uid = reminderUid(records[index].id); !uid.isEmpty()) m_byUid.link(uid, place);
                    m_byTitle.link(records[index].title, place);
                    records[index].isAdd = false;
                }
            }
        m_remindedUids.clear();
        m_remindedTitles.clear();
        remindedBy(events, m_remindedUids, m_remindedTitles);
        for (const auto& [reminded, records] : {std::pair{&m_remindedUids, &m_byUid}, std::pair{&m_remindedTitles, &m_byTitle}})
            for (const QString& key : *reminded)
                for (int place = records->first(key); place >= 0; place = records->next(place)) recordAt(m_places[place]).isAdd = true;
    }

    // The marks after the reminders became `events`; true when a record's mark changed.
    bool remark(const QList<BVCalendarManager::Event>& events) {
        QSet<QString> uids, titles;
        remindedBy(events, uids, titles);
        std::vector<int> touched;
        const auto touch = [&touched](const QSet<QString>& now, const QSet<QString>& before, const KeyedPlaces& records) {
            for (const QSet<QString>* from : {&now, &before})
                for (const QString& key : *from)
                    if (!(from == &now ? before : now).contains(key))
                        for (int place = records.first(key); place >= 0; place = records.next(place)) touched.push_back(place);
        };
        touch(uids, m_remindedUids, m_byUid);
        touch(titles, m_remindedTitles, m_byTitle);
        m_remindedUids = std::move(uids);
        m_remindedTitles = std::move(titles);
        bool changed = false;
        for (const int place : touched) {
            const Place& at = m_places[place];
            const BVCalendarDataModel& record = (at.event ? std::as_const(m_week)[at.day].event : std::as_const(m_week)[at.day].data).at(at.index);
            const bool reminded = isReminded(record);
            if (record.isAdd == reminded) continue;
            recordAt(at).isAdd = reminded;
            changed = true;
        }
        return changed;
    }

private:
    struct Place {
        int day;
        bool event; // in the day's events, else its releases
        int index;
    };
    // The places of the records that carry each key, chained: the last linked first, then each one's
    // next, so that a week of many records keeps no list a key.
    struct KeyedPlaces {
        QHash<QString, int> last; // a key's last place + 1
        std::vector<int> before;  // by place: the place linked before it with the same key, or -1
        void link(const QString& key, int place) {
            int& head = last[key];
            before.resize(std::max(before.size(), size_t(place) + 1), -1);
            before[size_t(place)] = head - 1;
            head = place + 1;
        }
        int first(const QString& key) const { return last.value(key) - 1; }
        int next(int place) const { return before[size_t(place)]; }
        bool contains(const QString& key) const { return last.contains(key); }
    };

    BVCalendarDataModel& recordAt(const Place& at) {
        BVEconomicEventsDay& day = m_week[at.day];
        return (at.event ? day.event : day.data)[at.index];
    }
    // The UIDs and older entries' titles among `events` that some record of the week carries.
    void remindedBy(const QList<BVCalendarManager::Event>& events, QSet<QString>& uids, QSet<QString>& titles) const {
        for (const BVCalendarManager::Event& event : events) {
            if (isEventReminderUid(event.identifier)) {
                if (m_byUid.contains(event.identifier)) uids.insert(event.identifier);
            } else if (m_byTitle.contains(event.title)) {
                titles.insert(event.title);
            }
        }
    }
    // As calendarMarked decides: the record's UID, or its title for an older entry.
    bool isReminded(const BVCalendarDataModel& record) const {
        const QString uid = reminderUid(record.id);
        return (!uid.isEmpty() && m_remindedUids.contains(uid)) || m_remindedTitles.contains(record.title);
    }

    BVEconomicEventsWeek m_week;
    std::vector<Place> m_places; // every record of the week, in the week's order
    KeyedPlaces m_byUid;
    KeyedPlaces m_byTitle;
    QSet<QString> m_remindedUids;
    QSet<QString> m_remindedTitles;
};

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
    BVEconomicWeekMarks marks;
    marks.setWeek(std::move(week), events);
    return marks.week();
}

BVEconomicEventsViewModel::CalendarOutput BVEconomicEventsViewModel::transform(const CalendarInput& input) {
    // The week as marked last: a new week is marked whole, a change of the reminders flips the marks
    // it changes and publishes the week only when one did.
    const auto marks = std::make_shared<BVEconomicWeekMarks>();
    const auto marked = std::make_shared<rx::BehaviorRelay<BVEconomicEventsWeek>>(BVEconomicEventsWeek());
    const auto reminders = std::make_shared<QList<BVCalendarManager::Event>>();
    const Services services = m_services;
    const ErrorTracker* errors = &error;
    disposeBag().insert(services.reminders.subscribe([marks, marked, reminders](const QList<BVCalendarManager::Event>& events) {
        *reminders = events;
        if (marks->remark(events)) marked->accept(marks->week());
    }));
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([services, errors, this](const rx::Unit&) {
                                const auto [start, end] = weekRange(services.clock->now(), services.timeZone);
                                return loading.track(trackError(weekPages(services.requests, start, end).asObservable(), *errors))
                                    .catchError([](const rx::Error&) { return rx::empty<QList<BVCalendarDataModel>>(); });
                            })
                            .subscribe([marks, marked, reminders, zone = services.timeZone](const QList<BVCalendarDataModel>& records) {
                                marks->setWeek(groupByDay(records, zone), *reminders);
                                marked->accept(marks->week());
                            }));
    return {marked->asDriver()};
}
