// The open-positions list view model: the store's groups, live repricing by quote code, and the
// close taps with and without quick close.
#include "PositionsFixture.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "network/BVNetworkError.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/list/BVPSPositionViewModel.h"
#include "rx/BehaviorRelay.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

namespace {

using bvtest::positionGroup;
using bvtest::positionOrder;

// Holds the view model under test with its two tap inputs, and appends each value of its outputs
// to a list, so a test can check counts and order as well as the last value.
struct PositionListTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPSPositionViewModel> viewModel;
    rx::PublishSubject<BVPSGroupKey> closeGroup;
    rx::PublishSubject<QString> closeOrder;
    QList<QList<BVPSPositionModel>> lists;
    QList<BVPSPositionViewModel::Update> updates;
    QList<BVPSPositionModel> groupSheets;
    QList<BVPSPositionItemModel> orderSheets;
    int reloads = 0;
    // Stays at -1 until a reload has been seen, so it can't be mistaken for a reload that came
    // with no list.
    qsizetype listsAtReload = -1;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        // The account flag is set to "1" before the view model exists. The quick close of a group
        // sends this value as moni, while the order test below uses an order whose own account is
        // "0".
        account.demoAccount().accept("1");
        viewModel = std::make_unique<BVPSPositionViewModel>(services());
        const auto output = viewModel->transform({closeGroup.asObservable(), closeOrder.asObservable()});
        output.list.subscribe([this](const QList<BVPSPositionModel>& l) { lists.append(l); }).disposed(bag);
        output.reloadData.subscribe([this](const rx::Unit&) {
            ++reloads;
            // Notes how many lists had arrived when the reload came. Had a reload run ahead of its
            // list, this number would be one short of lists.size() afterwards.
            listsAtReload = lists.size();
        }).disposed(bag);
        output.updateItemCell.subscribe([this](const BVPSPositionViewModel::Update& u) { updates.append(u); }).disposed(bag);
        output.presentGroupOrder.subscribe([this](const BVPSPositionModel& g) { groupSheets.append(g); }).disposed(bag);
        output.presentOrder.subscribe([this](const BVPSPositionItemModel& o) { orderSheets.append(o); }).disposed(bag);
        // Lets the output of the binding itself arrive here, so tests count from a settled state.
        flush();
    }
    // Replacing the bag drops the subscriptions, whose callbacks write into this fixture's lists,
    // before the fixture is destroyed.
    void TearDown() override { bag = rx::DisposeBag(); }
    // Builds the groups from JSON, so their fields go through the model's own parsing, and writes
    // them straight into the store. No position request is sent on the way, so the request counts
    // in the tests come from the view model's work.
    void publish(const QJsonArray& groups) {
        QList<BVPSPositionModel> list;
        for (const sys::JSON& g : sys::JSON(groups).arrayValue()) list.append(BVPSPositionModel(g));
        positions.positionList().accept(list);
        flush();
    }
    // Delivers the quote and waits for its effect. A test that needs a quote still pending calls
    // sendQuote without the flush.
    void quote(const QString& quoteCode, double buy, double sale) {
        sendQuote(quoteCode, buy, sale);
        flush();
    }
    // A buy and a sell group of instrument 7, and a buy group of instrument 8.
    void publishThreeGroups() {
        // Tests rely on this order: indexes 0 and 1 are the buy and sell groups of instrument 7,
        // index 2 is instrument 8. A2 has empty lots on purpose, to have an order that can't be
        // priced next to one that can.
        publish({positionGroup("1", {positionOrder("A1", "7", "1", "0.03", 1.1), positionOrder("A2", "7", "1", "", 1.1)}),
                 positionGroup("2", {positionOrder("S1", "7", "2", "0.01", 1.2)}),
                 positionGroup("1", {positionOrder("C1", "8", "1", "1", 50)})});
    }
};

