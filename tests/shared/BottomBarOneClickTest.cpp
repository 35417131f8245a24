// The instrument bottom bar's one-click orders: the funds and margin-level stops, the order sent
// through the order path, and the price text it carries.
#include "BottomBarFixture.h"
#include "base/model/ActivityIndicator.h"
#include "shared/order/BVTradeConfigModel.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/JsonText.h"
#include "support/MarginSheetAnswers.h"

namespace {

using bvtest::BottomBarViewModelTest;
using bvtest::collect;

TEST_F(BottomBarViewModelTest, OneClickStopsOnShortFundsAndSendsNothing) {
    rx::DisposeBag bag;
    const auto deposit = collect(out->pushDeposit, bag);
    signIn("1");
    ready(0.2);  // 0.1 × 100 × 1.08 / 50 = 0.22 needed
    buyOne.onNext({});
    time.flush();
    EXPECT_EQ(*deposit, QStringList{"1"});
    EXPECT_TRUE(orders.isEmpty());
    time.flush();
    EXPECT_FALSE(vm->isPlacingOneClickOrder());
}

TEST_F(BottomBarViewModelTest, OneClickWarnsBelowTheLevelAndPlacesOnlyOnContinue) {
    rx::DisposeBag bag;
    const auto warnings = collect(out->pushMarginVC, bag);
    signIn("1");
    ready(100000, 0.5, 0.0, "200");
    sellOne.onNext({});
    time.flush();
    ASSERT_EQ(warnings->size(), 1);
    time.flush();
    EXPECT_EQ(warnings->first().tipLevel, "100%");
    sellOne.onNext({});  // dropped while the warning waits
    time.flush();
    EXPECT_EQ(warnings->size(), 1);
    warnings->first().cancel();
    EXPECT_TRUE(orders.isEmpty());
    sellOne.onNext({});
    time.flush();
    ASSERT_EQ(warnings->size(), 2);
    warnings->last().sure();
    EXPECT_EQ(orders.size(), 1);
}

// Only the margin sheet's first answer counts: a second one, either way, places nothing more, and
// a tap after a cancel is asked again.
TEST_F(BottomBarViewModelTest, OnlyTheMarginSheetsFirstAnswerCounts) {
    for (const auto& c : bvtest::kMarginSheetAnswerPairs) {
        SCOPED_TRACE(c.answers);
        out.reset();
        vm.reset();
        orders.clear();
        SetUp();
        rx::DisposeBag bag;
        const auto warnings = collect(out->pushMarginVC, bag);
        signIn("1");
        ready(100000, 0.5, 0.0, "200");
        buyOne.onNext({});
        time.flush();
        ASSERT_EQ(warnings->size(), 1);
        const BVTradeMarginWarning sheet = warnings->first();
        EXPECT_EQ(sheet.orderType, std::optional(1));
        (c.first ? sheet.sure : sheet.cancel)();
        (c.second ? sheet.sure : sheet.cancel)();
        time.flush();
        EXPECT_EQ(orders.size(), c.sent);
        EXPECT_EQ(vm->isPlacingOneClickOrder(), c.sent > 0) << "the order waits for its answer";
        if (c.sent == 0) {
            sellOne.onNext({});
            time.flush();
            EXPECT_EQ(warnings->size(), 2) << "the next tap asks again";
        }
    }
}

TEST_F(BottomBarViewModelTest, OneClickSellSendsTheSellSideAndOneOrderPerTap) {
    rx::DisposeBag bag;
    const auto successes = collect(out->orderSuccessSubject, bag);
    signIn("1");
    ready(100000);
    sellOne.onNext({});
    sellOne.onNext({});  // a double tap
    buyOne.onNext({});
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject body = *orders.first().body();
    EXPECT_EQ(body.value("price").toString(), "1.0795");
    EXPECT_EQ(body.value("ordertype").toString(), "2");
    EXPECT_EQ(body.value("buytype").toString(), "1");
    EXPECT_EQ(body.value("nums").toString(), "0.1");
    EXPECT_EQ(body.value("multi").toString(), "50");
    EXPECT_EQ(body.value("baozhengjin").toString(), "0.22");
    EXPECT_EQ(body.value("jiaoyi_price").toString(), "");
    EXPECT_EQ(body.value("moni").toString(), "1");
    orderAnswer.onNext(sys::JSON(QJsonObject{{"ordersn", "S1"}, {"ordertype", "2"}}));
    time.flush();
    ASSERT_EQ(successes->size(), 1);
    time.flush();
    EXPECT_EQ(successes->first().ordersn, "S1");
    time.flush();
    EXPECT_FALSE(vm->isPlacingOneClickOrder());
    buyOne.onNext({});
    EXPECT_EQ(orders.size(), 2);
}

// A placed order whose reload fails shows no success (the order stands on the server), and the
// store keeps its earlier lists; the next tap may place again.
TEST_F(BottomBarViewModelTest, OneClickShowsNoSuccessWhenAReloadAfterTheOrderFails) {
    for (const BVAPI::Case failing : {BVCase::positionList, BVCase::entrustOrderList, BVCase::userBill}) {
        SCOPED_TRACE(failing->name);
        rx::DisposeBag bag;
        const auto successes = collect(out->orderSuccessSubject, bag);
        const auto placed = collect(out->orderPlaced, bag);
        pathRequests->failures.clear();
        pathRequests->fail(failing);
        orders.clear();
        BVPSPositionModel earlier;
        earlier.futureId = "7";
        positions.positionList().accept({earlier});
        signIn("1");
        ready(100000);
        buyOne.onNext({});
        ASSERT_EQ(orders.size(), 1);
        orderAnswer.onNext(sys::JSON(QJsonObject{{"ordersn", "S1"}, {"ordertype", "1"}}));
        time.flush();
        EXPECT_EQ(placed->size(), 1) << "the order itself was placed";
        EXPECT_TRUE(successes->isEmpty()) << "no success while the lists could not be reloaded";
        EXPECT_EQ(positions.positionList().value().size(), 1) << "the earlier lists stay";
        EXPECT_FALSE(vm->isPlacingOneClickOrder());
        EXPECT_EQ(orders.size(), 1) << "never sent again";
    }
    pathRequests->failures.clear();
    buyOne.onNext({});
    orderAnswer.onNext(sys::JSON(QJsonObject{{"ordersn", "S2"}, {"ordertype", "1"}}));
    time.flush();
    EXPECT_EQ(orders.size(), 2);
}

// A tap that passed the gate before the prices, the margin levels or the funds came waits for the
// last of them, then goes on with the values that came; taps while it waits add nothing.
TEST_F(BottomBarViewModelTest, AOneClickTapBeforeTheDataWaitsForItInsteadOfBeingDropped) {
    rx::DisposeBag bag;
    const auto deposit = collect(out->pushDeposit, bag);
    signIn("1");
    records.onNext(record("7", "0"));
    tradeInfo.onNext(info());
    lots.onNext("0.1");
    buyOne.onNext({});
    time.flush();
    BVTradeDetailsPanelDataModel p;
    p.buyPrice = 1.08;
    p.salePrice = 1.0795;
    panel.onNext(p);
    buyOne.onNext({});
    sellOne.onNext({});
    BVTradeMarginLevelModel l;
    l.marginLevel = "100";
    l.tipsRate = "50";
    levels.onNext(l);
    time.flush();
    EXPECT_TRUE(orders.isEmpty()) << "no funds yet";
    EXPECT_TRUE(vm->isPlacingOneClickOrder());
    FundsPanelModel f;
    f.usableBalance = 100000;
    f.equity = 100000;
    funds.fundsPanel().accept(f);
    time.flush();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first().body()->value("ordertype").toString(), "1") << "the first tap's side";
    EXPECT_EQ(orders.first().body()->value("price").toString(), "1.08");
    funds.fundsPanel().accept(f);
    EXPECT_EQ(orders.size(), 1);
    EXPECT_TRUE(deposit->isEmpty());
}

