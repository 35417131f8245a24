// Profit and loss of orders and groups: the records' own values, live repricing and the average
// open price derived back from a group's profit.
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/rules/FundsComputation.h"
#include "foundation/models/trade/PositionProfit.h"
#include "base/text/BVPLExplainItemWidth.h"
#include "base/sheet/BVFormulaSheetViewController.h"
#include "kit/text/Label.h"
#include "support/JsonText.h"
#include "sys/JSON.h"

#include <gtest/gtest.h>

namespace {

using bvtest::json;

// The worked order: 0.5 lots bought at 1.23456, 4 decimals, 100000 per lot.
const char* const kWorkedBuy = R"({"nums":"0.5","rate":"1","snums":"100000","jingdu":"4","price":"1.23456",
    "ordertype":"1","sale_price":"1.235","buy_price":"1.2352"})";

BVPSPositionItemModel plOrder(const char* nums, double price, const char* fee = "0") {
    BVPSPositionItemModel o;
    o.nums = nums;
    o.rate = "1";
    o.snums = "100";
    o.overnightFees = fee;
    o.price = price;
    o.priceDigits = 2;
    return o;
}

BVPSPositionModel plGroup(const char* orderType, QList<BVPSPositionItemModel> orders) {
    BVPSPositionModel g;
    g.orderType = orderType;
    for (auto& o : orders) o.orderType = orderType;
    g.list = std::move(orders);
    g.priceDigits = 2;
    return g;
}

} // namespace

TEST(PositionRecordProfit, ItemDirectionsAndUnreadableLots) {
    // Anything but the text 1 is a sell: −30 where the buy makes 20.
    EXPECT_DOUBLE_EQ(BVPSPositionItemModel(json(kWorkedBuy)).profitLoss, 20);
    for (const char* direction : {R"("ordertype":"")", R"("ordertype":"buy")", R"("ordertype":"0")", R"("x":1)"}) {
        QByteArray text(kWorkedBuy);
        text.replace(R"("ordertype":"1")", direction);
        EXPECT_DOUBLE_EQ(BVPSPositionItemModel(sys::JSON::parse(text)).profitLoss, -30) << direction;
    }
    // Lots that are not a number in full give no profit.
    for (const char* lots : {R"("nums":" 0.5")", R"("nums":"0.5 ")", R"("nums":"1,000")", R"("nums":"")"}) {
        QByteArray text(kWorkedBuy);
        text.replace(R"("nums":"0.5")", lots);
        EXPECT_EQ(BVPSPositionItemModel(sys::JSON::parse(text)).profitLoss, 0) << lots;
    }
}

TEST(PositionRecordProfit, GroupFeesAndExactLots) {
    // An empty fee reads 0; a fee that is a word leaves the order out of both totals.
    const BVPSPositionModel fees(json(R"({"ordertype":"1","sale_price":101,"list":[
        {"nums":"1","rate":"1","snums":"1","price":100,"geye_amount":""},
        {"nums":"1","rate":"1","snums":"1","price":100,"geye_amount":"n/a","sale_price":103,"ordertype":"1"},
        {"nums":"x","rate":"1","snums":"1","price":100}]})"));
    EXPECT_DOUBLE_EQ(fees.list[0].profitLoss, 1);
    EXPECT_DOUBLE_EQ(fees.list[1].profitLoss, 3);  // its own value, without fees
    EXPECT_DOUBLE_EQ(fees.totalProfitLoss, 1);
    EXPECT_EQ(fees.nums, "2");

    const BVPSPositionModel lots(json(R"({"list":[{"nums":"0.1"},{"nums":"0.2"},{"nums":"many"}]})"));
    EXPECT_EQ(lots.nums, "0.3");
    EXPECT_EQ(lots.list[0].buyPrice, 0);  // missing group prices replace the items' too
}

TEST(PositionProfit, RepricingRoundsQuotesToThePriceDecimals) {
    // Buy closes at the sale price, sell at the buy price, each rounded to 2 decimals first.
    const struct { const char* type; double buy, sale, open, expected; } cases[] = {
        {"1", 9, 1.2349, 1.20, 0.03 * 100},   // 1.2349 → 1.23
        {"1", 9, 0.125, 0.10, 0.03 * 100},    // 0.125 → 0.13
        {"2", 1.2349, 9, 1.25, 0.02 * 100},
        {"2", 0.125, 9, 0.15, 0.02 * 100},
    };
    for (const auto& c : cases) {
        BVPSPositionModel g = plGroup(c.type, {plOrder("1", c.open)});
        repriceGroup(g, c.buy, c.sale, PLRounding::None);
        EXPECT_NEAR(g.list[0].profitLoss, c.expected, 1e-9) << c.type << ' ' << c.open;
        EXPECT_EQ(g.totalProfitLoss, g.totalProfitLossForGroup);
        EXPECT_EQ(g.list[0].sellPrice, c.sale);
    }
}

