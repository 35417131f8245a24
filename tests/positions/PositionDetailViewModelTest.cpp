// The open-order detail: its figures (rows, profits, explanations), and its view model's loads,
// live quotes, levels, close paths, closed-elsewhere events and share data.
#include "PositionsFixture.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/BVLanguageManager.h"
#include "positions/detail/BVPositionDetailViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"

namespace {

using bvtest::positionOrder;

// The worked order: a buy of 2 lots of 100 at 1.234, now 1.236, two decimals, 0.5 of overnight fee.
BVPSPositionItemModel detailOrder(const QString& type = QStringLiteral("1")) {
    // The numbers are picked so that rounding shows. At two decimals the open price 1.234 becomes
    // 1.23, the sale price 1.236 becomes 1.24 and the buy price 1.226 becomes 1.23. The tests
    // below depend on these values, so a change here moves their expected amounts too.
    QJsonObject json = positionOrder("D1", "3", type, "2", 1.234);
    json.insert("snums", "100");
    json.insert("jingdu", "2");
    json.insert("geye_amount", "0.5");
    json.insert("sale_price", 1.236);
    json.insert("buy_price", 1.226);
    json.insert("moneyinfo", QJsonObject{{"code", "USD"}});
    json.insert("stop_profit", "0");
    json.insert("stoploss", "");
    json.insert("buytype", "1");
    json.insert("baozhengjin", "12.5");
    json.insert("discount", "0");
    json.insert("jiaoyi_fee", "1");
    return BVPSPositionItemModel(sys::JSON(json));
}

// Runs one order through build as a buy, as a sell and in another currency. The rows and the two
// explanation lists are checked by index, so an entry added or moved in any of them shifts the
// expectations here.
TEST(PositionDetailFigures, TheWorkedOrderOnBothSides) {
    bvtest::LocaleScope english("en_US");
    const auto f = BVPositionDetailFigures::build(detailOrder(), false);
    // Both prices are rounded to the order's decimals before they are subtracted: (1.24 - 1.23) ×
    // 2 × 100 = 2. The raw prices would give (1.236 - 1.234) × 200 = 0.4.
    EXPECT_NEAR(f.profitLoss, 2, 1e-9);
    // The net figure takes off the overnight fee alone: 2 - 0.5 = 1.5. The jiaoyi_fee of 1 in the
    // order does not enter it.
    EXPECT_NEAR(f.netProfitLoss, 1.5, 1e-9);
    ASSERT_EQ(f.rows.size(), 11);
    EXPECT_EQ(f.rows[6].value, "$+2.00");
    EXPECT_FALSE(f.rows[6].title.endsWith(':'));
    // The fee row shows the fee from the holder's side, so a charge of 0.5 reads as minus 0.50.
    EXPECT_EQ(f.rows[7].value, "$-0.50");
    EXPECT_EQ(f.rows[1].value, "D1");
    EXPECT_EQ(f.rows[8].value, "$12.50");
    // The net explanation has two entries more than the plain one. The fee stands at index 10,
    // where the plain list has its result, and the net result moves to index 12.
    EXPECT_EQ(f.pl.size(), 11);
    EXPECT_EQ(f.netPl.size(), 13);
    EXPECT_EQ(f.netPl[10].value, "(- 0.50 )");
    EXPECT_EQ(f.netPl.last().value, "$+1.50");
    EXPECT_EQ(f.pl[1].value, "1.24") << "a buy's current price comes first";
    EXPECT_EQ(f.pl[0].value, "(");

    // A sell closes at the buy price. 1.226 and the open price 1.234 both round to 1.23, so the
    // profit is exactly 0, where the raw prices would give 1.6. A zero amount carries no sign in
    // its row.
    const auto sell = BVPositionDetailFigures::build(detailOrder("2"), false);
    EXPECT_EQ(sell.profitLoss, 0);
    EXPECT_EQ(sell.rows[6].value, "$0.00");
    EXPECT_EQ(sell.pl[3].value, "1.23") << "a sell's current price comes after the open price";

    // Any change of the currency code away from USD here lengthens both explanations by two
    // entries: 11 becomes 13 and 13 becomes 15. The second argument of build is the reading
    // direction.
    BVPSPositionItemModel euro = detailOrder();
    euro.moneyInfo.code = QStringLiteral("EUR");
    const auto other = BVPositionDetailFigures::build(euro, true);
    EXPECT_EQ(other.pl.size(), 13);
    EXPECT_EQ(other.netPl.size(), 15);
    EXPECT_EQ(other.pl[0].value, ")") << "right to left swaps the brackets";
    EXPECT_EQ(other.pl[4].value, "(");
}

TEST(PositionDetailFigures, LevelsOvernightTextsAndQuotes) {
    bvtest::LocaleScope english("en_US");
    // Level texts are padded to the digits asked for, and a level of 0 reads the same as an empty
    // one, since either can mean that no level is set.
    EXPECT_EQ(detailLevelText("1.5", 3), "1.500");
    EXPECT_EQ(detailLevelText("0", 3), detailLevelText("", 3));
    EXPECT_EQ(detailOvernightText(""), "$0.00") << "an empty fee reads 0";
    EXPECT_EQ(detailOvernightText("0"), "$0.00");
    // The sign is turned round from the stored fee: -1.5 is money to the holder and reads +1.50.
    // Keeping the stored minus beside the added plus would give two signs.
    EXPECT_EQ(detailOvernightText("-1.5"), "$+1.50") << "a credit has one sign";
    // Text that is no number leaves just the currency sign, with no amount after it.
    EXPECT_EQ(detailOvernightText("abc"), "$");

    BVPSPositionItemModel order = detailOrder();
    auto f = BVPositionDetailFigures::build(order, false);
    // A buy is valued at the last argument, the sale price: (1.25 - 1.23) × 200 = 4. The call
    // returns the profit and also rewrites the price and the results in the explanation lists,
    // which the next lines read.
    EXPECT_NEAR(f.applyQuote(order, 1.23, 1.25), 4, 1e-9);
    EXPECT_EQ(f.pl[1].value, "1.25");
    EXPECT_EQ(f.pl.last().value, "$+4.00");
    // The live net result takes the fee off again: 4 - 0.5 = 3.5.
    EXPECT_EQ(f.netPl.last().value, "$+3.50");
    // A null fee counts as none, so the live profit is still worked out. The next case has a fee
    // that is text but no number, and there the profit returned is 0.
    order.overnightFees = QString();
    f = BVPositionDetailFigures::build(order, false);
    EXPECT_NEAR(f.applyQuote(order, 1.23, 1.25), 4, 1e-9) << "a fresh position keeps its live profit";
    order.overnightFees = QStringLiteral("x");
    f = BVPositionDetailFigures::build(order, false);
    EXPECT_EQ(f.applyQuote(order, 1.23, 1.25), 0);
    EXPECT_EQ(f.currentPriceText, "1.25") << "the price still moves";
}

TEST(PositionDetailFigures, SharePeriodsAndCandleSides) {
    // Ages are in minutes. 29 falls in the one-minute period and 31 in the five-minute one, so the
    // change lies between them. A negative age, as from an order stamped later than the present
    // time, gives the 1d passed in.
    EXPECT_EQ(periodForOrderAge(29, "1d"), "1m");
    EXPECT_EQ(periodForOrderAge(31, "1d"), "5m");
    EXPECT_EQ(periodForOrderAge(13 * 60, "1d"), "1h");
    EXPECT_EQ(periodForOrderAge(2 * 24 * 60, "1d"), "1d");
    EXPECT_EQ(periodForOrderAge(-5, "1d"), "1d");
    // The chart follows the price an order would close at: the type "2" reads the buy side, and
    // any other type tried here, the unknown "7" included, reads the sale side.
    EXPECT_EQ(detailCandleSide("2"), "buy");
    EXPECT_EQ(detailCandleSide("1"), "sale");
    EXPECT_EQ(detailCandleSide("7"), "sale");
}

// Drives the view model the way its page would. The subjects are the page's inputs, and bind
// records each output in a list or counter, so a test can check how often something came as well
// as its last value. The usual order is answerOrder, bind, load, then the input under test with a
// flush after it.
struct PositionDetailTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPositionDetailViewModel> viewModel;
    rx::PublishSubject<rx::Unit> fetch, edit, close, share, reloads;
    rx::PublishSubject<QString> takeProfit, stopLoss;
    rx::PublishSubject<qint64> more;
    QList<QList<BVTradeSuccessModel>> rows;
    QList<QuoteList> lines, prepends;
    QList<bool> moved;
    QList<double> profits;
    QStringList delivered;
    QList<BVPositionDetailViewModel::EditData> edits;
    QList<BVPSPositionItemModel> presented;
    QList<BVPositionDetailViewModel::ShareData> shares;
    int closedNow = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        // The base fixture goes first, because the account changed on the next line belongs to it.
        // The "1" set there comes back as "moni" in the body of the close request.
        PositionsFixture::SetUp();
        account.demoAccount().accept("1");
    }
    // Builds the view model and subscribes to its outputs. Whatever is read at binding, such as
    // the quick-close setting, must be set before this call; answers to requests need to be there
    // only by the time the request is sent.
    void bind() {
        BVPositionDetailViewModel::Services detail{services()};
        // A fixed period, which the candle requests of the tests then carry as "15m".
        detail.period = [] { return QStringLiteral("15m"); };
        detail.candleReloads = reloads.asObservable();
        detail.rightToLeft = [] { return false; };
        viewModel = std::make_unique<BVPositionDetailViewModel>(std::move(detail));
        // The order number is there from the start, while the other inputs stay silent until a
        // test sends something through its subject.
        const auto out = viewModel->transform({rx::just(QStringLiteral("D1")), fetch.asObservable(), edit.asObservable(),
                                               close.asObservable(), takeProfit.asObservable(), stopLoss.asObservable(),
                                               more.asObservable(), share.asObservable()});
        out.listData.subscribe([this](const QList<BVTradeSuccessModel>& r) { rows.append(r); }).disposed(bag);
        out.lineModel.subscribe([this](const QuoteList& l) { lines.append(l); }).disposed(bag);
        out.prependModel.subscribe([this](const QuoteList& l) { prepends.append(l); }).disposed(bag);
        out.isMovedToHistory.subscribe([this](bool m) { moved.append(m); }).disposed(bag);
        out.profitLoss.subscribe([this](double p) { profits.append(p); }).disposed(bag);
        out.positionDeliveredSubject.subscribe([this](const QString& n) { delivered.append(n); }).disposed(bag);
        out.pushEdit.subscribe([this](const BVPositionDetailViewModel::EditData& e) { edits.append(e); }).disposed(bag);
        out.presentOrder.subscribe([this](const BVPSPositionItemModel& o) { presented.append(o); }).disposed(bag);
        out.closeUpdateSuccess.subscribe([this](const rx::Unit&) { ++closedNow; }).disposed(bag);
        out.modeShareVC.subscribe([this](const BVPositionDetailViewModel::ShareData& s) { shares.append(s); }).disposed(bag);
    }
    // Ends the subscriptions, whose callbacks write into this fixture's members.
    void TearDown() override { bag = rx::DisposeBag(); }
    // Prepares the answer to the detail request: a buy of D1 whose inHistory flag of "1" marks it
    // as moved to the history.
    void answerOrder(const QString& inHistory = QStringLiteral("0")) {
        QJsonObject json = positionOrder("D1", "3", "1", "2", 1.234);
        json.insert("snums", "100");
        json.insert("jingdu", "2");
        // The order is 29 minutes old by the fixture's clock, which makes the share test ask for
        // one-minute candles.
        json.insert("createtime", QString::number(clock->time.toSecsSinceEpoch() - 29 * 60));
        json.insert("chicang2history", inHistory);
        json.insert("close_price", 1.2);
        requests->answers[BVCase::positionOrderDetail] = sys::JSON(json);
    }
    // Starts one load and lets it run to its end, candles included when their answer is prepared.
    void load() {
        fetch.onNext(rx::Unit());
        flush();
    }
};

