// The weekly calendar: the week's range and its days, paging and marks headless; the rows and card
// heights; the phone and tablet screens against the simulator (rows open their detail, a bell marks
// the week, share asks to sign in or opens the poster, a failed load shows the error view).
#include "base/alert/BVErrorView.h"
#include "base/text/AppFont.h"
#include "base/capture/SnapshotKit.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/palette/HomePalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "home/weekly/BVEconomicBannerView.h"
#include "home/weekly/BVEconomicClosingView.h"
#include "home/weekly/BVEconomicEventFooterCell.h"
#include "home/weekly/BVEconomicEventHeaderCell.h"
#include "home/weekly/BVEconomicEventIpadFooterCell.h"
#include "home/weekly/BVEconomicEventIpadHeaderCell.h"
#include "home/weekly/BVEconomicEventRowCell.h"
#include "home/weekly/BVEconomicEventsIpadItemCell.h"
#include "home/weekly/BVEconomicEventsItemCell.h"
#include "home/weekly/BVEconomicEventsForiPadViewController.h"
#include "home/weekly/BVEconomicEventsViewController.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "home/weekly/BVWeeklyCalendarScreens.h"
#include "kit/GradientView.h"
#include "kit/app/Application.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "support/Taps.h"
#include "sys/CalendarStore.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ErrorTracker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;

QDateTime weeklyLocal(const char* text, const QTimeZone& zone) {
    const QDateTime parsed = QDateTime::fromString(QLatin1String(text), Qt::ISODate);
    return QDateTime(parsed.date(), parsed.time(), zone);
}

BVCalendarDataModel weeklyRecord(const QString& type, qint64 seconds, const QString& title, qint64 id = 1) {
    BVCalendarDataModel record;
    record.id = id;
    record.type = type;
    record.datetime = QString::number(seconds);
    record.title = title;
    record.impactLevel = QStringLiteral("3");
    record.countryCode = QStringLiteral("US");
    return record;
}

} // namespace

TEST(WeeklyCalendarWeek, RunsFromSundayToSaturdaysLastSecond) {
    const QTimeZone london(QByteArray("Europe/London"));
    struct Case {
        const char* now;
        const char* sunday;
        qint64 length; // seconds from Sunday 00:00 to Saturday 23:59:59, plus one
    } cases[] = {
        {"2024-07-31T15:00:00", "2024-07-28T00:00:00", 7 * 86400},  // a Wednesday
        {"2024-07-28T00:00:00", "2024-07-28T00:00:00", 7 * 86400},  // Sunday's first second
        {"2024-08-03T23:59:59", "2024-07-28T00:00:00", 7 * 86400},  // Saturday's last second
        {"2024-04-03T09:00:00", "2024-03-31T00:00:00", 7 * 86400 - 3600},  // the clocks go forward on Sunday
        {"2025-01-01T12:00:00", "2024-12-29T00:00:00", 7 * 86400},  // across the year
    };
    for (const Case& c : cases) {
        const auto [start, end] = BVEconomicEventsViewModel::weekRange(weeklyLocal(c.now, london), london);
        EXPECT_EQ(start, weeklyLocal(c.sunday, london).toSecsSinceEpoch()) << c.now;
        EXPECT_EQ(end - start + 1, c.length) << c.now;
    }
    // The banner's pill: two-digit years on phones, four on tablets.
    const QDateTime wednesday = weeklyLocal("2025-12-17T10:00:00", london);
    EXPECT_EQ(currentWeekRangeText(wednesday, london, false), QStringLiteral("14/12/25-20/12/25"));
    EXPECT_EQ(currentWeekRangeText(weeklyLocal("2024-07-28T10:00:00", london), london, true), QStringLiteral("28/07/2024-03/08/2024"));
}

TEST(WeeklyCalendarWeek, GroupsByLocalDateInDateOrderAndMarksByExactTitle) {
    const QTimeZone zone(QByteArray("Asia/Shanghai"));
    const qint64 dec31 = weeklyLocal("2025-12-31T20:00:00", zone).toSecsSinceEpoch();
    const qint64 jan1 = weeklyLocal("2026-01-01T01:00:00", zone).toSecsSinceEpoch();
    const qint64 jan2 = weeklyLocal("2026-01-02T09:00:00", zone).toSecsSinceEpoch();
    BVCalendarDataModel odd = weeklyRecord("data", 0, "Odd time");
    odd.datetime = QStringLiteral("soon");
    const QList<BVCalendarDataModel> records{
        weeklyRecord("event", jan1, "Speech", 1), weeklyRecord("data", jan1, "CPI", 2), weeklyRecord("data", dec31, "GDP", 3),
        weeklyRecord("holiday", jan2, "New Year", 4), weeklyRecord("data", jan1, "cpi", 5), weeklyRecord("event", dec31, "CPI", 6), odd};
    const BVEconomicEventsWeek week = BVEconomicEventsViewModel::groupByDay(records, zone);
    // January after December (no "MMdd" text order); a holiday makes no day; a time that is no
    // number stands first.
    ASSERT_EQ(week.size(), 3);
    EXPECT_FALSE(week[0].date.isValid());
    EXPECT_EQ(week[1].date, QDate(2025, 12, 31));
    EXPECT_EQ(week[2].date, QDate(2026, 1, 1));
    EXPECT_EQ(week[2].data.size(), 2);
    EXPECT_EQ(week[2].data[0].id, 2); // server order kept
    EXPECT_EQ(week[2].event.size(), 1);

    // Marked by the event's id, whatever its title.
    const BVEconomicEventsWeek marked =
        BVEconomicEventsViewModel::markReminders(week, QSet<QString>{reminderUid(qint64(2)), reminderUid(qint64(3)), QString()});
    EXPECT_TRUE(marked[2].data[0].isAdd);   // "CPI", id 2
    EXPECT_FALSE(marked[2].data[1].isAdd);  // "cpi", id 5
    EXPECT_FALSE(marked[1].event[0].isAdd); // "CPI" again, id 6: another event of the same title
    EXPECT_TRUE(marked[1].data[0].isAdd);   // "GDP", id 3
    EXPECT_FALSE(BVEconomicEventsViewModel::markReminders(marked, QSet<QString>())[2].data[0].isAdd);
}

namespace {

// The view model over a fake server that answers the week's pages with `sizes` records each.
struct WeeklyViewModel {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::BehaviorRelay<QList<BVCalendarManager::Event>> reminders{{}};
    QTimeZone zone{QByteArray("UTC")};
    std::shared_ptr<bvtest::FakeClock> clock = std::make_shared<bvtest::FakeClock>(weeklyLocal("2024-07-31T12:00:00", QTimeZone::utc()));
    QList<int> sizes;
    bool failing = false;
    std::chrono::milliseconds delay = 100ms; // of the answers to requests sent from now on
    BVEconomicEventsViewModel vm{{requests, reminders.asObservable(), clock, zone}};
    rx::PublishSubject<rx::Unit> getData;
    BVEconomicEventsWeek week;
    int weeks = 0; // the weeks that came
    int errors = 0;
    rx::DisposeBag bag;

