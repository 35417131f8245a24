// An order that follows a running strategy: its price and levels, margins and checks, and the
// order request, on a fake broker in virtual time.
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "socket/BVMarketSocketModel.h"
#include "support/FakeQuoteFeed.h"
#include "base/model/ErrorTracker.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/JsonText.h"
#include "support/MarginSheetAnswers.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"
#include "trade/strategies/order/BVAIStrategyNowDetailViewModel.h"
#include "trade/strategies/order/BVAIStrategyOrderRules.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using bvtest::json;

// A strategy with its entry at 1.1040, take-profit at 1.1100 and stop-loss at 1.1000; `trend` sets
// the direction. The levels suit a buy: for a sell they lie on the wrong sides of the price, which
// the direction tests rely on.
BVAIStrategyModel eurStrategy(const char* trend) {
    return BVAIStrategyModel(json(QStringLiteral(R"({"id":"10101","futures_id":"101","trend":"%1","entry_price":"1.1040",
        "take_profit":"1.1100","stop_loss":"1.1000","jingdu":"4","pattern":"Double bottom"})").arg(trend).toUtf8().constData()));
}

// A broker that answers every request at once from fixed records and logs the orders.
struct FakeStrategyBroker {
    // "1" is an open market and "0" a closed one. The same value fills both status fields of the
    // basics.
    QString status = "1";
    QString multi = "10,20,50,100";
    QList<QJsonObject> orders;
    // Counts down by one for each refused order, so a value of 1 refuses the first order and lets
    // the next through.
    int failingOrders = 0;
    bool loseOrders = false;  // sent, but no answer comes
    bool holdOrders = false;
    rx::PublishSubject<sys::JSON> heldAnswer;
    bool failTradeInfo = false;  // the order-entry facts fail at once
    bool holdBasics = false;     // the instrument's basics answer when `heldBasics` says
    rx::PublishSubject<sys::JSON> heldBasics;

    // Answers by path. The switches for holding or failing a request are checked before the plain
    // answer for the same path, so a test must set them before that request goes out.
    rx::Single<sys::JSON> request(const BVAPI& api) {
        const QString path = api.path();
        if (path == "app.call_ai/getAnalyzingDetail")
            return rx::Single<sys::JSON>::just(json(R"({"id":"10101","futures_id":"101","trend":"1","entry_price":"1.1040",
                "take_profit":"1.1100","stop_loss":"1.1000","jingdu":"4","name":"EUR/USD"})"));
        // The subject does not complete by itself, so take(1) ends the stream at its first value,
        // as a Single needs. An error sent to the subject passes through as the request's failure.
        if (path == "app.future/base_detail" && holdBasics) return heldBasics.asObservable().take(1).asSingle();
        if (path == "app.future/trade_info" && failTradeInfo) return rx::Single<sys::JSON>::error(rx::Error{"test", 404, path, {}});
        if (path == "app.future/base_detail")
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"id", "101"}, {"hq_prono", "EURUSD"}, {"jingdu", "4"},
                                                                     {"status", status}, {"trade_status", status}}));
        if (path == "app.future/trade_info")
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"id", "101"}, {"hq_prono", "EURUSD"}, {"rate", "1"}, {"unit_num", "100000"},
                                                                     {"multi", multi}, {"default_multi", "100"}, {"min_nums", "0.01"},
                                                                     {"limit_nums", "50"}, {"jingdu", "4"}}));
        if (path == "app.future/price")
            return rx::Single<sys::JSON>::just(json(R"({"buy_price":"1.1050","sale_price":"1.1048","close_price":"1.1000"})"));
        if (path == "app.future/info") return rx::Single<sys::JSON>::just(json(R"({"trade_unit":"lots"})"));
        if (path == "app.index/get_trade_config") return rx::Single<sys::JSON>::just(json(R"({"bzj_rate":"50","tips_rate":"100"})"));
        if (path == "app.trading/create_order") {
            // Logged before the outcome is chosen, so `orders` counts the attempts, including
            // those refused, lost or still held.
            orders.append(*api.body());
            // A transport timeout leaves it unknown whether the order was placed, while the 400
            // below is a definite refusal. The view model treats the two differently: only the
            // lost answer keeps the button blocked until the lists are refreshed.
            if (loseOrders)
                return rx::Single<sys::JSON>::error(BVNetworkError::transport(BVNetworkError::timedOut, QStringLiteral("no answer")));
            if (failingOrders > 0) {
                --failingOrders;
                return rx::Single<sys::JSON>::error(rx::Error{"test", 400, "closed", {}});
            }
            if (holdOrders) return heldAnswer.asObservable().take(1).asSingle();
            return rx::Single<sys::JSON>::just(json(R"({"ordersn":"A1","buytype":"1","ordertype":"1","nums":"0.01","moni":"0"})"));
        }
        // A path not listed above fails with its own name in the error, so a request for it does
        // not pass for an empty success.
        return rx::Single<sys::JSON>::error(rx::Error{"test", 404, path, {}});
    }
};