TEST_F(PositionDetailTest, AnOrderLoadsItsCandlesAndAMovedOrderLeavesTheFiguresAlone) {
    // Another instrument's chart was shown last.
    const int digitsBefore = priceDigits();
    const double referenceBefore = referencePrice();
    // Values the order does not have, so that the checks after the load can pass only if the load
    // wrote its own.
    setPriceDigits(5);
    setReferencePrice(9.5);
    answerOrder();
    // The two bars are 900 seconds apart, which matches the 15m period.
    requests->answers[BVCase::kLineData] = sys::JSON(QJsonArray{"1779290000,2,1,1.5,1.6,1.6,10", "1779290900,2,1,1.5,1.6,1.6,10"});
    bind();
    load();
    EXPECT_EQ(priceDigits(), 2) << "the chart reads the order's decimals";
    EXPECT_DOUBLE_EQ(referencePrice(), 1.2) << "and measures changes from its close price";
    // The digits and the reference price are shared by all charts, so they are put back before the
    // first ASSERT, which would leave the test early and let them leak into later tests.
    setPriceDigits(digitsBefore);
    setReferencePrice(referenceBefore);
    EXPECT_EQ(requests->lastBody(BVCase::positionOrderDetail).value("ordersn").toString(), "D1");
    const QJsonObject candles = requests->lastBody(BVCase::kLineData);
    EXPECT_EQ(candles.value("period").toString(), "15m");
    // A buy is charted on the sale side, the price it would close at.
    EXPECT_EQ(candles.value("price_type").toString(), "sale");
    EXPECT_EQ(candles.value("size").toInt(), 1000);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().size(), 2u);
    ASSERT_EQ(rows.last().size(), 11);
    EXPECT_EQ(moved.last(), false);

    // An ask for older bars carries a bar's time, which goes into the request as text. The answer
    // arrives through the prepend output and not as a new line model.
    more.onNext(1779290000);
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::kLineData).value("time").toString(), "1779290000");
    EXPECT_EQ(prepends.size(), 1);

    // The second answer differs only in its history flag. The flag is passed on, but no new rows
    // are sent, so the page keeps the figures it last showed.
    const qsizetype rowsBefore = rows.size();
    answerOrder("1");
    load();
    EXPECT_EQ(moved.last(), true);
    EXPECT_EQ(rows.size(), rowsBefore) << "a moved order changes no figure";
}

