#include "foundation/device/MotionManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/rules/FundsComputation.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVChartPreferences.h"
#include "foundation/stores/BVDeviceStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "support/JsonText.h"

#include <QJsonDocument>
#include "rx/Driver.h"

#include <gtest/gtest.h>

namespace {

using bvtest::json;

BVBillInfo bill(const char* amount, const char* lock, const char* mAmount = "", const char* lockM = "") {
    BVBillInfo b;
    b.amount = amount;
    b.lockAmount = lock;
    b.mAmount = mAmount;
    b.lockMAmount = lockM;
    return b;
}

// The worked position: buy 2 lots at 100.004, 2 decimals, rate 10, 1 unit per lot, fee 0.5.
BVPSPositionItemModel position(const char* orderType = "1", const char* rate = "10") {
    BVPSPositionItemModel p;
    p.nums = "2";
    p.rate = rate;
    p.snums = "1";
    p.overnightFees = "0.5";
    p.price = 100.004;
    p.orderType = orderType;
    p.priceDigits = 2;
    p.quoteCode = "XAU";
    return p;
}

BVPSPositionModel group(const QString& code, QList<BVPSPositionItemModel> items) {
    BVPSPositionModel g;
    g.quoteCode = code;
    g.list = std::move(items);
    return g;
}

} // namespace

TEST(FundsComputation, PanelFromTheSelectedAccount) {
    const FundsPanelModel real = computeFundsPanel(bill("500.5", "200"), "0", {});
    EXPECT_DOUBLE_EQ(real.balance, 500.5);
    EXPECT_DOUBLE_EQ(real.floatingPnL, 0);
    EXPECT_DOUBLE_EQ(real.equity, 500.5);
    EXPECT_DOUBLE_EQ(real.usableBalance, 300.5);
    EXPECT_DOUBLE_EQ(real.margin, 200);
    EXPECT_DOUBLE_EQ(real.marginLevel, 2.5025);

    for (const char* margin : {"0", "", "1,000", " 5"}) {
        const auto p = computeFundsPanel(bill("100", margin), "0", {12.5});
        EXPECT_DOUBLE_EQ(p.margin, 0) << margin;
        EXPECT_DOUBLE_EQ(p.marginLevel, 0) << margin;
        EXPECT_DOUBLE_EQ(p.equity, 112.5);
    }
    // Empty or any other selection means the demo account.
    for (const char* account : {"", "1"}) {
        const auto demo = computeFundsPanel(bill("1", "1", "1000", "250"), account, {-10, 5});
        EXPECT_DOUBLE_EQ(demo.balance, 1000);
        EXPECT_DOUBLE_EQ(demo.margin, 250);
        EXPECT_DOUBLE_EQ(demo.floatingPnL, -5);
    }
}

TEST(FundsComputation, PositionValueRoundsPricesThenDeductsFees) {
    auto p = position();
    EXPECT_NEAR(*positionFloatingProfit(p, 101.006, 0), 19.7, 1e-9);
    p.sellPrice = 101.006;
    EXPECT_EQ(groupProfitSums({group("XAU", {p})}), QList<double>{19.7});

    // A sell uses the buy side: open 100.00 - 99.50 = 0.5 → 2 × 0.5 × 10 − 0.5.
    EXPECT_NEAR(*positionFloatingProfit(position("2"), 0, 99.499), 9.5, 1e-9);
    EXPECT_FALSE(positionFloatingProfit(position("1", ""), 101, 101));
}

TEST(FundsComputation, QuotesRevalueOnlyTheirGroups) {
    auto bad = position("1", "");
    const QList<BVPSPositionModel> groups = {group("XAU", {position(), bad}), group("EUR", {position()}),
                                             group("XAU", {position()})};
    QList<double> sums = {1, 2, 3};
    EXPECT_TRUE(applyQuote(sums, groups, {"XAU", 0, 101.006}));
    EXPECT_NEAR(sums[0], 19.7, 1e-9);
    EXPECT_EQ(sums[1], 2);
    EXPECT_NEAR(sums[2], 19.7, 1e-9);

    QList<double> unchanged = {1, 2, 3};
    EXPECT_TRUE(applyQuote(unchanged, groups, {"GBP", 1, 1}));
    EXPECT_EQ(unchanged, (QList<double>{1, 2, 3}));

    QList<double> shorter = {1};
    EXPECT_FALSE(applyQuote(shorter, groups, {"XAU", 0, 101.006}));
    EXPECT_NEAR(shorter[0], 19.7, 1e-9);
}

