// The pending-order detail: the order and its candles, the rows, the live side price, a saved
// change folded in, the fill, the change preparation throttle and one cancellation per confirmation.
#include "PositionsFixture.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/pending/BVEntrustOrderDetailViewModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"

namespace {

struct DetailTest : bvtest::PositionsFixture {
    std::unique_ptr<BVEntrustOrderDetailViewModel> viewModel;
    rx::PublishSubject<rx::Unit> fetch, edit, remove;
    rx::PublishSubject<BVEntrustOrderEditModel> saved;
    rx::PublishSubject<qint64> older;
    QList<QuoteList> lines;
    QList<QList<BVTradeSuccessModel>> rows;
    QStringList prices, delivered;
    QList<BVEntrustOrderDetailViewModel::EditData> edits;
    int deletes = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        account.demoAccount().accept("1");
        QJsonObject order = bvtest::positionOrder("P1", "7", "1", "1", 1.1);
        order["buy_price"] = 1.2;
        order["sale_price"] = 1.19;
        order["stop_profit"] = "";
        order["stoploss"] = "0";
        order["discount"] = "x";
        requests->answers[BVCase::positionOrderDetail] = order;
        requests->answers[BVCase::kLineData] = QJsonArray{"1779290400,1.2,1.1,1.15,1.18,1.18,10"};
        viewModel = std::make_unique<BVEntrustOrderDetailViewModel>(BVEntrustOrderDetailViewModel::Services::live(services()));
        const auto out = viewModel->transform({"P1", fetch.asObservable(), edit.asObservable(), remove.asObservable(),
                                               saved.asObservable(), older.asObservable()});
        out.lineModel.subscribe([this](const QuoteList& l) { lines.append(l); }).disposed(bag);
        out.listData.subscribe([this](const QList<BVTradeSuccessModel>& r) { rows.append(r); }).disposed(bag);
        out.currentPrice.subscribe([this](const QString& t) { prices.append(t); }).disposed(bag);
        out.entrustDeliveredSubject.subscribe([this](const QString& t) { delivered.append(t); }).disposed(bag);
        out.pushEdit.subscribe([this](const BVEntrustOrderDetailViewModel::EditData& e) { edits.append(e); }).disposed(bag);
        out.deleteSuccess.subscribe([this](const rx::Unit&) { ++deletes; }).disposed(bag);
    }
    void TearDown() override { bag = rx::DisposeBag(); }
    void load() {
        fetch.onNext(rx::Unit());
        flush();
    }
};

TEST_F(DetailTest, TheOrderItsCandlesOnItsSideAndTheSixRows) {
    bvtest::LocaleScope english{"en_US"};
    load();
    EXPECT_EQ(requests->lastBody(BVCase::positionOrderDetail).value("ordersn").toString(), "P1");
    const QJsonObject candles = requests->lastBody(BVCase::kLineData);
    EXPECT_EQ(candles.value("future_id").toString(), "7");
    EXPECT_EQ(candles.value("price_type").toString(), "buy");
    EXPECT_EQ(candles.value("size").toInt(), 1000);
    ASSERT_EQ(lines.last().size(), 1u);
    const QList<BVTradeSuccessModel> shown = rows.last();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.at(0).value, sys::localized(QStringLiteral("模拟账户")));
    EXPECT_EQ(shown.at(1).value, "P1");
    EXPECT_EQ(shown.at(3).value, sys::localized(QStringLiteral("未设置")));
    EXPECT_EQ(shown.at(4).value, "0.0000") << "a stop-loss of 0 is set";
    EXPECT_EQ(shown.at(5).value, "$") << "an unreadable voucher";
    EXPECT_EQ(prices.last(), "1.2000") << "a buy shows its buy price";

    BVMarketSocketModel quote;
    quote.quoteCode = "Q8";
    quote.buyPrice = 9;
    quotes->publish(quote);
    quote.quoteCode = "Q7";
    quote.buyPrice = 1.25;
    quotes->publish(quote);
    flush();
    EXPECT_EQ(prices.last(), "1.2500");
    EXPECT_EQ(prices.count("9.0000"), 0);

    saved.onNext({"id-P1", "oops", "2", "10", "", "1.3", "1"});
    flush();
    EXPECT_EQ(rows.last().at(3).value, "1.3000");
    EXPECT_EQ(prices.last(), "1.2000") << "the order's own price until the next quote";
}

