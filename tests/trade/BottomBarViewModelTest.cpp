// The instrument bottom bar's view model on a fake app: counts, one-click values, the trading gate
// and one-click orders through the order path.
#include "MarketListFixture.h"

#include "foundation/BVBillInfo.h"
#include "foundation/BVPSPositionModel.h"
#include "foundation/FundsPanelModel.h"
#include "sys/Notification.h"
#include "sys/UserDefaults.h"
#include "trade/bottombar/BVTradeDetailBottomViewModel.h"
#include "trade/bottombar/BVTradeNumberPendingViewModel.h"
#include "trade/instrument/BVTradeDetailInfoModel.h"
#include "trade/instrument/BVTradeDetailsDefaultModel.h"
#include "trade/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/order/BVTradeOrderPath.h"

#include <QJsonObject>

namespace {

using VM = BVTradeDetailBottomViewModel;

// Tests push events into these subjects, flush the virtual time and then check the outputs, the
// store or the recorded calls. A PublishSubject keeps no past value, so SetUp has to wire the view
// model before a test pushes anything. The market services, store and clock come from the base
// fixture.
struct BottomBarViewModelTest : bvtest::MarketListFixture {
    rx::PublishSubject<BVTradeDetailsDefaultModel> records;
    rx::PublishSubject<BVTradeDetailInfoModel> infos;
    rx::PublishSubject<bool> star;
    rx::PublishSubject<rx::Unit> early, positionsTap, buy, sell, buyOne, sellOne;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVTradeInfoModel> tradeInfo;
    rx::PublishSubject<BVTradeMarginLevelModel> levels;
    rx::PublishSubject<QString> lots, multi;
    rx::PublishSubject<sys::Notification> alerts;
    // Read by key through the setting service. An absent key gives an empty string, as if nothing
    // had been remembered.
    QMap<QString, QString> settings;
    bool reminder = true;
    QStringList pausedToasts;
    // create_order answers wait for the test.
    rx::PublishSubject<sys::JSON> orderAnswer;
    // Only tradeOrder requests land here. Other single requests get an empty object at once, so
    // the list's size is the number of orders sent.
    QList<BVAPI> orders;
    // Declared after the subjects and list its lambdas use and before vm, so vm, which gets a
    // reference to it, is destroyed first.
    BVTradeOrderPath path{{
        [this](const BVAPI& api) -> rx::Single<sys::JSON> {
            if (api.kind() == BVAPI::Case::tradeOrder) {
                orders.append(api);
                // take(1) completes the stream at the first answer, which lets asSingle deliver
                // it. Until a test pushes into orderAnswer the order stays in flight, and that is
                // how double taps are tried.
                return orderAnswer.asObservable().take(1).asSingle();
            }
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject()));
        },
        [](const BVAPI&) { return rx::Single<QList<sys::JSON>>::just({}); },
        [this](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& e, const BVBillInfo&) {
            // Reloaded positions and pending orders go into the same store relays that tests fill
            // by hand; the bill info is ignored.
            store.positionList.accept(p);
            store.entrustOrderList.accept(e);
        },
        [](const QString&) {},
    }};
    std::unique_ptr<VM> vm;
    std::optional<VM::BottomOutput> out;

    void SetUp() override {
        VM::Services s;
        s.market = services();
        s.pausedToast = [this](const QString& t) { pausedToasts.append(t); };
        s.setting = [this](const QString& key) { return settings.value(key); };
        s.marginReminderOn = [this] { return reminder; };
        s.orderPath = [this]() -> BVTradeOrderPath& { return path; };
        s.alertListChanges = alerts.asObservable();
        vm = std::make_unique<VM>(s);
        // The inputs are matched by position. Six of them are Unit subjects and two are strings,
        // so swapping neighbours of one type would still compile and send taps to the wrong
        // handler.
        out = vm->transform({records.asObservable(), infos.asObservable(), star.asObservable(), early.asObservable(),
                             positionsTap.asObservable(), buy.asObservable(), sell.asObservable(), buyOne.asObservable(),
                             sellOne.asObservable(), panel.asObservable(), tradeInfo.asObservable(), levels.asObservable(),
                             lots.asObservable(), multi.asObservable()});
    }

    // The market code is "Q" plus the id, so record "7" belongs with the "Q7" of info() and with
    // the settings key "ConfigQ7".
    static BVTradeDetailsDefaultModel record(const QString& id, const QString& alerts, const QString& tradeStatus = "1") {
        BVTradeDetailsDefaultModel m;
        m.id = id;
        m.hqProno = "Q" + id;
        m.name = "Gold";
        m.fixationNums = alerts;
        m.tradeStatus = tradeStatus;
        return m;
    }
    // With 100 units per lot and a rate of 1, the margin is lots × 100 × price / leverage.
    static BVTradeInfoModel info(const QString& multis = "100,50,20", const QString& def = "50") {
        BVTradeInfoModel m;
        m.hqProno = "Q7";
        m.multi = multis;
        m.defaultMulti = def;
        m.minNums = "0.01";
        m.limitNums = "50";
        m.unitNum = "100";
        m.rate = "1";
        return m;
    }
    // The user has both contacts and an open demo, so these checks let a tap through. The gate
    // test takes them away one at a time.
    void signIn(const QString& moni, bool verified = true) {
        BVUserModel user;
        user.isRealName = verified ? "1" : "0";
        user.email = "a@b.c";
        user.mobile = "123";
        user.openMoni = true;
        store.userModel.accept(user);
        store.moniAccount.accept(moni);
    }
    // A ready instrument: price 1.08 / 1.0795, 0.1 lot at 100 units, leverage 50.
    void ready(double usable, double equity = 100000, double margin = 0, const QString& tips = "50") {
        records.onNext(record("7", "0"));
        tradeInfo.onNext(info());
        BVTradeDetailsPanelDataModel p;
        p.buyPrice = 1.08;
        p.salePrice = 1.0795;
        panel.onNext(p);
        lots.onNext("0.1");
        BVTradeMarginLevelModel l;
        l.bzjRate = "100";
        l.tipsRate = tips;
        levels.onNext(l);
        FundsPanelModel f;
        // Usable balance and equity are set apart so that a test can fail the funds check and the
        // margin level check independently.
        f.usableBalance = usable;
        f.equity = equity;
        f.margin = margin;
        store.fundsPanel.accept(f);
    }
};