    WeeklyViewModel() {
        requests->respond = [this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            if (failing) return rx::Single<sys::JSON>::error(bvtest::FakeRequests::refusal()).delay(delay, time.scheduler);
            const QJsonObject body = *api.body();
            const int page = int(body.value("page").toInteger());
            QJsonArray list;
            for (int i = 0; i < sizes.value(page - 1, 0); ++i)
                list.append(QJsonObject{{"id", page * 100 + i}, {"type", i % 2 ? "event" : "data"}, {"title", QStringLiteral("T%1").arg(i)},
                                        {"datetime", QString::number(body.value("start_time").toInteger() + i * 3600)}});
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"list", list}})).delay(delay, time.scheduler);
        };
        bag.insert(vm.transform({getData.asObservable()}).list.drive([this](const BVEconomicEventsWeek& w) {
            week = w;
            ++weeks;
        }));
        bag.insert(vm.error.asDriver().drive([this](const rx::Error&) { ++errors; }));
        time.flush();
    }
    int records() const {
        int n = 0;
        for (const BVEconomicEventsDay& day : week) n += int(day.data.size() + day.event.size());
        return n;
    }
    void load() {
        getData.onNext({});
        time.scheduler->advanceBy(1s);
    }
};

} // namespace

TEST(WeeklyCalendarViewModel, ReadsEveryPageOfTheWeekAndKeepsItWhenALoadFails) {
    WeeklyViewModel model;
    model.sizes = {20, 20, 5};
    model.load();
    EXPECT_EQ(model.records(), 45);
    ASSERT_EQ(model.requests->sent.size(), 3);
    const QJsonObject body = *model.requests->sent.first().body();
    EXPECT_EQ(body.value("important").toInteger(), 1);
    EXPECT_EQ(body.value("size").toInteger(), 20);
    const auto [start, end] = BVEconomicEventsViewModel::weekRange(model.clock->now(), model.zone);
    EXPECT_EQ(body.value("start_time").toInteger(), start);
    EXPECT_EQ(body.value("end_time").toInteger(), end);
    EXPECT_EQ(model.requests->sent.last().body()->value("page").toInteger(), 3);

    // A reminder marks the week again without a request.
    const QDateTime at = model.clock->now();
    model.reminders.accept({{reminderUid(qint64(100)), QStringLiteral("T0"), at, at, QStringLiteral("C")}});
    model.time.flush();
    EXPECT_TRUE(model.week.first().data.first().isAdd);
    EXPECT_EQ(model.requests->sent.size(), 3);

    model.failing = true;
    model.load();
    EXPECT_EQ(model.errors, 1);
    EXPECT_EQ(model.records(), 45);

    // A newer load replaces one still running, even when the older answer comes last; an empty
    // week has no day.
    model.failing = false;
    model.sizes = {3};
    model.delay = 300ms;
    model.getData.onNext({});
    model.time.scheduler->advanceBy(50ms);
    model.sizes = {0};
    model.delay = 10ms;
    model.load();
    EXPECT_TRUE(model.week.isEmpty());

    // A reload later in the week asks for the same week; from Sunday on, for the new one.
    model.delay = 100ms;
    for (const auto& [now, sunday] : {std::pair{"2024-08-03T23:59:59", "2024-07-28T00:00:00"}, std::pair{"2024-08-04T00:00:00", "2024-08-04T00:00:00"}}) {
        model.clock->time = weeklyLocal(now, QTimeZone::utc());
        model.load();
        EXPECT_EQ(model.requests->sent.last().body()->value("start_time").toInteger(), weeklyLocal(sunday, QTimeZone::utc()).toSecsSinceEpoch()) << now;
    }
}

// A week of several pages keeps the server's order across them: within a day, the records of an
// earlier page come before those of a later one.
TEST(WeeklyCalendarViewModel, KeepsTheServersOrderAcrossPages) {
    WeeklyViewModel model;
    model.sizes = {20, 20, 20, 4};
    model.load();
    ASSERT_EQ(model.requests->sent.size(), 4);
    QList<qint64> data, events;
    for (int page = 1; page <= model.sizes.size(); ++page)
        for (int i = 0; i < model.sizes[page - 1]; ++i) (i % 2 ? events : data).append(page * 100 + i);
    ASSERT_EQ(model.week.size(), 1) << "every record of the fake falls on the Sunday";
    QList<qint64> shownData, shownEvents;
    for (const BVCalendarDataModel& record : model.week.first().data) shownData.append(record.id);
    for (const BVCalendarDataModel& record : model.week.first().event) shownEvents.append(record.id);
    EXPECT_EQ(shownData, data);
    EXPECT_EQ(shownEvents, events);
}

// The reminders change under a loaded week: each change marks the records it concerns exactly as
// the lists' one rule does (by the event's UID, an older entry by its title), also for a week read
// after it, and a change that flips no mark of the week brings no new week.
TEST(WeeklyCalendarViewModel, AChangeOfTheRemindersMarksTheWeekAsTheListsDoAndComesOnlyWhenAMarkChanged) {
    WeeklyViewModel model;
    model.sizes = {6};
    model.load();
    ASSERT_EQ(model.records(), 6);
    const QDateTime at = model.clock->now();
    const auto reminder = [at](const QString& uid, const char* title) { return BVCalendarManager::Event{uid, QLatin1String(title), at, at, QStringLiteral("C")}; };
    const auto marksOf = [](const BVEconomicEventsWeek& week) {
        std::vector<std::pair<qint64, bool>> marks;
        for (const BVEconomicEventsDay& day : week)
            for (const BVCalendarDataModel& record : day.data + day.event) marks.emplace_back(record.id, record.isAdd);
        return marks;
    };
    const struct Step {
        const char* what;
        QList<BVCalendarManager::Event> reminders;
        bool comes;
    } steps[] = {
        {"a reminder of the week's first record", {reminder(reminderUid(qint64(100)), "T0")}, true},
        {"and one of another week's event", {reminder(reminderUid(qint64(100)), "T0"), reminder(reminderUid(qint64(999)), "T3")}, false},
        {"an older entry titled as the third record", {reminder(QStringLiteral("entry-7"), "T2")}, true},
        {"an older entry of no record's title", {reminder(QStringLiteral("entry-7"), "T2"), reminder(QStringLiteral("entry-8"), "Other")}, false},
        {"the third record's own, the older entry gone", {reminder(reminderUid(qint64(102)), "renamed")}, false},
        {"none", {}, true},
    };
    for (const Step& step : steps) {
        const int before = model.weeks;
        model.reminders.accept(step.reminders);
        model.time.flush();
        EXPECT_EQ(model.weeks - before, step.comes ? 1 : 0) << step.what;
        EXPECT_EQ(marksOf(model.week), marksOf(BVEconomicEventsViewModel::markReminders(model.week, BVCalendarManager::uidsOf(step.reminders)))) << step.what;
        EXPECT_EQ(marksOf(model.week), marksOf(BVEconomicEventsViewModel::markReminders(model.week, step.reminders))) << step.what;
    }
    // A week read after a change comes marked.
    model.reminders.accept({reminder(reminderUid(qint64(104)), "T4")});
    model.load();
    ASSERT_EQ(model.records(), 6);
    for (const auto& [id, isAdd] : marksOf(model.week)) EXPECT_EQ(isAdd, id == 104) << id;
}

