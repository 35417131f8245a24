#include "support/TestSupport.h"
#include "sys/CalendarStore.h"
#include "sys/DataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimeZone>
#include <atomic>
#include <gtest/gtest.h>
#include <libical/ical.h>

namespace {

using Store = sys::CalendarStore;

QDateTime utcSeconds(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()); }

// An entry as libical reads it from the file.
struct ReadEntry {
    QString uid, summary;
    qint64 start = 0, stamp = 0;
};

struct ReadFile {
    int calendars = 0;
    int calendarsWithoutComponent = 0;
    int componentsWithoutLine = 0;  // RFC 5545: an X- component holds at least one line
    QList<ReadEntry> entries;
};

ReadFile readWithLibical(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    ReadFile read;
    icalcomponent* root = icalparser_parse_string(text.constData());
    if (!root) return read;
    const auto seconds = [](icaltimetype time) { return qint64(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone())); };
    const auto readCalendar = [&](icalcomponent* vcalendar) {
        ++read.calendars;
        if (!icalcomponent_get_first_component(vcalendar, ICAL_ANY_COMPONENT)) ++read.calendarsWithoutComponent;
        for (icalcomponent* c = icalcomponent_get_first_component(vcalendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(vcalendar, ICAL_ANY_COMPONENT))
            if (!icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY)) ++read.componentsWithoutLine;
        for (icalcomponent* ev = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT))
            read.entries.append({QString::fromUtf8(icalcomponent_get_uid(ev)), QString::fromUtf8(icalcomponent_get_summary(ev)),
                                 seconds(icalcomponent_get_dtstart(ev)), seconds(icalcomponent_get_dtstamp(ev))});
    };
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        readCalendar(root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            readCalendar(c);
    }
    icalcomponent_free(root);
    return read;
}

} // namespace

TEST(CalendarStore, ANewStoreHasOneLocalSourceAndCalendarAndEventsSurviveARestart) {
    const QString path = sys::DataFolder::filePath(QStringLiteral("cal.ics"));
    Store::Calendar own;
    Store::Event saved;
    {
        Store store(path);
        ASSERT_EQ(store.sources().size(), 1);
        EXPECT_EQ(store.sources().first().type, Store::SourceType::local);
        ASSERT_EQ(store.calendars().size(), 1);
        EXPECT_EQ(store.defaultCalendarForNewEvents(), store.calendars().first());

        own.title = QStringLiteral("Brisvale");
        own.sourceIdentifier = store.sources().first().identifier;
        ASSERT_TRUE(store.saveCalendar(own));
        EXPECT_FALSE(own.identifier.isEmpty());
        // Texts that iCalendar escapes come back as they were.
        saved.title = QStringLiteral("CPI, y/y; \"core\"\nline 2 — 日本");
        saved.startDate = utcSeconds(1'700'000'000);
        saved.endDate = saved.startDate;
        saved.calendarIdentifier = own.identifier;
        ASSERT_TRUE(store.saveEvent(saved));
        EXPECT_FALSE(saved.identifier.isEmpty());
    }
    Store reopened(path);
    EXPECT_EQ(reopened.calendars().size(), 2);
    EXPECT_EQ(reopened.calendar(own.identifier), own);
    const QList<Store::Event> events = reopened.events(utcSeconds(1'699'999'999), utcSeconds(1'700'000'001));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first(), saved);
    // The file is iCalendar: the event in UTC.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("DTSTART:20231114T221320Z"));
    EXPECT_EQ(text.count("BEGIN:VCALENDAR"), 2);
}

TEST(CalendarStore, RangesCalendarsAndRemoval) {
    Store store(sys::DataFolder::filePath(QStringLiteral("cal.ics")));
    const QString first = store.calendars().first().identifier;
    Store::Calendar second{QString(), QStringLiteral("Work"), Store::CalendarType::calDAV, store.sources().first().identifier};
    ASSERT_TRUE(store.saveCalendar(second));
    QList<Store::Event> made;
    for (int i = 0; i < 4; ++i) {
        Store::Event event{QString(), QStringLiteral("e%1").arg(i), utcSeconds(1000 + i * 10), utcSeconds(1000 + i * 10),
                           i % 2 ? second.identifier : first};
        ASSERT_TRUE(store.saveEvent(event));
        made.append(event);
    }
    // From the start inclusive to the end exclusive, only in the calendars asked for.
    EXPECT_EQ(store.events(utcSeconds(1000), utcSeconds(1030)).size(), 3);
    EXPECT_EQ(store.events(utcSeconds(1000), utcSeconds(1031), {second.identifier}), (QList<Store::Event>{made[1], made[3]}));

    EXPECT_TRUE(store.removeEvent(made[1].identifier));
    QString error;
    EXPECT_FALSE(store.removeEvent(made[1].identifier, &error));
    EXPECT_FALSE(error.isEmpty());
    // Removing a calendar takes its events; an event needs a calendar that exists.
    EXPECT_TRUE(store.removeCalendar(second.identifier));
    EXPECT_EQ(store.events(utcSeconds(0), utcSeconds(5000)), (QList<Store::Event>{made[0], made[2]}));
    Store::Event orphan{QString(), QStringLiteral("x"), utcSeconds(1), utcSeconds(1), second.identifier};
    EXPECT_FALSE(store.saveEvent(orphan));
}