// The list is shared between the caller and the subscription, so values that arrive later show up
// in it. The bag ends the subscription when the test returns. Collect before pushing, or early
// events may be missed.
template <class T>
std::shared_ptr<QList<T>> collect(const rx::Observable<T>& source, rx::DisposeBag& bag) {
    auto list = std::make_shared<QList<T>>();
    bag.insert(source.subscribe([list](const T& v) { list->append(v); }));
    return list;
}

TEST_F(BottomBarViewModelTest, AlertCountReadsSignedDigitsOnlyAndFollowsAlertEvents) {
    rx::DisposeBag bag;
    const auto counts = collect(out->fixationNums.asObservable(), bag);
    // A sign is accepted, but text that is not a whole number counts as 0: "3.5" gives 0, not 3.
    const QList<std::pair<QString, qint64>> cases{{"", 0}, {"3.5", 0}, {"abc", 0}, {"+4", 4}, {"-2", -2}};
    int id = 0;
    for (const auto& [text, expected] : cases) {
        // Each case needs a new id, because a record for the same instrument leaves the count
        // alone, as the end of this test checks.
        records.onNext(record(QString::number(++id), text));
        time.flush();
        EXPECT_EQ(counts->last(), expected) << text.toStdString();
    }
    // An event without a state takes the count from -2 to 0, and one with state true then makes it
    // 1.
    alerts.onNext({"updatePriceAlertList", {}, {}});
    time.flush();
    EXPECT_EQ(counts->last(), 0);
    alerts.onNext({"updatePriceAlertList", {}, {{"state", true}}});
    time.flush();
    EXPECT_EQ(counts->last(), 1);
    // The same instrument again keeps the count.
    records.onNext(record(QString::number(id), "9"));
    time.flush();
    EXPECT_EQ(counts->last(), 1);
}

TEST_F(BottomBarViewModelTest, CountsThisInstrumentsOrdersOnly) {
    rx::DisposeBag bag;
    const auto counts = collect(out->ordersCount.asObservable(), bag);
    records.onNext(record("7", ""));
    const auto group = [](const QString& id, int n) {
        BVPSPositionModel g;
        g.futureId = id;
        // Default items are enough, since only the number of positions in a group matters.
        g.list = QList<BVPSPositionItemModel>(n);
        return g;
    };
    BVPSPositionItemModel pending, other;
    pending.qhid = "7";
    other.qhid = "8";
    // Instrument 7 comes in two groups, so the sizes must be added: 3 + 1 = 4. The five positions
    // of instrument 8 stay out.
    store.positionList.accept({group("7", 3), group("8", 5), group("7", 1)});
    store.entrustOrderList.accept({pending, other, pending});
    time.flush();
    // Open positions come first, then pending orders.
    EXPECT_EQ(counts->last(), std::pair(4, 2));
}