// The waiting tap meets the funds that came: too few stop it with the deposit prompt.
TEST_F(BottomBarViewModelTest, AWaitingOneClickTapChecksTheFundsThatCame) {
    rx::DisposeBag bag;
    const auto deposit = collect(out->pushDeposit, bag);
    signIn("1");
    ready(100000);
    funds.fundsPanel().accept(std::nullopt);  // the funds not there (yet)
    sellOne.onNext({});
    time.flush();
    FundsPanelModel f;
    f.usableBalance = 0.2;
    funds.fundsPanel().accept(f);
    time.flush();
    EXPECT_EQ(*deposit, QStringList{"1"});
    EXPECT_TRUE(orders.isEmpty());
    EXPECT_FALSE(vm->isPlacingOneClickOrder());
}

// The order's answer at once; its success only after the reloaded lists, and after the overlay
// and the one-click hold have ended, so that a success screen opens over a page that takes taps.
TEST_F(BottomBarViewModelTest, OneClickSuccessComesAfterTheOverlayAndTheHoldHaveEnded) {
    rx::DisposeBag bag;
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        seen.push_back(std::string(what) + (vm->isPlacingOneClickOrder() ? ", holding" : "") + (vm->hudLoading.count() > 0 ? ", overlay" : ""));
    };
    bag.insert(out->orderPlaced.subscribe([&](const BVTradeConfigModel&) { note("placed"); }));
    bag.insert(out->orderSuccessSubject.subscribe([&](const BVTradeConfigModel&) { note("success"); }));
    signIn("1");
    ready(100000);
    buyOne.onNext({});
    orderAnswer.onNext(sys::JSON(QJsonObject{{"ordersn", "S1"}, {"ordertype", "1"}}));
    time.flush();
    EXPECT_EQ(seen, (std::vector<std::string>{"placed, holding, overlay", "success"}));
}

