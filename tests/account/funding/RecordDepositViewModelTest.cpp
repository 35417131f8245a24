// The deposit records view model headless: what each load sends, paging and footers, the one
// switch, deletion (sent once, refused restores, lost answer reloads) and live results.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"

#include "account/records/lists/BVDepositRecordViewModel.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "socket/UserEventRecords.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A page of `days` days of deposit orders, ids counting from `firstId`.
sys::JSON depositPage(const std::vector<int>& days, const QString& lastPage, int firstId = 1, const QString& firstDate = "100") {
    QJsonArray data;
    int id = firstId;
    for (size_t d = 0; d < days.size(); ++d) {
        QJsonArray list;
        for (int i = 0; i < days[d]; ++i)
            list.append(QJsonObject{{"id", QString::number(id++)}, {"status", "-1"}, {"price", "50"}});
        data.append(QJsonObject{{"date", d == 0 ? firstDate : QString::number(200 + int(d))}, {"list", list}});
    }
    return sys::JSON(QJsonObject{{"last_page", lastPage}, {"data", data}});
}

struct RecordDeposits : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<bvtest::FakeClock> clock =
        std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc()));
    rx::PublishSubject<BVMarketSocketAmountModel> events;
    std::unique_ptr<BVDepositRecordViewModel> vm;
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<std::pair<int, int>> deleteItem;
    rx::PublishSubject<std::pair<int, int>> itemSelected;
    rx::PublishSubject<QString> channel, status;
    rx::PublishSubject<BVDetailTimeRange> range;
    QList<BVDepositSections> lists;
    QStringList totals;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::depositRecord, depositPage({2, 2, 9, 1}, "3"));
        requests->answers.insert_or_assign(BVCase::fundsAllAmount, sys::JSON(QJsonObject{{"total_change", "100"}}));
        BVDepositRecordViewModel::Services services{requests, toast, clock, time.scheduler,
                                                    [this] { return events.asObservable(); }};
        vm = std::make_unique<BVDepositRecordViewModel>(services);
        vm->refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        auto out = vm->transform({reload.asObservable(), getData.asObservable(), deleteItem.asObservable(), itemSelected.asObservable(),
                                  channel.asObservable(), range.asObservable(), status.asObservable()});
        out.dataSource.subscribe([this](const BVDepositSections& s) { lists.append(s); }).disposed(bag);
        out.totalValue.subscribe([this](const QString& t) { totals.append(t); }).disposed(bag);
        time.flush();
    }
    void TearDown() override {
        bag = rx::DisposeBag();
        vm.reset();
    }
    void fire(rx::PublishSubject<rx::Unit>& s) {
        s.onNext(rx::Unit());
        time.flush();
    }
    void more() {
        vm->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
        time.flush();
    }
    const BVDepositSections& shown() const { return lists.last(); }
    QJsonObject body(BVAPI::Case c) const { return requests->lastBody(c); }
};

} // namespace

TEST_F(RecordDeposits, FirstLoadOpensLeadingDaysAndPagesUpToTheLastPage) {
    ASSERT_EQ(lists.size(), 1);
    EXPECT_TRUE(lists[0].deposits.isEmpty());
    EXPECT_TRUE(totals.isEmpty());
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden});
    fire(getData);
    const QJsonObject first = body(BVCase::depositRecord);
    EXPECT_EQ(first.value("page").toVariant().toInt(), 1);
    EXPECT_EQ(first.value("size").toVariant().toInt(), 100);
    EXPECT_EQ(first.value("status").toString(), "");
    EXPECT_EQ(body(BVCase::fundsAllAmount).value("type").toString(), "4");
    ASSERT_EQ(shown().deposits.size(), 4);
    EXPECT_TRUE(shown().deposits[2].isSelect);
    EXPECT_FALSE(shown().deposits[3].isSelect);
    EXPECT_EQ(totals, QStringList{"100"});
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // Page 2 continues the last day of page 1; page 3 is the last.
    requests->answers.insert_or_assign(BVCase::depositRecord, depositPage({1, 1}, "3", 50, "203"));
    more();
    EXPECT_EQ(body(BVCase::depositRecord).value("page").toVariant().toInt(), 2);
    ASSERT_EQ(shown().deposits.size(), 5);
    EXPECT_EQ(shown().deposits[3].list.size(), 2);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    more();
    EXPECT_EQ(body(BVCase::depositRecord).value("page").toVariant().toInt(), 3);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    const int sent = requests->count(BVCase::depositRecord);
    more();  // nothing beyond the last page
    EXPECT_EQ(requests->count(BVCase::depositRecord), sent);

    // A new status starts again at page 1; the same status again loads nothing.
    status.onNext("-1");
    time.flush();
    EXPECT_EQ(body(BVCase::depositRecord).value("status").toString(), "-1");
    EXPECT_EQ(body(BVCase::depositRecord).value("page").toVariant().toInt(), 1);
    status.onNext("-1");
    time.flush();
    EXPECT_EQ(requests->count(BVCase::depositRecord), sent + 1);
    more();
    EXPECT_EQ(body(BVCase::depositRecord).value("page").toVariant().toInt(), 2);
}