TEST(WeeklyCalendarRows, RowsAndHeightsOfADayCard) {
    struct Case {
        int data, events;
        bool tablet;
        std::vector<BVEconomicDayCard::Row> rows;
        double height;
    } cases[] = {
        {3, 0, false, {{"HeaderCell", 112, false}, {"cell", 72, false}, {"cell", 78, true}}, 6 + 117 + 72 * 2},
        {0, 2, false, {{"HeaderCell", 112, false}, {"cell", 78, true}}, 6 + 117 + 72},
        {1, 1, false, {{"HeaderCell", 112, false}, {"FooterCell", 131, true}}, 6 + 117 + 125},
        {1, 0, false, {{"HeaderCell", 112, true}}, 6 + 117},
        {2, 2, false, {{"HeaderCell", 112, false}, {"cell", 72, false}, {"FooterCell", 125, false}, {"cell", 78, true}}, 6 + 117 + 125 + 72 + 72},
        {2, 1, true, {{"HeaderCell", 180, false}, {"ItemCell", 106, false}, {"FooterCell", 210, true}}, 10 + 180 + 200 + 106},
        {0, 1, true, {{"HeaderCell", 180, true}}, 10 + 180},
        {0, 0, false, {}, 51},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < int(c.rows.size()); ++r) {
            const BVEconomicDayCard::Row row = BVEconomicDayCard::rowOf(r, c.data, c.events, c.tablet);
            EXPECT_EQ(row.identifier, c.rows[r].identifier) << c.data << "+" << c.events << " row " << r;
            EXPECT_EQ(row.height, c.rows[r].height) << c.data << "+" << c.events << " row " << r;
            EXPECT_EQ(row.isLast, c.rows[r].isLast) << c.data << "+" << c.events << " row " << r;
        }
        EXPECT_EQ(BVEconomicDayCard::itemHeight(c.data, c.events, c.tablet), c.height) << c.data << "+" << c.events;
    }
}

TEST(WeeklyCalendarRows, TheRowShowsItsRecordCaptionBellAndCorners) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    const qint64 now = 1'900'000'000;
    BVEconomicEventHeaderCell header;
    header.configure(weeklyRecord("event", now, "Speech"), true, now);
    EXPECT_EQ(header.targetLabel()->text(), QStringLiteral("·Key events")); // a day without releases
    EXPECT_FALSE(header.msgButton()->isHidden());                           // at the current second
    EXPECT_TRUE(header.lineView()->isHidden());
    EXPECT_EQ(header.bgImageView()->cornerRadius(), 20);
    EXPECT_EQ(header.ratingView()->filledStars(), 3);
    header.configure(weeklyRecord("data", now - 1, "CPI"), false, now);
    EXPECT_EQ(header.targetLabel()->text(), QStringLiteral("·Economic data"));
    EXPECT_TRUE(header.msgButton()->isHidden()); // one second past
    EXPECT_FALSE(header.lineView()->isHidden());
    EXPECT_EQ(header.bgImageView()->cornerRadius(), 0);

    BVEconomicEventFooterCell footer;
    BVCalendarDataModel added = weeklyRecord("event", now + 60, "Speech");
    added.isAdd = true;
    footer.configure(added, true, now);
    EXPECT_EQ(footer.targetLabel()->text(), QStringLiteral("·Key events"));
    EXPECT_TRUE(footer.msgButton()->isSelected());
    EXPECT_EQ(footer.cornerRadius(), 20); // the cell's own corners
    BVEconomicEventsIpadItemCell item;
    item.configure(weeklyRecord("data", now, "CPI"), true, now);
    EXPECT_EQ(item.cornerRadius(), 30);
    EXPECT_EQ(item.titleLabel()->text(), QStringLiteral("CPI"));

    // Phones write the weekday out, the tablet's first row abbreviates it.
    BVEconomicEventIpadHeaderCell tablet;
    const QDateTime monday = QDateTime(QDate(2024, 7, 29), QTime(12, 0));
    tablet.configure(weeklyRecord("data", monday.toSecsSinceEpoch(), "CPI"), false, now);
    EXPECT_EQ(tablet.weekLabel()->text(), QStringLiteral("Mon"));
    header.configure(weeklyRecord("data", monday.toSecsSinceEpoch(), "CPI"), false, now);
    EXPECT_EQ(header.weekLabel()->text(), QStringLiteral("Monday"));
    EXPECT_EQ(header.dateLabel()->text(), QStringLiteral("29/07"));
    sys::Localization::setLanguage(QStringLiteral("zh-Hans"));
}

