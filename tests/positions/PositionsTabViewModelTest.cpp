// The positions tab's view model: counts and covers from the store, the loads of a pull per
// segment, and close-all with the close-result collector.
#include "PositionsFixture.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/records/BVPositionCloseAllModel.h"
#include "positions/tab/BVPositionsViewModel.h"
#include "rx/BehaviorRelay.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QJsonDocument>

namespace {

// Drives the view model of the positions tab through its input subjects and watches its outputs,
// the stores and the recorded requests. SetUp connects the inputs with transform and then
// subscribes recorders that keep the latest value or a running count. A test prepares answers or
// failures by request kind, triggers a pull or a close-all, and flushes or advances the scheduler
// before it looks at the results. Close-all needs a further step, because its reload waits for
// trade events or for a time limit. The clock belongs to the fixture, so request times can be
// compared to the second. A separate test covers the parsing of the close-all answer.
struct PositionsTabTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPositionsViewModel> viewModel;
    // A relay with a starting value, so a test that chooses no segment pulls open positions (0).
    // The history test switches to 2. The subjects below have no starting value and do not replay,
    // so what they send counts from the moment transform has subscribed.
    rx::BehaviorRelay<int> segment{0};
    rx::PublishSubject<rx::Unit> closeAll;
    rx::PublishSubject<BVDetailTimeRange> range;
    rx::PublishSubject<std::pair<QString, QString>> order;
    rx::PublishSubject<QString> breed;
    BVPositionsViewModel::PositionsOutput output;
    // Optional, so that no emission yet can be told from an emitted pair of zeros; the same holds
    // for the two flags below.
    std::optional<std::pair<int, int>> counts;
    std::optional<bool> noPosition;
    std::optional<bool> unverifiedHidden;
    QList<QList<BVPSPositionItemModel>> histories;
    // Counts the ends of a header refresh that the view model itself signals. A failed pull raises
    // errors instead and leaves this as it was.
    int ends = 0;
    int errors = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        // Chosen before the view model is built, so the tests start on the demo account and their
        // requests carry "1" as moni.
        account.demoAccount().accept("1");
        viewModel = std::make_unique<BVPositionsViewModel>(services());
        output = viewModel->transform({segment.asObservable(), closeAll.asObservable(), range.asObservable(),
                                       order.asObservable(), breed.asObservable()});
        output.orderNumber.subscribe([this](const std::pair<int, int>& c) { counts = c; }).disposed(bag);
        output.hasNoPosition.subscribe([this](bool none) { noPosition = none; }).disposed(bag);
        output.unverifiedHide.subscribe([this](bool hide) { unverifiedHidden = hide; }).disposed(bag);
        output.resetHistoryList.subscribe([this](const QList<BVPSPositionItemModel>& list) { histories.append(list); }).disposed(bag);
        viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([this](const rx::Unit&) { ++ends; }).disposed(bag);
        viewModel->error.asObservable().subscribe([this](const rx::Error&) { ++errors; }).disposed(bag);
    }
    // Dropping the bag ends the subscriptions before the fixture's members are destroyed. Some of
    // them write to locals of a test body by reference, and those locals are already gone by now,
    // so nothing may be emitted to them during destruction.
    void TearDown() override { bag = rx::DisposeBag(); }
    // The flush delivers the answers that are ready, so a test can check results straight after a
    // pull. A held request stays open.
    void pull() {
        viewModel->baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit());
        flush();
    }
    // Two groups with 3 and 2 orders, so a count of groups (2) cannot be mistaken for a count of
    // orders (5).
    static sys::JSON twoGroupsOfThreeAndTwo() {
        using bvtest::positionOrder;
        return sys::JSON(QJsonArray{
            bvtest::positionGroup("1", {positionOrder("A1", "7", "1", "0.1", 1.1), positionOrder("A2", "7", "1", "0.1", 1.1),
                                        positionOrder("A3", "7", "1", "0.1", 1.1)}),
            bvtest::positionGroup("2", {positionOrder("B1", "8", "2", "0.2", 2.1), positionOrder("B2", "8", "2", "0.2", 2.1)})});
    }
};