TEST(FundsComputation, GroupSumsRoundHalvesAwayFromZero) {
    // A position worth exactly ±12.125: a move of 24.25 on half a unit, no fees.
    auto p = position("1", "1");
    p.nums = "1";
    p.snums = "0.5";
    p.overnightFees = "0";
    p.price = 100;
    QList<double> sums = {0};
    applyQuote(sums, {group("XAU", {p})}, {"XAU", 0, 124.25});
    EXPECT_EQ(sums[0], 12.13);
    applyQuote(sums, {group("XAU", {p})}, {"XAU", 0, 75.75});
    EXPECT_EQ(sums[0], -12.13);
}

class StoreTest : public testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    std::shared_ptr<MotionManager> motion = std::make_shared<MotionManager>(true);
    BVSessionStore session;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{scheduler, &account, &positions}};
    BVInstrumentStore instruments;
    BVDeviceStore device{motion};
};

TEST_F(StoreTest, SymbolSetsFollowPositionsAndOrders) {
    QList<QSet<QString>> seen;
    positions.positionQuoteSymbols().subscribe([&](const QSet<QString>& s) { seen << s; });
    positions.positionList().accept({group("XAU", {position()}), group("XAU", {position("2")}), group("EUR", {})});
    EXPECT_EQ(positions.positionSymbols(), (QSet<QString>{"XAU", "EUR"}));
    EXPECT_EQ(seen.last(), (QSet<QString>{"XAU", "EUR"}));

    BVPSPositionItemModel order;
    order.quoteCode = "OIL";
    positions.entrustOrderList().accept({order, order});
    EXPECT_EQ(positions.entrustOrderQuoteSymbols().value(), QSet<QString>{"OIL"});
}

TEST_F(StoreTest, PanelWaitsForAMoneySummaryThenFollowsChanges) {
    account.demoAccount().accept("0");
    positions.positionList().accept({group("XAU", {position()})});
    const QList<double> sums = positions.tempProfitLoss();
    EXPECT_FALSE(funds.fundsPanel().value());
    positions.quoteInput().accept({"XAU", 0, 101.006});
    scheduler->start();
    EXPECT_FALSE(funds.fundsPanel().value());  // quotes before a summary are dropped
    EXPECT_EQ(positions.tempProfitLoss(), sums) << "and revalue no group";
    positions.positionList().accept({});

    funds.userBillInfo().accept(bill("500.5", "200"));
    ASSERT_TRUE(funds.fundsPanel().value());
    EXPECT_DOUBLE_EQ(funds.fundsPanel().value()->marginLevel, 2.5025);

    auto p = position();
    p.sellPrice = 101.006;
    positions.positionList().accept({group("XAU", {p})});
    EXPECT_NEAR(funds.fundsPanel().value()->floatingPnL, 19.7, 1e-9);
    EXPECT_NEAR(funds.fundsPanel().value()->equity, 520.2, 1e-9);

    // The summary going away keeps the last one in use for later changes.
    funds.userBillInfo().accept(std::nullopt);
    positions.positionList().accept({});
    ASSERT_TRUE(funds.fundsPanel().value());
    EXPECT_DOUBLE_EQ(funds.fundsPanel().value()->balance, 500.5);
    EXPECT_DOUBLE_EQ(funds.fundsPanel().value()->floatingPnL, 0);
}