struct StrategyOrder {
    // The view model's initializer calls services(), which reads `time`, `broker`, `requests`,
    // `quotes` and `toast`. Those members must stay declared above `vm`, or it would be built from
    // members that do not exist yet.
    bvtest::VirtualTime time;
    FakeStrategyBroker broker;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::optional<FundsPanelModel> funds = FundsPanelModel{1000, 1000, 1000, 0, 0, 0};
    QMap<QString, QString> settings;
    bool reminder = false;
    QStringList refreshes;
    bool holdRefresh = false;
    std::function<void()> refreshDone;  // of a held refresh
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<BVAIStrategyNowDetailViewModel> vm = std::make_shared<BVAIStrategyNowDetailViewModel>(services());
    rx::PublishSubject<rx::Unit> getData;
    // The lots start with a value, so the margins can be worked out as soon as the facts load. The
    // other inputs are silent until a test sends something.
    rx::BehaviorSubject<QString> lots{QStringLiteral("0.01")};
    rx::PublishSubject<QString> multi;
    rx::PublishSubject<bool> takeProfit, stopLoss, pended;
    rx::PublishSubject<rx::Unit> confirm;
    std::optional<BVAIStrategyNowDetailViewModel::FAQDetailOutput> out;
    QStringList deposits;
    QList<BVAIStrategyNowDetailViewModel::MarginWarning> warnings;
    QList<BVTradeConfigModel> placed;
    rx::DisposeBag bag;

    // Most services are lambdas that read this fixture when they are called, so a test can change
    // funds, settings or the reminder after the view model is built. They hold `this`, so the
    // fixture must not be moved.
    BVAIStrategyNowDetailViewModel::Services services() {
        BVAIStrategyNowDetailViewModel::Services s;
        requests->respond = [this](const BVAPI& api) { return std::optional(broker.request(api)); };
        s.requests = requests;
        s.quoteFeed = quotes;
        s.mainScheduler = time.scheduler;
        s.fundsPanel = [this] { return funds; };
        // No change of funds is ever announced. The view model gets the funds only by asking
        // through `fundsPanel`.
        s.fundsPanels = rx::never<std::optional<FundsPanelModel>>();
        s.demoFlag = [] { return QStringLiteral("0"); };
        s.setting = [this](const QString& key) { return settings.value(key); };
        s.setSetting = [this](const QString& key, const QString& value) { settings.insert(key, value); };
        s.marginReminderOn = [this] { return reminder; };
        // Logs each refresh with its demo mode and then finishes it at once. With `holdRefresh`
        // set it keeps the callback instead, and the test decides when the lists have arrived.
        s.refreshStore = [this](const QString& demoMode, std::function<void()> done) {
            refreshes.append(demoMode);
            if (holdRefresh) refreshDone = done;
            else if (done) done();
        };
        s.toast = toast;
        s.setChartInstrument = [](int, double) {};
        return s;
    }
    // The one-time outputs are subscribed before getData starts the load, so an event sent during
    // the load is not missed. Broker switches and settings must be in place before this call.
    void open() {
        out = vm->transform({"10101", getData.asObservable(), lots.asObservable(), multi.asObservable(), takeProfit.asObservable(),
                             stopLoss.asObservable(), pended.asObservable(), confirm.asObservable()});
        bag.insert(out->pushDeposit.subscribe([this](const QString& flag) { deposits.append(flag); }));
        bag.insert(out->pushMarginVC.subscribe([this](const BVAIStrategyNowDetailViewModel::MarginWarning& w) { warnings.append(w); }));
        bag.insert(out->orderSuccessSubject.subscribe([this](const BVTradeConfigModel& m) { placed.append(m); }));
        getData.onNext({});
        time.flush();
    }
    // An order whose margin of 50 brings the level under the threshold, opened and tapped once:
    // the margin sheet is asked.
    void openUnderTheMarginThreshold() {
        // The margin is 0.01 lots x 100000 x 1.1050 / 22.1 = 50.00. With equity of 199 and 100
        // already in use, the level becomes (199 - 50) / (100 + 50) = 99.33%, just under 100%.
        reminder = true;
        broker.multi = "2210";
        settings.insert("ConfigEURUSD", "22.1");
        funds = FundsPanelModel{199, 199, 199, 0, 100, 0};
        open();
        tap();
    }
    template <class T>
    T latest(const rx::Driver<T>& driver) {
        std::optional<T> value;
        rx::Disposable d = driver.drive([&value](const T& v) { value = v; });
        time.flush();
        d.dispose();
        return *value;
    }
    void quote(const BVMarketSocketModel& q) {
        quotes->publish(q);
        time.flush();
    }
    // Flushes after the confirmation, so an order the broker answers at once has finished on
    // return; one that is held or lost leaves its attempt open.
    void tap() {
        confirm.onNext({});
        time.flush();
    }
};

} // namespace