TEST_F(PositionsTabTest, CountsAndCoversFollowTheStore) {
    flush();
    EXPECT_EQ(counts, std::make_pair(0, 0)) << "an empty store counts at once";
    EXPECT_EQ(noPosition, true);
    positions.positionList().accept(QList<BVPSPositionModel>{});
    QList<BVPSPositionModel> groups;
    for (const sys::JSON& g : twoGroupsOfThreeAndTwo().arrayValue()) groups.append(BVPSPositionModel(g));
    positions.positionList().accept(groups);
    // Four default items are enough, since the pending count is just the length of the list.
    positions.entrustOrderList().accept(QList<BVPSPositionItemModel>(4));
    // The open positions are summed over the groups, 3 + 2 = 5, while the pending orders come from
    // the plain list of 4.
    EXPECT_EQ(counts, std::make_pair(5, 4));
    EXPECT_EQ(noPosition, false);

    // The demo account hides the cover whatever the verification; the real account only when verified.
    const struct {
        const char* account;
        // No value means the user model is left untouched. The rows share one session and run in
        // order, so a row also tests the change from the row before it: the fourth lifts the cover
        // that the third put up, and the fifth brings it back.
        std::optional<const char*> isRealName;
        bool hidden;
    } cases[] = {{"1", std::nullopt, true}, {"1", "0", true}, {"0", "3", false}, {"0", "1", true}, {"0", "2", false}};
    for (const auto& c : cases) {
        if (c.isRealName) {
            BVUserModel user;
            user.isRealName = *c.isRealName;
            session.userModel().accept(user);
        }
        account.demoAccount().accept(c.account);
        EXPECT_EQ(unverifiedHidden, c.hidden) << c.account << " " << c.isRealName.value_or("-");
    }
}

TEST_F(PositionsTabTest, PullOnOpenPositionsStoresPositionsPendingAndBillThenEnds) {
    requests->answers[BVCase::positionList] = twoGroupsOfThreeAndTwo();
    requests->answers[BVCase::entrustOrderList] = sys::JSON(QJsonArray{bvtest::positionOrder("P1", "7", "1", "1", 1.0)});
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"mamount", "10000"}});
    // The relays replay their current value to a new subscriber, so skip(1) drops that one and the
    // list records just what the pull writes, in order.
    QStringList writes;
    positions.positionList().asObservable().skip(1).subscribe([&](const auto&) { writes << "positions"; }).disposed(bag);
    positions.entrustOrderList().asObservable().skip(1).subscribe([&](const auto&) { writes << "pending"; }).disposed(bag);
    funds.userBillInfo().asObservable().skip(1).subscribe([&](const auto&) { writes << "bill"; }).disposed(bag);
    pull();
    EXPECT_EQ(writes, (QStringList{"positions", "pending", "bill"}));
    // Three loads make up the pull, yet it ends once.
    EXPECT_EQ(ends, 1);
    // The store keeps groups, so the five orders appear as 2 entries.
    EXPECT_EQ(positions.positionList().value().size(), 2);
    EXPECT_EQ(requests->lastBody(BVCase::positionList).value("moni").toString(), "1");
    EXPECT_EQ(requests->lastBody(BVCase::positionList).value("future_id").toString(), "");
}

TEST_F(PositionsTabTest, FailedBillStoresNothingAndReachesTheErrorTracker) {
    // Failing one of the loads is enough to keep the pull from signalling its end; the error is
    // reported once.
    requests->failures[BVCase::userBill] = rx::Error(QStringLiteral("offline"));
    pull();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(errors, 1) << "the screen ends its pull on the error";
    EXPECT_FALSE(funds.userBillInfo().value().has_value());
}