TEST_F(BottomBarViewModelTest, LeverageChoicesRememberedLeverageAndMargins) {
    rx::DisposeBag bag;
    const auto current = collect(out->currentMulti.asObservable(), bag);
    const auto pay = collect(out->payCashDeposit.asObservable(), bag);
    settings["ConfigQ7"] = "20";
    tradeInfo.onNext(info("100,50,20"));
    time.flush();
    EXPECT_EQ(current->last(), "20");
    // 30 is not among 100, 50 and 20, so the instrument's default of 50 is used.
    settings["ConfigQ7"] = "30";  // no longer offered
    tradeInfo.onNext(info("100,50,20"));
    time.flush();
    EXPECT_EQ(current->last(), "50");
    // At this point there is neither a readable lot nor a quote, and the margin is expected to
    // read 0.00.
    lots.onNext("abc");
    time.flush();
    EXPECT_EQ(pay->last().first, "0.00");
    BVTradeDetailsPanelDataModel p;
    p.buyPrice = 1000;
    p.salePrice = 900;
    panel.onNext(p);
    lots.onNext("1");
    // One lot at leverage 100 needs 1 × 100 × 1000 / 100 = 1,000.00 at the buy price and 900.00 at
    // the sale price.
    multi.onNext("100");
    time.flush();
    EXPECT_EQ(current->last(), "100");
    // The pick is written to the standard user defaults under the key that is read back through
    // the setting service.
    EXPECT_EQ(sys::UserDefaults::standard().string("ConfigQ7"), "100");
    time.flush();
    EXPECT_EQ(pay->last(), std::pair(QString("1,000.00"), QString("900.00")));
}

TEST_F(BottomBarViewModelTest, GateStopsPausedTradingExpiredDemoAndMissingContacts) {
    rx::DisposeBag bag;
    const auto forms = collect(out->pushBuy, bag);
    const auto expired = collect(out->openMoniExpired, bag);
    const auto binder = collect(out->openBinderTipVC, bag);
    buy.onNext({});  // nobody signed in
    signIn("1");
    records.onNext(record("7", "", "0"));
    buy.onNext({});
    // Two taps have been made but only one toast is expected, so the tap without a user must not
    // raise one.
    EXPECT_EQ(pausedToasts.size(), 1);
    // The id is unchanged, yet the new trade status has to reach the gate.
    records.onNext(record("7", "", "1"));
    auto user = *store.userModel.value();
    // A closed demo stops the tap on account "1" and reports the account together with the expiry
    // time.
    user.openMoni = false;
    user.moniExpireTime = "1700000000";
    store.userModel.accept(user);
    buy.onNext({});
    time.flush();
    EXPECT_EQ(expired->last(), std::pair(QString("1"), QString("1700000000")));
    // openMoni is still false here, but on account "0" that no longer stops the tap, so the
    // contact check is reached.
    store.moniAccount.accept("0");
    user.email.clear();
    user.mobile.clear();
    store.userModel.accept(user);
    buy.onNext({});
    time.flush();
    EXPECT_EQ(*binder, QStringList{"2"});
    time.flush();
    // Covers the four taps so far: none of them may open the order form.
    EXPECT_TRUE(forms->isEmpty());
    user.email = "a@b.c";
    user.mobile = "1";
    store.userModel.accept(user);
    lots.onNext("0.5");
    buy.onNext({});
    time.flush();
    ASSERT_EQ(forms->size(), 1);
    time.flush();
    EXPECT_EQ(forms->last(), (VM::OrderFormTarget{"7", "Q7", 1, "0.5"}));
}

// Only the usable balance is short; equity keeps its high default. The exact need is 0.216, above
// the 0.2 available.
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
    // A stopped order must also clear the in-flight state, or later one-click taps would be
    // dropped.
    EXPECT_FALSE(vm->isPlacingOneClickOrder());
}