// Right to left, a row's record mirrors (the flag at the right, the stars at the left) while its
// heading keeps its order: the date, the weekday and the caption from the left.
TEST(WeeklyCalendarRows, InArabicTheRecordMirrorsAndTheHeadingKeepsItsOrder) {
    kit::Window window(kit::DeviceProfile::phone());
    window.setLanguage(QStringLiteral("ar"));
    sys::Localization::setLanguage(QStringLiteral("ar"));
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* header = new BVEconomicEventHeaderCell;
    screen->view()->addSubview(header);
    const qint64 now = 1'900'000'000;
    header->configure(weeklyRecord("data", now + 60, "CPI"), false, now);
    header->setFrame({14, 100, 347, scaledToWidth(112)});
    window.layoutIfNeeded();
    header->layoutIfNeeded();
    const auto in = [header](kit::View* v) { return v->convertRect(v->bounds(), header); };
    EXPECT_LT(in(header->dateLabel()).left(), in(header->weekLabel()).left());
    EXPECT_LT(in(header->weekLabel()).left(), in(header->targetLabel()).left());
    EXPECT_NEAR(in(header->dateLabel()).left(), scaledToWidth(14), 0.5);
    EXPECT_GT(in(header->countryImageView()).left(), in(header->ratingView()).right());
    EXPECT_NEAR(347 - in(header->countryImageView()).right(), scaledToWidth(14), 0.5);
    window.setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where each kind of row puts its record (the flag, the title, the time, the bell, the stars and the
// separator) and its heading (the date, the weekday, the caption and its bar), at which sizes, on a
// phone and on a tablet, in a window of that device.
TEST(WeeklyCalendarRows, EachRowPlacesItsRecordAtItsLengths) {
    struct Case {
        const char* name;
        bool tablet;
        std::function<BVEconomicEventRowCell*()> make;
        double height, flagSide, flagLeading, titleSide, timeGap, bell, starsWidth, starsHeight, starsTrailing, lineLeading, lineTrailing;
        // The flag's top and the title's bottom, given the row laid out.
        std::function<double(BVEconomicEventRowCell*, const QRectF& title)> flagTop;
        std::function<double(BVEconomicEventRowCell*, const QRectF& flag)> titleBottom;
        double timeFont, titleFont;
        // The heading, where the row has one: the date's place and size, the gaps to the weekday and
        // to the caption, their sizes, and the accent bar's height.
        double dateLeft = 0, dateTop = 0, dateFont = 0, weekGap = 0, weekFont = 0, targetGap = 0, targetFont = 0, cover = 0;
    };
    const auto in = [](BVEconomicEventRowCell* cell, kit::View* v) { return v->convertRect(v->bounds(), cell); };
    const Case cases[] = {
        {"phone item", false, [] { return new BVEconomicEventsItemCell; }, 72, 16, 14, 14, 3, 13, 40, 12, 14, 14, 12,
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(10); },
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(72 - 22); }, 12, 14},
        {"phone header", false, [] { return new BVEconomicEventHeaderCell; }, 112, 16, 14, 14, 3, 13, 40, 12, 14, 14, 12,
         [](BVEconomicEventRowCell*, const QRectF& title) { return title.top() - scaledToWidth(10) - scaledToWidth(16); },
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(112 - 16); }, 12, 14, 14, 16, 16, 4, 15, 4, 16, 6},
        {"phone footer", false, [] { return new BVEconomicEventFooterCell; }, 125, 16, 14, 14, 3, 13, 40, 12, 14, 14, 12,
         [](BVEconomicEventRowCell*, const QRectF& title) { return title.top() - scaledToWidth(10) - scaledToWidth(16); },
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(125 - 12); }, 12, 14, 14, 30, 16, 4, 15, 4, 16, 6},
        {"tablet item", true, [] { return new BVEconomicEventsIpadItemCell; }, 106, 24, 22, 22, 6, 20, 68, 20, 24, 22, 20,
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(18); },
         [](BVEconomicEventRowCell* cell, const QRectF& flag) {
             return flag.bottom() + scaledToWidth(16) + cell->titleLabel()->bounds().height();
         }, 24, 25},
        {"tablet header", true, [] { return new BVEconomicEventIpadHeaderCell; }, 180, 24, 22, 22, 6, 20, 68, 20, 24, 14, 12,
         [](BVEconomicEventRowCell*, const QRectF& title) { return title.top() - scaledToWidth(16) - scaledToWidth(24); },
         [](BVEconomicEventRowCell*, const QRectF&) { return scaledToWidth(180 - 22); }, 19, 25, 24, 26, 31, 10, 24, 10, 24, 12},
        {"tablet footer", true, [] { return new BVEconomicEventIpadFooterCell; }, 200, 24, 26, 28, 6, 20, 68, 20, 24, 26, 22,
         [in](BVEconomicEventRowCell* cell, const QRectF&) { return in(cell, cell->dateLabel()).bottom() + scaledToWidth(26); },
         [](BVEconomicEventRowCell* cell, const QRectF& flag) {
             return flag.bottom() + scaledToWidth(10) + cell->titleLabel()->bounds().height();
         }, 19, 25, 26, 48, 31, 10, 24, 8, 24, 12},
    };
    sys::Localization::setLanguage(QStringLiteral("en"));
    const qint64 now = 1'900'000'000;
    for (const Case& c : cases) {
        kit::Window window(c.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        window.setLanguage(QStringLiteral("en"));
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        BVEconomicEventRowCell* cell = c.make();
        screen->view()->addSubview(cell);
        cell->configure(weeklyRecord("data", now + 60, "CPI"), false, now);
        const double width = screen->view()->width() - 2 * scaledToWidth(c.tablet ? 30 : 14);
        cell->setFrame({0, 100, width, scaledToWidth(c.height)});
        window.layoutIfNeeded();
        cell->layoutIfNeeded();
        const QRectF flag = in(cell, cell->countryImageView()), title = in(cell, cell->titleLabel());
        const QRectF time = in(cell, cell->timeLabel()), bell = in(cell, cell->msgButton());
        const QRectF stars = in(cell, cell->ratingView()), line = in(cell, cell->lineView());
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(flag.width(), scaledToWidth(c.flagSide), 0.5);
        EXPECT_NEAR(flag.left(), scaledToWidth(c.flagLeading), 0.5);
        EXPECT_NEAR(flag.top(), c.flagTop(cell, title), 0.5);
        EXPECT_NEAR(title.left(), scaledToWidth(c.titleSide), 0.5);
        EXPECT_NEAR(width - title.right(), scaledToWidth(c.titleSide), 0.5);
        EXPECT_NEAR(title.bottom(), c.titleBottom(cell, flag), 0.5);
        EXPECT_NEAR(time.left(), flag.right() + scaledToWidth(c.timeGap), 0.5);
        EXPECT_NEAR(time.center().y(), flag.center().y(), 0.5);
        EXPECT_NEAR(bell.left(), time.right() + scaledToWidth(c.timeGap), 0.5);
        EXPECT_NEAR(bell.width(), scaledToWidth(c.bell), 0.5);
        EXPECT_NEAR(bell.center().y(), time.center().y(), 0.5);
        EXPECT_NEAR(width - stars.right(), scaledToWidth(c.starsTrailing), 0.5);
        EXPECT_NEAR(stars.width(), scaledToWidth(c.starsWidth), 0.5);
        EXPECT_NEAR(stars.height(), scaledToWidth(c.starsHeight), 0.5);
        EXPECT_NEAR(stars.center().y(), flag.center().y(), 0.5);
        EXPECT_NEAR(line.left(), scaledToWidth(c.lineLeading), 0.5);
        EXPECT_NEAR(width - line.right(), scaledToWidth(c.lineTrailing), 0.5);
        EXPECT_NEAR(line.bottom(), scaledToWidth(c.height), 0.5);
        const auto points = [](kit::Label* label) { return label->font().pointSizeF(); };
        const auto font = [](double size, kit::FontWeight weight) { return appFont(scaledToWidth(size), weight).pointSizeF(); };
        EXPECT_NEAR(points(cell->timeLabel()), font(c.timeFont, kit::FontWeight::Medium), 0.01);
        EXPECT_NEAR(points(cell->titleLabel()), font(c.titleFont, kit::FontWeight::Medium), 0.01);
        if (c.dateFont > 0) {
            const QRectF date = in(cell, cell->dateLabel()), week = in(cell, cell->weekLabel());
            const QRectF target = in(cell, cell->targetLabel()), cover = in(cell, cell->coverView());
            EXPECT_NEAR(date.left(), scaledToWidth(c.dateLeft), 0.5);
            EXPECT_NEAR(date.top(), scaledToWidth(c.dateTop), 0.5);
            EXPECT_NEAR(week.left(), date.right() + scaledToWidth(c.weekGap), 0.5);
            EXPECT_NEAR(week.center().y(), date.center().y(), 0.5);
            EXPECT_NEAR(target.left(), week.right() + scaledToWidth(c.targetGap), 0.5);
            EXPECT_NEAR(target.center().y(), date.center().y(), 0.5);
            EXPECT_NEAR(cover.left(), target.left(), 0.5);
            EXPECT_NEAR(cover.right(), target.right(), 0.5);
            EXPECT_NEAR(cover.height(), scaledToWidth(c.cover), 0.5);
            EXPECT_NEAR(cover.bottom(), target.bottom() + scaledToWidth(c.cover), 0.5);
            EXPECT_NEAR(points(cell->dateLabel()), font(c.dateFont, kit::FontWeight::Bold), 0.01);
            EXPECT_NEAR(points(cell->weekLabel()), font(c.weekFont, kit::FontWeight::Bold), 0.01);
            EXPECT_NEAR(points(cell->targetLabel()), font(c.targetFont, kit::FontWeight::Bold), 0.01);
        }
        window.setRootViewController(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    sys::Localization::setLanguage(QStringLiteral("zh-Hans"));
}

// The banner and the closing banner show the artwork with the Chinese words only in simplified
// Chinese; every other language, traditional Chinese too, sees the plain picture with its labels.
TEST(WeeklyCalendarBanners, TheChineseArtworkShowsOnlyInSimplifiedChinese) {
    for (const char* code : {"zh-Hans", "zh-Hant", "en", "ar"}) {
        BVUserDefaults::set(QLatin1String(code), BVUserDefaultsKey::languageCode);
        sys::Localization::setLanguage(QLatin1String(code));
        const bool chinese = QLatin1String(code) == QLatin1String("zh-Hans");
        SCOPED_TRACE(code);
        for (bool tablet : {false, true}) {
            std::unique_ptr<BVEconomicBannerView> banner(tablet ? static_cast<BVEconomicBannerView*>(new BVEconomicIpadHeaderView)
                                                                : new BVEconomicHeaderView);
            EXPECT_EQ(banner->showImageView()->isHidden(), !chinese);
            EXPECT_EQ(banner->showOtherImageView()->isHidden(), chinese);
            EXPECT_EQ(banner->titleLabel()->text(), sys::localized(QStringLiteral("财经周历")));
            EXPECT_EQ(banner->subTitle()->text(), sys::localized(QStringLiteral("本周重点关注事项")));
            EXPECT_FALSE(banner->timeLabel()->isHidden());
            std::unique_ptr<BVEconomicClosingView> closing(tablet ? static_cast<BVEconomicClosingView*>(new BVEconomicIpadFooterView)
                                                                  : new BVEconomicFooterView);
            EXPECT_EQ(closing->bottomImageView()->isHidden(), !chinese);
            EXPECT_EQ(closing->bottomOtherImageView()->isHidden(), chinese);
            EXPECT_EQ(closing->bottomLabel()->text(), sys::localized(QStringLiteral("全球最透明外汇券商")));
        }
    }
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::languageCode);
    sys::Localization::setLanguage(QStringLiteral("zh-Hans"));
}

namespace {

struct WeeklyOnSimulator {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QStringList opened;

    explicit WeeklyOnSimulator(const kit::DeviceProfile& profile) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        sys::CalendarStore::setAccess(sys::CalendarStore::Access::granted);
        for (const char* route : {"bv://calendar/detail", "bv://user/login"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        window = std::make_unique<kit::Window>(profile);
        window->setLanguage(QStringLiteral("en"));
    }
    void show(kit::ViewController* screen) {
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    ~WeeklyOnSimulator() {
        BVProgressHUD::hide();
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] bool wait(const std::function<bool()>& done) {
        return bvtest::waitUntil([&] {
            window->layoutIfNeeded();
            return done();
        }, 15000);
    }
    // The phone screen opened on a week of `releasesPerDay` releases a day (the simulator's own
    // week with none), once its week shows.
    BVEconomicEventsViewController* openWeek(int releasesPerDay = 0) {
        if (releasesPerDay > 0) server->state().calendarReleasesPerDay = releasesPerDay;
        auto* screen = new BVEconomicEventsViewController;
        show(screen);
        return wait([&] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); }) ? screen : nullptr;
    }
    void signIn() {
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    }
};

} // namespace

TEST(WeeklyCalendarScreen, ShowsTheWeekARowOpensItsDetailAndABellMarksTheWeek) {
    auto* screen = new BVEconomicEventsViewController;
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    app.show(screen);
    ASSERT_TRUE(app.wait([&] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); }));
    const auto [start, end] = BVEconomicEventsViewModel::weekRange(QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
    QDate previous;
    for (const BVEconomicEventsDay& day : screen->list()) {
        EXPECT_TRUE(previous.isNull() || day.date > previous);
        previous = day.date;
        for (const BVCalendarDataModel& record : day.data + day.event) {
            EXPECT_GE(record.datetime.toLongLong(), start);
            EXPECT_LE(record.datetime.toLongLong(), end);
            EXPECT_EQ(record.impactLevel, "3");
        }
    }
    EXPECT_FALSE(screen->shareButton()->isHidden());
    EXPECT_EQ(screen->xNavBar()->titleLabel()->alpha(), 0);
    auto* banner = qobject_cast<BVEconomicBannerView*>(screen->collectionView()->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
    ASSERT_NE(banner, nullptr);
    // The banner's picture starts just under the status bar, whose strip shows the page colour.
    kit::ImageView* picture = banner->showOtherImageView();
    EXPECT_NEAR(picture->convertRect(picture->bounds(), nullptr).top(), statusBarHeight() + scaledToWidth(6), 0.5);
    EXPECT_EQ(banner->backgroundColor(), GlobalPicker::themeWeeklyCalendarPage().current());

    // A tap on the first card's first row opens that record's detail.
    auto* card = qobject_cast<BVEconomicDayCard*>(screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(card, nullptr);
    card->layoutIfNeeded();
    kit::TableViewCell* row = card->tableView()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    bvtest::tapOn(app.window.get(), row);
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first(), QStringLiteral("bv://calendar/detail?a=%1").arg(card->allList().first().id));

    // Scrolling fades the bar in; pulling down at the top does not move the list.
    screen->collectionView()->setContentOffset({0, 400});
    EXPECT_EQ(screen->xNavBar()->titleLabel()->alpha(), 1);
    screen->collectionView()->setContentOffset({0, -50});
    EXPECT_EQ(screen->collectionView()->contentOffset().y(), 0);
    EXPECT_EQ(screen->xNavBar()->titleLabel()->alpha(), 0);

    // A tap on the first bell shown (records whose time has passed have none) adds the reminder;
    // the week comes again with that event marked wherever it stands.
    BVEconomicEventRowCell* first = nullptr;
    const QRectF shown = screen->collectionView()->convertRect(screen->collectionView()->bounds(), nullptr).adjusted(0, navigationBarTotalHeight(), 0, 0);
    for (double y = 0; !first && y < screen->collectionView()->contentSize().height(); y += 200) {
        screen->collectionView()->setContentOffset({0, y});
        app.window->layoutIfNeeded();
        for (kit::CollectionViewCell* item : screen->collectionView()->visibleCells())
            if (auto* day = qobject_cast<BVEconomicDayCard*>(item))
                for (kit::TableViewCell* cell : day->tableView()->visibleCells())
                    if (auto* candidate = qobject_cast<BVEconomicEventRowCell*>(cell); !first && candidate && candidate->msgButton()->isVisible() &&
                                                                                    shown.contains(candidate->msgButton()->convertRect(candidate->msgButton()->bounds(), nullptr)))
                        first = candidate;
    }
    if (!first) GTEST_SKIP() << "every record of this week has passed";
    const auto id = first->infoModel->id;
    bvtest::tapOn(app.window.get(), first->msgButton());
    const auto marked = [&] {
        for (const BVEconomicEventsDay& day : screen->list())
            for (const BVCalendarDataModel& record : day.data + day.event)
                if (record.id == id) return record.isAdd;
        return false;
    };
    ASSERT_TRUE(app.wait(marked));
    EXPECT_TRUE(BVCalendarManager::shared().reminderUids().contains(reminderUid(id)));
    for (const BVEconomicEventsDay& day : screen->list())
        for (const BVCalendarDataModel& record : day.data + day.event) EXPECT_EQ(record.isAdd, record.id == id) << record.title.toStdString();
    app.window->layoutIfNeeded();
    if (first->infoModel->id == id) {
        EXPECT_TRUE(first->msgButton()->isSelected()) << "the row shows the week it was given again";
    }
}

// Away from the app, another program adds a reminder of a record on screen to the calendar file,
// later removes it: on each return its row shows the bell marked or not, in the card and row cells
// it had, and every row on screen shows its own record and mark.
TEST(WeeklyCalendarScreen, AReminderChangedWhileAwayShowsOnReturnInTheRowsOnScreen) {
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    auto* screen = app.openWeek();
    ASSERT_NE(screen, nullptr);
    auto* card = qobject_cast<BVEconomicDayCard*>(screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(card, nullptr);
    card->layoutIfNeeded();
    ASSERT_GE(card->tableView()->visibleCells().size(), 2u);
    auto* row = qobject_cast<BVEconomicEventRowCell*>(card->tableView()->cellForRow({0, 1}));
    ASSERT_NE(row, nullptr);
    const BVCalendarDataModel record = card->allList().at(1);
    ASSERT_FALSE(record.isAdd);
    const int made = card->tableView()->cellsCreated();
    // The change is made by another program: another reader of the same calendar file, with the
    // app's calendar of its own.
    sys::CalendarStore elsewhere(BVCalendarManager::shared().eventStore().filePath());
    sys::CalendarStore::Calendar calendar{{}, QStringLiteral("Brisvale"), sys::CalendarStore::CalendarType::local, elsewhere.sources().value(0).identifier};
    ASSERT_TRUE(elsewhere.saveCalendar(calendar));
    const QString calendarId = calendar.identifier;
    for (const bool add : {true, false}) {
        if (add) {
            const QDateTime at = QDateTime::currentDateTimeUtc().addSecs(3600);
            sys::CalendarStore::Event event{reminderUid(record.id), record.title, at, at, calendarId};
            ASSERT_TRUE(elsewhere.saveEvent(event));
        } else {
            ASSERT_TRUE(elsewhere.removeEvent(reminderUid(record.id)));
        }
        sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification);
        ASSERT_TRUE(app.wait([&] { return row->msgButton()->isSelected() == add; })) << (add ? "added" : "removed");
        EXPECT_EQ(screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)), card);
        EXPECT_EQ(card->tableView()->cellForRow({0, 1}), row);
        EXPECT_EQ(card->tableView()->cellsCreated(), made);
        for (kit::TableViewCell* cell : card->tableView()->visibleCells()) {
            const auto* shown = qobject_cast<BVEconomicEventRowCell*>(cell);
            const auto path = card->tableView()->indexPathForCell(cell);
            ASSERT_TRUE(shown && path);
            const BVCalendarDataModel& own = card->allList().at(path->row);
            EXPECT_EQ(shown->infoModel->id, own.id) << "row " << path->row;
            EXPECT_EQ(shown->msgButton()->isSelected(), add && own.id == record.id) << "row " << path->row;
        }
    }
}

