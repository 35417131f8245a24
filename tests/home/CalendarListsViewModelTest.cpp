// The calendar's list view models headless, in virtual time: day windows, pages and footers,
// reminder marks, the featured sections and the detail.
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "home/calendar/days/BVCalendarDayListViewModel.h"
#include "home/calendar/BVCalendarDetailViewModel.h"
#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "network/BVAPI.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Only the date and time fields are taken from the parsed text, then placed in `zone`, so the
// result does not follow the machine's own zone. "2024-05-10T00:30:00" with "Asia/Shanghai" is
// 2024-05-09T16:30:00Z.
QDateTime calendarLocal(const char* text, const char* zone) {
    return QDateTime(QDateTime::fromString(QLatin1String(text), Qt::ISODate).date(),
                     QDateTime::fromString(QLatin1String(text), Qt::ISODate).time(), QTimeZone(QByteArray(zone)));
}

// Answers every list request with `sizes` records for its page (the last size for later pages),
// titled "<type>-<page>-<n>"; logs the bodies.
struct FakeCalendarServer {
    // Must stay the first member: the tests build this struct as an aggregate from the scheduler
    // alone.
    std::shared_ptr<rx::TestScheduler> scheduler;
    QList<int> sizes{100};
    QList<QJsonObject> bodies;
    // Read when a request arrives, not when its answer falls due, so a change affects later
    // requests only.
    bool failing = false;

    // Tells the three kinds of request apart by path and body. The body is logged before the
    // failure check, so failed requests count in `bodies` and pages() too. Each answer is 100 ms
    // of virtual time away, so nothing arrives until a test advances the scheduler.
    rx::Single<sys::JSON> request(const BVAPI& api) {
        const QJsonObject body = *api.body();
        bodies.append(body);
        if (failing) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}}).delay(100ms, scheduler);
        if (api.path() == QLatin1String("app.flash_news/finance_detail"))
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"id", 7}, {"title", "CPI"}})).delay(100ms, scheduler);
        // A body without a start time is taken as the featured page's request. The detail's body
        // has none either, which is why its path is checked first.
        if (!body.contains("start_time"))
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"list", QJsonObject{{"hotEvents", QJsonArray{QJsonObject{{"id", "h1"}, {"title", "CPI"}}}}}}}))
                .delay(100ms, scheduler);
        const int page = std::max(1, int(body.value("page").toInteger()));  // page 0 is the first, as on the server
        // With sizes {100, 15} page 1 gets 100 records and pages 2, 3 and later get 15. `sizes`
        // must not be empty, as last() is evaluated on each call.
        const int count = sizes.value(page - 1, sizes.last());
        QJsonArray list;
        // Ids carry the page and the row: row 3 of page 1 is 1003, row 0 of page 2 is 2000. They
        // stay distinct across pages while a page has at most 1000 records.
        for (int i = 0; i < count; ++i)
            list.append(QJsonObject{{"id", page * 1000 + i}, {"title", QStringLiteral("%1-%2-%3").arg(body.value("type").toString()).arg(page).arg(i)}});
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"list", list}})).delay(100ms, scheduler);
    }
    std::shared_ptr<bvtest::FakeRequests> requests() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        // The lambda keeps a pointer to this server, so the server must not move and must outlive
        // whatever sends requests through the fake.
        fake->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return fake;
    }
    // The page numbers as sent, in order of asking. Page 0 is kept as 0 here although it is
    // answered like page 1, so a test can tell a first load from a pull.
    QList<int> pages() const {
        QList<int> out;
        for (const QJsonObject& body : bodies) out.append(int(body.value("page").toInteger()));
        return out;
    }
};