TEST_F(PositionsTabTest, HistoryPullSendsTheFirstPageOfTheLastThreeMonthsCountedAtTheRequest) {
    requests->answers[BVCase::positionHistory] =
        sys::JSON(QJsonObject{{"total", "1"}, {"data", QJsonArray{bvtest::positionOrder("H1", "7", "1", "1", 1.0)}}});
    // The segment is read at the pull, so the change must come first. It makes the pull ask for
    // history in place of open positions.
    segment.accept(2);
    pull();
    QJsonObject body = requests->lastBody(BVCase::positionHistory);
    EXPECT_EQ(body.value("page").toInteger(), 1);
    EXPECT_EQ(body.value("size").toInteger(), 20);
    // Three calendar months, not a fixed number of days: the test uses addMonths, and a range of
    // 90 days would miss by a day or two in most months.
    EXPECT_EQ(body.value("starttime").toString(), QString::number(clock->time.addMonths(-3).toSecsSinceEpoch()));
    EXPECT_EQ(body.value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    EXPECT_EQ(body.value("ordertype").toString(), "");
    EXPECT_EQ(body.value("moni").toString(), "1");
    // Guards the calls of first() below, which need a filled list.
    ASSERT_EQ(histories.size(), 1);
    EXPECT_EQ(histories.first().first().ordersn, "H1");
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));

    // A day later without a chosen range, the default counts back from the new moment.
    clock->time = clock->time.addDays(1);
    pull();
    EXPECT_EQ(requests->lastBody(BVCase::positionHistory).value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    // A chosen custom range goes as chosen; a chosen preset counts back from each pull.
    const QDateTime from(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()), to(QDate(2026, 2, 1), QTime(0, 0), QTimeZone::utc());
    // Both ends go out exactly as given, whatever the clock says.
    range.onNext(BVDetailTimeRange::custom(from, to));
    // The first of the pair goes out as status and the second as ordertype, as the last two checks
    // show.
    order.onNext({"3", "1"});
    pull();
    body = requests->lastBody(BVCase::positionHistory);
    EXPECT_EQ(body.value("starttime").toString(), QString::number(from.toSecsSinceEpoch()));
    EXPECT_EQ(body.value("endtime").toString(), QString::number(to.toSecsSinceEpoch()));
    // The preset is chosen before the clock moves on, to show that it is not fixed at the choice.
    // Chosen at T and pulled at T + 1 day, the range must start at T - 6 days and end at T + 1
    // day.
    range.onNext(BVDetailTimeRange{BVDetailTimeRange::Preset::Week, {}, {}});
    clock->time = clock->time.addDays(1);
    pull();
    body = requests->lastBody(BVCase::positionHistory);
    EXPECT_EQ(body.value("starttime").toString(), QString::number(clock->time.addDays(-7).toSecsSinceEpoch()));
    EXPECT_EQ(body.value("endtime").toString(), QString::number(clock->time.toSecsSinceEpoch()));
    EXPECT_EQ(body.value("status").toString(), "3");
    EXPECT_EQ(body.value("ordertype").toString(), "1");
}

TEST_F(PositionsTabTest, SecondPullReplacesTheFirst) {
    requests->hold(BVCase::positionList);
    pull();
    requests->answers[BVCase::positionList] = twoGroupsOfThreeAndTwo();
    // Ends the holding for later requests and hands back a function that answers the one still
    // open. The second pull is therefore answered first, with two groups, and the first pull's
    // empty answer arrives late. If that were still accepted, the store would end up empty and the
    // count of ends would be 2.
    auto first = requests->stopHolding(BVCase::positionList);
    pull();
    first(sys::JSON(QJsonArray()));
    flush();
    EXPECT_EQ(positions.positionList().value().size(), 2) << "only the second pull's answer is stored";
    EXPECT_EQ(ends, 1);
}

// The close-all answer keeps the server's groups: an element that is no list reads as an empty one,
// and an answer without the key (or with something else under it) as no groups.
TEST(PositionCloseAllRecord, GroupsAsTheServerSentThemAndAnythingElseIsEmpty) {
    // The 7 stands for an element that is no list. It keeps its place as an empty group, so three
    // elements give three groups, while the flattened numbers hold just the two from the first.
    const BVPositionCloseAllModel mixed(sys::JSON(QJsonObject{{"order_sn_list", QJsonArray{QJsonArray{"A1", "A2"}, QJsonArray(), 7}}}));
    EXPECT_EQ(mixed.orderSnList, (QList<QStringList>{{"A1", "A2"}, {}, {}}));
    EXPECT_EQ(mixed.allOrderNumbers(), (QStringList{"A1", "A2"}));
    for (const QJsonObject& answer : {QJsonObject{}, QJsonObject{{"order_sn_list", "A1"}}, QJsonObject{{"order_sn_list", QJsonObject{{"0", "A1"}}}}})
        EXPECT_TRUE(BVPositionCloseAllModel(sys::JSON(answer)).orderSnList.isEmpty()) << QJsonDocument(answer).toJson().toStdString();
    // Here the whole answer is a JSON null, not an object that lacks the key.
    EXPECT_TRUE(BVPositionCloseAllModel(sys::JSON(QJsonValue())).orderSnList.isEmpty());
}