// A busy week (sixty releases a day): a day card makes rows only for its part on screen; pushed
// further down the list, the card's rows there show their own records and a tap opens the one
// under the finger.
TEST(WeeklyCalendarScreen, ABusyDayMakesRowsOnlyForWhatShows) {
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    auto* screen = app.openWeek(60);
    ASSERT_NE(screen, nullptr);
    auto* card = qobject_cast<BVEconomicDayCard*>(screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(card, nullptr);
    ASSERT_GE(card->allList().size(), 60);
    const auto rowsShown = [&] { return int(card->tableView()->visibleCells().size()); };
    EXPECT_GT(rowsShown(), 0);
    EXPECT_LT(rowsShown(), 12) << "no more rows than the screen holds";

    // Down the list into the middle of the first day.
    const double rowTop = card->frame().top() + scaledToWidth(112) + scaledToWidth(72) * 29;
    screen->collectionView()->setContentOffset({0, rowTop - scaledToWidth(200)});
    app.window->layoutIfNeeded();
    EXPECT_LT(rowsShown(), 14);
    kit::TableViewCell* row = card->tableView()->cellForRow({0, 30});
    ASSERT_NE(row, nullptr) << "the row on screen";
    EXPECT_EQ(card->tableView()->cellForRow({0, 0}), nullptr) << "the rows scrolled away went";
    auto* record = qobject_cast<BVEconomicEventRowCell*>(row);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->infoModel->id, card->allList().at(30).id);
    bvtest::tapOn(app.window.get(), row);
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first(), QStringLiteral("bv://calendar/detail?a=%1").arg(card->allList().at(30).id));
}

