#include "home/calendar/BVCalendarDataModel.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/calendar/reminders/BVCalendarPermissionsViewController.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/stack/StackView.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "support/CalendarFileReading.h"
#include "support/FakeClock.h"
#include "support/FakeToast.h"
#include "support/FileTrouble.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "support/ViewHost.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Store = sys::CalendarStore;
constexpr qint64 kReminderNow = 1'760'000'000;

// A device calendar of its own, a manager over it at a fixed time, and the toasts it shows.
struct ReminderDevice {
    QString path = sys::DataFolder::filePath(QStringLiteral("reminders.ics"));
    std::unique_ptr<Store> store = std::make_unique<Store>(path);
    std::shared_ptr<bvtest::FakeClock> clock = bvtest::FakeClock::atSeconds(kReminderNow);
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::unique_ptr<BVCalendarManager> manager = std::make_unique<BVCalendarManager>(*store, clock, toast);

    void restart() {
        manager.reset();
        store = std::make_unique<Store>(path);
        manager = std::make_unique<BVCalendarManager>(*store, clock, toast);
    }
    QStringList titles() const {
        QStringList out;
        for (const auto& event : manager->systemCalendarEvent().value()) out.append(event.title);
        return out;
    }
    void toggle(const QString& title, qint64 at, BVReminderMember kind = BVReminderMember::eventRow) {
        // Each test event's id is its title.
        const QString uid = reminderUid(title);
        BVReminderRecord record{uid, title, QString::number(at), manager->reminderUids().contains(uid)};
        BVCalendarReminders::toggle(record, kind, *manager);
    }
};

// An event detail's header at the top of a screen shown in `window`.
BVCalendarDetailHeaderView* showDetailHeader(kit::Window& window) {
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* header = new BVCalendarDetailHeaderView;
    screen->view()->addSubview(header);
    header->setFrame({0, 100, 375, 200});
    return header;
}

// A release of the calendar at `at`, named `title`.
BVCalendarDataModel releaseAt(qint64 id, const char* title, qint64 at) {
    BVCalendarDataModel model;
    model.id = id;
    model.title = QString::fromLatin1(title);
    model.datetime = QString::number(at);
    return model;
}

// The header showing `model` as the detail screen does: the bell's state is the calendar's.
kit::Button* showRelease(kit::Window& window, BVCalendarDetailHeaderView* header, BVCalendarDataModel& model, qint64 now) {
    model.isAdd = BVCalendarManager::shared().reminderUids().contains(reminderUid(model.id));
    header->configure(model, now);
    window.layoutIfNeeded();
    return header->msgButton();
}

// Taps the bell of `model` and waits until the calendar holds the other state.
void tapBell(kit::Window& window, BVCalendarDetailHeaderView* header, BVCalendarDataModel& model, qint64 now) {
    kit::Button* bell = showRelease(window, header, model, now);
    ASSERT_FALSE(bell->isHidden());
    const bool before = model.isAdd;
    bvtest::tapOn(&window, bell);
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVCalendarManager::shared().reminderUids().contains(reminderUid(model.id)) != before; }));
}

} // namespace

TEST(CalendarReminders, AddRemoveAndRestartWithTheAppCalendar) {
    ReminderDevice device;
    device.toggle(QStringLiteral("CPI"), kReminderNow + 3600);
    EXPECT_EQ(device.titles(), QStringList{"CPI"});
    EXPECT_EQ(device.toast->texts(), QStringList{sys::localized("已添加至日历")});
    // A zero-length event in the app's calendar.
    const auto calendar = device.manager->appCalendar();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->title, "Brisvale");
    const auto events = device.store->events(QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(kReminderNow * 2));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].startDate, events[0].endDate);
    EXPECT_EQ(events[0].startDate.toSecsSinceEpoch(), kReminderNow + 3600);
    EXPECT_EQ(events[0].calendarIdentifier, calendar->identifier);

    device.restart();
    EXPECT_EQ(device.titles(), QStringList{"CPI"});

    device.toggle(QStringLiteral("CPI"), kReminderNow + 3600);
    EXPECT_TRUE(device.titles().isEmpty());
    EXPECT_EQ(device.toast->texts().last(), sys::localized("已取消提醒"));
    // Removing what is not there says nothing.
    const qsizetype toasts = device.toast->shown.size();
    BVCalendarReminders::toggle(BVReminderRecord{reminderUid(QStringLiteral("GDP")), QStringLiteral("GDP"), QStringLiteral("1"), true}, BVReminderMember::eventRow, *device.manager);
    EXPECT_EQ(device.toast->shown.size(), toasts);
}

