// The instrument group's close confirmation view model: the group's live profit, its grey while not
// trading, and one close by instrument and side per confirmation.
#include "CloseSheetFixture.h"
#include "PositionsFixture.h"
#include "positions/closing/BVCloseGroupAlertViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/BehaviorRelay.h"
#include "sys/JSON.h"

namespace {

using bvtest::closeSheetQuote;
using bvtest::closeSheetState;
using bvtest::positionGroup;
using bvtest::positionOrder;

// Feeds the group sheet's view model with a group, confirmations, quotes and trading states, and
// collects its outputs in lists so that their number and order can be checked as well as the last
// value. SetUp subscribes to the outputs before anything is fed, since a publish subject replays
// nothing to a late subscriber. The feeds are followed by flush() before the outputs are read.
// Some tests call groupCloseProfit directly to check the sum without the view model.
struct CloseGroupSheetTest : bvtest::PositionsFixture {
    std::unique_ptr<BVCloseGroupAlertViewModel> viewModel;
    rx::PublishSubject<BVPSPositionModel> model;
    rx::PublishSubject<rx::Unit> confirm;
    QList<BVCloseRiseFall> values;
    QStringList tradeNums;
    int successes = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        // Starts on account "1", so that a later switch to "0" shows which moment the close
        // request takes its account from.
        account.demoAccount().accept("1");
        viewModel = std::make_unique<BVCloseGroupAlertViewModel>(services());
        const auto out = viewModel->transform({model.asObservable(), confirm.asObservable()});
        out.riseFall.subscribe([this](const BVCloseRiseFall& v) { values.append(v); }).disposed(bag);
        out.tradeNum.subscribe([this](const QString& v) { tradeNums.append(v); }).disposed(bag);
        out.closeUpdateSuccess.subscribe([this](const rx::Unit&) { ++successes; }).disposed(bag);
    }
    void TearDown() override { bag = rx::DisposeBag(); }

    // Two buys of one unit at 100 and 102, 0.5 of overnight fee each.
    static BVPSPositionModel group() {
        QJsonObject a = positionOrder("G1", "9", "1", "1", 100);
        QJsonObject b = positionOrder("G2", "9", "1", "1", 102);
        for (QJsonObject* o : {&a, &b}) {
            o->insert("snums", "1");
            o->insert("geye_amount", "0.5");
            o->insert("jingdu", "2");
            // Trading states are matched by this instrument code, while prices are matched by the
            // quote code "Q9".
            o->insert("prono", "P9");
        }
        return BVPSPositionModel(sys::JSON(positionGroup("1", {a, b})));
    }
};

TEST_F(CloseGroupSheetTest, TheGroupSumsItsOrdersAndClosesByInstrumentAndSide) {
    model.onNext(group());
    flush();
    // Buys close at the sale price, so 101 enters the sum and 101.2 does not.
    quotes->publish(closeSheetQuote("Q9", 101.2, 101));
    flush();
    ASSERT_FALSE(values.isEmpty());
    EXPECT_NEAR(values.last().amount, -1, 1e-9);  // (101 - 100) + (101 - 102) - 0.5 - 0.5
    EXPECT_EQ(values.last().tone, BVPSProfitTone::fall);
    // One of the two flags at "0" is enough to grey the profit, although the other still says "1".
    quotes->publish(closeSheetState("P9", "0", "1"));
    flush();
    EXPECT_EQ(values.last().tone, BVPSProfitTone::closed);

    // Holding the answer keeps the first close running while the second confirmation arrives, so
    // the single request shows that a running close blocks another.
    requests->hold(BVCase::tradeCloseOrders);
    account.demoAccount().accept("0");  // the account at the tap counts
    confirm.onNext(rx::Unit());
    confirm.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrders), 1);
    // Read while the request is still held: the collector has the order numbers before the answer,
    // so close results that arrive early can be matched to the group.
    EXPECT_EQ(closer->ordersnGroup(), (QStringList{"G1", "G2"}));
    const QJsonObject body = requests->lastBody(BVCase::tradeCloseOrders);
    EXPECT_EQ(body.value("future_id").toString(), "9");
    EXPECT_EQ(body.value("ordertype").toString(), "1");
    EXPECT_EQ(body.value("moni").toString(), "0");
    requests->release(BVCase::tradeCloseOrders, sys::JSON(QJsonValue()));
    flush();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(closeCompletions, 1);
}