// Scrolled a screen at a time through a busy week, the list hands the cards of the first days to
// later ones: their rows take the cells the card kept when it left, so that from the third day on
// no row cell is made, and every row on screen shows its own day's record.
TEST(WeeklyCalendarScreen, ALaterDayTakesTheRowCellsItsCardKept) {
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    auto* screen = app.openWeek(30);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->list().size(), 4);
    kit::CollectionView* list = screen->collectionView();
    std::set<QPointer<BVEconomicDayCard>> cards;
    const auto rowCellsMade = [&] {
        int made = 0;
        for (const auto& card : cards)
            if (card) made += card->tableView()->cellsCreated();
        return made;
    };
    std::optional<int> madeByTheSecondDay;
    int lastDay = 0;
    for (double y = 0; y < list->contentSize().height() - list->frame().height(); y += list->frame().height()) {
        list->setContentOffset({0, y});
        app.window->layoutIfNeeded();
        for (kit::CollectionViewCell* item : list->visibleCells()) {
            auto* card = qobject_cast<BVEconomicDayCard*>(item);
            if (!card) continue;
            cards.insert(card);
            const int day = list->indexPathForCell(card)->item();
            lastDay = std::max(lastDay, day);
            for (kit::TableViewCell* cell : card->tableView()->visibleCells()) {
                const auto* row = qobject_cast<BVEconomicEventRowCell*>(cell);
                const auto path = card->tableView()->indexPathForCell(cell);
                ASSERT_TRUE(row && path) << "day " << day;
                EXPECT_EQ(row->infoModel->id, card->allList().at(path->row).id) << "day " << day << ", row " << path->row;
            }
        }
        if (!madeByTheSecondDay && lastDay >= 2) madeByTheSecondDay = rowCellsMade();
    }
    ASSERT_TRUE(madeByTheSecondDay);
    EXPECT_GE(lastDay, 3);
    EXPECT_EQ(rowCellsMade(), *madeByTheSecondDay) << "the later days' rows were made anew";
}