// On a full disk a reminder is not added, and says so; what the calendar held before stays.
TEST(CalendarReminders, AReminderThatCannotBeWrittenIsNotShownAsAdded) {
    bvtest::FullDisk disk;
    ASSERT_FALSE(disk.path().isEmpty());
    sys::DataFolder::setPath(disk.path());
    ReminderDevice device;
    device.toggle(QStringLiteral("CPI"), kReminderNow + 3600);
    ASSERT_EQ(device.titles(), QStringList{"CPI"});
    if (!disk.fill()) GTEST_SKIP() << "this machine can neither mount a small file system nor limit file sizes";

    device.toggle(QStringLiteral("GDP"), kReminderNow + 7200);
    EXPECT_EQ(device.toast->texts().last(), sys::localized("添加失败"));
    EXPECT_EQ(device.titles(), QStringList{"CPI"});
    EXPECT_FALSE(device.manager->reminderUids().contains(reminderUid(QStringLiteral("GDP"))));

    disk.free();
    device.restart();
    EXPECT_EQ(device.titles(), QStringList{"CPI"});
}

TEST(CalendarReminders, TheUsersSameTitledEventIsNeverReadNorRemoved) {
    ReminderDevice device;
    Store::Calendar users = *device.store->defaultCalendarForNewEvents();
    Store::Event own{QString(), QStringLiteral("CPI"), QDateTime::fromSecsSinceEpoch(kReminderNow + 60, QTimeZone::utc()),
                     QDateTime::fromSecsSinceEpoch(kReminderNow + 60, QTimeZone::utc()), users.identifier};
    ASSERT_TRUE(device.store->saveEvent(own));
    device.manager->appDidBecomeActive();
    EXPECT_FALSE(device.manager->reminderUids().contains(reminderUid(QStringLiteral("CPI"))));
    device.toggle(QStringLiteral("CPI"), kReminderNow + 60);
    device.toggle(QStringLiteral("CPI"), kReminderNow + 60);
    EXPECT_TRUE(device.titles().isEmpty());
    const auto left = device.store->events(QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(kReminderNow * 2));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].identifier, own.identifier);
}

// The file drops control characters and trims blanks of a title; the entry is found by the
// event's id all the same, after a restart: marked, then removed. Two events of one title are two
// reminders; an event without an id gets none.
TEST(CalendarReminders, AReminderIsTheEventsByItsIdWhateverTheTitle) {
    ReminderDevice device;
    const QString title = QStringLiteral("Rate decision \u0007 ");
    BVCalendarDataModel rate;
    rate.id = 9001;
    rate.title = title;
    rate.datetime = QString::number(kReminderNow + 600);
    BVCalendarDataModel same = rate;
    same.id = 9002;
    BVCalendarReminders::toggle(BVReminderRecord::of(rate), BVReminderMember::eventRow, *device.manager);
    device.restart();
    QList<BVCalendarDataModel> marked = calendarMarked(QList<BVCalendarDataModel>{rate, same}, device.manager->reminderUids());
    EXPECT_TRUE(marked[0].isAdd);
    EXPECT_FALSE(marked[1].isAdd);

    BVCalendarReminders::toggle(BVReminderRecord::of(same), BVReminderMember::eventRow, *device.manager);
    BVCalendarReminders::toggle(BVReminderRecord::of(marked[0]), BVReminderMember::eventRow, *device.manager);
    device.restart();
    marked = calendarMarked(QList<BVCalendarDataModel>{rate, same}, device.manager->reminderUids());
    EXPECT_FALSE(marked[0].isAdd);
    EXPECT_TRUE(marked[1].isAdd);
    EXPECT_EQ(device.manager->systemCalendarEvent().value().size(), 1);

    BVCalendarDataModel anonymous = rate;
    anonymous.id = 0;
    device.toast->shown.clear();
    BVCalendarReminders::toggle(BVReminderRecord::of(anonymous), BVReminderMember::eventRow, *device.manager);
    EXPECT_EQ(device.toast->texts(), QStringList{sys::localized("添加失败")});
    EXPECT_EQ(device.manager->systemCalendarEvent().value().size(), 1);
}