// A channel loads its own days and empties the others; a first load, a status load and a reload
// are of deposit orders whatever the channel, and keep the channel's days beside them. A range
// or a pull shows the channel's page alone.
TEST_F(RecordDeposits, ChannelsKeepTheirOwnDaysAndTheLoadsOfDepositOrdersKeepThem) {
    fire(getData);
    QJsonArray days{QJsonObject{{"date", "1"}, {"list", QJsonArray{QJsonObject{{"id", "5"}, {"amount", "20"}}}}}};
    requests->answers.insert_or_assign(BVCase::fundsDetail, sys::JSON(QJsonObject{{"last_page", "1"}, {"list", days}}));
    channel.onNext("5");
    time.flush();
    const QJsonObject funds = body(BVCase::fundsDetail);
    EXPECT_EQ(funds.value("type").toString(), "5");
    EXPECT_EQ(funds.value("page").toVariant().toInt(), 1);
    EXPECT_EQ(funds.value("reshape_data").toString(), "1");
    EXPECT_EQ(funds.value("size").toVariant().toInt(), 100);
    EXPECT_EQ(body(BVCase::fundsAllAmount).value("type").toString(), "5");
    EXPECT_TRUE(shown().deposits.isEmpty());
    ASSERT_EQ(shown().bonuses.size(), 1);
    EXPECT_TRUE(shown().bonuses[0].isSelect);
    EXPECT_TRUE(shown().commissions.isEmpty());
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);

    // A reload while the channel is "5": page 1 of the deposit orders with the total of "4"; the
    // bonus days of the last channel load stay beside them.
    const int depositPages = requests->count(BVCase::depositRecord);
    fire(reload);
    EXPECT_EQ(requests->count(BVCase::depositRecord), depositPages + 1);
    EXPECT_EQ(body(BVCase::fundsAllAmount).value("type").toString(), "4");
    EXPECT_EQ(shown().deposits.size(), 4);
    ASSERT_EQ(shown().bonuses.size(), 1);
    EXPECT_FALSE(shown().bonuses[0].isSelect) << "the first three days open across the sections";
    EXPECT_TRUE(shown().deposits[2].isSelect);

    // A pull with the channel "5" shows its page alone; the next reload brings the bonus days back.
    vm->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(body(BVCase::fundsDetail).value("type").toString(), "5");
    EXPECT_TRUE(shown().deposits.isEmpty());
    EXPECT_EQ(shown().bonuses.size(), 1);
    fire(reload);
    EXPECT_EQ(shown().deposits.size(), 4);
    EXPECT_EQ(shown().bonuses.size(), 1);

    // A status load is of deposit orders too, with the channel "5" in force.
    status.onNext("1");
    time.flush();
    EXPECT_EQ(body(BVCase::depositRecord).value("status").toString(), "1");
    EXPECT_EQ(shown().bonuses.size(), 1);
}

// Each kind of load keeps its own newest request: a pull under way is not abandoned by a further
// page, nor a channel's load by a range; a page for a channel no longer in force is dropped.
TEST_F(RecordDeposits, KindsOfLoadRunSideBySideAndAStaleChannelsPageIsDropped) {
    fire(getData);
    requests->hold(BVCase::depositRecord);
    vm->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    vm->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    time.flush();
    requests->release(BVCase::depositRecord, depositPage({1}, "3", 70));
    time.flush();
    EXPECT_EQ(requests->count(BVCase::depositRecord), 3) << "the first page, the pull and the next page";
    bool pulled = false;
    for (const auto& list : lists)
        if (list.deposits.size() == 1 && list.deposits[0].list[0].id == "70") pulled = true;
    EXPECT_TRUE(pulled) << "the pull's page showed";

    QJsonArray days{QJsonObject{{"date", "1"}, {"list", QJsonArray{QJsonObject{{"id", "5"}, {"amount", "20"}}}}}};
    const sys::JSON commissions(QJsonObject{{"last_page", "1"}, {"list", days}});
    requests->hold(BVCase::fundsDetail);
    channel.onNext("6");
    time.flush();
    channel.onNext("4");
    time.flush();
    const auto answerSix = requests->stopHolding(BVCase::fundsDetail);
    fire(getData);
    const int published = int(lists.size());
    answerSix(commissions);
    time.flush();
    EXPECT_EQ(lists.size(), published) << "the channel is \"4\" now";
    EXPECT_TRUE(shown().commissions.isEmpty());
    EXPECT_FALSE(shown().deposits.isEmpty());
}

