// The change of a pending order: seeds, limits, amounts, the order form's checks and one update
// per confirmation.
#include "PositionsFixture.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/pending/BVEntrustOrderEditViewModel.h"
#include "rx/BehaviorRelay.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/MarginSheetAnswers.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

namespace {

// Drives the edit view model of one pending order: subjects stand for the screen's fields,
// switches and buttons, and lists record what comes out. make() builds the view model, wires
// inputs and recorders and picks a leverage; funds() sets the balance a save is checked against. A
// test then sends values and a save, and looks at the recorders and the requests caught by the
// base fixture. The subjects replay nothing, so input sent before make() is lost. make() does not
// empty the recorders either, so a second call in one test adds to the earlier counts.
struct EditTest : bvtest::PositionsFixture {
    std::unique_ptr<BVEntrustOrderEditViewModel> viewModel;
    BVEntrustOrderEditViewModel::PositionsEditOutput out;
    rx::PublishSubject<QString> price, lots, tpPrice, slPrice, multi;
    rx::PublishSubject<bool> tpOn, slOn;
    rx::PublishSubject<rx::Unit> tpSwitched, slSwitched, save;
    QList<BVEntrustOrderEditModel> saved;
    QStringList deposits, delivered, messages, totals;
    QList<BVTradeMarginWarning> warnings;
    QString defaultTakeProfit, defaultStopLoss, newPrice;
    rx::DisposeBag bag;