// Once the list is idle, a busy day's card makes the row cells of a screen past its part on screen
// ahead; a step of a screen down then makes none, and every row on screen shows its own record.
TEST(WeeklyCalendarScreen, ADayCardMakesTheRowsOfTheNextScreenAheadThatThenShowTheirOwnRecords) {
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    auto* screen = app.openWeek(60);
    ASSERT_NE(screen, nullptr);
    kit::CollectionView* list = screen->collectionView();
    auto* card = qobject_cast<BVEconomicDayCard*>(list->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(card, nullptr);
    card->layoutIfNeeded();
    const int shown = int(card->tableView()->visibleCells().size());
    app.time.settle(100);
    const int made = card->tableView()->cellsCreated();
    EXPECT_GE(made, shown + 8) << "a screen of rows made ahead";
    EXPECT_EQ(int(card->tableView()->visibleCells().size()), shown) << "and none of them shown";

    list->setContentOffset({0, list->contentOffset().y() + list->frame().height()});
    app.window->layoutIfNeeded();
    EXPECT_EQ(card->tableView()->cellsCreated(), made);
    ASSERT_GE(card->tableView()->visibleCells().size(), 8u);
    for (kit::TableViewCell* cell : card->tableView()->visibleCells()) {
        const auto* row = qobject_cast<BVEconomicEventRowCell*>(cell);
        const auto path = card->tableView()->indexPathForCell(cell);
        ASSERT_TRUE(row && path);
        EXPECT_EQ(row->infoModel->id, card->allList().at(path->row).id) << "row " << path->row;
        EXPECT_EQ(row->titleLabel()->text(), card->allList().at(path->row).title) << "row " << path->row;
        EXPECT_FALSE(row->isHidden()) << "row " << path->row;
    }
}

// A row cell taken back from its card's spares shows its record as a fresh one does: scrolling a
// busy week down and back puts flag, time, title and stars at the frames they had on the way down,
// and draws each at the same points of its row wherever the row stands or stood before.
TEST(WeeklyCalendarScreen, AReusedRowPlacesItsRecordAsAFreshOne) {
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    auto* screen = app.openWeek(30);
    ASSERT_NE(screen, nullptr);
    kit::CollectionView* list = screen->collectionView();
    const auto partsOf = [](BVEconomicEventRowCell* row) {
        return std::vector<std::pair<const char*, kit::View*>>{
            {"flag", row->countryImageView()}, {"time", row->timeLabel()}, {"title", row->titleLabel()}, {"stars", row->ratingView()}};
    };
    using Frames = std::vector<QRectF>;
    const auto framesOf = [&](BVEconomicEventRowCell* row) {
        Frames frames;
        for (const auto& [name, v] : partsOf(row)) frames.push_back(v->convertRect(v->bounds(), row));
        return frames;
    };
    // A part's widget lies where its frame in the row puts it, wherever the row stands or stood:
    // the first part seen at a frame tells where every later one at that frame is drawn.
    std::map<std::tuple<std::string, double, double>, QPoint> drawnAt;
    const auto drawnElsewhere = [&](BVEconomicEventRowCell* row) {
        std::string off;
        for (const auto& [name, v] : partsOf(row)) {
            const QPointF at = v->convertPoint({}, row);
            const QPoint drawn = v->mapTo(row, QPoint());
            if (drawnAt.try_emplace({name, at.x(), at.y()}, drawn).first->second != drawn) off += std::string(off.empty() ? "" : ", ") + name;
        }
        return off;
    };
    // Calls `seen` with (day, row, cell) for every row cell on screen.
    const auto eachRow = [&](const std::function<void(int, int, BVEconomicEventRowCell*)>& seen) {
        for (kit::CollectionViewCell* item : list->visibleCells()) {
            auto* card = qobject_cast<BVEconomicDayCard*>(item);
            if (!card) continue;
            const int day = list->indexPathForCell(card)->item();
            for (kit::TableViewCell* cell : card->tableView()->visibleCells())
                if (auto* row = qobject_cast<BVEconomicEventRowCell*>(cell)) seen(day, card->tableView()->indexPathForCell(cell)->row, row);
        }
    };
    // Whole points: the list's own scrolling moves every widget by as much as its frame.
    const double step = std::floor(list->frame().height() / 3);
    const double end = list->contentSize().height() - list->frame().height();
    std::map<std::pair<int, int>, Frames> onTheWayDown;
    for (double y = 0; y < end; y += step) {
        list->setContentOffset({0, y});
        app.window->layoutIfNeeded();
        eachRow([&](int day, int row, BVEconomicEventRowCell* cell) {
            onTheWayDown.emplace(std::pair(day, row), framesOf(cell));
            EXPECT_EQ(drawnElsewhere(cell), "") << "down: day " << day << ", row " << row << " at offset " << y;
        });
    }
    int compared = 0;
    for (double y = std::floor(end); y >= 0; y -= step) {
        list->setContentOffset({0, y});
        app.window->layoutIfNeeded();
        eachRow([&](int day, int row, BVEconomicEventRowCell* cell) {
            EXPECT_EQ(drawnElsewhere(cell), "") << "back: day " << day << ", row " << row << " at offset " << y;
            const auto before = onTheWayDown.find({day, row});
            if (before == onTheWayDown.end()) return;
            ++compared;
            EXPECT_EQ(framesOf(cell), before->second) << "day " << day << ", row " << row << " (flag, time, title, stars) at offset " << y;
        });
    }
    EXPECT_GT(compared, 20);
}

TEST(WeeklyCalendarScreen, ShareAsksToSignInThenCapturesTheListIntoThePoster) {
    auto* screen = new BVEconomicEventsForiPadViewController;
    WeeklyOnSimulator app(kit::DeviceProfile::tablet());
    app.show(screen);
    ASSERT_TRUE(app.wait([&] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); }));
    auto* card = qobject_cast<BVEconomicEventsForiPadCell*>(screen->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->frame().width(), screen->collectionView()->width() - 2 * scaledToWidth(30));

    bvtest::tapOn(app.window.get(), screen->shareButton());
    EXPECT_EQ(app.opened, QStringList{"bv://user/login"});
    EXPECT_FALSE(BVProgressHUD::isShowNow());

    app.signIn();
    bvtest::tapOn(app.window.get(), screen->shareButton());
    EXPECT_TRUE(screen->isCapturing());
    EXPECT_FALSE(screen->collectionView()->isScrollEnabled());
    BVCalendarShareV2ViewController* poster = nullptr;
    ASSERT_TRUE(app.wait([&] { return (poster = qobject_cast<BVCalendarShareV2ViewController*>(screen->presentedViewController())) != nullptr; }));
    EXPECT_FALSE(poster->centerImage.isNull());
    EXPECT_GT(poster->centerImage.height(), screen->collectionView()->bounds().height()); // the whole list, not one screen
    EXPECT_TRUE(screen->collectionView()->isScrollEnabled());
    EXPECT_FALSE(BVProgressHUD::isShowNow());
}

