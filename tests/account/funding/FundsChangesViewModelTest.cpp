// The funds changes view model: what each load sends, the footer rules, paging, the filters and
// the one switch that keeps the list with the filters in force.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVListRefresh.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "account/funds/BVFundsDetailViewModel.h"
#include "foundation/formatting/Rounding.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Makes a page of rows with ids counting up from first: fundsPage(21, 20, "40") holds ids 21 to
// 40. The total is text and separate from the number of rows, so a page can claim more records
// than it carries.
sys::JSON fundsPage(int first, int count, const QString& total) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) rows.append(QJsonObject{{"id", QString::number(first + i)}, {"amount", "1.5"}});
    return sys::JSON(QJsonObject{{"total", total}, {"list", rows}});
}

struct FundsChanges : ::testing::Test {
    // Declared before the view model, so it is in place when that is built and outlives it. Work
    // moves on when a test calls flush.
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    // The fixed moment is 31 May 2026, 10:30 UTC. The tests compare the times sent with this
    // clock, not with the machine's.
    std::shared_ptr<bvtest::FakeClock> clock =
        std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc()));
    BVFundsDetailViewModel vm{{requests, clock}};
    rx::PublishSubject<rx::Unit> reload, getData, silent;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<QString> queryState;
    QList<QList<BVFundsDetailModel>> lists;
    QList<BVFooterState> footers;
    // Declared last, so it is destroyed first and ends the subscriptions while the lists they
    // append to still exist.
    rx::DisposeBag bag;

    void SetUp() override {
        // The footer is watched before transform binds, so a state sent during binding is recorded
        // too.
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.transform({reload.asObservable(), getData.asObservable(), silent.asObservable(), queryTime.asObservable(),
                      queryState.asObservable()})
            .list.subscribe([this](const QList<BVFundsDetailModel>& list) { lists.append(list); })
            .disposed(bag);
        time.flush();
    }
    QJsonObject body() const { return requests->lastBody(BVCase::fundsDetail); }
    int sent() const { return requests->count(BVCase::fundsDetail); }
    void answer(const sys::JSON& json) { requests->answers.insert_or_assign(BVCase::fundsDetail, json); }
    // Asks for the next page as the list's footer would, and flushes so the answer is in before
    // the caller checks anything.
    void more() {
        vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
        time.flush();
    }
};

} // namespace

TEST_F(FundsChanges, FooterRulesAndTotals) {
    struct First { qsizetype count, total; BVFooterState footer; };
    // No rows hide the footer, 12 of 12 end the list and 20 of 30 leave more to load. A total of 0
    // ends the list even though 20 rows came.
    for (const First& c : {First{0, 0, BVFooterState::Hidden}, First{12, 12, BVFooterState::NoMoredData},
                           First{20, 30, BVFooterState::Default}, First{20, 0, BVFooterState::NoMoredData}})
        EXPECT_EQ(footerAfterFirstPage(c.count, c.total), c.footer) << c.count << "/" << c.total;
    // Later pages are judged by a single count, and it need not be a full page: 17 still leaves
    // the footer ready, 14 ends the list.
    EXPECT_EQ(BVFundsDetailViewModel::moreRecordsFooterState(17), BVFooterState::Default);
    EXPECT_EQ(BVFundsDetailViewModel::moreRecordsFooterState(14), BVFooterState::NoMoredData);
    // The text must be an integer as a whole: "4 0" is not read as 4 nor "1e3" as 1000. Such text
    // gives no value, which value_or turns into 0. A leading plus is accepted.
    for (const char* text : {"", "abc", "4 0", "1e3"}) EXPECT_EQ(strictInteger(text).value_or(0), 0) << text;
    EXPECT_EQ(strictInteger("+40").value_or(0), 40);
}