TEST_F(PositionListTest, StoreListsArriveBeforeTheirReload) {
    // Binding may reload more than once, so the exact counts below are taken relative to the
    // numbers read here.
    EXPECT_GE(reloads, 1) << "at binding";
    const int before = reloads;
    const qsizetype listsBefore = lists.size();
    publishThreeGroups();
    EXPECT_EQ(lists.size(), listsBefore + 1);
    EXPECT_EQ(lists.last().size(), 3);
    EXPECT_EQ(reloads, before + 1);
    EXPECT_EQ(listsAtReload, lists.size()) << "the list is there before the reload";
}

TEST_F(PositionListTest, AQuoteRepricesBothDirectionsOfItsInstrumentOnly) {
    publishThreeGroups();
    const qsizetype before = lists.size();
    quote("Q9", 1, 1);
    EXPECT_TRUE(updates.isEmpty()) << "no group of that instrument";
    quote("Q7", 1.2349, 1.2051);
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates.at(0).index, 0);
    EXPECT_EQ(updates.at(1).index, 1);
    // Buy closes at the sale price: (1.2051 - 1.1) × 0.03 × 100000; the order with no lots keeps its
    // value and stays out of the total.
    const BVPSPositionModel buy = updates.at(0).group;
    // The sale price already has four digits, so rounding leaves it alone: 0.1051 × 3000 = 315.3.
    EXPECT_NEAR(buy.list.at(0).profitLoss, 315.3, 1e-6);
    EXPECT_EQ(buy.list.at(1).profitLoss, 0);
    EXPECT_NEAR(buy.totalProfitLoss, 315.3, 1e-6);
    EXPECT_EQ(buy.list.at(0).sellPrice, 1.2051);
    // Sell closes at the buy price, rounded to the instrument's four digits: 1.2 - 1.2349.
    EXPECT_NEAR(updates.at(1).group.totalProfitLoss, (1.2 - 1.2349) * 0.01 * 100000, 1e-6);
    EXPECT_EQ(lists.size(), before) << "a quote updates cells, it does not reload";
    // The view model's own list must carry the same repriced values as the updates, or a cell
    // drawn later from the list would show the old profit.
    EXPECT_EQ(viewModel->currentList().at(0).totalProfitLoss, buy.totalProfitLoss);
}

// Store lists and quotes are taken in the order they came: a quote that came after a new list
// reprices that list, also while an earlier quote still waits on the list queue.
TEST_F(PositionListTest, AQuoteAfterANewListRepricesTheNewList) {
    publishThreeGroups();
    const QList<BVPSPositionModel> groups = positions.positionList().value();
    // No flush until both quotes and the list are sent, so this quote is still waiting when the
    // new list arrives.
    sendQuote("Q7", 1.3, 1.29);
    // This copy was taken before the first quote, so it holds the records' own prices. The values
    // checked below can come only from the second quote being applied to this list.
    positions.positionList().accept(groups);
    sendQuote("Q7", 1.4, 1.39);
    flush();
    ASSERT_EQ(viewModel->currentList().size(), 3);
    EXPECT_EQ(viewModel->currentList().at(0).buyPrice, 1.4);
    EXPECT_EQ(viewModel->currentList().at(1).salePrice, 1.39);
    ASSERT_FALSE(updates.isEmpty());
    // The first quote may have produced updates too, so the last one is checked.
    EXPECT_EQ(updates.last().group.buyPrice, 1.4);
}

TEST_F(PositionListTest, PricesRoundHalfAwayFromZeroAtTheInstrumentsDigits) {
    // The open price has more digits than the two set below, so it has to be rounded as well:
    // 1.2349 becomes 1.23.
    QJsonObject order = positionOrder("R1", "5", "1", "1", 1.2349);
    order["jingdu"] = "2";
    order["snums"] = "1";
    publish({positionGroup("1", {order})});
    // 0.125 is exact in binary, so it is a true half: away from zero gives 0.13, while rounding to
    // even would give 0.12. With one lot of one unit the profit is 0.13 - 1.23 = -1.10; unrounded
    // prices would give -1.1099.
    quote("Q5", 0.2, 0.125);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_NEAR(updates.first().group.list.first().profitLoss, 0.13 - 1.23, 1e-9);
}