TEST_F(PositionDetailTest, QuotesLevelsAndTheClosedElsewhereEvent) {
    bvtest::LocaleScope english("en_US");
    answerOrder();
    bind();
    load();
    // This quote carries the instrument id. If the view model matched on it, this price of 2 would
    // count, the Q3 quote would not, and the last profit would be 200 × (2 - 1.23) = 154 instead
    // of 4.
    BVMarketSocketModel q;
    q.quoteCode = "3";  // the instrument id is not the quote code
    q.salePrice = 2;
    quotes->publish(q);
    q.quoteCode = "Q3";
    q.salePrice = 1.25;
    q.buyPrice = 1.24;
    quotes->publish(q);
    flush();
    EXPECT_NEAR(profits.last(), 200 * (1.25 - 1.23), 1e-9);

    // A new level goes straight into row 4, padded to the order's two decimals, without another
    // load.
    takeProfit.onNext("1.3");
    flush();
    EXPECT_EQ(rows.last()[4].value, "1.30");

    // Two trade events for the same order, differing only in saleType. The list must hold D1 once,
    // so one of the two may not be reported.
    BVMarketSocketTradeModel trade;
    trade.ordersn = "D1";
    trade.saleType = "1";
    trades.onNext(trade);
    trade.saleType = "";
    trades.onNext(trade);
    flush();
    EXPECT_EQ(delivered, QStringList{"D1"});
}