TEST(StrategyOrderRules, PriceAndLevelsByDirection) {
    const TradeOrderRules::SidePrices data{1.1050, 1.1048};
    struct Case { const char* trend; bool pended; const char* price; bool tp, sl; };
    // A market order takes the buy price for trend "1" and the sale price for "2"; a pending order
    // takes the strategy's entry price in either direction. A buy needs its take-profit above that
    // price and its stop-loss below it, a sell the reverse, so the same levels fail for "2" and
    // "0".
    for (const Case c : {Case{"1", false, "1.1050", true, true}, Case{"2", false, "1.1048", false, false},
                         Case{"1", true, "1.1040", true, true}, Case{"0", true, "1.1040", false, false}}) {
        const auto p = BVAIStrategyOrderRules::pricing(eurStrategy(c.trend), c.pended, std::nullopt, data);
        EXPECT_EQ(p.orderPrice, c.price) << c.trend << c.pended;
        EXPECT_EQ(p.takeProfitValid, c.tp) << c.trend << c.pended;
        EXPECT_EQ(p.stopLossValid, c.sl) << c.trend << c.pended;
    }
    // A level equal to the reference is on neither side; the live quote wins over the price data.
    const auto atLevel = BVAIStrategyOrderRules::pricing(eurStrategy("1"), false, TradeOrderRules::SidePrices{1.1100, 1.1098}, data);
    EXPECT_EQ(atLevel.orderPrice, "1.1100");
    EXPECT_FALSE(atLevel.takeProfitValid);
    EXPECT_TRUE(atLevel.stopLossValid);
}

TEST(StrategyOrderRules, MarginsAndExpectedValues) {
    BVTradeInfoModel info(json(R"({"rate":"1","unit_num":"100000"})"));
    // 0.01 lots x 100000 units x 1.1050 x rate 1 = 1105. The margin to pay is this divided by the
    // multiple: 1105 / 100 = 11.05.
    const double cash = BVAIStrategyOrderRules::cashDeposit(info, "0.01", "1.1050");
    EXPECT_DOUBLE_EQ(cash, 1105.0);
    EXPECT_EQ(BVAIStrategyOrderRules::payDeposit(cash, "100"), "11.05");
    EXPECT_EQ(BVAIStrategyOrderRules::payDeposit(cash, "lots"), "1105.00");  // not a number: divided by 1
    // The price difference times 1000 units: (1.1100 - 1.1050) x 1000 = 5. For a sell the sign
    // turns, so (1.1048 - 1.1000) x 1000 = 4.8 is a gain. The comparison allows a tiny error
    // because these prices have no exact binary form.
    EXPECT_NEAR(BVAIStrategyOrderRules::expectedValue(eurStrategy("1"), info, "0.01", "1.1050", "1.1100"), 5.0, 1e-9);
    EXPECT_NEAR(BVAIStrategyOrderRules::expectedValue(eurStrategy("1"), info, "0.01", "1.1050", "1.1000"), -5.0, 1e-9);
    EXPECT_NEAR(BVAIStrategyOrderRules::expectedValue(eurStrategy("2"), info, "0.01", "1.1048", "1.1000"), 4.8, 1e-9);
}