TEST_F(PositionListTest, WithoutQuickCloseTapsAskForAConfirmation) {
    publishThreeGroups();
    closeGroup.onNext({"7", "1"});
    closeOrder.onNext("S1");
    // An order number that is not in the list, and below it a direction no group has, must open no
    // sheet. The counts of one further down cover both.
    closeOrder.onNext("unknown");
    closeGroup.onNext({"7", "3"});
    ASSERT_EQ(groupSheets.size(), 1);
    EXPECT_EQ(groupSheets.first().list.size(), 2);
    ASSERT_EQ(orderSheets.size(), 1);
    EXPECT_EQ(orderSheets.first().ordersn, "S1");
    EXPECT_TRUE(requests->sent.isEmpty());
}

TEST_F(PositionListTest, QuickCloseOfAnOrderUsesTheOrdersOwnAccountAndRefreshes) {
    quickClose = true;
    publish({positionGroup("1", {positionOrder("A1", "7", "1", "1", 1.1, "0")})});
    requests->answers[BVCase::positionList] = sys::JSON(QJsonArray());
    QStringList writes;
    // The relay replays its current value on subscribing; skip(1) drops it, so writes holds just
    // what the close causes.
    positions.positionList().asObservable().skip(1).subscribe([&](const auto&) { writes << "positions"; }).disposed(bag);
    funds.userBillInfo().asObservable().skip(1).subscribe([&](const auto&) { writes << "bill"; }).disposed(bag);
    closeOrder.onNext("A1");
    flush();
    const QJsonObject body = requests->lastBody(BVCase::tradeCloseOrder);
    // Taps and the closer name the order by its ordersn, "A1", but the request carries its id.
    EXPECT_EQ(body.value("order_id").toString(), "id-A1");
    EXPECT_EQ(body.value("moni").toString(), "0") << "the order's account, not the flag";
    EXPECT_EQ(closer->ordersn(), "A1");
    EXPECT_EQ(closeCompletions, 1);
    // The order matters here: the positions are written to the store before the bill.
    EXPECT_EQ(writes, (QStringList{"positions", "bill"}));
    EXPECT_EQ(requests->lastBody(BVCase::positionList).value("moni").toString(), "0");
}

TEST_F(PositionListTest, QuickCloseOfAGroupSendsTheAccountFlagAndIgnoresTapsWhileItRuns) {
    quickClose = true;
    publishThreeGroups();
    // Keeps the answer back, so the second tap meets a close that is still running.
    requests->hold(BVCase::tradeCloseOrders);
    closeGroup.onNext({"7", "1"});
    closeGroup.onNext({"7", "1"});
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrders), 1) << "no second request for a running close";
    const QJsonObject body = requests->lastBody(BVCase::tradeCloseOrders);
    EXPECT_EQ(body.value("future_id").toString(), "7");
    EXPECT_EQ(body.value("ordertype").toString(), "1");
    EXPECT_EQ(body.value("moni").toString(), "1");
    // A2 is closed with its group although its lots are empty: leaving an order out of the profit
    // doesn't leave it out of the close.
    EXPECT_EQ(closer->ordersnGroup(), (QStringList{"A1", "A2"}));
    // The reload still holds the group (its close events are due), so it can be closed again.
    requests->answers[BVCase::positionList] = sys::JSON(QJsonArray{positionGroup("1", {positionOrder("A1", "7", "1", "1", 1.1)})});
    requests->release(BVCase::tradeCloseOrders, sys::JSON(QJsonObject()));
    flush();
    EXPECT_EQ(closeCompletions, 1);
    // The same key as the ignored tap is taken now, because the first close has ended. The count
    // of 2 below includes that first request.
    closeGroup.onNext({"7", "1"});
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrders), 2);
}