TEST_F(PositionDetailTest, CloseWithoutQuickCloseAsksTheSheet) {
    answerOrder();
    bind();
    // Closing before the order has loaded does nothing, as there is no order yet to hand to the
    // sheet. The same input after the load hands it over once, and no close request is sent.
    close.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(presented.isEmpty()) << "before the order";
    load();
    close.onNext(rx::Unit());
    flush();
    EXPECT_EQ(presented.size(), 1);
    EXPECT_FALSE(requests->kinds().contains(BVCase::tradeCloseOrder));
}

TEST_F(PositionDetailTest, QuickCloseSendsOnceWithTheCollectorToldFirst) {
    quickClose = true;
    answerOrder();
    bind();
    load();
    quickClose = false;  // read once, when bound
    // With the answer held back, the second press falls while the first request is still under
    // way. It must be dropped, not queued.
    requests->hold(BVCase::tradeCloseOrder);
    close.onNext(rx::Unit());
    close.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrder), 1);
    // The collector knows the order number while the answer is still held, so a trade event that
    // overtakes the answer could be told to belong to this close.
    EXPECT_EQ(closer->ordersn(), "D1");
    EXPECT_EQ(requests->lastBody(BVCase::tradeCloseOrder).value("order_id").toString(), "id-D1");
    EXPECT_EQ(requests->lastBody(BVCase::tradeCloseOrder).value("moni").toString(), "1");
    // An answer with a null value still counts as a successful close.
    requests->release(BVCase::tradeCloseOrder, sys::JSON(QJsonValue()));
    flush();
    EXPECT_EQ(closedNow, 1);
    EXPECT_EQ(closeCompletions, 0) << "the detail posts no single-close notice";
    // The block outlasts the request: after a successful close a further press sends nothing.
    close.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrder), 1) << "a closed order is not closed again";
}