TEST_F(BottomBarViewModelTest, OneClickWarnsBelowTheLevelAndPlacesOnlyOnContinue) {
    rx::DisposeBag bag;
    const auto warnings = collect(out->pushMarginVC, bag);
    signIn("1");
    // The large usable balance passes the funds check, so it is the low equity against a tips rate
    // of 200 that brings up the warning.
    ready(100000, 0.5, 0.0, "200");
    sellOne.onNext({});
    time.flush();
    // ASSERT ends the test here if no warning came, since first() on an empty list is invalid.
    ASSERT_EQ(warnings->size(), 1);
    time.flush();
    EXPECT_EQ(warnings->first().tipLevel, "100%");
    sellOne.onNext({});  // dropped while the warning waits
    time.flush();
    EXPECT_EQ(warnings->size(), 1);
    // Cancelling sends nothing but must free the one-click guard, which the next tap proves by
    // raising a second warning.
    warnings->first().cancel();
    EXPECT_TRUE(orders.isEmpty());
    sellOne.onNext({});
    time.flush();
    ASSERT_EQ(warnings->size(), 2);
    // The order goes out within this call, so no flush is needed before counting.
    warnings->last().sure();
    EXPECT_EQ(orders.size(), 1);
}

TEST_F(BottomBarViewModelTest, OneClickSellSendsTheSellSideAndOneOrderPerTap) {
    rx::DisposeBag bag;
    const auto successes = collect(out->orderSuccessSubject, bag);
    signIn("1");
    ready(100000);
    sellOne.onNext({});
    sellOne.onNext({});  // a double tap
    // The first order has no answer yet, so the buy tap is dropped too: both sides share one
    // guard.
    buyOne.onNext({});
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject body = *orders.first().body();
    EXPECT_EQ(body.value("price").toString(), "1.0795");
    EXPECT_EQ(body.value("ordertype").toString(), "2");
    EXPECT_EQ(body.value("buytype").toString(), "1");
    EXPECT_EQ(body.value("nums").toString(), "0.1");
    EXPECT_EQ(body.value("multi").toString(), "50");
    // 0.1 × 100 × 1.0795 / 50 = 0.2159, sent rounded to two decimals.
    EXPECT_EQ(body.value("baozhengjin").toString(), "0.22");
    // QJsonObject gives an undefined value for a missing key, which also reads as empty text, so
    // this holds whether the key is absent or blank.
    EXPECT_EQ(body.value("jiaoyi_price").toString(), "");
    EXPECT_EQ(body.value("moni").toString(), "1");
    // The answer ends the order in flight: success is reported, the placing state clears and the
    // next tap sends a second order.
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

// Both request callbacks append to sent, so tests can check which calls went out and in what
// order. Only the cancel request waits for the test.
struct PendingListTest : testing::Test {
    bvtest::VirtualTime time;
    BVGlobalDataManager store{{time.scheduler, nullptr}};
    rx::PublishSubject<BVMarketSocketModel> quotes;
    rx::PublishSubject<QString> prono, edit, cancel;
    rx::PublishSubject<sys::JSON> cancelAnswer;
    QList<BVAPI> sent;
    int closes = 0;
    // The initializer uses store and quotes, so both must stay declared above it; members are
    // built in declaration order.
    BVTradeNumberPendingViewModel vm{{
        [this](const BVAPI& api) -> rx::Single<sys::JSON> {
            sent.append(api);
            if (api.kind() == BVAPI::Case::entrustOrderDelete) return cancelAnswer.asObservable().take(1).asSingle();
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"tips_rate", "50"}, {"bzj_rate", "100"}}));
        },
        [this](const BVAPI& api) {
            sent.append(api);
            // Whatever list is asked for, the answer holds just order 2 of Q7. This decides what
            // is left after a reload.
            return rx::Single<QList<sys::JSON>>::just({sys::JSON(QJsonObject{{"id", "2"}, {"hq_prono", "Q7"}, {"qhid", "7"}})});
        },
        &store,
        quotes.asObservable(),
        [this] { ++closes; },
    }};
    std::optional<BVTradeNumberPendingViewModel::Output> out;
    void SetUp() override { out = vm.transform({prono.asObservable(), edit.asObservable(), cancel.asObservable()}); }
    static BVPSPositionItemModel order(const QString& id, const QString& code) {
        BVPSPositionItemModel o;
        o.id = id;
        o.hqProno = code;
        // Drops the leading letter: "Q7" becomes "7".
        o.qhid = code.mid(1);
        o.moni = "1";
        return o;
    }
    int count(BVAPI::Case kind) const {
        return int(std::count_if(sent.cbegin(), sent.cend(), [kind](const BVAPI& a) { return a.kind() == kind; }));
    }
};

