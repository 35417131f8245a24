/*
 * Keeps one list of upcoming reminders in a relay and refills it from the calendar store. The
 * constructor and appDidBecomeActive both publish what fetchUpcomingEvents returns, so subscribers
 * get a whole new list rather than single changes. For the shared manager, app activation and a
 * change of data folder first refresh the store and then publish. Reading and writing meet at the
 * calendar title: appCalendar finds or creates a calendar by it, and the fetch selects calendars
 * by it.
 */
#include "home/calendar/reminders/BVCalendarManager.h"

#include "home/calendar/reminders/BVCalendarMarks.h"

#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "kit/app/Application.h"
#include "rx/DisposeBag.h"
#include "sys/DataFolder.h"
#include "sys/NotificationCenter.h"

#include <QDateTime>
#include <QDebug>
#include <algorithm>

// The title is the key by which the app's calendar is recognised, in the fetch and in appCalendar
// alike. With another title, reminders already stored under this one would no longer be found and
// a second calendar would be made.
const QString BVCalendarManager::appCalendarTitle = QStringLiteral("Brisvale");

struct BVCalendarManager::Private {
    // Held by reference, so the store must outlive the manager.
    sys::CalendarStore& store;
    std::shared_ptr<BVClock> clock;
    std::shared_ptr<BVToastService> toast;
    rx::BehaviorRelay<QList<Event>> events{QList<Event>()};
    rx::DisposeBag bag;
};

BVCalendarManager& BVCalendarManager::shared() {
    // Made once, on first use, and never deleted, so the raw pointer held by the two callbacks
    // below stays valid for the rest of the run.
    static BVCalendarManager* manager = [] {
        auto* made = new BVCalendarManager(sys::CalendarStore::shared(), BVClock::app(), BVToastService::app());
        sys::NotificationCenter::defaultCenter().addObserver(
            kit::Application::didBecomeActiveNotification,
            [made](const sys::Notification&) {
                // Other programs may have changed the calendar file while the app was away.
                made->d->store.reloadIfChanged();
                made->appDidBecomeActive();
            },
            made->d->bag);
        // Another data folder is another device: its calendars are read afresh.
        sys::DataFolder::onChange([made] {
            made->d->store.reload();
            // Comes after the reload, since it fetches from the store and would otherwise publish
            // the previous folder's entries.
            made->appDidBecomeActive();
        });
        return made;
    }();
    return *manager;
}

BVCalendarManager::BVCalendarManager(sys::CalendarStore& store, std::shared_ptr<BVClock> clock, std::shared_ptr<BVToastService> toast)
    : d(new Private{store, std::move(clock), std::move(toast)}) {
    // The fetch reads the store and the clock through d, so it can run only once d is built.
    d->events.accept(fetchUpcomingEvents());
}

// Defined here because the unique_ptr needs the complete Private to delete it, and the header only
// declares that type.
BVCalendarManager::~BVCalendarManager() = default;

sys::CalendarStore& BVCalendarManager::eventStore() const { return d->store; }
BVClock& BVCalendarManager::clock() const { return *d->clock; }
BVToastService& BVCalendarManager::toast() const { return *d->toast; }
rx::BehaviorRelay<QList<BVCalendarManager::Event>>& BVCalendarManager::systemCalendarEvent() const { return d->events; }

// Gives the keys that calendarMarked looks up. An entry with the identifier "brisvale-event-42"
// stands for itself, while an older one titled "Cup" becomes "title:Cup"; the prefix keeps titles
// apart from identifiers.
QSet<QString> BVCalendarManager::uidsOf(const QList<Event>& events) {
    QSet<QString> uids;
    for (const Event& event : events) uids.insert(isEventReminderUid(event.identifier) ? event.identifier : titledReminderKey(event.title));
    return uids;
}

QSet<QString> BVCalendarManager::reminderUids() const { return uidsOf(d->events.value()); }

QList<BVCalendarManager::Event> BVCalendarManager::fetchUpcomingEvents() const {
    using Type = sys::CalendarStore::CalendarType;
    // The year ahead on the local calendar, in UTC as the store keeps its entries: comparing times
    // in one spec costs no time-zone look-up per entry.
    const QDateTime now = d->clock->now();
    // The year is added in local time before the conversion, so the range ends at the same local
    // hour a year on. From 29 February 2024 it runs to 28 February 2025.
    const QDateTime end = now.addYears(1).toUTC();
    if (!end.isValid()) return {};
    const QDateTime start = now.toUTC();
    // Several calendars may carry the title; all the local and CalDAV ones among them are
    // searched.
    QStringList searched;
    for (const sys::CalendarStore::Calendar& calendar : d->store.calendars())
        if (calendar.title == appCalendarTitle && (calendar.type == Type::local || calendar.type == Type::calDAV))
            searched.append(calendar.identifier);
    if (searched.isEmpty()) return {};
    QList<Event> events = d->store.events(start, end, searched);
    // Stable, so entries with the same start keep the order in which the store gave them.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.startDate < b.startDate; });
    return events;
}

std::optional<sys::CalendarStore::Calendar> BVCalendarManager::appCalendar() {
    using Source = sys::CalendarStore::Source;
    using SourceType = sys::CalendarStore::SourceType;
    // An existing calendar of that title is taken whatever its type, and the first one wins.
    for (const sys::CalendarStore::Calendar& calendar : d->store.calendars())
        if (calendar.title == appCalendarTitle) return calendar;
    const QList<Source> sources = d->store.sources();
    const auto firstOf = [&sources](SourceType type) -> std::optional<Source> {
        for (const Source& source : sources)
            if (source.type == type) return source;
        return std::nullopt;
    };
    std::optional<Source> source = firstOf(SourceType::local);
    if (!source) source = firstOf(SourceType::calDAV);
    const std::optional<sys::CalendarStore::Calendar> fallback = d->store.defaultCalendarForNewEvents();
    // Reached when there is neither a local nor a CalDAV source: the source that holds the default
    // calendar comes next, before simply the first one.
    if (!source && fallback) {
        for (const Source& candidate : sources)
            if (candidate.identifier == fallback->sourceIdentifier) source = candidate;
    }
    if (!source && !sources.isEmpty()) source = sources.first();
    if (!source) {
        qInfo().noquote() << "没有可用的日历来源";
        return std::nullopt;
    }
    sys::CalendarStore::Calendar calendar;
    calendar.title = appCalendarTitle;
    using CalendarType = sys::CalendarStore::CalendarType;
    // The calendar's type follows its source; a source that is neither CalDAV nor Exchange gives a
    // local calendar.
    calendar.type = source->type == SourceType::calDAV     ? CalendarType::calDAV
                    : source->type == SourceType::exchange ? CalendarType::exchange
                                                           : CalendarType::local;
    calendar.sourceIdentifier = source->identifier;
    QString error;
    if (d->store.saveCalendar(calendar, &error)) return calendar;
    qInfo().noquote() << "新日历创建失败: " + error;
    // When the save fails the caller gets the store's default calendar, or none if there is no
    // default.
    return fallback;
}

void BVCalendarManager::appDidBecomeActive() { d->events.accept(fetchUpcomingEvents()); }