TEST(StrategyOrder, LoadsAndPricesLiveFromItsOwnInstrument) {
    StrategyOrder o;
    o.open();
    // Opening takes one hold on the instrument's quotes. Until a tick arrives, the order price
    // comes from the price request's 1.1050.
    EXPECT_EQ(o.quotes->holds, QStringList({"+EURUSD"}));
    EXPECT_EQ(o.vm->orderPrice(), "1.1050");
    EXPECT_EQ(o.latest(o.out->payDeposit), "11.05");
    EXPECT_DOUBLE_EQ(o.latest(o.out->cashDeposit), 1105.0);
    EXPECT_EQ(o.latest(o.out->currentMulti), "100");
    EXPECT_EQ(o.latest(o.out->minAndMaxNums), std::pair(QStringLiteral("0.01"), QStringLiteral("50")));
    EXPECT_TRUE(o.latest(o.out->takeProfitIsOn));
    BVMarketSocketModel other;
    // A tick for another instrument must not touch the price, even though both come through the
    // same feed.
    other.quoteCode = "GBPUSD";
    other.buyPrice = 2;
    o.quote(other);
    EXPECT_EQ(o.vm->orderPrice(), "1.1050");
    BVMarketSocketModel tick;
    tick.quoteCode = "EURUSD";
    // At 1.1102 the buy price is above the take-profit of 1.1100, so the level turns invalid and
    // its switch goes off by itself.
    tick.buyPrice = 1.1102;
    tick.salePrice = 1.1100;
    o.quote(tick);
    EXPECT_EQ(o.vm->orderPrice(), "1.1102");
    EXPECT_FALSE(o.latest(o.out->takeProfitIsValid));  // the ask passed the take-profit
    EXPECT_FALSE(o.latest(o.out->takeProfitIsOn));
    o.takeProfit.onNext(true);  // cannot be switched on while invalid
    EXPECT_FALSE(o.latest(o.out->takeProfitIsOn));
    // Destroying the view model must give back its quote hold. Without the "-EURUSD" entry the
    // feed would stay subscribed after the screen closes.
    o.vm.reset();
    EXPECT_EQ(o.quotes->holds, QStringList({"+EURUSD", "-EURUSD"}));
}

// The instrument's basics report their failure, the order-entry facts fail quietly: the basics'
// failure shows also when the quiet one came first, and nothing is priced.
TEST(StrategyOrder, AReportedFailureShowsAlsoAfterAQuietOneEndedTheLoad) {
    StrategyOrder s;
    s.broker.failTradeInfo = true;
    s.broker.holdBasics = true;
    int errors = 0;
    // Subscribed before opening, so the zero checked after the load means that the quiet failure
    // was not reported, not that it was missed.
    s.bag.insert(s.vm->error.asDriver().drive([&errors](const rx::Error&) { ++errors; }));
    s.open();
    EXPECT_EQ(errors, 0);
    s.broker.heldBasics.onError(rx::Error{"test", 400, "Instrument not found", {}});
    s.time.flush();
    EXPECT_EQ(errors, 1);
}

TEST(StrategyOrder, APickedMultipleIsRememberedPerInstrument) {
    StrategyOrder o;
    // The setting's key is "Config" followed by the quote code. A stored multiple wins over the
    // default of 100: 1105 / 50 = 22.10. Picking 20 stores it under the same key and gives 1105 /
    // 20 = 55.25.
    o.settings.insert("ConfigEURUSD", "50");
    o.open();
    EXPECT_EQ(o.latest(o.out->currentMulti), "50");
    EXPECT_EQ(o.latest(o.out->payDeposit), "22.10");
    o.multi.onNext("20");
    EXPECT_EQ(o.settings.value("ConfigEURUSD"), "20");
    EXPECT_EQ(o.latest(o.out->payDeposit), "55.25");
}

TEST(StrategyOrder, AClosedMarketTakesOnlyPendingOrders) {
    StrategyOrder o;
    // A closed market locks the pending switch on, and an attempt to turn it off is ignored. The
    // order then carries the entry price of 1.1040 instead of the market's 1.1050, and its buytype
    // is "2".
    o.broker.status = "0";
    o.open();
    EXPECT_TRUE(o.latest(o.out->pendedIsLocked));
    EXPECT_TRUE(o.latest(o.out->pendedIsOn));
    o.pended.onNext(false);
    EXPECT_TRUE(o.latest(o.out->pendedIsOn));
    EXPECT_EQ(o.vm->orderPrice(), "1.1040");
    o.tap();
    ASSERT_EQ(o.broker.orders.size(), 1);
    EXPECT_EQ(o.broker.orders[0]["buytype"].toString(), "2");
    EXPECT_EQ(o.broker.orders[0]["price"].toString(), "1.1040");
}