// Member order matters: the server takes its scheduler from `time`, and the view model is built
// from the server and the reminders, so those come first. The bag is last and so is destroyed
// first, while the lists its callbacks write to still exist.
struct CalendarDayList {
    bvtest::VirtualTime time;
    FakeCalendarServer server{time.scheduler};
    rx::BehaviorRelay<QSet<QString>> reminders{{}};
    rx::BehaviorRelay<QDateTime> day{calendarLocal("2024-05-10T12:00:00", "Asia/Shanghai")};
    BVCalendarDayListViewModel vm;
    rx::PublishSubject<rx::Unit> getData, reload;
    QList<BVCalendarDataModel> rows;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    explicit CalendarDayList(BVCalendarDayListViewModel::Config config)
        : vm(config, {server.requests(), reminders.asObservable(), QTimeZone(QByteArray("Asia/Shanghai"))}) {
        // The footer is watched before transform() is called, so a state sent during the set-up is
        // recorded as well.
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState s) { footers.append(s); }));
        bag.insert(vm.transform({day.asObservable(), reload.asObservable(), getData.asObservable()})
                       .list.drive([this](const QList<BVCalendarDataModel>& r) { rows = r; }));
        // Delivers the start values before a test begins: one Hidden footer and no request yet.
        time.flush();
    }
    // One second is ten times the server's delay, so a request sent just before has been answered
    // when this returns.
    void settle() { time.scheduler->advanceBy(1s); }
    void first() {
        getData.onNext({});
        settle();
    }
    void more() {
        vm.refreshInputs.beginFooterRefresh.onNext({});
        settle();
    }
    void pull() {
        vm.refreshInputs.beginHeaderRefresh.onNext({});
        settle();
    }
};

} // namespace

TEST(CalendarDayWindow, TheDaysFirstAndLastSecond) {
    // `length` counts both end seconds, hence the + 1 below. A plain day is 86400 s; London's 31
    // March 2024 has 23 hours, 82800 s, and its 27 October 25 hours, 90000 s.
    struct Case {
        const char* local;
        const char* zone;
        const char* startUtc;
        qint64 length;
    } cases[] = {
        {"2024-05-10T00:30:00", "Asia/Shanghai", "2024-05-09T16:00:00Z", 86400},
        {"2024-03-31T12:00:00", "Europe/London", "2024-03-31T00:00:00Z", 82800},  // clocks go forward
        {"2024-10-27T23:59:59", "Europe/London", "2024-10-26T23:00:00Z", 90000},  // clocks go back
        {"2024-07-01T08:00:00", "UTC", "2024-07-01T00:00:00Z", 86400},
    };
    for (const Case& c : cases) {
        // The window comes back as UTC seconds. Half past midnight in Shanghai is still the
        // previous day in UTC, so the first case must start on 9 May at 16:00Z and not on 10 May.
        const auto [start, end] = calendarDayWindow(calendarLocal(c.local, c.zone), QTimeZone(QByteArray(c.zone)));
        EXPECT_EQ(start, QDateTime::fromString(QLatin1String(c.startUtc), Qt::ISODate).toSecsSinceEpoch()) << c.local << c.zone;
        EXPECT_EQ(end - start + 1, c.length) << c.local << c.zone;
    }
}