TEST_F(RecordDeposits, AFailedPageOrTotalChangesNothing) {
    fire(getData);
    const int published = int(lists.size());
    int errors = 0;
    vm->error.asObservable().subscribe([&errors](const rx::Error&) { ++errors; }).disposed(bag);
    requests->fail(BVCase::fundsAllAmount);
    fire(reload);
    EXPECT_EQ(lists.size(), published);
    EXPECT_EQ(errors, 0) << "a failed total is not reported as the list's failure";
    requests->failures.clear();
    requests->fail(BVCase::depositRecord);
    more();
    EXPECT_EQ(lists.size(), published);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    EXPECT_EQ(errors, 1) << "a failed page is";
}

TEST_F(RecordDeposits, DeletionSendsOnceRestoresWhenRefusedAndReloadsWhenTheAnswerIsLost) {
    fire(getData);
    requests->hold(BVCase::depositRecordDelete);
    deleteItem.onNext({0, 0});
    deleteItem.onNext({0, 0});  // the same order again while the first is under way
    time.flush();
    EXPECT_EQ(requests->count(BVCase::depositRecordDelete), 1);
    EXPECT_EQ(body(BVCase::depositRecordDelete).value("id").toString(), "1");
    requests->answers.insert_or_assign(BVCase::depositRecordDelete, sys::JSON(QJsonObject()));
    requests->stopHolding(BVCase::depositRecordDelete)(sys::JSON(QJsonObject()));
    time.flush();
    EXPECT_TRUE(toast->shown.isEmpty());
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("删除成功")});
    ASSERT_EQ(shown().deposits[0].list.size(), 1);
    EXPECT_EQ(shown().deposits[0].list[0].id, "2");
    EXPECT_EQ(totals.last(), "100");

    // The last order of the day takes the day with it.
    deleteItem.onNext({0, 0});
    time.flush();
    EXPECT_EQ(shown().deposits.size(), 3);

    // Refused: the list is published again as it was (the card shows the row again).
    requests->fail(BVCase::depositRecordDelete);
    const int published = int(lists.size());
    deleteItem.onNext({0, 1});
    time.flush();
    EXPECT_EQ(lists.size(), published + 1);
    EXPECT_EQ(shown().deposits[0].list.size(), 2);

    // Lost: page 1 is loaded again, the delete is not sent again.
    const int deletes = requests->count(BVCase::depositRecordDelete);
    const int pages = requests->count(BVCase::depositRecord);
    requests->fail(BVCase::depositRecordDelete, BVNetworkError::transport(BVNetworkError::timedOut, "timed out"));
    deleteItem.onNext({0, 0});
    time.flush();
    EXPECT_EQ(requests->count(BVCase::depositRecordDelete), deletes + 1);
    EXPECT_EQ(requests->count(BVCase::depositRecord), pages + 1);
    EXPECT_EQ(body(BVCase::depositRecord).value("page").toVariant().toInt(), 1);

    // Outside the list: nothing is sent.
    deleteItem.onNext({40, 0});
    time.flush();
    EXPECT_EQ(requests->count(BVCase::depositRecordDelete), deletes + 1);
}

TEST_F(RecordDeposits, DaysToggleAndLiveResultsSettleShownOrders) {
    fire(getData);
    itemSelected.onNext({0, 3});
    EXPECT_TRUE(shown().deposits[3].isSelect);
    itemSelected.onNext({0, 3});
    EXPECT_FALSE(shown().deposits[3].isSelect);
    const int published = int(lists.size());
    itemSelected.onNext({0, 9});
    itemSelected.onNext({1, 0});  // no bonus days shown
    itemSelected.onNext({5, 0});
    EXPECT_EQ(lists.size(), published);

    BVMarketSocketAmountModel paid;
    paid.id = "1";
    paid.state = "1";
    events.onNext(paid);
    EXPECT_EQ(shown().deposits[0].list[0].status, "1");
    EXPECT_EQ(totals.last(), "150.00");
    events.onNext(paid);
    EXPECT_EQ(totals.last(), "150.00");
    BVMarketSocketAmountModel failed;
    failed.id = "2";
    failed.state = "2";
    events.onNext(failed);
    EXPECT_EQ(shown().deposits[0].list[1].status, "2");
    EXPECT_EQ(totals.last(), "150.00");
}

// What the list holds goes with the view model: nothing it was handed stays held once it has gone.
TEST_F(RecordDeposits, TheListsDataGoesWithTheViewModel) {
    fire(getData);
    ASSERT_FALSE(lists.isEmpty());
    bag = rx::DisposeBag();
    vm.reset();
    EXPECT_EQ(requests.use_count(), 1);
    EXPECT_EQ(toast.use_count(), 1);
}