// A group given again shows its stored profit at once, then the live one at the quote already known.
TEST_F(CloseGroupSheetTest, AGroupGivenAgainShowsItsStoredProfitThenTheLiveOne) {
    model.onNext(group());
    flush();
    quotes->publish(closeSheetQuote("Q9", 101.2, 101));
    flush();
    BVPSPositionModel again = group();
    // The orders themselves give -1 at the known quote, so a stored 7 tells the two values apart.
    again.totalProfitLoss = 7;
    const qsizetype before = values.size();
    model.onNext(again);
    flush();
    ASSERT_EQ(values.size(), before + 2);
    EXPECT_EQ(values[before].amount, 7);
    EXPECT_NEAR(values.last().amount, -1, 1e-9);
    EXPECT_EQ(values.last().tone, BVPSProfitTone::fall);
}

TEST_F(CloseGroupSheetTest, OrdersWithUnreadableFactorsStayOutOfTheSum) {
    // The second order (102, a loss of 1 and its fee) is spoilt in one factor; the first gives 0.5.
    using Spoil = void (*)(BVPSPositionItemModel&);
    // The texts have to be read strictly. Were " 0.5" taken as 0.5 or "1x" as 1, the second order
    // would add (101 - 102) - 0.5 = -1.5 and the sum would be -1 instead of 0.5.
    const std::pair<const char*, Spoil> cases[] = {
        {"empty rate", [](BVPSPositionItemModel& o) { o.rate = QString(); }},
        {"empty overnight fee", [](BVPSPositionItemModel& o) { o.overnightFees = QString(); }},
        {"fee with a leading blank", [](BVPSPositionItemModel& o) { o.overnightFees = QStringLiteral(" 0.5"); }},
        {"grouped lots", [](BVPSPositionItemModel& o) { o.nums = QStringLiteral("1,000"); }},
        {"quantity with a tail", [](BVPSPositionItemModel& o) { o.snums = QStringLiteral("1x"); }},
    };
    for (const auto& [what, spoil] : cases) {
        BVPSPositionModel g = group();
        spoil(g.list[1]);
        EXPECT_NEAR(groupCloseProfit(g, 101.2, 101), 0.5, 1e-9) << what;
        // With both orders spoilt nothing is left to add, and the result is a plain 0.
        spoil(g.list[0]);
        EXPECT_EQ(groupCloseProfit(g, 101.2, 101), 0) << what;
    }
    BVPSPositionModel sell = group();
    // Changing the side of the orders is enough to switch the price used: the result is -1.2 + 0.8
    // - 1 = -1.4.
    for (BVPSPositionItemModel& o : sell.list) o.orderType = QStringLiteral("2");
    EXPECT_NEAR(groupCloseProfit(sell, 101.2, 101), (100 - 101.2) + (102 - 101.2) - 1, 1e-9) << "a sell closes at the buy price";
}

// A group whose every order has an empty overnight fee sums to nothing: the sheet shows 0 in the
// neutral colour.
TEST_F(CloseGroupSheetTest, AGroupOfOrdersWithoutOvernightFeesShowsZeroInTheNeutralColour) {
    BVPSPositionModel g = group();
    for (BVPSPositionItemModel& o : g.list) o.overnightFees = QString();
    model.onNext(g);
    flush();
    // At a sale price of 103 the prices alone would give 3 + 1 = 4, so a 0 proves that the orders
    // were left out. At 101 the gain and the loss would cancel and prove nothing.
    quotes->publish(closeSheetQuote("Q9", 101.2, 103));
    flush();
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().amount, 0);
    EXPECT_EQ(values.last().tone, BVPSProfitTone::flat);
}

} // namespace
