// The take-profit and stop-loss change: the checks table, the proposals, the live figures, the save
// with its one request at a time, and the order closed meanwhile.
#include "PositionsFixture.h"
#include "network/BVNetworkError.h"
#include "positions/edit/BVPSPositionsEditViewModel.h"
#include "support/TestSupport.h"

namespace {

using bvtest::positionOrder;

// Covers the take-profit and stop-loss change at two levels: the check and proposal functions
// called directly, then the view model driven through subjects. This helper supplies the unit and
// digits that both levels work with. In the view model tests, SetUp connects the outputs to
// recording lists, give() and quote() feed an order and a market price, and the test pushes
// switches, texts and saves. Each push is followed by flush() before results are read, and the
// expected texts rely on the en_US locale where they contain formatted prices.
BVTradeInfoModel editInfo(const QString& unit, int digits = 2) {
    BVTradeInfoModel info;
    info.unitPrice = unit;
    info.jingdu = digits;
    return info;
}

TEST(PositionEditChecks, TheFirstFailingConditionNamesTheLimit) {
    bvtest::LocaleScope english("en_US");
    // One digit makes the limits come out as 101.5 or 98.5, the form the table expects.
    const BVTradeInfoModel info = editInfo(QStringLiteral("0.5"), 1);
    struct Case {
        bool takeProfit;
        int type;
        const char* price;
        const char* current;
        const char* open;
        const char* limit;  // "" passes
    };
    // A buy at 100 now at 101, a sell at 100 now at 99; the unit is 0.5.
    const Case cases[] = {
        {true, 1, "101", "101", "100", "101.5"},   {true, 1, "101.2", "101", "100", ""},
        {false, 1, "100", "101", "100", "99.5"},   {false, 1, "99.9", "101", "100", ""},
        {true, 2, "99", "99", "100", ""},          {true, 2, "99.5", "99", "100", "98.5"},
        {false, 2, "99", "99", "100", "99.5"},     {false, 2, "100", "99", "100", "100.5"},
        {false, 2, "100.1", "99", "100", ""},      {true, 1, "100.5", "99", "101", "101.5"},
    };
    // The limit is counted from the price that was not cleared. A sell's stop-loss at 99 fails
    // against the current 99 and names 99.5; at 100 it clears that but fails against the open 100
    // and names 100.5.
    for (const Case& c : cases) {
        const auto refusal = c.takeProfit ? takeProfitRefusal(c.type, c.price, c.current, c.open, info)
                                          : stopLossRefusal(c.type, c.price, c.current, c.open, info);
        const QString limit = QString::fromLatin1(c.limit);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.takeProfit ? "tp" : "sl").arg(c.type).arg(c.price).toStdString());
        if (limit.isEmpty()) {
            EXPECT_FALSE(refusal.has_value()) << refusal.value_or(QString()).toStdString();
        } else {
            // ASSERT leaves the test here, so the next line never reads an empty optional.
            ASSERT_TRUE(refusal.has_value());
            EXPECT_TRUE(refusal->endsWith(limit)) << refusal->toStdString();
        }
    }
}

TEST(PositionEditChecks, ProposalsAndPriceTexts) {
    bvtest::LocaleScope english("en_US");
    // A buy's proposal lies 0.5% above the current price: 2010 x 1.005 = 2020.05. The stop-loss
    // lies 0.5% below the open price: 2000 x 0.995 = 1990.
    EXPECT_EQ(proposedTakeProfit({}, 1, "2000", "2010", 2), "2020.05");
    EXPECT_EQ(stopLossDefaultPrice({}, 1, "2000", 2), "1990.00");
    // Without a quote the sell's proposal comes to zero, while the buy's below rests on the open
    // price: 2000 x 1.005 = 2010.
    EXPECT_EQ(proposedTakeProfit({}, 2, "2000", "", 2), "0.00") << "a sell before the first quote";
    EXPECT_EQ(proposedTakeProfit({}, 1, "2000", "", 2), "2010.00") << "a buy before the first quote";
    EXPECT_EQ(stopLossDefaultPrice("1.2", 1, "1.5", 4), "1.2000");
    // A whole number keeps one decimal, and other values get no padding, so this text does not
    // depend on the digits of an instrument.
    EXPECT_EQ(shortestPriceText(2650), "2650.0");
    EXPECT_EQ(shortestPriceText(1.2345), "1.2345");
}

