#include "support/CalendarFileReading.h"
#include "support/TestSupport.h"
#include "sys/CalendarStore.h"
#include "sys/DataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimeZone>
#include <atomic>
#include <QDir>
#include <QFileInfo>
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

using bvtest::SecondReading;
SecondReading readWithVobject(const QString& path) { return bvtest::readCalendarWithVobject(path); }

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
    // The first calendar held no event, so it has no VCALENDAR to come back from.
    EXPECT_EQ(reopened.calendars().size(), 1);
    EXPECT_EQ(reopened.calendar(own.identifier), own);
    const QList<Store::Event> events = reopened.events(utcSeconds(1'699'999'999), utcSeconds(1'700'000'001));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first(), saved);
    // The file is iCalendar: the event in UTC.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("DTSTART:20231114T221320Z"));
    EXPECT_EQ(text.count("BEGIN:VCALENDAR"), 1);
    const SecondReading second = readWithVobject(path);
    EXPECT_TRUE(second.refusal.isEmpty()) << second.refusal.toStdString();
    ASSERT_EQ(second.calendars.size(), 1);
    EXPECT_EQ(second.calendars[0].first, QStringLiteral("Brisvale"));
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

// Another program (a second store over the file) adds and removes entries while the store is open: the
// store's next changes start from the file as it is then, keeping what the other program did.
TEST(CalendarStore, AChangeKeepsWhatAnotherProgramWroteMeanwhile) {
    const QString path = sys::DataFolder::filePath(QStringLiteral("shared.ics"));
    Store app(path);
    const QString calendar = app.calendars().first().identifier;
    Store::Event first{QString(), QStringLiteral("first"), utcSeconds(1000), utcSeconds(1000), calendar};
    Store::Event gone{QString(), QStringLiteral("gone"), utcSeconds(1100), utcSeconds(1100), calendar};
    ASSERT_TRUE(app.saveEvent(first));
    ASSERT_TRUE(app.saveEvent(gone));

    Store other(path);
    Store::Event theirs{QString(), QStringLiteral("theirs"), utcSeconds(2000), utcSeconds(2000), calendar};
    ASSERT_TRUE(other.saveEvent(theirs));
    ASSERT_TRUE(other.removeEvent(gone.identifier));

    Store::Event mine{QString(), QStringLiteral("mine"), utcSeconds(3000), utcSeconds(3000), calendar};
    ASSERT_TRUE(app.saveEvent(mine));
    const auto titles = [](const QList<Store::Event>& events) {
        QStringList out;
        for (const Store::Event& e : events) out << e.title;
        return out.join(QStringLiteral(", ")).toStdString();
    };
    EXPECT_EQ(titles(Store(path).events(utcSeconds(0), utcSeconds(5000))), "first, theirs, mine");

    // A removal too starts from the file: the other program's newer entry stays.
    Store::Event later{QString(), QStringLiteral("later"), utcSeconds(4000), utcSeconds(4000), calendar};
    ASSERT_TRUE(other.saveEvent(later));
    ASSERT_TRUE(app.removeEvent(first.identifier));
    EXPECT_EQ(titles(Store(path).events(utcSeconds(0), utcSeconds(5000))), "theirs, mine, later");
    EXPECT_EQ(titles(app.events(utcSeconds(0), utcSeconds(5000))), "theirs, mine, later");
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

    // A file of no bytes is what an interrupted write of an older version left, not a device
    // without accounts (the store writes that as a blank line): it is set aside like any damaged
    // file, and the store starts as a new one.
    QDir folder(QFileInfo(path).path());
    for (const QString& name : folder.entryList({QStringLiteral("cal.ics.corrupt-*")})) folder.remove(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    empty.reload();
    EXPECT_EQ(empty.calendars().size(), 1);
    EXPECT_TRUE(empty.defaultCalendarForNewEvents());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(folder.entryList({QStringLiteral("cal.ics.corrupt-*")}).size(), 1);
    // The store's own word for no accounts reads back as such.
    empty.removeAll();
    empty.reload();
    EXPECT_TRUE(empty.sources().isEmpty());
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

// What another program reads of the file, after every write: only calendars with entries, no
// component of the store's own, and with no entry left no file at all, which reads back as a new
// store; an entry's DTSTAMP is when it was saved, not when the event starts, and stays so across a
// restart; its UID is the one it was saved under; an entry of no length has DTSTART alone.
TEST(CalendarStore, TheFileIsValidICalendarWithTheTimeOfWritingAsStamp) {
    const QString path = sys::DataFolder::filePath(QStringLiteral("cal.ics"));
    const auto readBySecondReader = [&path](const char* step) {
        SCOPED_TRACE(step);
        const SecondReading reading = readWithVobject(path);
        EXPECT_TRUE(reading.refusal.isEmpty()) << reading.refusal.toStdString();
        return reading;
    };
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    Store::Calendar own{QString(), QStringLiteral("Brisvale"), Store::CalendarType::local, QString()};
    {
        Store store(path);
        own.sourceIdentifier = store.sources().first().identifier;
        ASSERT_TRUE(store.saveCalendar(own));
        EXPECT_FALSE(readBySecondReader("two calendars, no entry").fileExists);
        EXPECT_EQ(readWithLibical(path).calendars, 0);

        Store::Event event{QStringLiteral("brisvale-event-42"), QStringLiteral("Rate decision "), utcSeconds(1'900'000'000),
                           utcSeconds(1'900'000'000), own.identifier};
        ASSERT_TRUE(store.saveEvent(event));
        Store::Event lasting{QStringLiteral("brisvale-event-43"), QStringLiteral("Auction"), utcSeconds(1'900'000'100),
                             utcSeconds(1'900'003'700), own.identifier};
        ASSERT_TRUE(store.saveEvent(lasting));
    }
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const ReadFile written = readWithLibical(path);
    EXPECT_EQ(written.calendars, 1);
    EXPECT_EQ(written.calendarsWithoutComponent, 0);
    ASSERT_EQ(written.entries.size(), 2);
    EXPECT_EQ(written.entries[0].uid, QStringLiteral("brisvale-event-42"));
    EXPECT_EQ(written.entries[0].start, 1'900'000'000);
    EXPECT_GE(written.entries[0].stamp, before);
    EXPECT_LE(written.entries[0].stamp, after);
    const SecondReading second = readBySecondReader("two entries");
    ASSERT_EQ(second.calendars.size(), 1);
    EXPECT_EQ(second.calendars[0].first, QStringLiteral("Brisvale"));
    ASSERT_EQ(second.calendars[0].second.size(), 2);
    EXPECT_EQ(second.calendars[0].second[0].uid, QStringLiteral("brisvale-event-42"));
    EXPECT_EQ(second.calendars[0].second[0].start, 1'900'000'000);
    EXPECT_EQ(second.calendars[0].second[0].end, -1) << "an entry of no length has no DTEND";
    EXPECT_EQ(second.calendars[0].second[1].end, 1'900'003'700);

    // Written again after a restart (another calendar saved), the entries keep their stamps, and
    // both ends read back as they were saved.
    {
        Store store(path);
        Store::Calendar other{QString(), QStringLiteral("Work"), Store::CalendarType::local, store.sources().first().identifier};
        ASSERT_TRUE(store.saveCalendar(other));
        const QList<Store::Event> events = store.events(utcSeconds(0), utcSeconds(2'000'000'000));
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[0].endDate, events[0].startDate);
        EXPECT_EQ(events[1].endDate, utcSeconds(1'900'003'700));
    }
    const ReadFile again = readWithLibical(path);
    ASSERT_EQ(again.entries.size(), 2);
    EXPECT_EQ(again.entries[0].stamp, written.entries[0].stamp);
    EXPECT_EQ(readBySecondReader("after a restart").calendars.size(), 1);

    // The last entries removed: no file, and the store reads back as a new one, without entries.
    {
        Store store(path);
        ASSERT_TRUE(store.removeEvent(QStringLiteral("brisvale-event-42")));
        EXPECT_EQ(readBySecondReader("one entry left").calendars.size(), 1);
        ASSERT_TRUE(store.removeEvent(QStringLiteral("brisvale-event-43")));
    }
    EXPECT_FALSE(readBySecondReader("no entry left").fileExists);
    Store reopened(path);
    EXPECT_EQ(reopened.calendars().size(), 1);
    EXPECT_TRUE(reopened.defaultCalendarForNewEvents());
    EXPECT_TRUE(reopened.events(utcSeconds(0), utcSeconds(2'000'000'000)).isEmpty());

    // A device without calendar accounts: a blank file, which the second reader takes too.
    reopened.removeAll();
    const SecondReading none = readBySecondReader("no source");
    EXPECT_TRUE(none.fileExists);
    EXPECT_TRUE(none.calendars.isEmpty());
    Store without(path);
    EXPECT_TRUE(without.sources().isEmpty());
}