TEST_F(FundsChanges, TheFirstLoadAsksForThreeMonthsUpToTheRequestsMoment) {
    // Binding alone sends one state, Hidden, before any load is asked for.
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden});
    answer(fundsPage(1, 20, "30"));
    getData.onNext(rx::Unit());
    time.flush();
    const QJsonObject sentBody = body();
    EXPECT_EQ(sentBody.value("page").toInt(), 1);
    EXPECT_EQ(sentBody.value("size").toInt(), 20);
    EXPECT_EQ(sentBody.value("type").toString(), "");
    EXPECT_EQ(sentBody.value("reshape_data").toString(), "0");
    EXPECT_EQ(sentBody.value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    // Three months back are counted by the calendar: 31 May gives 28 February, the last day of
    // that month, at the same time of day. Both ends are sent as seconds in text.
    EXPECT_EQ(sentBody.value("starttime").toString(), QString::number(clock->time.addMonths(-3).toSecsSinceEpoch()));
    EXPECT_TRUE(sentBody.contains("timezone"));
    EXPECT_EQ(lists.last().size(), 20);
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // A retry an hour later counts back from its own moment.
    clock->time = clock->time.addSecs(3600);
    reload.onNext(rx::Unit());
    time.flush();
    // The clock moved before the reload, so a range worked out once and kept would still send the
    // old end here.
    EXPECT_EQ(body().value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
}

TEST_F(FundsChanges, PagesOnUntilTheTotalAndAFailedPageSkipsNone) {
    answer(fundsPage(1, 20, "40"));
    getData.onNext(rx::Unit());
    time.flush();
    // The second page's answer is ready, but the failure set next comes first. Clearing the
    // failure later is enough for the same request to succeed.
    answer(fundsPage(21, 20, "40"));
    requests->fail(BVCase::fundsDetail);
    more();
    EXPECT_EQ(lists.last().size(), 20) << "a failed page changes nothing";
    requests->failures.clear();
    more();
    // The page number moves on only after a page has arrived. Had the failure counted, this would
    // be page 3 and rows 21 to 40 would be missing.
    EXPECT_EQ(body().value("page").toInt(), 2) << "the failed page is asked again";
    EXPECT_EQ(lists.last().size(), 40);
    // New rows go after the old ones: index 20 is the first row of the second page.
    EXPECT_EQ(lists.last().at(20).id, "21");
    // A full second page leaves the footer ready even at 40 of 40. The end is told when the next
    // page is asked for, and that sends no request.
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    const int before = sent();
    more();
    EXPECT_EQ(sent(), before) << "40 of 40 shown: nothing is sent";
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);

    // A filter starts again from page 1 with the new kind.
    answer(fundsPage(1, 12, "12"));
    // The filter goes back to page 1 and takes its own total, 12, in place of the earlier 40.
    queryState.onNext("3");
    time.flush();
    EXPECT_EQ(body().value("type").toString(), "3");
    EXPECT_EQ(body().value("page").toInt(), 1);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    answer(fundsPage(1, 12, "12"));
    more();
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

TEST_F(FundsChanges, RepeatedFiltersLoadOnceAndAnEndTodayIsTheRequestsMoment) {
    answer(fundsPage(1, 3, "3"));
    getData.onNext(rx::Unit());
    queryState.onNext("4");
    queryState.onNext("4");
    const QDateTime from(QDate(2026, 5, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime endOfToday(QDate(2026, 5, 31), QTime(23, 59, 59), QTimeZone::utc());
    queryTime.onNext(BVDetailTimeRange::custom(from, endOfToday));
    queryTime.onNext(BVDetailTimeRange::custom(from, endOfToday));
    time.flush();
    // Five events went in and three loads came out: the first load, one for kind 4 and one for the
    // range. Each repeated value is dropped.
    EXPECT_EQ(sent(), 3);
    EXPECT_EQ(body().value("type").toString(), "4") << "the date range keeps the kind";
    EXPECT_EQ(body().value("starttime").toString(), QString::number(from.toSecsSinceEpoch()));
    // The chosen end, 23:59:59, lies after the clock's 10:30 on the same day, so the clock's
    // moment is sent instead.
    EXPECT_EQ(body().value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    // An end on an earlier day is already past and is sent as chosen.
    const QDateTime earlier(QDate(2026, 5, 20), QTime(23, 59, 59), QTimeZone::utc());
    queryTime.onNext(BVDetailTimeRange::custom(from, earlier));
    time.flush();
    EXPECT_EQ(body().value("endtime").toString(), QString::number(earlier.toSecsSinceEpoch()));
}

TEST_F(FundsChanges, AnOlderLoadsLateAnswerNeverReplacesTheNewerFiltersList) {
    answer(fundsPage(1, 20, "40"));
    getData.onNext(rx::Unit());
    time.flush();
    requests->hold(BVCase::fundsDetail);
    queryState.onNext("7");
    time.flush();
    // Takes the held request out as a function that answers it later. Requests made from here on
    // are answered at once, so the newer filter finishes first.
    const auto answerHeld = requests->stopHolding(BVCase::fundsDetail);
    answer(fundsPage(1, 2, "2"));
    queryState.onNext("1");
    time.flush();
    // The late page differs in size and ids from the newer one, 20 rows from id 200 against 2 rows
    // from id 1, so a mix-up would show in either check.
    answerHeld(fundsPage(200, 20, "20"));
    time.flush();
    ASSERT_EQ(lists.last().size(), 2) << "the late answer for the older kind is dropped";
    EXPECT_EQ(lists.last().first().id, "1");

    // Pull to refresh renews the total.
    answer(fundsPage(1, 20, "25"));
    vm.refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(footers.last(), BVFooterState::Default) << "20 of the new total 25";
}

TEST_F(FundsChanges, AfterTwoPagesMoreAndANewKindTheNextPageIsTheNewKindsSecond) {
    // A total of 100 keeps the end away for three pages. The same 20 rows answer each page, and
    // the list still grows to 60: rows are not merged by id.
    answer(fundsPage(1, 20, "100"));
    getData.onNext(rx::Unit());
    time.flush();
    more();
    more();
    EXPECT_EQ(body().value("page").toInt(), 3);
    EXPECT_EQ(lists.last().size(), 60);
    queryState.onNext("5");
    time.flush();
    EXPECT_EQ(body().value("page").toInt(), 1);
    EXPECT_EQ(lists.last().size(), 20);
    more();
    EXPECT_EQ(body().value("type").toString(), "5");
    // The page count began again with the new kind. Going on from the old kind's third page would
    // ask for page 4 here.
    EXPECT_EQ(body().value("page").toInt(), 2);
    EXPECT_EQ(lists.last().size(), 40);
}

// A page whose first load, or a filter value, is already there when it binds: the load it asks
// for as the list subscribes is sent once and its rows show, as with one asked later.
TEST(FundsChangesBinding, ALoadAskedAsThePageBindsIsSentAndShown) {
    // Each case puts one event in before binding and leaves the other out, so the single load
    // expected below has one possible source.
    struct Case { const char* what; bool loadAtBind; const char* kindAtBind; };
    for (const Case& c : {Case{"a first load", true, nullptr}, Case{"a kind chosen", false, "3"}}) {
        SCOPED_TRACE(c.what);
        bvtest::VirtualTime time;
        auto requests = std::make_shared<bvtest::FakeRequests>();
        auto clock = std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc()));
        requests->answers.insert_or_assign(BVCase::fundsDetail, fundsPage(1, 3, "3"));
        BVFundsDetailViewModel vm{{requests, clock}};
        // A replay subject of size 1 hands its last value to whoever subscribes later. A publish
        // subject would drop a value sent before transform subscribes.
        rx::ReplaySubject<rx::Unit> getData{1};
        rx::ReplaySubject<QString> queryState{1};
        if (c.loadAtBind) getData.onNext(rx::Unit());
        if (c.kindAtBind) queryState.onNext(QString::fromLatin1(c.kindAtBind));
        rx::PublishSubject<rx::Unit> reload, silent;
        rx::PublishSubject<BVDetailTimeRange> queryTime;
        QList<QList<BVFundsDetailModel>> lists;
        QList<BVFooterState> footers;
        rx::DisposeBag bag;
        vm.refreshOutputs.endFooterRefreshRespond.drive([&footers](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.transform({reload.asObservable(), getData.asObservable(), silent.asObservable(), queryTime.asObservable(), queryState.asObservable()})
            .list.subscribe([&lists](const QList<BVFundsDetailModel>& list) { lists.append(list); })
            .disposed(bag);
        time.flush();
        // Exactly one: the event is neither lost while binding nor loaded twice.
        EXPECT_EQ(requests->count(BVCase::fundsDetail), 1);
        if (c.kindAtBind) {
            EXPECT_EQ(requests->lastBody(BVCase::fundsDetail).value("type").toString(), c.kindAtBind);
        }
        // The check comes before last(), which needs a list with at least one entry.
        ASSERT_FALSE(lists.isEmpty());
        EXPECT_EQ(lists.last().size(), 3);
        ASSERT_FALSE(footers.isEmpty());
        EXPECT_EQ(footers.last(), BVFooterState::NoMoredData) << "3 of 3 shown";
    }
}