    // A buy by default, a sell with "2": 1.50 lots at a pending price of 2.00. The two side prices
    // differ (2.5 and 2.4), which shows the side a limit came from, and demoMode "1" has to
    // reappear as "moni" in the requests.
    static BVPSPositionItemModel order(const QString& type = "1") {
        BVPSPositionItemModel o(sys::JSON(bvtest::positionOrder("P1", "7", type, "1.50", 2.0)));
        o.priceDigits = 2;
        o.buyPrice = 2.5;
        o.sellPrice = 2.4;
        o.discount = "0";
        o.demoMode = "1";
        return o;
    }
    // Terms that let the amounts be worked by hand: unit_num 100 × lots × price is the cash value;
    // divided by the chosen multi, plus the charge of 2, it is the total.
    static BVTradeInfoModel info() {
        return BVTradeInfoModel(sys::JSON(QJsonObject{{"rate", "1"}, {"unit_num", "100"}, {"unit_price", "0.01"}, {"jingdu", 2},
                                                      {"charge", "2"}, {"min_nums", "0.01"}, {"limit_nums", "50"},
                                                      {"multi", "10,100"}, {"contract_unit", "oz"}}));
    }
    // A save warns when the margin level would fall below tipsRate percent. A second call gives a
    // view model that starts from the order's own values again.
    void make(const BVPSPositionItemModel& o, const QString& tipsRate = "0") {
        viewModel = std::make_unique<BVEntrustOrderEditViewModel>(services());
        BVTradeMarginLevelModel levels;
        levels.marginLevel = "50";
        levels.tipsRate = tipsRate;
        out = viewModel->transform({o, info(), levels, price.asObservable(), lots.asObservable(), tpOn.asObservable(),
                                    tpPrice.asObservable(), tpSwitched.asObservable(), slOn.asObservable(), slPrice.asObservable(),
                                    slSwitched.asObservable(), save.asObservable(), multi.asObservable()});
        out.setSuccess.subscribe([this](const BVEntrustOrderEditModel& m) { saved.append(m); }).disposed(bag);
        out.pushDeposit.subscribe([this](const QString& m) { deposits.append(m); }).disposed(bag);
        out.entrustDeliveredSubject.subscribe([this](const QString& m) { delivered.append(m); }).disposed(bag);
        out.toast.subscribe([this](const QString& m) { messages.append(m); }).disposed(bag);
        out.pushMarginVC.subscribe([this](const BVTradeMarginWarning& w) { warnings.append(w); }).disposed(bag);
        out.totalAmount.subscribe([this](const QString& t) { totals.append(t); }).disposed(bag);
        out.defaultStopProfitPrice.subscribe([this](const QString& t) { defaultTakeProfit = t; }).disposed(bag);
        out.defaultStopLossPrice.subscribe([this](const QString& t) { defaultStopLoss = t; }).disposed(bag);
        out.newPrice.subscribe([this](const QString& t) { newPrice = t; }).disposed(bag);
        // Sent only after transform() has subscribed, because a publish subject keeps nothing for
        // later. This is the 100 that the expected totals are divided by.
        multi.onNext("100");
        flush();
    }
    void funds(double usable, double equity = 1000, double margin = 0) {
        FundsPanelModel panel;
        panel.usableBalance = usable;
        panel.equity = equity;
        panel.margin = margin;
        // Qualified because this method's own name hides the fixture's member.
        PositionsFixture::funds.fundsPanel().accept(panel);
    }
    void TearDown() override { bag = rx::DisposeBag(); }
};

TEST_F(EditTest, SeedsLimitsAndDefaultsFromTheOrder) {
    bvtest::LocaleScope english{"en_US"};
    BVPSPositionItemModel o = order();
    o.stopProfit = "1.3";
    make(o);
    // Half and twice the buy price: 2.5 × 0.5 = 1.25 and 2.5 × 2 = 5.00. The pending price of 2.00
    // plays no part.
    EXPECT_EQ(out.minEntrustPrice, "1.25");
    EXPECT_EQ(out.maxEntrustPrice, "5.00");
    EXPECT_EQ(out.defaultEntrustValue, "2.00");
    EXPECT_EQ(out.defaultNumsValue, "1.5");
    EXPECT_EQ(out.multis, (QStringList{"10", "100"}));
    EXPECT_TRUE(out.stopProfitIsOpen);
    EXPECT_FALSE(out.stopLossIsOpen);
    EXPECT_EQ(defaultTakeProfit, "1.30");
    // Emptied so that the next check proves a new emission, as the expected text is the same.
    defaultTakeProfit.clear();
    tpSwitched.onNext(rx::Unit());
    EXPECT_EQ(defaultTakeProfit, "1.30") << "the order's own take-profit again";
    slSwitched.onNext(rx::Unit());
    EXPECT_EQ(defaultStopLoss, "1.99") << "2.00 less half a percent for a buy";
    // 100 × 1.5 × 2.00 = 300; / 100 + fee 2.
    EXPECT_EQ(totals.last(), "5.00");

    make(order("2"));
    EXPECT_EQ(out.minEntrustPrice, "1.20") << "a sell takes the sell price";
    EXPECT_EQ(out.orderType, 2);
    tpSwitched.onNext(rx::Unit());
    // A sell's default take-profit lies below the price: 2.00 × 0.995 = 1.99, the figure a buy
    // gets for its stop-loss.
    EXPECT_EQ(defaultTakeProfit, "1.99");
    // The live price of the sell side, from this instrument's quotes only.
    BVMarketSocketModel quote;
    quote.quoteCode = "Q8";
    quote.salePrice = 9;
    quotes->publish(quote);
    quote.quoteCode = "Q7";
    quote.salePrice = 2.346;
    quotes->publish(quote);
    flush();
    EXPECT_EQ(newPrice, "2.35");
}

// The screen binds the amounts before the price and lots; a typed price or lots still shows before
// the amounts it changes.
TEST_F(EditTest, ATypedPriceOrLotsIsToldBeforeTheAmountsItChanges) {
    make(order());
    QStringList told;
    // Declared after told, so it is destroyed first and its lambdas cannot write to a list already
    // gone.
    rx::DisposeBag screen;
    out.cashDeposit.subscribe([&](double cash) { told.append(QString("cash %1").arg(cash)); }).disposed(screen);
    out.totalAmount.subscribe([&](const QString& total) { told.append("total " + total); }).disposed(screen);
    out.currentOrderPrice.subscribe([&](const QString& p) { told.append("price " + p); }).disposed(screen);
    out.lotSize.subscribe([&](const QString& l) { told.append("lots " + l); }).disposed(screen);
    EXPECT_EQ(told, (QStringList{"cash 300", "total 5.00", "price 2.00", "lots 1.50"})) << "each one's current value";
    told.clear();
    price.onNext("3.00");
    lots.onNext("2");
    // Price 3.00 gives 100 × 1.5 × 3 = 450 and 450 / 100 + 2 = 6.50; two lots then give 600 and
    // 8.00. The amounts were subscribed first, so their place after the typed value comes from the
    // view model, not from the order of subscription.
    EXPECT_EQ(told, (QStringList{"price 3.00", "cash 450", "total 6.50", "lots 2", "cash 600", "total 8.00"}));
}

TEST_F(EditTest, ChecksRunInOrderWithEqualityRulesAndFundsToTheCent) {
    make(order());
    funds(1000);
    tpOn.onNext(true);
    tpPrice.onNext("2.00");  // equal to the pending price: passes
    slOn.onNext(true);
    slPrice.onNext("2.00");  // equal: fails
    save.onNext(rx::Unit());
    ASSERT_EQ(messages.size(), 1);
    // The message names the limit for a buy's stop-loss, 2.00 less half a percent.
    EXPECT_TRUE(messages.first().contains("1.99"));
    EXPECT_TRUE(requests->sent.isEmpty());
    // Once switched off, the typed 2.00 is left out of the check and later goes out as an empty
    // "stoploss".
    slOn.onNext(false);
    funds(4.99);
    save.onNext(rx::Unit());
    EXPECT_EQ(deposits, QStringList{"1"}) << "a cent short";
    funds(5.00);
    // The held answer keeps the first save running, so the second tap falls into it and must not
    // send another update.
    requests->hold(BVCase::entrustOrderUpdate);
    save.onNext(rx::Unit());
    save.onNext(rx::Unit());  // while the first runs
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderUpdate), 1);
    requests->release(BVCase::entrustOrderUpdate, sys::JSON(QJsonObject()));
    flush();
    const QJsonObject body = requests->lastBody(BVCase::entrustOrderUpdate);
    EXPECT_EQ(body.value("order_id").toString(), "id-P1");
    EXPECT_EQ(body.value("price").toString(), "2.00");
    EXPECT_EQ(body.value("stop_profit").toString(), "2.00");
    EXPECT_EQ(body.value("stoploss").toString(), "");
    EXPECT_EQ(body.value("moni").toString(), "1");
    ASSERT_EQ(saved.size(), 1);
    // After the update the pending list is fetched again, with the same demo mode as the order.
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderList).value("moni").toString(), "1");
}