TEST(PositionProfit, RepricingKeepsUnreadableOrdersOutOfTheTotals) {
    BVPSPositionModel g = plGroup("1", {plOrder("1", 100, "0.5"), plOrder("bad", 100), plOrder("2", 100.004)});
    g.list[1].profitLoss = 7;
    repriceGroup(g, 0, 100.5, PLRounding::None);
    EXPECT_NEAR(g.list[0].profitLoss, 49.5, 1e-9);
    EXPECT_EQ(g.list[1].profitLoss, 7);
    EXPECT_NEAR(g.list[2].profitLoss, 100, 1e-9);
    EXPECT_NEAR(g.totalProfitLoss, 149.5, 1e-9);

    // Cents rounding of each order, halves away from zero, for display totals.
    BVPSPositionItemModel exact = plOrder("1", 100);
    exact.snums = "0.5";
    BVPSPositionModel half = plGroup("1", {exact});
    repriceGroup(half, 0, 124.25, PLRounding::Cents);  // 12.125
    EXPECT_EQ(half.list[0].profitLoss, 12.13);
    EXPECT_EQ(half.totalProfitLossForGroup, 12.125);
}

TEST(PositionProfit, AQuoteRepricesTheBuyAndSellGroupsOfItsInstrumentOnly) {
    QList<BVPSPositionModel> list = {plGroup("1", {plOrder("1", 100)}), plGroup("2", {plOrder("1", 100)}),
                                     plGroup("1", {plOrder("1", 100), plOrder("lots", 100)})};
    list[0].quoteCode = list[1].quoteCode = "XAU";
    list[2].quoteCode = "EUR";
    list[2].list[1].profitLoss = 7;
    EXPECT_EQ(repriceGroupsForQuote(list, "XAU", 99.5, 101.25), (QList<qsizetype>{0, 1}));
    EXPECT_NEAR(list[0].totalProfitLoss, 125, 1e-9);
    EXPECT_NEAR(list[1].totalProfitLoss, 50, 1e-9);
    EXPECT_EQ(list[2].buyPrice, 0);
    EXPECT_EQ(repriceGroupsForQuote(list, "EUR", 0, 101), (QList<qsizetype>{2}));
    EXPECT_NEAR(list[2].totalProfitLoss, 100, 1e-9);  // the unreadable order adds nothing
    EXPECT_EQ(list[2].list[1].profitLoss, 7);
    EXPECT_TRUE(repriceGroupsForQuote(list, "GBP", 1, 1).isEmpty());
}

TEST(PositionProfit, TheStoreAndTheRecordsAgree) {
    BVPSPositionItemModel o = plOrder("0.3", 2000.5, "");
    o.orderType = "2";
    o.buyPrice = 2001.2;
    EXPECT_NEAR(*positionFloatingProfit(o, 0, 2001.2), -21, 1e-9);
    EXPECT_NEAR(*orderProfitLoss(o, PLFee::Excluded), -21, 1e-9);
    o.overnightFees = "1,25";
    EXPECT_FALSE(positionFloatingProfit(o, 0, 2001.2));
    EXPECT_TRUE(orderProfitLoss(o, PLFee::Excluded));
}

TEST(PositionProfit, AverageOpenPriceComesFromTheProfitBeforeFees) {
    // 1.2 − 30 / (100000 × 0.03 × 1)
    BVPSPositionModel buy;
    buy.orderType = "1";
    buy.salePrice = 1.2;
    buy.totalProfitLossForGroup = 30;
    buy.snums = "100000";
    buy.nums = "0.03";
    buy.rate = "1";
    EXPECT_NEAR(*groupAverageOpenPrice(buy), 1.19, 1e-12);

    // With fees the derived price still is the open price of the orders.
    BVPSPositionModel sell = plGroup("2", {plOrder("1", 100, "4"), plOrder("1", 102, "")});
    sell.snums = "100";
    sell.rate = "1";
    sell.nums = "2";
    repriceGroup(sell, 100.5, 0, PLRounding::Cents);
    EXPECT_NEAR(*groupAverageOpenPrice(sell), 101, 1e-9);

    for (const char* bad : {"", " 2", "0"}) {
        sell.nums = bad;
        EXPECT_FALSE(groupAverageOpenPrice(sell)) << bad;
    }
}

TEST(PositionProfit, ExplainItemIsAsWideAsItsWiderLine) {
    const BVPLExplainModel narrowValue{"1", "Overnight fee and a long title"};
    const BVPLExplainModel wideValue{"$-1,234,567.89", "Fee"};
    EXPECT_GT(explainItemWidth(narrowValue), explainItemWidth({"1", ""}));
    EXPECT_GT(explainItemWidth(wideValue), explainItemWidth({"", "Fee"}));
    // Digits take one width, so changing values do not move the layout.
    EXPECT_DOUBLE_EQ(explainItemWidth({"111.11", ""}), explainItemWidth({"888.88", ""}));
    // The term's cell shows its value at the width its item was measured at, digits alike.
    BVFormulaTermCell cell(QStringLiteral("Cell"));
    for (const char* value : {"111.11", "$-1,234,567.89", "×"}) {
        cell.configure(QString::fromUtf8(value), QString(), std::nullopt);
        EXPECT_DOUBLE_EQ(cell.valueLabel()->intrinsicContentSize().width(), explainItemWidth({value, ""})) << value;
    }
}