// Quick closes run one at a time for each group and each order, and side by side for different ones.
TEST_F(PositionListTest, QuickClosesOfDifferentGroupsAndOrdersRunSideBySide) {
    // Holds one tap: the group if it is set, otherwise the order number.
    struct Tap {
        std::optional<BVPSGroupKey> group;
        QString order;
    };
    struct Case {
        const char* name;
        Tap first, second;
        int groupCloses, orderCloses;
    };
    // A1 belongs to the group 7/1, yet in the last case both closes are sent: a running group
    // close doesn't block its orders, nor the other way round.
    const Case cases[] = {
        {"two groups", {BVPSGroupKey{"7", "1"}, {}}, {BVPSGroupKey{"7", "2"}, {}}, 2, 0},
        {"two orders", {std::nullopt, "A1"}, {std::nullopt, "S1"}, 0, 2},
        {"the same order", {std::nullopt, "A1"}, {std::nullopt, "A1"}, 0, 1},
        {"a group and one of its orders", {BVPSGroupKey{"7", "1"}, {}}, {std::nullopt, "A1"}, 1, 1},
    };
    quickClose = true;
    publishThreeGroups();
    requests->hold(BVCase::tradeCloseOrders);
    requests->hold(BVCase::tradeCloseOrder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Request counts add up over all cases, so each case compares the count after its taps
        // with the one before them.
        const auto closesBefore = [this](BVAPI::Case kind) { return requests->kinds().count(kind); };
        const qsizetype groupsBefore = closesBefore(BVCase::tradeCloseOrders), ordersBefore = closesBefore(BVCase::tradeCloseOrder);
        for (const Tap& tap : {c.first, c.second}) {
            if (tap.group) closeGroup.onNext(*tap.group);
            else closeOrder.onNext(tap.order);
        }
        flush();
        EXPECT_EQ(closesBefore(BVCase::tradeCloseOrders) - groupsBefore, c.groupCloses);
        EXPECT_EQ(closesBefore(BVCase::tradeCloseOrder) - ordersBefore, c.orderCloses);
        // The closes end, so that the next case starts with none running.
        requests->answers[BVCase::positionList] = sys::JSON(QJsonArray());
        requests->release(BVCase::tradeCloseOrders, sys::JSON(QJsonObject()));
        requests->release(BVCase::tradeCloseOrder, sys::JSON(QJsonObject()));
        flush();
        // The reload answered with an empty list, so the groups are put back; otherwise the next
        // taps would find nothing to close.
        publishThreeGroups();
        // Held again so that the closes of the next case are still running when its second tap
        // comes.
        requests->hold(BVCase::tradeCloseOrders);
        requests->hold(BVCase::tradeCloseOrder);
    }
}

// A quick close whose answer is lost: its notice is the one message, held until the reloaded
// positions have shown what the broker closed; nothing is sent again.
TEST_F(PositionListTest, ALostQuickCloseAnswerHoldsTheNoticeUntilThePositionsAreReloaded) {
    quickClose = true;
    publishThreeGroups();
    requests->failures[BVCase::tradeCloseOrders] = BVNetworkError::transport(BVNetworkError::connectionLost, QStringLiteral("dropped"));
    // With the reload held back, the moment between the lost answer and the new positions can be
    // checked.
    requests->hold(BVCase::positionList);
    closeGroup.onNext({"7", "1"});
    flush();
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    EXPECT_EQ(toast->held, QStringList{notice});
    EXPECT_EQ(requests->kinds().count(BVCase::positionList), 1);
    // The reload returns A2 alone, as if the broker had closed A1. The store then has one group
    // instead of three, which shows that its content comes from the reload.
    requests->release(BVCase::positionList, sys::JSON(QJsonArray{positionGroup("1", {positionOrder("A2", "7", "1", "1", 1.1)})}));
    flush();
    EXPECT_TRUE(toast->held.isEmpty());
    EXPECT_EQ(toast->texts(), QStringList{notice});
    EXPECT_EQ(positions.positionList().value().size(), 1) << "the reloaded positions decide";
    EXPECT_EQ(closeCompletions, 0) << "no close is told for an outcome nobody answered";
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrders), 1);
}

TEST_F(PositionListTest, FailedQuickCloseShowsNoSuccessAndRefreshesNothing) {
    quickClose = true;
    publishThreeGroups();
    // Unlike the lost connection above, this is a plain error, so the outcome isn't in doubt and
    // no reload is asked for.
    requests->failures[BVCase::tradeCloseOrder] = rx::Error(QStringLiteral("409"));
    closeOrder.onNext("C1");
    flush();
    EXPECT_EQ(closeCompletions, 0);
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
}

} // namespace