// A reminder saved before the app kept the event's id has a UID of its own: it is still known by
// its title, marked, and removed by the bell, and a new reminder of the same title is another.
TEST(CalendarReminders, AnOlderReminderWithAUidOfItsOwnIsKnownByItsTitle) {
    ReminderDevice device;
    device.toggle(QStringLiteral("GDP"), kReminderNow + 60); // makes the app's calendar
    Store::Event older{QString(), QStringLiteral("CPI"), QDateTime::fromSecsSinceEpoch(kReminderNow + 600, QTimeZone::utc()),
                       QDateTime::fromSecsSinceEpoch(kReminderNow + 600, QTimeZone::utc()), device.manager->appCalendar()->identifier};
    ASSERT_TRUE(device.store->saveEvent(older));
    ASSERT_FALSE(isEventReminderUid(older.identifier));
    device.restart();
    BVCalendarDataModel cpi;
    cpi.id = 77;
    cpi.title = QStringLiteral("CPI");
    cpi.datetime = QString::number(kReminderNow + 600);
    BVCalendarDataModel other = cpi;
    other.title = QStringLiteral("PPI");
    other.id = 78;
    const QList<BVCalendarDataModel> marked = calendarMarked(QList<BVCalendarDataModel>{cpi, other}, device.manager->reminderUids());
    EXPECT_TRUE(marked[0].isAdd);
    EXPECT_FALSE(marked[1].isAdd);

    BVCalendarReminders::toggle(BVReminderRecord::of(marked[0]), BVReminderMember::eventRow, *device.manager);
    EXPECT_EQ(device.titles(), QStringList{"GDP"});
    EXPECT_EQ(device.toast->texts().last(), sys::localized("已取消提醒"));
}

// The upcoming reminders run from now to the same local date and time a year ahead, by start: on
// 28 February 2024 at 21:00 in New York (29 February in UTC) the year ends on 28 February 2025 at
// 21:00 there, a day later than a year added in UTC would end it.
TEST(CalendarReminders, TheUpcomingRemindersRunAYearAheadOnTheLocalCalendarByStart) {
    ReminderDevice device;
    const QTimeZone newYork(QByteArray("America/New_York"));
    const QDateTime now(QDate(2024, 2, 28), QTime(21, 0), newYork);
    device.clock->time = now;
    const QString calendar = device.manager->appCalendar()->identifier;
    const auto utc = [](const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); };
    const struct {
        const char* title;
        QDateTime at;
    } entries[] = {
        {"last day", utc("2025-02-28T12:00:00Z")}, {"soon", now.addSecs(3600)}, {"now", now},
        {"a year on", QDateTime(QDate(2025, 2, 28), QTime(21, 0), newYork)}, {"a second ago", now.addSecs(-1)},
    };
    for (const auto& entry : entries) {
        Store::Event event{QString(), QLatin1String(entry.title), entry.at, entry.at, calendar};
        ASSERT_TRUE(device.store->saveEvent(event));
    }
    device.manager->appDidBecomeActive();
    EXPECT_EQ(device.titles(), (QStringList{"now", "soon", "last day"}));
}