TEST(CalendarDayListViewModel, PagesFootersAndTheDayWindow) {
    // The rows fix the limits at which the footer changes. On the second page data goes on with 15
    // records and ends with 14, while holidays need the full 100 and end with 99. A first page of
    // 99 events hides the footer.
    struct Case {
        BVCalendarDayListViewModel::Config config;
        QList<int> sizes;
        // `afterMore` is compared only where the first page leaves the footer at Default, so its
        // value in the events row has no effect.
        BVFooterState afterFirst, afterMore;
    } cases[] = {
        {BVCalendarDayListViewModel::Config::data(), {100, 15}, BVFooterState::Default, BVFooterState::Default},
        {BVCalendarDayListViewModel::Config::data(), {100, 14}, BVFooterState::Default, BVFooterState::NoMoredData},
        {BVCalendarDayListViewModel::Config::events(), {99}, BVFooterState::Hidden, BVFooterState::Default},
        {BVCalendarDayListViewModel::Config::holidays(), {100, 99}, BVFooterState::Default, BVFooterState::NoMoredData},
        {BVCalendarDayListViewModel::Config::holidays(), {100, 100}, BVFooterState::Default, BVFooterState::Default},
    };
    for (const Case& c : cases) {
        CalendarDayList list(c.config);
        // Setting the sizes after construction is early enough, because the first request goes out
        // in first().
        list.server.sizes = c.sizes;
        EXPECT_EQ(list.footers, QList<BVFooterState>{BVFooterState::Hidden});
        list.first();
        EXPECT_EQ(list.footers.last(), c.afterFirst) << c.config.type.toStdString();
        if (c.afterFirst == BVFooterState::Default) {
            list.more();
            EXPECT_EQ(list.footers.last(), c.afterMore) << c.config.type.toStdString();
        }
        const QJsonObject body = list.server.bodies.first();
        EXPECT_EQ(body.value("type").toString(), c.config.type);
        EXPECT_EQ(body.value("size").toInteger(), 100);
        EXPECT_EQ(body.value("start_time").toInteger(), QDateTime::fromString("2024-05-09T16:00:00Z", Qt::ISODate).toSecsSinceEpoch());
        // The end is the day's last second, not the next midnight, so the difference is 86400 - 1.
        EXPECT_EQ(body.value("end_time").toInteger() - body.value("start_time").toInteger(), 86399);
    }
}

TEST(CalendarDayListViewModel, PageNumbersMoveOnlyWhenAPageArrives) {
    CalendarDayList list(BVCalendarDayListViewModel::Config::data());
    list.first();
    list.more();
    list.server.failing = true;
    list.more();  // fails: the same page is asked again
    list.server.failing = false;
    list.more();
    // Pages 1, 2 and 3 with 100 records each; the failed request neither added nor removed rows.
    EXPECT_EQ(list.rows.size(), 300);
    // A pull replaces the rows instead of adding to them, so 300 become 100.
    list.pull();
    EXPECT_EQ(list.rows.size(), 100);
    list.reload.onNext({});
    list.settle();
    list.more();
    // In order: first load 0, more 2, failed more 3, repeated more 3, pull 1, reload 0, more 2.
    // After page 0 the next page is 2, not 1.
    EXPECT_EQ(list.server.pages(), (QList<int>{0, 2, 3, 3, 1, 0, 2}));
    EXPECT_EQ(list.rows.size(), 200);
    // The server answers pages 0 and 1 alike, so a count going from 0 to 1 would put "data-1-0"
    // here a second time.
    EXPECT_EQ(list.rows[100].title, QStringLiteral("data-2-0"));  // not the first page again
}

TEST(CalendarDayListViewModel, ADayChangeLoadsPageOneOfThatDayOnceAndMarksFollowTheReminders) {
    CalendarDayList list(BVCalendarDayListViewModel::Config::data());
    list.first();
    list.more();
    const QDateTime next = calendarLocal("2024-05-11T09:00:00", "Asia/Shanghai");
    list.day.accept(next);
    list.settle();
    list.day.accept(next);  // the same date again sends nothing
    list.settle();
    // The first load, the second page and one for the new day.
    ASSERT_EQ(list.server.bodies.size(), 3);
    EXPECT_EQ(list.server.bodies.last().value("page").toInteger(), 0);
    // 11 May begins in Shanghai at 16:00Z on 10 May; the 09:00 in `next` plays no part in the
    // window.
    EXPECT_EQ(list.server.bodies.last().value("start_time").toInteger(), QDateTime::fromString("2024-05-10T16:00:00Z", Qt::ISODate).toSecsSinceEpoch());
    // The two pages of the old day are gone, not extended.
    EXPECT_EQ(list.rows.size(), 100);
    EXPECT_FALSE(list.rows[3].isAdd);
    list.reminders.accept({reminderUid(qint64(1003))});  // "data-1-3"
    list.time.flush();
    EXPECT_TRUE(list.rows[3].isAdd);
    // The mark was put on the rows already held; no request was needed for it.
    EXPECT_EQ(list.server.bodies.size(), 3);

    // Holiday rows take no reminder mark, even where an id matches a reminder that was there
    // before the load.
    CalendarDayList holidays(BVCalendarDayListViewModel::Config::holidays());
    holidays.reminders.accept({reminderUid(qint64(1000))});  // "holiday-1-0"
    holidays.first();
    EXPECT_FALSE(holidays.rows[0].isAdd);
}

