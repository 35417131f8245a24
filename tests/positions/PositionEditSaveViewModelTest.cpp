// The take-profit and stop-loss change's view model: the blocks opened by existing levels, the live
// figures, the save with its one request at a time, and the order closed meanwhile.
#include "PositionEditFixture.h"
#include "PositionsFixture.h"
#include "network/BVNetworkError.h"
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"

namespace {

using bvtest::editInfo;
using bvtest::positionOrder;

// Drives the edit view model through subjects that stand for the screen's inputs and records what
// its outputs deliver. SetUp binds the two before any test data flows; give() then hands in an
// order with its trade data, and quote() moves the market. Tests push switches, texts and saves,
// call flush() so that pending work is done, and read the recorded lists, the toasts and the
// captured requests. The subjects and the view model live for a whole test, so a value pushed in
// one step is still in force in the next.
struct PositionEditTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPSPositionsEditViewModel> viewModel;
    rx::PublishSubject<BVPSPositionItemModel> position;
    rx::PublishSubject<BVTradeInfoModel> info;
    // Unlike the publish subjects, these hold a value from the start, so a save in a test that
    // touches no switch still finds both off and both texts empty.
    rx::BehaviorSubject<bool> profitOn{false}, lossOn{false};
    rx::PublishSubject<rx::Unit> profitSwitched, lossSwitched, save;
    rx::BehaviorSubject<QString> profitText{QString()}, lossText{QString()};
    QStringList profitProposals, lossProposals, currentPrices, delivered;
    QList<double> profits;
    QList<std::pair<QString, QString>> saved;
    bool profitOpen = false, lossOpen = false;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        viewModel = std::make_unique<BVPSPositionsEditViewModel>(services());
        // Binding comes before give() because position and info are publish subjects: a value sent
        // with nobody subscribed would be lost.
        const auto out = viewModel->transform({position.asObservable(), info.asObservable(), profitOn.asObservable(),
                                               profitSwitched.asObservable(), profitText.asObservable(), lossOn.asObservable(),
                                               lossSwitched.asObservable(), lossText.asObservable(), save.asObservable()});
        out.defaultStopProfitPrice.subscribe([this](const QString& v) { profitProposals.append(v); }).disposed(bag);
        out.defaultStoplossPrice.subscribe([this](const QString& v) { lossProposals.append(v); }).disposed(bag);
        out.stopProfitDefaultIsOpen.subscribe([this](bool v) { profitOpen = v; }).disposed(bag);
        out.stopLossDefaultIsOpen.subscribe([this](bool v) { lossOpen = v; }).disposed(bag);
        out.currentPrice.subscribe([this](const QString& v) { currentPrices.append(v); }).disposed(bag);
        out.profitLoss.subscribe([this](double v) { profits.append(v); }).disposed(bag);
        out.setSuccess.subscribe([this](const std::pair<QString, QString>& v) { saved.append(v); }).disposed(bag);
        out.positionDeliveredSubject.subscribe([this](const QString& v) { delivered.append(v); }).disposed(bag);
    }
    // The callbacks write to members through `this`, so the subscriptions are dropped before the
    // fixture goes.
    void TearDown() override { bag = rx::DisposeBag(); }

    // A buy of 1 lot of 100 units at 100, two decimals.
    void give(const QString& stopProfit = {}, const QString& stoploss = {}) {
        QJsonObject json = positionOrder("E1", "5", "1", "1", 100);
        json.insert("snums", "100");
        json.insert("jingdu", "2");
        json.insert("stop_profit", stopProfit);
        json.insert("stoploss", stoploss);
        // The order goes in before its trade data, and the flush comes after both, so a test sees
        // the outputs only once the two have arrived.
        position.onNext(BVPSPositionItemModel(sys::JSON(json)));
        info.onNext(editInfo("0.5"));
        flush();
    }
    void quote(double buy, double sale) {
        BVMarketSocketModel q;
        q.quoteCode = "Q5";
        q.buyPrice = buy;
        q.salePrice = sale;
        quotes->publish(q);
        flush();
    }
};

TEST_F(PositionEditTest, ExistingLevelsOpenTheirBlocksAndQuotesMoveTheFigures) {
    bvtest::LocaleScope english("en_US");
    // Only the stop-loss is set, so only its block opens, and the proposal is the order's own 99.5
    // written with two decimals, not a figure worked out from the open price.
    give({}, "99.5");
    EXPECT_FALSE(profitOpen);
    EXPECT_TRUE(lossOpen);
    EXPECT_EQ(lossProposals, QStringList{"99.50"});
    // The two prices differ so that the test can tell them apart: a buy is valued at the sale
    // price, 102, not at 102.2.
    quote(102.2, 102);
    EXPECT_EQ(currentPrices.last(), "102.00");
    EXPECT_NEAR(profits.last(), 200, 1e-9);  // 100 units x 1 lot x (102 - 100)
    // Flipping the switch asks for a fresh proposal, now based on the quote of 102 and no longer
    // on the open price of 100.
    profitSwitched.onNext(rx::Unit());
    flush();
    EXPECT_EQ(profitProposals.last(), "102.51");  // 102 x 1.005
}