// A margin warning answered after the page has gone: continuing sends no order and cancelling
// leaves nothing behind, whichever the user picks.
TEST_F(BottomBarViewModelTest, AMarginWarningAnsweredAfterThePageHasGoneSendsNoOrder) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "continue" : "cancel");
        if (!vm) SetUp();
        rx::DisposeBag bag;
        const auto warnings = collect(out->pushMarginVC, bag);
        const auto successes = collect(out->orderSuccessSubject, bag);
        signIn("1");
        ready(100000, 0.5, 0.0, "200");
        buyOne.onNext({});
        time.flush();
        ASSERT_EQ(warnings->size(), 1);
        const BVTradeMarginWarning sheet = warnings->first();
        out.reset();
        vm.reset();
        (confirm ? sheet.sure : sheet.cancel)();
        time.flush();
        EXPECT_TRUE(orders.isEmpty());
        EXPECT_TRUE(successes->isEmpty());
    }
}

TEST(OrderPriceText, PlainShortestDecimals) {
    EXPECT_EQ(orderPriceText(2), "2.0");
    EXPECT_EQ(orderPriceText(1.08), "1.08");
    EXPECT_EQ(orderPriceText(0.00001234), "0.00001234");
    EXPECT_EQ(orderPriceText(1e21), "1000000000000000000000.0");
}

// The placed order as the broker answers it: numbers and flags read as text, the precision as a
// whole number from a number or a text, and only the broker's own keys.
TEST(PlacedOrderRecord, ReadsTheBrokersKeysWhateverTheirJsonType) {
    const BVTradeConfigModel empty(bvtest::json("{}"));
    EXPECT_TRUE(empty.ordersn.isEmpty() && empty.price.isEmpty() && empty.demoMode.isEmpty() && empty.tradeUnit.isEmpty());
    EXPECT_EQ(empty.priceDigits, 0);
    const BVTradeConfigModel order(bvtest::json(R"({"price": 1.5, "nums": 100, "jingdu": "2", "ordertype": 1, "buytype": true,
                                                   "stopProfit": "9", "stop_profit": "0", "jiaoyi_fee": null, "multi": [100]})"));
    EXPECT_EQ(order.price, "1.5");
    EXPECT_EQ(order.nums, "100");
    EXPECT_EQ(order.priceDigits, 2);
    EXPECT_EQ(order.orderType, "1");
    EXPECT_EQ(order.buyType, "true");
    EXPECT_EQ(order.stopProfit, "0");
    EXPECT_TRUE(order.tradingFee.isEmpty());
    EXPECT_TRUE(order.multi.isEmpty());
    EXPECT_EQ(BVTradeConfigModel(bvtest::json(R"({"jingdu": 3.9})")).priceDigits, 3);
    EXPECT_EQ(BVTradeConfigModel(bvtest::json(R"({"jingdu": true})")).priceDigits, 1);
}

} // namespace