TEST(CalendarReminders, FailuresAndTheAppCalendarMadeAgain) {
    ReminderDevice device;
    BVCalendarReminders::toggle(BVReminderRecord{reminderUid(QStringLiteral("x")), QStringLiteral("x"), QStringLiteral("abc"), false}, BVReminderMember::eventRow, *device.manager);
    BVCalendarReminders::toggle(std::nullopt, BVReminderMember::other, *device.manager);
    EXPECT_EQ(device.toast->shown, (QList<std::pair<unsigned, QString>>{{1, sys::localized("添加失败")}, {0, sys::localized("添加失败")}}));

    // The user deletes the app's calendar: the next reminder makes it again.
    ASSERT_TRUE(device.store->removeCalendar(device.manager->appCalendar()->identifier));
    device.manager->appDidBecomeActive();
    EXPECT_TRUE(device.titles().isEmpty());
    device.toggle(QStringLiteral("GDP"), kReminderNow + 10);
    EXPECT_EQ(device.titles(), QStringList{"GDP"});
    int apps = 0;
    for (const auto& calendar : device.store->calendars()) apps += calendar.title == "Brisvale";
    EXPECT_EQ(apps, 1);

    // No source at all: the event row says so, the other members' save fails.
    device.store->removeAll();
    device.manager->appDidBecomeActive();
    device.toast->shown.clear();
    device.toggle(QStringLiteral("PMI"), kReminderNow + 10);
    device.toggle(QStringLiteral("PMI"), kReminderNow + 10, BVReminderMember::other);
    EXPECT_EQ(device.toast->texts(), (QStringList{sys::localized("未找到可用的日历，请在系统设置中添加日历账户"), sys::localized("添加失败")}));
    EXPECT_TRUE(device.titles().isEmpty());
}

TEST(CalendarReminders, BellShowsTheRecordAndHidesWhenPast) {
    struct Case {
        const char* datetime;
        bool hidden;
    } cases[] = {{"1760000000", false}, {"1759999999", true}, {"+1760000001", false}, {"", true}, {"1760000000.5", true}, {"abc", true},
                 {"99999999999999999999", true}};
    for (const Case& c : cases) EXPECT_EQ(BVCalendarReminders::isBellHidden(QLatin1String(c.datetime), kReminderNow), c.hidden) << c.datetime;
    int taps = 0;
    kit::View holder;
    bvtest::ViewHost host;
    host.show(holder, {0, 100, 375, 60});
    kit::Button* bell = makeReminderBellButton([&] { ++taps; });
    holder.addSubview(bell);
    bell->setFrame({330, 18, 24, 24});
    BVCalendarReminders::configureBell(bell, QString::number(kReminderNow + 1), true, kReminderNow);
    EXPECT_TRUE(bell->isSelected());
    EXPECT_DOUBLE_EQ(bell->alpha(), 1.0);
    EXPECT_FALSE(bell->isHidden());
    host.tap(bell);
    EXPECT_EQ(taps, 1);
    BVCalendarReminders::configureBell(bell, QString::number(kReminderNow - 1), false, kReminderNow);
    EXPECT_FALSE(bell->isSelected());
    EXPECT_DOUBLE_EQ(bell->alpha(), 0.8);
    EXPECT_TRUE(bell->isHidden());
    host.tap(bell);
    EXPECT_EQ(taps, 1) << "a hidden bell takes no tap";
}

TEST(CalendarReminders, StarsFillUpToThree) {
    BVHomeCalendarRatingView stars(3);
    EXPECT_EQ(stars.filledStars(), 3);
    kit::View* second = stars.stackView()->arrangedSubviews()[1];
    for (auto [rating, filled] : {std::pair{1, 1}, {0, 0}, {-2, 0}, {2, 2}, {5, 3}}) {
        stars.setRating(rating);
        EXPECT_EQ(stars.filledStars(), filled) << rating;
    }
    EXPECT_EQ(stars.stackView()->arrangedSubviews().size(), 3u);
    EXPECT_EQ(stars.stackView()->arrangedSubviews()[1], second);
}

