// The withdrawal records view model headless: the first page with the total withdrawn, a status
// filter, deletion sent once, and live results.
#include "account/endpoints/BVAccountEndpoints.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"

#include "account/records/lists/BVWithdrawalRecordViewModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "socket/UserEventRecords.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Ids run on across the days, so each order in the page has its own: {5, 1} gives ids 1 to 5 under
// date 100 and id 6 under date 101. The first order of each day has status -1, the others 0.
sys::JSON withdrawalPage(const std::vector<int>& days, const QString& lastPage) {
    QJsonArray data;
    int id = 1;
    for (size_t d = 0; d < days.size(); ++d) {
        QJsonArray list;
        for (int i = 0; i < days[d]; ++i)
            list.append(QJsonObject{{"id", QString::number(id++)}, {"status", i == 0 ? "-1" : "0"}, {"price", "200"},
                                    {"wallet_type_name", "USDT"}, {"wallet_content_arr", QJsonObject{{"network", "TRC20"}}}});
        data.append(QJsonObject{{"date", QString::number(100 + int(d))}, {"list", list}});
    }
    return sys::JSON(QJsonObject{{"last_page", lastPage}, {"data", data}});
}

struct RecordWithdrawals : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // A fixed moment, so that nothing read from this clock hangs on the day the test runs.
    std::shared_ptr<bvtest::FakeClock> clock =
        std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc()));
    rx::PublishSubject<BVMarketSocketWithdrawModel> events;
    std::unique_ptr<BVWithdrawalRecordViewModel> vm;
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<BVDetailTimeRange> range;
    rx::PublishSubject<QString> status;
    rx::PublishSubject<int> itemSelected;
    rx::PublishSubject<std::pair<int, int>> deleteItem;
    // Each emission is kept in order: last() is the present state, and the whole of `totals` also
    // shows how often it was emitted.
    QList<QList<BVWithdrawalRecordSectionModel>> lists;
    QStringList totals;
    rx::DisposeBag bag;

    void SetUp() override {
        // Answers are keyed by request alone, so a load with a status filter gets this same page
        // back, orders of other statuses included.
        requests->answers.insert_or_assign(BVCase::withdrawalRecord, withdrawalPage({5, 1}, "1"));
        requests->answers.insert_or_assign(BVCase::fundsAllAmount, sys::JSON(QJsonObject{{"total_change", "400.00"}}));
        requests->answers.insert_or_assign(BVCase::withdrawalRecordDelete, sys::JSON(QJsonObject()));
        // The last service captures the fixture, so the view model must not outlive it.
        vm = std::make_unique<BVWithdrawalRecordViewModel>(
            BVWithdrawalRecordViewModel::Services{requests, toast, clock, time.scheduler, [this] { return events.asObservable(); }});
        auto out = vm->transform({reload.asObservable(), getData.asObservable(), range.asObservable(), status.asObservable(),
                                  itemSelected.asObservable(), deleteItem.asObservable()});
        // Subscribed before a test sends anything: a PublishSubject does not replay what was sent
        // earlier.
        out.list.subscribe([this](const QList<BVWithdrawalRecordSectionModel>& l) { lists.append(l); }).disposed(bag);
        out.totalValue.subscribe([this](const QString& t) { totals.append(t); }).disposed(bag);
        time.flush();
    }
    void TearDown() override {
        // The subscriptions go first, while the view model behind them still exists.
        bag = rx::DisposeBag();
        vm.reset();
    }
};

} // namespace

TEST_F(RecordWithdrawals, FirstPageTotalFilterDeleteAndLiveResults) {
    getData.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::fundsAllAmount).value("type").toString(), "7");
    EXPECT_EQ(requests->lastBody(BVCase::withdrawalRecord).value("size").toVariant().toInt(), 100);
    ASSERT_EQ(lists.last().size(), 2);
    EXPECT_TRUE(lists.last()[0].isSelect);
    EXPECT_FALSE(lists.last()[1].isSelect);  // the first day holds 5
    EXPECT_EQ(totals, QStringList{"400.00"});

    // The reload brings back ids 1 to 5 on the first day, which the deletions below count from.
    status.onNext("0");
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::withdrawalRecord).value("status").toString(), "0");

    // The same position twice: order 1 has left the list by the time the second is read, so row 0
    // is then order 2. Of five orders, 3, 4 and 5 stay.
    deleteItem.onNext({0, 0});
    deleteItem.onNext({0, 0});
    time.flush();
    EXPECT_EQ(requests->count(BVCase::withdrawalRecordDelete), 2);  // the second names the next order
    EXPECT_EQ(requests->lastBody(BVCase::withdrawalRecordDelete).value("id").toString(), "2");
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), (QStringList{sys::localized("删除成功"), sys::localized("删除成功")}));
    EXPECT_EQ(lists.last()[0].list.size(), 3);

    // Order 3 now stands at row 0. Its price of 200 joins the total, 400.00 to 600.00, within
    // onNext itself, as no flush comes between.
    BVMarketSocketWithdrawModel paid;
    paid.id = "3";
    paid.state = "1";
    events.onNext(paid);
    EXPECT_EQ(lists.last()[0].list[0].status, "1");
    EXPECT_EQ(totals.last(), "600.00");
    // The same result again must not add the 200 a second time.
    events.onNext(paid);
    EXPECT_EQ(totals.last(), "600.00");
}

// What the list holds goes with the view model: nothing it was handed stays held once it has gone.
TEST_F(RecordWithdrawals, TheListsDataGoesWithTheViewModel) {
    getData.onNext(rx::Unit());
    time.flush();
    ASSERT_FALSE(lists.isEmpty());
    // Replacing the bag disposes its subscriptions, which could otherwise keep the chain and its
    // services alive.
    bag = rx::DisposeBag();
    vm.reset();
    // The one owner left is the fixture's own pointer.
    EXPECT_EQ(requests.use_count(), 1);
    EXPECT_EQ(toast.use_count(), 1);
}