TEST_F(PositionDetailTest, EditAndShareCarryTheOrder) {
    answerOrder();
    // Editing first asks for the instrument's trading figures and hands the order on with them, so
    // without this answer the edit would have nothing to go on with.
    requests->answers[BVCase::tradeNeedInfo] = sys::JSON(QJsonObject{{"unit_price", "0.01"}});
    bind();
    // Sharing before the load has no order to describe and gives nothing.
    share.onNext(rx::Unit());
    flush();
    EXPECT_TRUE(shares.isEmpty());
    load();
    edit.onNext(rx::Unit());
    flush();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().order.ordersn, "D1");
    EXPECT_EQ(requests->lastBody(BVCase::tradeNeedInfo).value("future_id").toString(), "3");
    share.onNext(rx::Unit());
    flush();
    ASSERT_EQ(shares.size(), 1);
    // The share makes its own candle request, separate from the chart's: an age of 29 minutes
    // picks 1m, not the chart's 15m, and 30 such bars are enough to span the order's life.
    const QJsonObject body = requests->lastBody(BVCase::kLineData);
    EXPECT_EQ(body.value("period").toString(), "1m") << "29 minutes old";
    EXPECT_EQ(body.value("price_type").toString(), "sale");
    EXPECT_EQ(body.value("size").toInt(), 30);
}

} // namespace

// Of two loads in quick succession only the second's answer counts; an ask for older bars while
// one is under way is dropped, not queued; a period change or a return to the foreground loads
// the newest bars again.
TEST_F(PositionDetailTest, TheNewestLoadWinsOlderBarsOneAtATimeAndReloadsReplaceTheBars) {
    answerOrder();
    // The answers differ in nums alone, which is how the test later tells which one was kept.
    const auto orderWith = [&](const char* nums) {
        QJsonObject json = positionOrder("D1", "3", "1", nums, 1.234);
        json.insert("chicang2history", "0");
        return sys::JSON(json);
    };
    requests->answers[BVCase::kLineData] = sys::JSON(QJsonArray{"1779290000,2,1,1.5,1.6,1.6,10"});
    bind();
    requests->hold(BVCase::positionOrderDetail);
    fetch.onNext(rx::Unit());
    flush();
    // Takes the first request's answer out of the fixture to be given by hand later, so that the
    // second request can be held and answered before it.
    const auto answerFirst = requests->stopHolding(BVCase::positionOrderDetail);
    requests->hold(BVCase::positionOrderDetail);
    fetch.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->count(BVCase::positionOrderDetail), 2);
    requests->release(BVCase::positionOrderDetail, orderWith("5"));
    flush();
    // The older answer arrives last, with 2 lots against the 5 already loaded. Without the rule
    // that the newest load wins, it would overwrite them.
    answerFirst(orderWith("2"));
    flush();
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_EQ(edits.size(), 0);
    // The rows give no direct view of the order kept, so the test reads it from what the edit
    // output carries.
    edit.onNext(rx::Unit());
    flush();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.last().order.nums, "5") << "the first answer came too late to count";

    const int candlesBefore = requests->count(BVCase::kLineData);
    // The held request keeps the first ask for older bars open while the second arrives.
    requests->hold(BVCase::kLineData);
    more.onNext(1779290000);
    more.onNext(1779289000);
    flush();
    EXPECT_EQ(requests->count(BVCase::kLineData), candlesBefore + 1) << "the second ask is dropped";
    requests->release(BVCase::kLineData, sys::JSON(QJsonArray{"1779289700,2,1,1.5,1.6,1.6,10"}));
    flush();
    EXPECT_EQ(prepends.size(), 1);
    // The block ends with the answer. A count of two in all also shows that the dropped ask was
    // not sent late.
    more.onNext(1779289700);
    flush();
    EXPECT_EQ(requests->count(BVCase::kLineData), candlesBefore + 2) << "asked again once the answer came";
    EXPECT_EQ(requests->lastBody(BVCase::kLineData).value("time").toString(), "1779289700");

    // Three bars, against the one first loaded and the one put before it, so the size of 3 below
    // can come only from replacing them, not from adding to them.
    requests->answers[BVCase::kLineData] = sys::JSON(QJsonArray{"1779290000,2,1,1.5,1.6,1.6,10", "1779290900,2,1,1.5,1.6,1.6,10",
                                                                "1779291800,2,1,1.5,1.6,1.6,10"});
    reloads.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::kLineData).value("time").toString(), "") << "the newest bars";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().size(), 3u) << "they replace the chart's bars";
}