TEST(CalendarStore, WithoutSourcesNothingCanBeCreatedAndAnUnreadableFileIsSetAside) {
    const QString path = sys::DataFolder::filePath(QStringLiteral("cal.ics"));
    {
        Store store(path);
        store.removeAll();
    }
    Store empty(path);
    EXPECT_TRUE(empty.sources().isEmpty());
    EXPECT_FALSE(empty.defaultCalendarForNewEvents());
    Store::Calendar calendar{QString(), QStringLiteral("Brisvale"), Store::CalendarType::local, QStringLiteral("none")};
    EXPECT_FALSE(empty.saveCalendar(calendar));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a calendar");
    file.close();
    empty.reload();
    EXPECT_EQ(empty.calendars().size(), 1);
}

TEST(CalendarStore, AccessIsKeptAndARequestWhileNotDeterminedIsAnsweredOffTheMainThread) {
    EXPECT_EQ(Store::access(), Store::Access::notDetermined);
    std::atomic<int> answers{0};
    std::atomic<bool> granted{false}, offMain{false};
    const auto ask = [&] {
        Store::requestAccess([&](bool yes, const QString&) {
            granted = yes;
            offMain = QThread::currentThread() != qApp->thread();
            ++answers;
        });
    };
    ask();
    ASSERT_TRUE(bvtest::waitUntil([&] { return answers == 1; }));
    EXPECT_TRUE(granted);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(Store::access(), Store::Access::granted);

    Store::setAccess(Store::Access::denied);
    ask();
    ASSERT_TRUE(bvtest::waitUntil([&] { return answers == 2; }));
    EXPECT_FALSE(granted);

    Store::setAccess(Store::Access::notDetermined);
    Store::setAnswerToRequest(Store::Access::denied);
    ask();
    ASSERT_TRUE(bvtest::waitUntil([&] { return answers == 3; }));
    Store::setAnswerToRequest(Store::Access::granted);
    EXPECT_FALSE(granted);
    EXPECT_EQ(Store::access(), Store::Access::denied);
}

// What another program reads of the file: every VCALENDAR holds a component, also with no event
// at all; an entry's DTSTAMP is when it was saved, not when the event starts, and stays so across
// a restart; its UID is the one it was saved under.
TEST(CalendarStore, TheFileIsValidICalendarWithTheTimeOfWritingAsStamp) {
    const QString path = sys::DataFolder::filePath(QStringLiteral("cal.ics"));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    {
        Store store(path);
        Store::Calendar own{QString(), QStringLiteral("Brisvale"), Store::CalendarType::local, store.sources().first().identifier};
        ASSERT_TRUE(store.saveCalendar(own));
        const ReadFile empty = readWithLibical(path);
        EXPECT_EQ(empty.calendars, 2);
        EXPECT_EQ(empty.calendarsWithoutComponent, 0);
        EXPECT_EQ(empty.componentsWithoutLine, 0);
        EXPECT_TRUE(empty.entries.isEmpty());

        Store::Event event{QStringLiteral("brisvale-event-42"), QStringLiteral("Rate decision "), utcSeconds(1'900'000'000),
                           utcSeconds(1'900'000'000), own.identifier};
        ASSERT_TRUE(store.saveEvent(event));
    }
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const ReadFile written = readWithLibical(path);
    EXPECT_EQ(written.calendarsWithoutComponent, 0);
    ASSERT_EQ(written.entries.size(), 1);
    EXPECT_EQ(written.entries[0].uid, QStringLiteral("brisvale-event-42"));
    EXPECT_EQ(written.entries[0].start, 1'900'000'000);
    EXPECT_GE(written.entries[0].stamp, before);
    EXPECT_LE(written.entries[0].stamp, after);

    // Written again after a restart (another calendar saved), the entry keeps its stamp.
    {
        Store store(path);
        Store::Calendar other{QString(), QStringLiteral("Work"), Store::CalendarType::local, store.sources().first().identifier};
        ASSERT_TRUE(store.saveCalendar(other));
    }
    const ReadFile again = readWithLibical(path);
    ASSERT_EQ(again.entries.size(), 1);
    EXPECT_EQ(again.entries[0].stamp, written.entries[0].stamp);
    EXPECT_EQ(again.calendarsWithoutComponent, 0);

    // The last entry removed: still no VCALENDAR without a component, and the store reads it back.
    {
        Store store(path);
        ASSERT_TRUE(store.removeEvent(QStringLiteral("brisvale-event-42")));
    }
    const ReadFile emptied = readWithLibical(path);
    EXPECT_EQ(emptied.calendars, 3);
    EXPECT_EQ(emptied.calendarsWithoutComponent, 0);
    EXPECT_EQ(emptied.componentsWithoutLine, 0);
    Store reopened(path);
    EXPECT_EQ(reopened.calendars().size(), 3);
    EXPECT_TRUE(reopened.events(utcSeconds(0), utcSeconds(2'000'000'000)).isEmpty());
}