struct PositionEditTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPSPositionsEditViewModel> viewModel;
    rx::PublishSubject<BVPSPositionItemModel> position;
    rx::PublishSubject<BVTradeInfoModel> info;
    // These start with a value, so the view model knows the switches and texts even when a test
    // never sets them.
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
        // All outputs are subscribed here, before a test sends anything, so the lists hold every
        // value from the first order on.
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
    // Replacing the bag ends the subscriptions while the members their callbacks write to still
    // exist.
    void TearDown() override { bag = rx::DisposeBag(); }

    // A buy of 1 lot of 100 units at 100, two decimals.
    void give(const QString& stopProfit = {}, const QString& stoploss = {}) {
        QJsonObject json = positionOrder("E1", "5", "1", "1", 100);
        json.insert("snums", "100");
        json.insert("jingdu", "2");
        json.insert("stop_profit", stopProfit);
        json.insert("stoploss", stoploss);
        // Position and info are separate streams; the flush waits until both are in, so no test
        // reads a state with only one of them.
        position.onNext(BVPSPositionItemModel(sys::JSON(json)));
        info.onNext(editInfo("0.5"));
        flush();
    }
    void quote(double buy, double sale) {
        BVMarketSocketModel q;
        q.prono = "Q5";
        q.buyPrice = buy;
        q.salePrice = sale;
        quotes.onNext(q);
        flush();
    }
};

TEST_F(PositionEditTest, ExistingLevelsOpenTheirBlocksAndQuotesMoveTheFigures) {
    bvtest::LocaleScope english("en_US");
    // An empty take-profit leaves its block closed, while the stop-loss of 99.5 opens the other
    // and is proposed as it stands, padded to 99.50.
    give({}, "99.5");
    EXPECT_FALSE(profitOpen);
    EXPECT_TRUE(lossOpen);
    EXPECT_EQ(lossProposals, QStringList{"99.50"});
    // A buy is valued at the sale price, so the figures follow 102 and the 102.2 must not show up.
    quote(102.2, 102);
    EXPECT_EQ(currentPrices.last(), "102.00");
    EXPECT_NEAR(profits.last(), 200, 1e-9);  // 100 units x 1 lot x (102 - 100)
    // The switch carries no value; it only triggers a new proposal from the latest quote.
    profitSwitched.onNext(rx::Unit());
    flush();
    EXPECT_EQ(profitProposals.last(), "102.51");  // 102 x 1.005
}

TEST_F(PositionEditTest, ARefusedLevelToastsAndSendsNothingAndOneSaveRunsAtATime) {
    bvtest::LocaleScope english("en_US");
    give();
    quote(101.2, 101);
    profitOn.onNext(true);
    // The level must be above the current 101, so 101 itself is refused. The toast names 101 + 0.5
    // as 101.50, and no request may go out.
    profitText.onNext("101");
    save.onNext(rx::Unit());
    flush();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first().endsWith("101.50"));
    EXPECT_FALSE(sentKinds().contains(BVAPI::Case::positionOrderSetStopProfitStopLoss));

    // The refused save must not block later ones: the same view model now takes a valid level. Its
    // comma is a thousands separator, so 1101.20 is compared and sent.
    profitText.onNext("1,101.20");
    // Without the hold the first save could finish before the second arrives, and the count of one
    // request would prove nothing.
    hold(BVAPI::Case::positionOrderSetStopProfitStopLoss);
    save.onNext(rx::Unit());
    save.onNext(rx::Unit());
    flush();
    EXPECT_EQ(sentKinds().count(BVAPI::Case::positionOrderSetStopProfitStopLoss), 1);
    const QJsonObject body = lastBody(BVAPI::Case::positionOrderSetStopProfitStopLoss);
    EXPECT_EQ(body.value("order_id").toString(), "id-E1");
    EXPECT_EQ(body.value("profit_price").toString(), "1101.20");
    EXPECT_EQ(body.value("loss_price").toString(), "") << "a switched-off level is sent empty";
    // The held request is answered with null data, which is enough for success.
    release(BVAPI::Case::positionOrderSetStopProfitStopLoss, sys::JSON(QJsonValue()));
    flush();
    ASSERT_EQ(saved.size(), 1);
    // The screen gets the typed text back, comma included, and an empty string for the level that
    // is off.
    EXPECT_EQ(saved.first(), std::pair(QStringLiteral("1,101.20"), QString()));
}

TEST_F(PositionEditTest, ARefusedSaveReportsNoSuccessAndAClosingTradeTellsTheScreen) {
    // No level is set and both switches are off, so the checks let the save through and the
    // refusal comes from the request.
    give();
    failures[BVAPI::Case::positionOrderSetStopProfitStopLoss] = BVNetworkError::make(400, QStringLiteral("refused"));
    save.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(saved.isEmpty());
    BVMarketSocketTradeModel trade;
    trade.ordersn = "E1";
    // A trade of sale type 1 on the same order must not be taken for its closing; the second
    // trade, of type 2, is the one that reports E1.
    trade.saleType = "1";
    trades.onNext(trade);
    trade.saleType = "2";
    trades.onNext(trade);
    flush();
    EXPECT_EQ(delivered, QStringList{"E1"});
}

} // namespace