// funds() is not called here, so there is no balance to compare the total with.
TEST_F(EditTest, WithoutFundsPanelASaveEndsSilently) {
    make(order());
    save.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(requests->sent.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(deposits.isEmpty());
}

TEST_F(EditTest, TheMarginWarningHoldsTheSaveAndItsAnswerDecides) {
    bvtest::LocaleScope english{"en_US"};
    marginReminder = true;
    // The level after this order is 900 percent, so a threshold of 1000 warns, while the 900 used
    // further down equals it and does not.
    make(order(), "1000");
    lots.onNext("49");  // total 100 × 49 × 2 / 100 + 2 = 100
    funds(1000, 1000, 0);
    save.onNext(rx::Unit());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first().nowLevel, "900.00%") << "(1000 − 100) / (100 + 0) × 100";
    EXPECT_EQ(warnings.first().tipLevel, "50%");
    save.onNext(rx::Unit());
    EXPECT_EQ(warnings.size(), 1) << "ignored while the warning waits";
    warnings.first().cancel();
    EXPECT_TRUE(requests->sent.isEmpty());
    // Cancelling frees the save: this tap is checked afresh and warns a second time.
    save.onNext(rx::Unit());
    ASSERT_EQ(warnings.size(), 2);
    warnings.last().sure();
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderUpdate), 1);
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderUpdate).value("nums").toString(), "49");

    make(order(), "900");  // at the threshold: no warning
    // The new view model starts at 1.50 lots, so 49 has to be typed again. The balance from above
    // still applies, and the counts below include the first half.
    lots.onNext("49");
    save.onNext(rx::Unit());
    flush();
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderUpdate), 2);
}