class CalendarReminderSheet : public bvtest::WindowTest {};

TEST_F(CalendarReminderSheet, RefusedAccessOpensTheSheetOnEveryTapAndItsButtonOpensTheSettings) {
    ReminderDevice device;
    Store::setAccess(Store::Access::denied);
    auto* screen = new kit::ViewController;
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto* member = new kit::View;
    screen->view()->addSubview(member);
    const BVReminderRecord record{reminderUid(QStringLiteral("CPI")), QStringLiteral("CPI"), QString::number(kReminderNow + 60), false};
    BVCalendarReminders::bellTapped(member, record, BVReminderMember::eventRow, *device.manager);
    BVCalendarPermissionsViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = qobject_cast<BVCalendarPermissionsViewController*>(screen->presentedViewController())); }));
    run();
    EXPECT_TRUE(device.titles().isEmpty());
    QList<QUrl> settings;
    kit::Application::shared().setSettingsOpener([&](const QUrl& url) {
        settings.append(url);
        return true;
    });
    bvtest::tapOn(window.get(), sheet->enableButton());
    run();
    kit::Application::shared().setSettingsOpener({});
    EXPECT_EQ(settings.size(), 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // Still refused: the next tap opens it again; granted: the reminder is added.
    BVCalendarReminders::bellTapped(member, record, BVReminderMember::eventRow, *device.manager);
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVCalendarPermissionsViewController*>(screen->presentedViewController()) != nullptr; }));
    Store::setAccess(Store::Access::granted);
    BVCalendarReminders::bellTapped(member, record, BVReminderMember::eventRow, *device.manager);
    ASSERT_TRUE(bvtest::waitUntil([&] { return device.titles() == QStringList{"CPI"}; }));
}

// The detail header's bell, tapped in a window: the reminder it writes is read by another program
// as one entry of the "Brisvale" calendar with the release's exact title (commas, semicolons,
// quotes, a backslash, long Chinese and Arabic titles folded across lines), starting at the release
// and of no length, with no alarm, note or place; a second tap takes it away again.
TEST(CalendarReminders, TheDetailsBellWritesAnEntryAnotherProgramReads) {
    Store::setAccess(Store::Access::granted);
    BVCalendarManager& manager = BVCalendarManager::shared();
    const QString path = Store::shared().filePath();
    const qint64 now = manager.clock().secondsSinceEpoch(), at = now + 86'400;
    const QString titles[] = {QStringLiteral("Euro area CPI, y/y; final \"flash\" \\ core"),
                              QString(18, QChar(0x6D88)) + QStringLiteral("费者物价指数（年率）终值公布与德国制造业采购经理人指数"),
                              QStringLiteral("مؤشر أسعار المستهلكين في منطقة اليورو على أساس سنوي، القراءة النهائية لشهر ديسمبر")};
    qint64 id = 9100;
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        kit::Window window;
        BVCalendarDetailHeaderView* header = showDetailHeader(window);
        BVCalendarDataModel model;
        model.id = ++id;
        model.title = title;
        model.datetime = QString::number(at);
        const auto tapBell = [&] {
            model.isAdd = manager.reminderUids().contains(reminderUid(model.id));
            header->configure(model, now);
            window.layoutIfNeeded();
            kit::Button* bell = header->msgButton();
            ASSERT_FALSE(bell->isHidden());
            const bool before = model.isAdd;
            bvtest::tapOn(&window, bell);
            ASSERT_TRUE(bvtest::waitUntil([&] { return manager.reminderUids().contains(reminderUid(model.id)) != before; }));
        };
        tapBell();
        const bvtest::SecondReading added = bvtest::readCalendarWithVobject(path);
        ASSERT_TRUE(added.refusal.isEmpty()) << added.refusal.toStdString();
        ASSERT_EQ(added.calendars.size(), 1);
        EXPECT_EQ(added.calendars[0].first, QStringLiteral("Brisvale"));
        ASSERT_EQ(added.calendars[0].second.size(), 1);
        const bvtest::SecondReading::Entry& entry = added.calendars[0].second[0];
        EXPECT_EQ(entry.summary, title);
        EXPECT_EQ(entry.uid, reminderUid(model.id));
        EXPECT_EQ(entry.start, at);
        EXPECT_EQ(entry.end, -1) << "no length";
        EXPECT_EQ(entry.alarms, 0);
        for (const char* none : {"DESCRIPTION", "LOCATION", "URL", "DURATION", "RRULE"})
            EXPECT_FALSE(entry.properties.contains(QLatin1String(none))) << none;
        tapBell();
        const bvtest::SecondReading removed = bvtest::readCalendarWithVobject(path);
        EXPECT_TRUE(removed.refusal.isEmpty()) << removed.refusal.toStdString();
        for (const auto& calendar : removed.calendars) EXPECT_TRUE(calendar.second.isEmpty());
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The detail header in a window over an empty calendar, as another program will find it, and
// releases a day ahead.
class CalendarBell : public ::testing::Test {
protected:
    void SetUp() override {
        Store::setAccess(Store::Access::granted);
        QFile::remove(path);
        becomeActive();
        header = showDetailHeader(window);
    }
    static void becomeActive() { sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification); }

    BVCalendarManager& manager = BVCalendarManager::shared();
    const QString path = Store::shared().filePath();
    const qint64 now = manager.clock().secondsSinceEpoch(), at = now + 86'400;
    kit::Window window;
    BVCalendarDetailHeaderView* header = nullptr;
};