TEST(CalendarEconomyViewModel, WindowPagesAndFooters) {
    struct Case {
        QList<int> sizes;
        // The Hidden sent at the start, then one state for each answer. An empty first page hides
        // the footer, a short one of 19 ends the list, and later pages go on with 15 records and
        // end with 14.
        QList<BVFooterState> footers;
    } cases[] = {
        {{0}, {BVFooterState::Hidden, BVFooterState::Hidden}},
        {{19}, {BVFooterState::Hidden, BVFooterState::NoMoredData}},
        {{20, 15, 14}, {BVFooterState::Hidden, BVFooterState::Default, BVFooterState::Default, BVFooterState::NoMoredData}},
    };
    for (const Case& c : cases) {
        bvtest::VirtualTime time;
        FakeCalendarServer server{time.scheduler};
        server.sizes = c.sizes;
        rx::BehaviorRelay<QSet<QString>> reminders{{reminderUid(qint64(1000))}};  // the first row's event
        // A fixed time handed to the view model, so the window it asks for can be compared
        // exactly.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'760'000'000);
        BVCalendarEconomyViewModel vm({server.requests(), reminders.asObservable()}, now);
        QList<BVFooterState> footers;
        QList<BVCalendarFeaturedHotModel> rows;
        rx::PublishSubject<rx::Unit> getData;
        rx::DisposeBag bag;
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.drive([&](BVFooterState s) { footers.append(s); }));
        // The middle input never fires, so requests come from getData and the footer alone.
        bag.insert(vm.transform({QStringLiteral("US"), rx::never<rx::Unit>(), getData.asObservable()}).list.drive([&](const auto& r) { rows = r; }));
        time.flush();
        getData.onNext({});
        time.scheduler->advanceBy(1s);
        // Starts at 1 because getData has already used the first size.
        for (int i = 1; i < c.sizes.size(); ++i) {
            vm.refreshInputs.beginFooterRefresh.onNext({});
            time.scheduler->advanceBy(1s);
        }
        EXPECT_EQ(footers, c.footers);
        const QJsonObject body = server.bodies.first();
        EXPECT_EQ(body.value("country").toString(), "US");
        EXPECT_EQ(body.value("size").toInteger(), 20);
        // Three days back to seven days ahead. With no clock change in the machine's zone during
        // that span, these are 1759740800 and 1760604800.
        EXPECT_EQ(body.value("start_time").toInteger(), now.addDays(-3).toSecsSinceEpoch());
        EXPECT_EQ(body.value("end_time").toInteger(), now.addDays(7).toSecsSinceEpoch());
        // The case with no records leaves no row to look at.
        if (!rows.isEmpty()) { EXPECT_TRUE(rows[0].isAdd); }  // id 1000, "-1-0": the economy list has no type
    }
}