TEST_F(PendingListTest, ShowsThisInstrumentsOrdersWithItsLivePrices) {
    rx::DisposeBag bag;
    const auto lists = collect(out->list.asObservable(), bag);
    store.entrustOrderList.accept({order("1", "Q8"), order("2", "Q7"), order("3", "Q7")});
    prono.onNext("Q7");
    time.flush();
    ASSERT_EQ(lists->last().size(), 2);
    time.flush();
    EXPECT_EQ(lists->last().first().id, "2");
    BVMarketSocketModel quote;
    quote.prono = "Q8";
    quote.buyPrice = 9;
    // A quote for Q8 must leave the rows of Q7 untouched, so their buy price stays 0.
    quotes.onNext(quote);
    time.flush();
    EXPECT_EQ(lists->last().first().buyPrice, 0);
    // The quote object is reused and still carries the buy price of 9, so both prices arrive
    // together, and in the last row as well as the first.
    quote.prono = "Q7";
    quote.salePrice = 1.5;
    quotes.onNext(quote);
    time.flush();
    EXPECT_EQ(lists->last().last().sellPrice, 1.5);
    time.flush();
    EXPECT_EQ(lists->last().last().buyPrice, 9);
}

TEST_F(PendingListTest, CancelWithdrawsTheOrderByIdOnceAndReloadsTheAccount) {
    rx::DisposeBag bag;
    const auto lists = collect(out->list.asObservable(), bag);
    store.entrustOrderList.accept({order("2", "Q7"), order("3", "Q7")});
    prono.onNext("Q7");
    cancel.onNext("3");
    cancel.onNext("3");  // a second tap while the first runs
    // Another order's cancel is dropped as well while one is running, so just one request goes
    // out.
    cancel.onNext("2");
    EXPECT_EQ(count(BVAPI::Case::entrustOrderDelete), 1);
    time.flush();
    EXPECT_EQ(sent.first().body()->value("order_id").toString(), "3");
    // A successful answer triggers the reload of pending orders and one call of the close
    // callback.
    cancelAnswer.onNext(sys::JSON(QJsonObject()));
    EXPECT_EQ(count(BVAPI::Case::entrustOrderList), 1);
    EXPECT_EQ(closes, 1);
    time.flush();
    // The remaining row comes from the reloaded list, which contains only order 2.
    ASSERT_EQ(lists->last().size(), 1);
    time.flush();
    EXPECT_EQ(lists->last().first().id, "2");
    cancel.onNext("9");  // no longer listed
    EXPECT_EQ(count(BVAPI::Case::entrustOrderDelete), 1);
}

TEST_F(PendingListTest, EditLoadsTheInstrumentsOrderEntryDataAndLevels) {
    rx::DisposeBag bag;
    const auto edits = collect(out->pushEdit, bag);
    store.entrustOrderList.accept({order("2", "Q7")});
    prono.onNext("Q7");
    edit.onNext("2");
    time.flush();
    ASSERT_EQ(edits->size(), 1);
    time.flush();
    EXPECT_EQ(edits->first().order.id, "2");
    time.flush();
    // The levels come from the tips_rate in the stubbed answer, so the edit event has to wait for
    // that request.
    EXPECT_EQ(edits->first().levels.tipsRate, "50");
    time.flush();
    const auto info = std::find_if(sent.cbegin(), sent.cend(), [](const BVAPI& a) { return a.kind() == BVAPI::Case::tradeNeedInfo; });
    // Stops the test before the iterator is dereferenced if no such request was sent.
    ASSERT_NE(info, sent.cend());
    // The request uses the order's qhid "7", not its market code "Q7".
    EXPECT_EQ(info->body()->value("future_id").toString(), "7");
}

TEST(OrderPriceText, PlainShortestDecimals) {
    // A whole number keeps one decimal place.
    EXPECT_EQ(orderPriceText(2), "2.0");
    EXPECT_EQ(orderPriceText(1.08), "1.08");
    // Very small and very large prices must be written out in full, without an exponent; 1e21
    // becomes a 1, twenty-one zeros and ".0".
    EXPECT_EQ(orderPriceText(0.00001234), "0.00001234");
    EXPECT_EQ(orderPriceText(1e21), "1000000000000000000000.0");
}

} // namespace