TEST_F(PositionEditTest, ARefusedLevelToastsAndSendsNothingAndOneSaveRunsAtATime) {
    bvtest::LocaleScope english("en_US");
    give();
    quote(101.2, 101);
    profitOn.onNext(true);
    // A take-profit equal to the current 101 is refused, and the limit named is 101 + 0.5, with
    // the two decimals of the trade data.
    profitText.onNext("101");
    save.onNext(rx::Unit());
    flush();
    ASSERT_EQ(toast->texts().size(), 1);
    EXPECT_TRUE(toast->texts().first().endsWith("101.50"));
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionOrderSetStopProfitStopLoss));

    // The text carries a grouping comma, as en_US writes it. The request must hold the plain
    // number 1101.20, while the success below reports the text as it was typed.
    profitText.onNext("1,101.20");
    // Holding the reply keeps the first save in flight, so the second one arrives while it is
    // still running and must send nothing.
    requests->hold(BVCase::positionOrderSetStopProfitStopLoss);
    save.onNext(rx::Unit());
    save.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::positionOrderSetStopProfitStopLoss), 1);
    const QJsonObject body = requests->lastBody(BVCase::positionOrderSetStopProfitStopLoss);
    EXPECT_EQ(body.value("order_id").toString(), "id-E1");
    EXPECT_EQ(body.value("profit_price").toString(), "1101.20");
    EXPECT_EQ(body.value("loss_price").toString(), "") << "a switched-off level is requests->sent empty";
    // A reply with null data still counts as success; only now may the pair be reported.
    requests->release(BVCase::positionOrderSetStopProfitStopLoss, sys::JSON(QJsonValue()));
    flush();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first(), std::pair(QStringLiteral("1,101.20"), QString()));
}

// A level the order has switches its block on; the switch turned off afterwards holds.
TEST_F(PositionEditTest, ALevelTheOrderHasIsSentUntilItsSwitchIsTurnedOff) {
    // The typed text is 110 in each case, so what is sent depends on the switch alone. 110 is
    // above both the open 100 and the current 101, which keeps the price check out of the way.
    const struct {
        const char* existing;
        std::optional<bool> switchedTo;
        const char* sent;
    } cases[] = {{"110", std::nullopt, "110"}, {"110", false, ""}, {"", std::nullopt, ""}, {"", true, "110"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.existing).arg(c.switchedTo ? int(*c.switchedTo) : -1).toStdString());
        give(c.existing);
        quote(101.2, 101);
        profitText.onNext("110");
        // This has to follow give(), since an existing level switches the block on. In the second
        // case the subject already holds false, so it is the new emission, not a changed value,
        // that turns the block off.
        if (c.switchedTo) profitOn.onNext(*c.switchedTo);
        save.onNext(rx::Unit());
        flush();
        EXPECT_EQ(requests->lastBody(BVCase::positionOrderSetStopProfitStopLoss).value("profit_price").toString(), c.sent);
        // The subjects are shared by the cases, so the switch is put back before the next order
        // comes in.
        profitOn.onNext(false);
    }
}

// The screen hands the order and its data once, in streams that end at once; what it binds after
// shows them, with no value from before they came.
TEST_F(PositionEditTest, AnOrderHandedOnceIsWhatLaterBindingsSee) {
    QJsonObject json = positionOrder("E2", "5", "2", "3", 100);
    json.insert("stop_profit", "90");
    BVPSPositionsEditViewModel once(services());
    // rx::just emits its value and completes, so the view model has to keep the order itself for
    // the subscriptions made further down.
    const auto out = once.transform({rx::just(BVPSPositionItemModel(sys::JSON(json))), rx::just(editInfo("0.5")), profitOn.asObservable(),
                                     profitSwitched.asObservable(), profitText.asObservable(), lossOn.asObservable(), lossSwitched.asObservable(),
                                     lossText.asObservable(), save.asObservable()});
    QList<int> types;
    QStringList lots, openPrices;
    QList<bool> profitOpens;
    QStringList proposals;
    out.defaultStopProfitPrice.subscribe([&](const QString& v) { proposals.append(v); }).disposed(bag);
    out.orderType.subscribe([&](int v) { types.append(v); }).disposed(bag);
    out.lotSize.subscribe([&](const QString& v) { lots.append(v); }).disposed(bag);
    out.openPrice.subscribe([&](const QString& v) { openPrices.append(v); }).disposed(bag);
    out.stopProfitDefaultIsOpen.subscribe([&](bool v) { profitOpens.append(v); }).disposed(bag);
    flush();
    // Whole lists are compared, not last values, so an empty or zero placeholder sent ahead of the
    // real value would fail the test.
    EXPECT_EQ(types, QList<int>{2});
    EXPECT_EQ(lots, QStringList{"3"});
    EXPECT_EQ(openPrices, QStringList{"100.0"});
    EXPECT_EQ(profitOpens, QList<bool>{true});
    // The four decimals do not come from editInfo, which gives two digits here.
    EXPECT_EQ(proposals, QStringList{"90.0000"}) << "the order's own level";
}

TEST_F(PositionEditTest, ARefusedSaveReportsNoSuccessAndAClosingTradeTellsTheScreen) {
    // With both switches off and no levels the price checks have nothing to refuse, so the save
    // gets as far as the request and meets the failure set below.
    give();
    requests->failures[BVCase::positionOrderSetStopProfitStopLoss] = BVNetworkError::make(400, QStringLiteral("refused"));
    save.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(saved.isEmpty());
    BVMarketSocketTradeModel trade;
    trade.ordersn = "E1";
    // Both trades name the same order, and only the one with sale type 2 counts as its closing, so
    // exactly one E1 is delivered.
    trade.saleType = "1";
    trades.onNext(trade);
    trade.saleType = "2";
    trades.onNext(trade);
    flush();
    EXPECT_EQ(delivered, QStringList{"E1"});
}

} // namespace