TEST_F(DetailTest, FailedCandlesShowNoBarsAndAFillOfThisOrderIsTold) {
    requests->failures[BVCase::kLineData] = rx::Error(QStringLiteral("500"));
    load();
    EXPECT_TRUE(lines.last().empty());
    BVMarketSocketEntrustModel fill;
    fill.ordersn = "P9";
    fills.onNext(fill);
    fill.ordersn = "P1";
    fills.onNext(fill);
    EXPECT_EQ(delivered, QStringList{"P1"});
}

TEST_F(DetailTest, ChangeTapsPassTwicePer500msAndTheNewestPairWins) {
    load();
    requests->hold(BVCase::tradeNeedInfo);
    edit.onNext(rx::Unit());
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    edit.onNext(rx::Unit());
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    edit.onNext(rx::Unit());
    time.scheduler->advanceBy(std::chrono::milliseconds(400));
    EXPECT_EQ(requests->kinds().count(BVCase::tradeNeedInfo), 2);
    requests->release(BVCase::tradeNeedInfo, QJsonObject{{"id", "7"}});
    flush();
    EXPECT_EQ(edits.size(), 1);
}

TEST_F(DetailTest, OneCancellationPerConfirmationStoresTheListThenLeaves) {
    load();
    requests->hold(BVCase::entrustOrderDelete);
    remove.onNext(rx::Unit());
    remove.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->kinds().count(BVCase::entrustOrderDelete), 1);
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderDelete).value("order_id").toString(), "id-P1");
    requests->release(BVCase::entrustOrderDelete, QJsonObject());
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderList).value("moni").toString(), "1");
    EXPECT_EQ(closeCompletions, 1);
    EXPECT_EQ(deletes, 1);
    requests->failures[BVCase::entrustOrderList] = rx::Error(QStringLiteral("500"));
    remove.onNext(rx::Unit());
    flush();
    EXPECT_EQ(deletes, 1) << "no success without the refreshed list";
}

} // namespace

// The history detail: rows of both kinds, the profit explained, the swap's one sign, the share
// card's period and its price line up to the close.
#include "positions/history/BVPSHistoryDetailViewModel.h"

namespace {

BVPSPositionItemModel closedOrder() {
    BVPSPositionItemModel order;
    order.ordersn = "H1";
    order.futureId = "135";
    order.orderType = "1";
    order.price = 1.1;
    order.saleprice = 1.2;
    order.nums = "2";
    order.snums = "100";
    order.rate = "1";
    order.overnightFees = "1.5";
    order.priceDigits = 2;
    order.demoMode = "0";
    order.buytype = "2";
    order.discount = "0";
    order.marginAmount = "22";
    order.tradingFee = "2.5";
    order.createTime = "1779200000";
    order.endTime = "1779203000";
    order.moneyInfo.code = "USD";
    return order;
}

TEST(HistoryDetailRows, ClosedAndCancelledRowsAndTheExplanations) {
    bvtest::LocaleScope english{"en_US"};
    const BVPSPositionItemModel order = closedOrder();
    const QList<BVTradeSuccessModel> rows = BVPSHistoryDetailViewModel::closedRows(order);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.at(0).value, sys::localized(QStringLiteral("真实账户")));
    EXPECT_EQ(rows.at(2).value, sys::localized(QStringLiteral("挂单开仓")));
    EXPECT_EQ(rows.at(6).value, sys::localized(QStringLiteral("未设置")));
    EXPECT_EQ(rows.at(8).value, "$+20.00") << "(1.2 − 1.1) × 2 × 100";
    EXPECT_EQ(rows.at(9).value, "$-1.50") << "a charge";
    BVPSPositionItemModel credit = order;
    credit.overnightFees = "-1.5";
    EXPECT_EQ(BVPSHistoryDetailViewModel::closedRows(credit).at(9).value, "$+1.50") << "a credit";
    EXPECT_EQ(rows.at(10).value, "0&22");
    EXPECT_EQ(rows.at(12).value, "$2.50");

    const QList<BVPLExplainModel> gross = BVPSHistoryDetailViewModel::grossExplanation(order);
    EXPECT_EQ(gross.size(), 11) << "no rate for dollars";
    EXPECT_EQ(gross.at(1).value, "1.20") << "a buy: close first";
    EXPECT_EQ(gross.last().value, "$+20.00");
    const QList<BVPLExplainModel> net = BVPSHistoryDetailViewModel::netExplanation(order);
    EXPECT_EQ(net.at(net.size() - 3).value, "(- 1.50 )");
    EXPECT_EQ(net.last().value, "$+18.50");
    BVPSPositionItemModel euro = order;
    euro.moneyInfo.code = "EUR";
    EXPECT_EQ(BVPSHistoryDetailViewModel::grossExplanation(euro).size(), 13);