// A screen gone when the warning comes answers it at once; that answer still decides the save.
TEST_F(EditTest, AMarginWarningAnsweredAsItArrivesDecidesTheSave) {
    const struct {
        bool sure;
        int updates;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sure ? "sure" : "cancelled");
        marginReminder = true;
        make(order(), "1000");
        lots.onNext("49");
        funds(1000, 1000, 0);
        const bool sure = c.sure;
        rx::DisposeBag answering;
        // Answers inside the emission, while the save call is still on the stack. An answer lost
        // at that moment would leave the save waiting and isSaving() true.
        out.pushMarginVC.subscribe([sure](const BVTradeMarginWarning& w) { sure ? w.sure() : w.cancel(); }).disposed(answering);
        // The recorder still holds the warnings of earlier cases, so the check below counts from
        // here.
        const int before = int(warnings.size());
        save.onNext(rx::Unit());
        flush();
        EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderUpdate), c.updates);
        EXPECT_FALSE(viewModel->isSaving());
        save.onNext(rx::Unit());
        EXPECT_EQ(int(warnings.size()), before + 2) << "the next save warns again";
        requests->sent.clear();
    }
}

// Only the warning's first answer counts: a second one, either way, sends nothing more.
TEST_F(EditTest, OnlyTheMarginWarningsFirstAnswerCounts) {
    for (const auto& c : bvtest::kMarginSheetAnswerPairs) {
        SCOPED_TRACE(c.answers);
        marginReminder = true;
        make(order(), "1000");
        lots.onNext("49");
        funds(1000, 1000, 0);
        const int before = int(warnings.size());
        save.onNext(rx::Unit());
        ASSERT_EQ(int(warnings.size()), before + 1);
        const BVTradeMarginWarning warning = warnings.last();
        (c.first ? warning.sure : warning.cancel)();
        (c.second ? warning.sure : warning.cancel)();
        flush();
        EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderUpdate), c.sent);
        EXPECT_FALSE(viewModel->isSaving());
        // The cases share one request log; emptied here, the next count starts at zero.
        requests->sent.clear();
    }
}

TEST_F(EditTest, SuccessFollowsTheUpdateEvenWhenTheReloadFailsAndAFailedUpdateSaysNothing) {
    make(order());
    funds(1000);
    requests->failures[BVCase::entrustOrderUpdate] = rx::Error(QStringLiteral("400"));
    save.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(saved.isEmpty());
    // A failed update must release the save, or the retry below would be ignored.
    EXPECT_FALSE(viewModel->isSaving());
    requests->failures.clear();
    // This time the update goes through and only the reload after it fails, which must not hide
    // the success.
    requests->failures[BVCase::entrustOrderList] = rx::Error(QStringLiteral("500"));
    save.onNext(rx::Unit());
    flush();
    EXPECT_EQ(saved.size(), 1);
}

// Fills are matched by ordersn: P2 is another order and is dropped, P1 is passed on without a
// flush().
TEST_F(EditTest, AFillOfThisOrderIsTold) {
    make(order());
    BVMarketSocketEntrustModel fill;
    fill.ordersn = "P2";
    fills.onNext(fill);
    fill.ordersn = "P1";
    fills.onNext(fill);
    EXPECT_EQ(delivered, QStringList{"P1"});
}

} // namespace