TEST_F(PositionsTabTest, CloseAllWithoutOrdersToastsAndClearsTheGathering) {
    // One group with nothing in it: the answer has a group but no order number, and that already
    // counts as nothing to close.
    requests->answers[BVCase::tradeCloseAllOrders] = sys::JSON(QJsonObject{{"order_sn_list", QJsonArray{QJsonArray()}}});
    closeAll.onNext(rx::Unit());
    EXPECT_TRUE(toast->texts().isEmpty());
    // The notice comes with a delay, so it is absent right after the tap and present once 100 ms
    // of scheduler time have passed.
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    // The notice is read in the user's language.
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("当前暂无可平仓的订单"))});
    EXPECT_FALSE(closer->isExecutingOneKeyClose.value());
    EXPECT_EQ(requests->lastBody(BVCase::tradeCloseAllOrders).value("moni").toString(), "1");
    // With no order to close there is nothing to reload.
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
}

TEST_F(PositionsTabTest, FailedCloseAllClearsTheGathering) {
    requests->failures[BVCase::tradeCloseAllOrders] = rx::Error(QStringLiteral("500"));
    closeAll.onNext(rx::Unit());
    flush();
    // The failure path has to reset the flag itself, because no trade events follow that could
    // finish the gathering.
    EXPECT_FALSE(closer->isExecutingOneKeyClose.value());
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
}

TEST_F(PositionsTabTest, CloseAllWaitsForEveryEventThenReloadsPositionsAndBill) {
    requests->answers[BVCase::tradeCloseAllOrders] =
        sys::JSON(QJsonObject{{"order_sn_list", QJsonArray{QJsonArray{"A1", "A2"}, QJsonArray{"B1"}}}});
    std::optional<bool> overlay;
    viewModel->hudLoading.asObservable().subscribe([&](bool on) { overlay = on; }).disposed(bag);
    closeAll.onNext(rx::Unit());
    flush();
    // The answer has arrived, but the overlay stays up and the reload waits, since none of the
    // three orders has reported yet.
    EXPECT_EQ(overlay, true);
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
    // The events cross the groups and A1 comes twice. After three events just two of the three
    // orders have reported, and A2 completes the set.
    for (const char* n : {"A1", "B1", "A1", "A2"}) {
        BVMarketSocketTradeModel trade;
        trade.ordersn = n;
        trade.proName = "Gold";
        trade.nums = "1";
        trade.ykprice = "2";
        trades.onNext(trade);
    }
    flush();
    EXPECT_TRUE(requests->kinds().contains(BVCase::positionList));
    EXPECT_TRUE(requests->kinds().contains(BVCase::userBill));
    EXPECT_FALSE(requests->kinds().contains(BVCase::entrustOrderList)) << "pending orders stay as they were";
    // The overlay goes and the flag clears when the gathering ends, so the tab is free for another
    // close-all.
    EXPECT_EQ(overlay, false);
    EXPECT_FALSE(closer->isExecutingOneKeyClose.value());
}

TEST_F(PositionsTabTest, CloseAllWithAMissingEventEndsAfterTwentySeconds) {
    requests->answers[BVCase::tradeCloseAllOrders] = sys::JSON(QJsonObject{{"order_sn_list", QJsonArray{QJsonArray{"A1", "A2"}}}});
    closeAll.onNext(rx::Unit());
    // A1 reports but A2 does not, so the set stays incomplete and the time limit has to end the
    // wait.
    BVMarketSocketTradeModel trade;
    trade.ordersn = "A1";
    trades.onNext(trade);
    // At 19 seconds nothing may be reloaded yet; one more second makes 20 and the reload starts
    // without A2. Both steps are needed to pin the limit from below and above.
    time.scheduler->advanceBy(std::chrono::seconds(19));
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
    time.scheduler->advanceBy(std::chrono::seconds(1));
    EXPECT_TRUE(requests->kinds().contains(BVCase::positionList));
}

} // namespace