// Another program changes the device calendar while the app is away: it adds to the "Brisvale"
// calendar an entry with a note, a place and an alarm and a whole-day entry, adds a calendar of its
// own with a repeating entry and a to-do, and takes one of the app's two reminders away. Back in
// the app, that release's bell shows it as not added; a tap on the other release's bell and one on
// this one write the file with everything of the other program's as it left it.
TEST_F(CalendarBell, TheDetailsBellKeepsWhatAnotherProgramWroteInTheCalendar) {
    BVCalendarDataModel kept = releaseAt(9301, "GDP", at), takenAway = releaseAt(9302, "CPI", at);
    const auto show = [&](BVCalendarDataModel& model) { return showRelease(window, header, model, now); };
    const auto tapBell = [&](BVCalendarDataModel& model) { ::tapBell(window, header, model, now); };
    tapBell(kept);
    tapBell(takenAway);

    // The other program, writing the file in place.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString ownEntry = QStringLiteral("BEGIN:VEVENT\r\nUID:") + reminderUid(takenAway.id);
    const qsizetype from = text.indexOf(ownEntry);
    ASSERT_GE(from, 0) << text.toStdString();
    const qsizetype to = text.indexOf(QStringLiteral("END:VEVENT\r\n"), from) + QStringLiteral("END:VEVENT\r\n").size();
    text.remove(from, to - from);
    text.replace(QStringLiteral("END:VCALENDAR\r\n"), QStringLiteral("BEGIN:VEVENT\r\n"
                                                                     "UID:dentist@other.example\r\n"
                                                                     "SUMMARY:Dentist\r\n"
                                                                     "DTSTAMP:20261231T120000Z\r\n"
                                                                     "DTSTART:20270105T090000Z\r\n"
                                                                     "DTEND:20270105T100000Z\r\n"
                                                                     "DESCRIPTION:Bring the card\r\n"
                                                                     "LOCATION:High Street 1\r\n"
                                                                     "BEGIN:VALARM\r\n"
                                                                     "ACTION:DISPLAY\r\n"
                                                                     "DESCRIPTION:Dentist soon\r\n"
                                                                     "TRIGGER:-PT30M\r\n"
                                                                     "END:VALARM\r\n"
                                                                     "END:VEVENT\r\n"
                                                                     "BEGIN:VEVENT\r\n"
                                                                     "UID:day-off@other.example\r\n"
                                                                     "SUMMARY:Day off\r\n"
                                                                     "DTSTAMP:20261231T120000Z\r\n"
                                                                     "DTSTART;VALUE=DATE:20270108\r\n"
                                                                     "END:VEVENT\r\n"
                                                                     "END:VCALENDAR\r\n"));
    text += QStringLiteral("BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//Other//Planner//EN\r\n"
                           "X-WR-CALNAME:Work\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:stand-up@other.example\r\n"
                           "SUMMARY:Stand-up\r\n"
                           "DTSTAMP:20261231T120000Z\r\n"
                           "DTSTART:20270104T083000Z\r\n"
                           "RRULE:FREQ=DAILY;COUNT=5\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VTODO\r\n"
                           "UID:taxes@other.example\r\n"
                           "SUMMARY:File taxes\r\n"
                           "DTSTAMP:20261231T120000Z\r\n"
                           "END:VTODO\r\n"
                           "END:VCALENDAR\r\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    becomeActive();
    EXPECT_FALSE(show(takenAway)->isSelected()) << "taken away by the other program";
    EXPECT_TRUE(show(kept)->isSelected());
    tapBell(kept);
    tapBell(takenAway);

    const bvtest::SecondReading read = bvtest::readCalendarWithVobject(path);
    ASSERT_TRUE(read.refusal.isEmpty()) << read.refusal.toStdString();
    ASSERT_EQ(read.calendars.size(), 2);
    EXPECT_EQ(read.calendars[0].first, QStringLiteral("Brisvale"));
    QHash<QString, bvtest::SecondReading::Entry> entries;
    for (const auto& calendar : read.calendars)
        for (const auto& entry : calendar.second) entries.insert(entry.uid, entry);
    EXPECT_EQ(entries.size(), 4);
    EXPECT_FALSE(entries.contains(reminderUid(kept.id)));
    ASSERT_TRUE(entries.contains(reminderUid(takenAway.id)));
    EXPECT_EQ(entries[reminderUid(takenAway.id)].start, at);
    const bvtest::SecondReading::Entry dentist = entries.value(QStringLiteral("dentist@other.example"));
    EXPECT_EQ(dentist.properties, (QStringList{"DESCRIPTION", "DTEND", "DTSTAMP", "DTSTART", "LOCATION", "SUMMARY", "UID"}));
    EXPECT_EQ(dentist.alarms, 1);
    EXPECT_EQ(dentist.end - dentist.start, 3600);
    const bvtest::SecondReading::Entry dayOff = entries.value(QStringLiteral("day-off@other.example"));
    EXPECT_TRUE(dayOff.allDay) << "still a whole day";
    EXPECT_EQ(dayOff.end, -1);
    ASSERT_EQ(read.calendars[1].first, QStringLiteral("Work"));
    ASSERT_EQ(read.calendars[1].second.size(), 1);
    EXPECT_TRUE(read.calendars[1].second[0].properties.contains(QStringLiteral("RRULE")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("BEGIN:VTODO\r\nUID:taxes@other.example\r\nSUMMARY:File taxes\r\n")) << written.toStdString();

    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What another program writes that libical does not know — a component of its own, a property of a
// later standard, a sub-component inside an entry — is not dropped or turned into an error line when
// a bell tap writes the file: the other program's text comes back as it left it, in the app's own
// calendar (also inside the app's reminder) and in a calendar of its own.
TEST_F(CalendarBell, TheBellGivesBackWhatLibicalDoesNotKnowAsTheOtherProgramWroteIt) {
    BVCalendarDataModel decorated = releaseAt(9401, "GDP", at), added = releaseAt(9402, "CPI", at);
    const auto tapBell = [&](BVCalendarDataModel& model) { ::tapBell(window, header, model, now); };
    tapBell(decorated);

    // The other program: its lines in the app's reminder and calendar, and a calendar of its own.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const QByteArray reminderStart = "BEGIN:VEVENT\r\nUID:" + reminderUid(decorated.id).toUtf8() + "\r\n";
    const qsizetype from = text.indexOf(reminderStart);
    ASSERT_GE(from, 0) << text.toStdString();
    const qsizetype end = text.indexOf("END:VEVENT\r\n", from);
    text.insert(end, "STYLED-DESCRIPTION;FMTTYPE=text/html:<p>Watch the <b>yen</b></p>\r\n"
                     "BEGIN:VLOCATION\r\nUID:desk-1\r\nNAME:Trading desk\r\nEND:VLOCATION\r\n");
    const qsizetype reminderEnd = text.indexOf("END:VEVENT\r\n", from) + qsizetype(sizeof("END:VEVENT\r\n") - 1);
    const QByteArray reminder = text.mid(from, reminderEnd - from);
    const QByteArray note = "BEGIN:X-PLANNER-NOTE\r\nX-TEXT:Kept by the planner\r\nEND:X-PLANNER-NOTE\r\n";
    // An entry the planner wrote without the DTSTAMP every entry must have: it gets one.
    const QByteArray unstamped = "BEGIN:VEVENT\r\nUID:call@other.example\r\nSUMMARY:Call the desk\r\nDTSTART:20270106T100000Z\r\n"
                                 "LOCATION:Desk 4\r\nEND:VEVENT\r\n";
    text.insert(text.indexOf("END:VCALENDAR\r\n"), unstamped);
    const QByteArray structured = "STRUCTURED-DATA;VALUE=URI:https://planner.example/d\r\n";
    text.insert(text.indexOf("END:VCALENDAR\r\n"), note);
    text.insert(text.indexOf("BEGIN:", text.indexOf("X-BV-CALENDAR-TYPE")), structured);
    const QByteArray work = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Planner//EN\r\nX-WR-CALNAME:Work\r\n"
                            "BEGIN:VEVENT\r\nUID:review@other.example\r\nSUMMARY:Quarterly review with the whole desk and the "
                            "people from compliance\\, Z\xC3\xBCrich\r\n office\r\nDTSTAMP:20261231T120000Z\r\nDTSTART:20270104T083000Z\r\n"
                            "BEGIN:PARTICIPANT\r\nUID:p-1\r\nPARTICIPANT-TYPE:ACTIVE\r\nEND:PARTICIPANT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    text += work;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    becomeActive();
    tapBell(added);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const struct {
        const char* what;
        QByteArray text;
    } kept[] = {{"the reminder with the planner's lines", reminder},
                {"the planner's own component", note},
                {"a property libical does not know", structured},
                {"the planner's calendar, folded line and all", work}};
    for (const auto& part : kept) EXPECT_TRUE(written.contains(part.text)) << part.what << "\n" << written.toStdString();
    EXPECT_FALSE(written.contains("X-LIC-ERROR")) << written.toStdString();
    EXPECT_TRUE(written.contains("UID:" + reminderUid(added.id).toUtf8() + "\r\n"));

    const bvtest::SecondReading read = bvtest::readCalendarWithVobject(path);
    ASSERT_TRUE(read.refusal.isEmpty()) << read.refusal.toStdString();
    ASSERT_EQ(read.calendars.size(), 2);
    EXPECT_EQ(read.calendars[0].first, QStringLiteral("Brisvale"));
    EXPECT_EQ(read.calendars[0].second.size(), 3);
    EXPECT_TRUE(written.contains("UID:call@other.example\r\nSUMMARY:Call the desk\r\nDTSTART:20270106T100000Z\r\nLOCATION:Desk 4\r\n"));
    EXPECT_EQ(read.calendars[1].first, QStringLiteral("Work"));

    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