TEST(CalendarFeaturedViewModel, NothingBeforeTheAnswerThenTwoSectionsRemarkedWithoutARequest) {
    bvtest::VirtualTime time;
    FakeCalendarServer server{time.scheduler};
    rx::BehaviorRelay<QSet<QString>> reminders{{}};
    BVCalendarFeaturedViewModel vm({server.requests(), reminders.asObservable()});
    QList<QList<BVCalendarFeaturedSectionModel>> emitted;
    rx::PublishSubject<rx::Unit> getData;
    rx::DisposeBag bag;
    bag.insert(vm.transform({getData.asObservable()}).list.drive([&](const auto& s) { emitted.append(s); }));
    time.flush();
    // Subscribing gives one empty list at once, before any request.
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_TRUE(emitted.last().isEmpty());
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    ASSERT_EQ(emitted.last().size(), 2);
    // The six economies are there although the fake's answer names none of them.
    ASSERT_EQ(emitted.last()[1].items.size(), 6);
    EXPECT_EQ(std::get<BVCalendarEconomyModel>(emitted.last()[1].items[0]).countryCode, "US");
    EXPECT_EQ(std::get<BVCalendarEconomyModel>(emitted.last()[1].items[5]).countryCode, "JP");
    // std::get throws if the item holds another type, so these lines also check which kind of item
    // each section carries.
    EXPECT_FALSE(std::get<BVCalendarFeaturedHotModel>(emitted.last()[0].items[0]).isAdd);
    // Hot events have text ids, so this takes the text form of reminderUid, unlike the numeric ids
    // of the day lists.
    reminders.accept({reminderUid(QStringLiteral("h1"))});
    time.flush();
    EXPECT_TRUE(std::get<BVCalendarFeaturedHotModel>(emitted.last()[0].items[0]).isAdd);
    EXPECT_EQ(server.bodies.size(), 1);
    EXPECT_EQ(server.bodies.first(), (QJsonObject{{"page", 1}, {"size", 20}}));
}

TEST(CalendarDetailViewModel, TheEntryMarkedAfterItsAnswer) {
    bvtest::VirtualTime time;
    FakeCalendarServer server{time.scheduler};
    rx::BehaviorRelay<QSet<QString>> reminders{{reminderUid(qint64(7))}};
    BVCalendarDetailViewModel vm({server.requests(), reminders.asObservable()});
    QList<BVCalendarDataModel> emitted;
    rx::PublishSubject<rx::Unit> getData;
    rx::DisposeBag bag;
    bag.insert(vm.transform({QStringLiteral("7"), getData.asObservable()}).model.drive([&](const BVCalendarDataModel& m) { emitted.append(m); }));
    time.flush();
    // Unlike the featured list, the detail sends nothing before its first answer.
    EXPECT_TRUE(emitted.isEmpty());
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted[0].id, 7);
    EXPECT_TRUE(emitted[0].isAdd);
    // The id goes out as the text it was given, though the record read back holds a number.
    EXPECT_EQ(server.bodies.first(), (QJsonObject{{"id", "7"}}));
    // Dropping the reminder sends the same entry again with its mark cleared.
    reminders.accept({});
    time.flush();
    EXPECT_FALSE(emitted.last().isAdd);
}

namespace {

// Answers the n-th request after `delays[n]` (the last delay for later ones) with the entry or the
// featured content titled "CPI n", or fails those listed in `failing`.
struct NumberedAnswers {
    std::shared_ptr<rx::TestScheduler> scheduler;
    QList<int> delaysMs{100};
    // Indexes into the order of arrival, counted from 0: {2} fails the third request.
    QSet<int> failing;
    QList<QJsonObject> bodies;
    std::shared_ptr<bvtest::FakeRequests> requests() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            // Taken before the body is appended, so the first request is number 0. The number ends
            // up in the title, which shows whose answer reached the screen.
            const int n = int(bodies.size());
            bodies.append(*api.body());
            const auto delay = std::chrono::milliseconds(delaysMs.value(n, delaysMs.last()));
            if (failing.contains(n)) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}}).delay(delay, scheduler);
            const QString title = QStringLiteral("CPI %1").arg(n);
            const sys::JSON answer = api.path() == QLatin1String("app.flash_news/finance_detail")
                                         ? sys::JSON(QJsonObject{{"id", 7}, {"title", title}})
                                         : sys::JSON(QJsonObject{{"list", QJsonObject{{"hotEvents", QJsonArray{QJsonObject{{"id", "h1"}, {"title", title}}}}}}});
            return rx::Single<sys::JSON>::just(answer).delay(delay, scheduler);
        };
        return fake;
    }
};

} // namespace