    BVPSPositionItemModel cancelled = order;
    cancelled.stopProfit = "1.3";
    const QList<BVTradeSuccessModel> seven = BVPSHistoryDetailViewModel::cancelledRows(cancelled);
    ASSERT_EQ(seven.size(), 7);
    EXPECT_EQ(seven.at(5).value, "1.30");
}

// Any amount above 0 carries the plus, also one that shows as 0.00; a loss keeps its own minus.
TEST(HistoryDetailRows, SignedMoneyOfTheProfitRowAndExplanations) {
    bvtest::LocaleScope english{"en_US"};
    struct Case { double value; const char* text; };
    for (const Case& c : {Case{100, "$+100.00"}, Case{-100, "$-100.00"}, Case{0, "$0.00"}, Case{0.001, "$+0.00"},
                          Case{1234.5, "$+1,234.50"}, Case{-12.3, "$-12.30"}})
        EXPECT_EQ(BVPSHistoryDetailViewModel::signedMoney(c.value), c.text) << c.value;
    BVPSPositionItemModel order = closedOrder();
    order.saleprice = order.price + 0.00001;
    order.nums = "1";
    order.snums = "1";
    EXPECT_EQ(BVPSHistoryDetailViewModel::closedRows(order).at(8).value, "$+0.00") << "a gain below a cent";
}

TEST(HistoryDetailRows, ShareCandlePeriods) {
    struct Case { qint64 minutes; const char* period; };
    for (const Case& c : {Case{30, "1m"}, Case{31, "5m"}, Case{120, "15m"}, Case{360, "30m"}, Case{720, "1h"}, Case{1800, "1d"}})
        EXPECT_EQ(BVPSHistoryDetailViewModel::shareCandlePeriod("1000", QString::number(1000 + c.minutes * 60)), c.period) << c.minutes;
    EXPECT_EQ(BVPSHistoryDetailViewModel::shareCandlePeriod("x", "1000"), "");
    EXPECT_EQ(BVPSHistoryDetailViewModel::shareCandlePeriod("2000", "1000"), "");
}

struct HistoryDetailTest : bvtest::PositionsFixture {};

TEST_F(HistoryDetailTest, LoadsTheOrderAndOnShareItsPricesUpToTheClose) {
    QJsonObject record{{"ordersn", "H1"}, {"qhid", "135"}, {"ordertype", "2"}, {"order_status", "2"}, {"createtime", "1779200000"},
                       {"endtime", "1779203000"}, {"price", "1.2"}, {"saleprice", "1.1"}};
    requests->answers[BVCase::positionHistoryDetail] = record;
    requests->answers[BVCase::kLineData] = QJsonArray{"1779202800,1.2,1.1,1.15,1.18,1.18,10"};
    BVPSHistoryDetailViewModel viewModel(services());
    rx::PublishSubject<rx::Unit> getData, share;
    QList<std::pair<QuoteList, BVPSPositionItemModel>> cards;
    QList<QList<BVTradeSuccessModel>> lists;
    rx::DisposeBag bag;
    const auto out = viewModel.transform({"H1", getData.asObservable(), share.asObservable()});
    out.list.subscribe([&](const QList<BVTradeSuccessModel>& l) { lists.append(l); }).disposed(bag);
    out.modeShareVC.subscribe([&](const std::pair<QuoteList, BVPSPositionItemModel>& c) { cards.append(c); }).disposed(bag);
    share.onNext(rx::Unit());  // before the order: dropped
    getData.onNext(rx::Unit());
    flush();
    EXPECT_EQ(requests->lastBody(BVCase::positionHistoryDetail).value("ordersn").toString(), "H1");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().size(), 13);
    EXPECT_TRUE(cards.isEmpty());
    share.onNext(rx::Unit());
    flush();
    const QJsonObject body = requests->lastBody(BVCase::kLineData);
    EXPECT_EQ(body.value("period").toString(), "5m") << "fifty minutes";
    EXPECT_EQ(body.value("price_type").toString(), "buy") << "a sell closes at the buy price";
    EXPECT_EQ(body.value("time").toString(), "1779203000");
    EXPECT_EQ(body.value("size").toInt(), 30);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first().first.size(), 1u);
}

} // namespace