// The poster is drawn at the share pictures' scale, the list's own top first (no band of the bar's
// place above it), the QR strip last.
TEST(WeeklyCalendarScreen, ThePosterStartsWithTheListAtTheSharePicturesScale) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        BVEconomicEventsScreen* screen = profile.isPad() ? static_cast<BVEconomicEventsScreen*>(new BVEconomicEventsForiPadViewController)
                                                            : new BVEconomicEventsViewController;
        WeeklyOnSimulator app(profile);
        app.show(screen);
        ASSERT_TRUE(app.wait([&] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); }));
        app.signIn();
        bvtest::tapOn(app.window.get(), screen->shareButton());
        BVCalendarShareV2ViewController* poster = nullptr;
        ASSERT_TRUE(app.wait([&] { return (poster = qobject_cast<BVCalendarShareV2ViewController*>(screen->presentedViewController())) != nullptr; }));
        const QImage picture = poster->centerImage;
        const double scale = SnapshotKit::screenScale();
        EXPECT_EQ(picture.width(), int(screen->collectionView()->width() * scale));
        EXPECT_EQ(picture.devicePixelRatio(), scale);
        // The first rows are the banner picture's first rows, not the page behind the bars.
        screen->collectionView()->setContentOffset({0, 0});
        app.window->layoutIfNeeded();
        auto* banner = qobject_cast<BVEconomicBannerView*>(
            screen->collectionView()->supplementaryView(kit::CollectionView::elementKindSectionHeader, kit::IndexPath::forItem(0, 0)));
        ASSERT_NE(banner, nullptr);
        kit::View* artwork = banner->showImageView()->isHidden() ? banner->showOtherImageView() : banner->showImageView();
        ASSERT_GT(artwork->frame().top(), 0);
        const QImage art = SnapshotKit::renderHierarchy(artwork);
        for (int x : {8, picture.width() / 2, picture.width() - 8})
            for (int y : {2, 20})
                EXPECT_EQ(picture.pixelColor(x, y), art.pixelColor(x, y)) << x << ", " << y;
    }
}

TEST(WeeklyCalendarScreen, AFailedLoadShowsTheErrorViewWhoseRetryLoadsTheWeek) {
    auto* screen = new BVEconomicEventsViewController;
    WeeklyOnSimulator app(kit::DeviceProfile::phone());
    app.server->faults().add(QStringLiteral("app.flash_news/finance"), SimFault{100, 503});
    app.show(screen);
    ASSERT_TRUE(app.wait([&] { return !screen->errorView()->isHidden(); }));
    EXPECT_TRUE(screen->list().isEmpty());
    app.server->faults().reset();
    const int asked = app.server->requestCount(QStringLiteral("app.flash_news/finance"));
    bvtest::tapOn(app.window.get(), screen->errorView()->reloadButton());
    ASSERT_TRUE(app.wait([&] { return app.server->requestCount(QStringLiteral("app.flash_news/finance")) > asked; }));
    EXPECT_TRUE(app.wait([&] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); }));
    EXPECT_TRUE(screen->errorView()->isHidden());
}

TEST(WeeklyCalendarScreen, BothScreensAreRegisteredByName) {
    BVWeeklyCalendarScreens::registerScreens();
    std::unique_ptr<QObject> phone(BVRouteScreens::makeScreen(BVScreenName::economicEvents));
    std::unique_ptr<QObject> tablet(BVRouteScreens::makeScreen(BVScreenName::economicEventsForTablet));
    EXPECT_NE(qobject_cast<BVEconomicEventsViewController*>(phone.get()), nullptr);
    EXPECT_NE(qobject_cast<BVEconomicEventsForiPadViewController*>(tablet.get()), nullptr);
}