// The detail and the featured page take the newest request's answer: a second ask while the first
// runs sends again and the first answer, arriving later, is dropped; the retry of the error view
// asks again with the same id; a failure reaches the error tracker and leaves what was shown.
TEST(CalendarDetailViewModel, TheNewestAskWinsAndAFailureKeepsWhatWasShown) {
    bvtest::VirtualTime time;
    // Request 0 is sent at 0 ms and due at 300 ms; request 1 is sent at 50 ms and due at 150 ms.
    // Both are due well before the clock stops at 1050 ms, so a missing "CPI 0" was dropped and is
    // not merely late.
    NumberedAnswers server{time.scheduler, {300, 100}};
    rx::BehaviorRelay<QSet<QString>> reminders{{}};
    BVCalendarDetailViewModel vm({server.requests(), reminders.asObservable()});
    QStringList titles;
    int errors = 0;
    rx::PublishSubject<rx::Unit> getData;
    rx::DisposeBag bag;
    bag.insert(vm.transform({QStringLiteral("7"), getData.asObservable()}).model.drive([&](const BVCalendarDataModel& m) { titles.append(m.title); }));
    bag.insert(vm.error.asObservable().subscribe([&](const rx::Error&) { ++errors; }));
    getData.onNext({});
    time.scheduler->advanceBy(50ms);
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(server.bodies.size(), 2);
    EXPECT_EQ(titles, QStringList{"CPI 1"}) << "the first answer came after the second ask";
    // Requests 0 and 1 are done, so the retry below is number 2. This has to be set before it is
    // sent.
    server.failing = {2};
    vm.reloadTrigger.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(titles, QStringList{"CPI 1"});
    vm.reloadTrigger.onNext({});
    time.scheduler->advanceBy(1s);
    // The retry after the failure is request 3 and is still answered: an error does not end the
    // stream.
    EXPECT_EQ(titles, (QStringList{"CPI 1", "CPI 3"}));
    for (const QJsonObject& body : server.bodies) EXPECT_EQ(body, (QJsonObject{{"id", "7"}}));
}

TEST(CalendarFeaturedViewModel, TheNewestAskWinsAndAFailureKeepsWhatWasShown) {
    bvtest::VirtualTime time;
    NumberedAnswers server{time.scheduler, {300, 100}};
    rx::BehaviorRelay<QSet<QString>> reminders{{}};
    BVCalendarFeaturedViewModel vm({server.requests(), reminders.asObservable()});
    QStringList hot;
    int errors = 0;
    rx::PublishSubject<rx::Unit> getData;
    rx::DisposeBag bag;
    bag.insert(vm.transform({getData.asObservable()}).list.drive([&](const QList<BVCalendarFeaturedSectionModel>& sections) {
        // Skips the empty list sent at the start, so `hot` holds titles from answers only.
        if (!sections.isEmpty()) hot.append(std::get<BVCalendarFeaturedHotModel>(sections[0].items[0]).title);
    }));
    bag.insert(vm.error.asObservable().subscribe([&](const rx::Error&) { ++errors; }));
    getData.onNext({});
    time.scheduler->advanceBy(50ms);
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(server.bodies.size(), 2);
    EXPECT_EQ(hot, QStringList{"CPI 1"});
    server.failing = {2};
    vm.reloadTrigger.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(hot, QStringList{"CPI 1"});
    // Asks through getData this time, so the ordinary load is shown to work after a failure as
    // well as the retry.
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(hot, (QStringList{"CPI 1", "CPI 3"}));
}