TEST(StrategyOrder, FundsMustCoverTheMargin) {
    // The margin is 11.05, so funds of exactly that amount are enough and one cent less is not.
    // The refused tap sends no order and asks for the deposit screen with "0", the value the demo
    // flag gives.
    for (const double usable : {11.05, 11.04}) {
        StrategyOrder o;
        o.funds = FundsPanelModel{usable, usable, usable, 0, 0, 0};
        o.open();
        o.tap();
        EXPECT_EQ(o.broker.orders.size(), usable >= 11.05 ? 1 : 0) << usable;
        EXPECT_EQ(o.deposits, usable >= 11.05 ? QStringList() : QStringList({"0"})) << usable;
    }
}

TEST(StrategyOrder, MarginLevelWarnsBelowTheThreshold) {
    struct Case { double equity; bool warns; };
    // Both sides of the threshold: equity of 200 gives (200 - 50) / 150 = 100%, which passes, and
    // 199 gives 99.33%, which warns. The limit itself does not warn.
    for (const Case c : {Case{200, false}, Case{199, true}}) {
        StrategyOrder o;
        o.reminder = true;
        o.broker.multi = "2210";  // a margin of 50 at 1105.0
        o.settings.insert("ConfigEURUSD", "22.1");
        o.funds = FundsPanelModel{c.equity, c.equity, c.equity, 0, 100, 0};
        o.open();
        ASSERT_EQ(o.latest(o.out->payDeposit), "50.00");
        o.tap();
        EXPECT_EQ(o.warnings.size(), c.warns ? 1 : 0) << c.equity;
        EXPECT_EQ(o.broker.orders.size(), c.warns ? 0 : 1) << c.equity;
        if (!c.warns) continue;
        EXPECT_EQ(o.warnings[0].nowLevel, "99.33%");
        EXPECT_EQ(o.warnings[0].tipLevel, "50%");
        EXPECT_EQ(o.warnings[0].orderType, 1);
        o.tap();  // the sheet is still open: no second attempt
        EXPECT_EQ(o.warnings.size(), 1);
        // The order held back by the sheet goes out only now. The single order also shows that the
        // tap made while the sheet was open was not queued.
        o.warnings[0].sure();
        o.time.flush();
        EXPECT_EQ(o.broker.orders.size(), 1);
    }
    // Nothing to divide by: no order and no sheet.
    StrategyOrder empty;
    empty.reminder = true;
    empty.broker.multi = "1";
    empty.open();
    // Zero lots need no margin, and these funds have none in use, so the level would be divided by
    // zero.
    empty.lots.onNext("0");
    empty.tap();
    EXPECT_TRUE(empty.broker.orders.isEmpty());
    EXPECT_TRUE(empty.warnings.isEmpty());
}

// The margin sheet decides its own attempt: a cancel frees the button (the next tap asks again),
// and a confirmation that comes after the user has left the screen sends nothing.
TEST(StrategyOrder, TheMarginSheetsCancelFreesTheButtonAndAConfirmationAfterLeavingSendsNothing) {
    StrategyOrder o;
    o.openUnderTheMarginThreshold();
    ASSERT_EQ(o.warnings.size(), 1);
    o.warnings[0].cancel();
    o.time.flush();
    o.tap();
    ASSERT_EQ(o.warnings.size(), 2) << "after a cancel a tap asks again";
    // The test keeps the sheet's callbacks, so they can still be called after the view model is
    // gone, as happens when a sheet outlives its screen.
    o.vm.reset();
    o.warnings[1].sure();
    o.time.flush();
    EXPECT_TRUE(o.broker.orders.isEmpty());
    EXPECT_TRUE(o.placed.isEmpty());
}

// Only the margin sheet's first answer counts: a second one, either way, places nothing more.
TEST(StrategyOrder, OnlyTheMarginSheetsFirstAnswerCounts) {
    // The shared pairs combine a first and a second answer with the number of orders expected.
    // Each pair runs on a fresh fixture, and the trace names the pair that failed.
    for (const auto& c : bvtest::kMarginSheetAnswerPairs) {
        SCOPED_TRACE(c.answers);
        StrategyOrder o;
        o.openUnderTheMarginThreshold();
        ASSERT_EQ(o.warnings.size(), 1);
        // Both answers go to this one sheet with no flush between them, so the second arrives
        // before any work the first has queued can run.
        const BVAIStrategyNowDetailViewModel::MarginWarning sheet = o.warnings[0];
        (c.first ? sheet.sure : sheet.cancel)();
        (c.second ? sheet.sure : sheet.cancel)();
        o.time.flush();
        EXPECT_EQ(o.broker.orders.size(), c.sent);
    }
}