// The panel's main-thread output is the empty stream: an observer gets its end and no value, also
// once a panel has been computed.
TEST_F(StoreTest, ThePanelDriverEndsWithoutAValue) {
    account.demoAccount().accept("0");
    funds.userBillInfo().accept(bill("500.5", "200"));
    ASSERT_TRUE(funds.fundsPanel().value());
    int values = 0, ends = 0;
    const rx::Disposable watching = funds.fundsPanelDriver().asObservable().subscribe(
        [&](const FundsPanelModel&) { ++values; }, [](const rx::Error&) {}, [&] { ++ends; });
    scheduler->start();
    EXPECT_EQ(values, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(StoreTest, QuotesRecomputeOnTheBackgroundScheduler) {
    account.demoAccount().accept("0");
    funds.userBillInfo().accept(bill("1000", "100"));
    positions.positionList().accept({group("XAU", {position()}), group("EUR", {position()})});
    const auto before = positions.tempProfitLoss();

    int published = 0;
    funds.fundsPanel().asObservable().skip(1).subscribe([&](const auto&) { ++published; });
    positions.quoteInput().accept({"XAU", 0, 101.006});
    positions.quoteInput().accept({"GBP", 1, 1});
    EXPECT_EQ(published, 0);
    scheduler->start();
    EXPECT_EQ(published, 2);  // every quote publishes, matching or not
    EXPECT_NEAR(positions.tempProfitLoss()[0], 19.7, 1e-9);
    EXPECT_EQ(positions.tempProfitLoss()[1], before[1]);
    EXPECT_NEAR(funds.fundsPanel().value()->floatingPnL, 19.7 + before[1], 1e-9);

    // A quote paired with a longer list than the one now stored only updates what fits.
    positions.quoteInput().accept({"EUR", 0, 101.006});
    positions.positionList().accept({group("XAU", {position()})});
    scheduler->start();
    EXPECT_EQ(positions.tempProfitLoss().size(), 1);
}

TEST_F(StoreTest, ClearLoginSessionForgetsTheUsersFigures) {
    BVUserDefaults::set(QStringLiteral("tok"), BVUserDefaultsKey::token);
    BVUserDefaults::set(QByteArray("{}"), BVUserDefaultsKey::couponAlertKey);
    session.userModel().accept(BVUserModel());
    account.demoAccount().accept("0");
    funds.userBillInfo().accept(bill("500", "100"));
    positions.positionList().accept({group("XAU", {position()})});
    positions.entrustOrderList().accept({position()});
    instruments.userProductList().accept({BVProductModel()});

    QList<int> positionSizes;
    positions.positionList().subscribe([&](const auto& list) { positionSizes << int(list.size()); });
    for (int round = 0; round < 2; ++round) {
        clearLoginSession(session, account, positions, funds, instruments);
        EXPECT_EQ(BVUserDefaults::sessionToken(), "");
        EXPECT_FALSE(session.userModel().value());
        EXPECT_FALSE(funds.userBillInfo().value());
        EXPECT_TRUE(positions.entrustOrderList().value().isEmpty());
        EXPECT_TRUE(instruments.userProductList().value().isEmpty());
        EXPECT_TRUE(positions.positionQuoteSymbols().value().isEmpty());
        EXPECT_TRUE(positions.entrustOrderQuoteSymbols().value().isEmpty());
        EXPECT_FALSE(funds.fundsPanel().value());
        EXPECT_EQ(account.demoAccount().value(), "");
        EXPECT_TRUE(BVUserDefaults::data(BVUserDefaultsKey::couponAlertKey).isNull());
    }
    EXPECT_EQ(positionSizes, (QList<int>{1, 0, 0}));

    // The next user's account choice alone shows nothing of the previous user.
    account.demoAccount().accept("1");
    positions.quoteInput().accept({"XAU", 1, 1});
    scheduler->start();
    EXPECT_FALSE(funds.fundsPanel().value());
}

TEST_F(StoreTest, ScreenDownOnlyWhenLyingFlat) {
    EXPECT_DOUBLE_EQ(motion->accelerometerUpdateInterval(), 0.1);
    QList<bool> seen;
    device.screenDownObserver().asObservable().skip(1).subscribe([&](bool v) { seen << v; });
    motion->deliver(MotionManager::Acceleration{0.1, 0.2, 0.98});
    motion->deliver(MotionManager::Acceleration{0.1, 0.2, 0.98});
    motion->deliver(MotionManager::Acceleration{0.7, 0.1, 0.6});
    motion->deliver(MotionManager::Acceleration{0.5, 0.1, 0.5});
    motion->deliver(std::nullopt, "sensor busy");
    EXPECT_EQ(seen, (QList<bool>{true, true}));
    EXPECT_TRUE(device.screenDownObserver().value());
    motion->deliver(MotionManager::Acceleration{0.1, 0.2, -0.98});
    EXPECT_FALSE(device.screenDownObserver().value());
}

TEST(Store, WithoutAccelerometerNothingStarts) {
    auto motion = std::make_shared<MotionManager>(false);
    BVDeviceStore device(motion);
    EXPECT_FALSE(motion->isAccelerometerActive());
    EXPECT_FALSE(device.screenDownObserver().value());
}

TEST(Store, InitialValuesFromTheSettings) {
    {
        BVChartPreferences chart;
        BVPendingLinksStore links;
        BVAccountStore account;
        BVPositionsStore positions;
        BVFundsStore funds({rx::TestScheduler::make(), &account, &positions});
        EXPECT_EQ(chart.kLineInterval, 5);
        EXPECT_FALSE(links.deepLinkCode().value());
        EXPECT_EQ(funds.fundsPanelSelectIndex().value(), 0);
    }
    BVUserDefaults::set(15, BVUserDefaultsKey::kLineInterval);
    BVUserDefaults::set(QStringLiteral("INV42"), BVUserDefaultsKey::deepLinkCode);
    BVUserDefaults::set(3, BVUserDefaultsKey::fundingPanel);
    BVChartPreferences chart;
    BVPendingLinksStore links;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds({rx::TestScheduler::make(), &account, &positions});
    EXPECT_EQ(chart.kLineInterval, 15);
    EXPECT_EQ(links.deepLinkCode().value(), "INV42");
    EXPECT_EQ(funds.fundsPanelSelectIndex().value(), 3);
}

TEST(Store, NewerTokenAbandonsTheOlderRegistration) {
    BVOutsideServicesStore outside;
    QStringList sent;
    QList<rx::PublishSubject<rx::Unit>> answers;
    outside.setFCMTokenRegistrar([&](const QString& token, const QString&) {
        sent << token;
        rx::PublishSubject<rx::Unit> answer;
        answers << answer;
        return answer.asObservable();
    });
    outside.fcmTokenSubject().onNext("first");
    outside.fcmTokenSubject().onNext("second");
    EXPECT_EQ(sent, (QStringList{"first", "second"}));
    EXPECT_FALSE(answers[0].hasObservers());
    EXPECT_TRUE(answers[1].hasObservers());
}

// The app's stores are made together: its funds store follows its account and positions stores
// from the start.
TEST(Store, TheAppsFundsPanelFollowsTheAppsAccountAndPositions) {
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    account.demoAccount().accept("0");
    funds.userBillInfo().accept(bill("500", "100", "1000", "250"));
    ASSERT_TRUE(funds.fundsPanel().value());
    EXPECT_DOUBLE_EQ(funds.fundsPanel().value()->balance, 500);
    account.demoAccount().accept("1");
    EXPECT_DOUBLE_EQ(funds.fundsPanel().value()->balance, 1000);
    auto held = position();
    held.sellPrice = 101.006;
    positions.positionList().accept({group("XAU", {held})});
    EXPECT_NEAR(funds.fundsPanel().value()->floatingPnL, 19.7, 1e-9);
    clearLoginSession();
    EXPECT_FALSE(funds.fundsPanel().value());
}

TEST(PositionRecords, ItemProfitFromItsOwnPrices) {
    const BVPSPositionItemModel buy(json(R"({"ordertype":"1","price":"1.23456","sale_price":1.235,"jingdu":"4",
        "nums":"0.5","rate":"1","snums":"100000"})"));
    EXPECT_DOUBLE_EQ(buy.profitLoss, 20);
    const BVPSPositionItemModel sell(json(R"({"ordertype":"2","price":"1.23456","buy_price":1.2352,"jingdu":"4",
        "nums":"0.5","rate":"1","snums":"100000"})"));
    EXPECT_DOUBLE_EQ(sell.profitLoss, -30);
    const BVPSPositionItemModel spaced(json(R"({"ordertype":"1","price":1,"sale_price":2,"nums":" 1","rate":"1","snums":"1"})"));
    EXPECT_EQ(spaced.profitLoss, 0);
    struct Case {
        const char* priceDigits;
        qint64 expected;
    };
    for (const Case& c : {Case{R"({})", 2}, Case{R"({"jingdu":""})", 2}, Case{R"({"jingdu":"2.0"})", 2},
                          Case{R"({"jingdu":"5"})", 5}, Case{R"({"jingdu":3})", 3}, Case{R"({"jingdu":"+3"})", 3}})
        EXPECT_EQ(BVPSPositionItemModel(json(c.priceDigits)).priceDigits, c.expected) << c.priceDigits;
}

TEST(PositionRecords, GroupHandsDownPricesAndSums) {
    const BVPSPositionModel sell(json(R"({"ordertype":"2","buy_price":2001.2,"trade_status":"1","list":[
        {"qhid":"7","price":2000.5,"jingdu":"2","nums":"0.3","rate":"1","snums":"100","geye_amount":"1.25","is_new":"1"},
        {"qhid":"7","price":2000.5,"jingdu":"2","nums":"0.1","rate":"1","snums":"100","geye_amount":""},
        {"qhid":"7","nums":"lots"}]})"));
    EXPECT_EQ(sell.futureId, "7");
    EXPECT_EQ(sell.nums, "0.4");
    EXPECT_TRUE(sell.isNew);
    EXPECT_DOUBLE_EQ(sell.list[0].profitLoss, -22.25);
    EXPECT_DOUBLE_EQ(sell.list[1].profitLoss, -7);  // an empty fee reads 0
    EXPECT_DOUBLE_EQ(sell.totalProfitLoss, -29.25);
    EXPECT_NEAR(sell.totalProfitLossForGroup, -29.25, 1e-9);
    EXPECT_EQ(sell.list[2].buyPrice, 2001.2);
    EXPECT_EQ(sell.list[2].tradeStatus, "1");

    const BVPSPositionModel empty(json(R"({"list":[]})"));
    EXPECT_EQ(empty.nums, "0");
    EXPECT_EQ(empty.priceDigits, 2);
    EXPECT_TRUE(empty.quoteCode.isEmpty());
    EXPECT_EQ(empty.totalProfitLoss, 0);
    EXPECT_FALSE(empty.isNew);
}