TEST(StrategyOrder, TheOrderBodyIsCanonicalAndFollowsTheSwitches) {
    // The German locale writes decimals with a comma. The user's "0,5" must reach the broker as
    // "0.5", and the prices must keep their points.
    bvtest::LocaleScope comma("de_DE");
    StrategyOrder o;
    o.open();
    o.lots.onNext(QStringLiteral("0,5"));
    o.takeProfit.onNext(false);
    o.tap();
    ASSERT_EQ(o.broker.orders.size(), 1);
    const QJsonObject body = o.broker.orders[0];
    EXPECT_EQ(body["tid"].toString(), "101");
    EXPECT_EQ(body["price"].toString(), "1.1050");
    EXPECT_EQ(body["nums"].toString(), "0.5");
    EXPECT_EQ(body["ordertype"].toString(), "1");
    EXPECT_EQ(body["buytype"].toString(), "1");
    EXPECT_EQ(body["stop_profit"].toString(), "");
    EXPECT_EQ(body["stoploss"].toString(), "1.1000");
    // 0.5 lots x 100000 x 1.1050 = 55250, divided by the default multiple of 100. The margin shows
    // that the comma amount was read as a half and not as 0 or 5.
    EXPECT_EQ(body["baozhengjin"].toString(), "552.50");
    EXPECT_EQ(body["jiaoyi_price"].toString(), "0.0");
    EXPECT_EQ(o.placed.size(), 1);
    EXPECT_EQ(o.refreshes, QStringList({"0"}));
}

TEST(StrategyOrder, OneOrderPerConfirmationAndTheStoreLearnsOfItAfterLeaving) {
    StrategyOrder o;
    // The order stays unanswered, so the second tap and the leaving both happen while it is under
    // way.
    o.broker.holdOrders = true;
    o.open();
    o.tap();
    o.tap();  // a double tap while the first runs
    EXPECT_EQ(o.broker.orders.size(), 1);
    o.vm.reset();  // the user left the screen
    o.broker.heldAnswer.onNext(json(R"({"ordersn":"A2"})"));
    o.time.flush();
    // With the view model gone there is no screen to tell, but the order exists at the broker, so
    // the store must still be refreshed.
    EXPECT_TRUE(o.placed.isEmpty());
    EXPECT_EQ(o.refreshes, QStringList({"0"}));

    StrategyOrder retry;  // a refused order frees the button
    // Only the first order is refused. The second tap goes through, which leaves two attempts and
    // one placed order.
    retry.broker.failingOrders = 1;
    retry.open();
    retry.tap();
    retry.tap();
    EXPECT_EQ(retry.broker.orders.size(), 2);
    EXPECT_EQ(retry.placed.size(), 1);
}

// A lost answer: the order's notice is the one message, held until the refreshed lists decide, and
// no second order goes meanwhile.
TEST(StrategyOrder, ALostAnswerHoldsItsNoticeAndTheButtonUntilTheRefreshedListsDecide) {
    StrategyOrder o;
    o.broker.loseOrders = true;
    // The refresh is held as well, so the test can look at the time between the lost answer and
    // the arrival of the lists.
    o.holdRefresh = true;
    o.open();
    o.tap();
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    EXPECT_EQ(o.toast->held, QStringList{notice});
    EXPECT_EQ(o.refreshes, QStringList({"0"}));
    o.tap();
    EXPECT_EQ(o.broker.orders.size(), 1) << "no second order while the lists decide";
    // The callback exists only if the lost answer has started a refresh, so it is checked before
    // it is called.
    ASSERT_TRUE(o.refreshDone);
    o.refreshDone();
    o.time.flush();
    EXPECT_TRUE(o.toast->held.isEmpty());
    EXPECT_EQ(o.toast->texts(), QStringList{notice});
    // The lists settle the attempt but do not count as a success: the notice is shown once and no
    // order is reported as placed.
    EXPECT_TRUE(o.placed.isEmpty());
    o.broker.loseOrders = false;
    o.tap();
    EXPECT_EQ(o.broker.orders.size(), 2) << "free again once they have";
}
