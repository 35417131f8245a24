/*
 * Checks the arithmetic and limits applied to an order before it is sent, then the records those
 * rules read and the request they end in. Amounts build on each other: the full value of the order
 * is divided by the leverage to give the margin, then the fee is added and the voucher taken off.
 * Prices and lots mostly travel as texts, so many cases settle what an empty or unreadable text
 * counts as. Sides are coded 1 for a buy and 2 for a sell. Tests that expect formatted numbers
 * hold an en_US locale scope for their whole body.
 */
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/TradeOrderRules.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "trade/order/TradeOrderParams.h"

#include <gtest/gtest.h>

using namespace TradeOrderRules;

namespace {

// Sets only the fields the voucher rules are tested on: the lots it needs and what it is worth.
// The other fields keep their defaults.
BVDepositCouponsItemModel voucherFor(const char* tradeNums, const char* money = "5.00") {
    BVDepositCouponsItemModel coupon;
    coupon.id = QStringLiteral("77");
    coupon.money = QLatin1String(money);
    coupon.tradeNums = QLatin1String(tradeNums);
    return coupon;
}

} // namespace

TEST(TradeOrderRules, EntrustOffsetRatioStepsAtThousandFiveHundredAndOne) {
    // Each step includes its lower bound: 1000 already gives 0.01, while 999.99 gives 0.05. Below
    // 1 the ratio is 0.
    const struct { double p; double ratio; } cases[] = {{1000, 0.01}, {999.99, 0.05}, {500, 0.05}, {1, 0.1}, {0.5, 0}};
    for (const auto& c : cases) EXPECT_EQ(entrustOffsetRatio(c.p), c.ratio) << c.p;
}

TEST(TradeOrderRules, EntrustRangeOfABuyAroundItsReference) {
    bvtest::LocaleScope locale("en_US");
    // The range runs from half the reference to twice it. The default of a buy lies one offset
    // below: 1850.25 × (1 − 0.01) = 1831.7475. The texts carry four digits and no grouping.
    const EntrustRange range = entrustRange(1850.25, 1, 4);
    EXPECT_EQ(range.minEntrustPrice, "925.1250");
    EXPECT_EQ(range.maxEntrustPrice, "3700.5000");
    EXPECT_EQ(range.defaultEntrustValue, "1831.7475");
    // A sell's default lies above; below 1 the default is the price itself.
    EXPECT_EQ(entrustRange(1850.25, 2, 4).defaultEntrustValue, "1868.7525");
    EXPECT_EQ(entrustRange(0.5, 1, 2).defaultEntrustValue, "0.50");
}

TEST(TradeOrderRules, MarginAndTotalOfTheWorkedOrder) {
    bvtest::LocaleScope locale("en_US");
    BVTradeInfoModel info;
    info.rate = QStringLiteral("1");
    info.unitNum = QStringLiteral("1");
    // 2 lots × 1850.25, with rate and contract size both 1, gives 3700.5 before leverage.
    const double cash = cashDeposit(info, QStringLiteral("2"), QStringLiteral("1850.25"));
    EXPECT_DOUBLE_EQ(cash, 3700.5);
    // 3700.5 / 50 = 74.01 is the margin. The total then adds the fee and takes off the voucher:
    // 74.01 + 2.5 − 5.00 = 71.51.
    EXPECT_EQ(payDeposit(cash, QStringLiteral("50")), "74.01");
    EXPECT_EQ(totalAmount(cash, QStringLiteral("50"), QStringLiteral("2.5"), QStringLiteral("5.00")), "71.51");
    // Halfway cents follow "%.2f" on the stored value; a leverage that does not read divides by 1.
    EXPECT_EQ(twoDecimalText(925.125), "925.12");
    EXPECT_EQ(payDeposit(100, QString()), "100.00");
    // Rate and contract size read strictly: grouped or missing ones count as 1.
    info.unitNum = QStringLiteral("1,000");
    EXPECT_DOUBLE_EQ(cashDeposit(info, QStringLiteral("1"), QStringLiteral("10")), 10);
}

TEST(TradeOrderRules, MarketPriceUsesTheLiveQuoteElseThePriceData) {
    bvtest::LocaleScope locale("en_US");
    const SidePrices data{1850.25, 1849.75};
    // The first argument is the order type, 1 for market, and the second the side. A buy takes the
    // first price of the pair and a sell the second.
    EXPECT_EQ(currentOrderPrice(1, 1, std::nullopt, data, 2, QString()), "1850.25");
    EXPECT_EQ(currentOrderPrice(1, 2, SidePrices{2000.5, 1999.5}, data, 2, QString()), "1999.50");
    // The price for display is grouped, 2,000.50, while the order price above is not, 1999.50.
    EXPECT_EQ(currentRealTimePrice(1, SidePrices{2000.5, 1999.5}, data, 2), "2,000.50");
    // A pending order keeps the typed text as it is.
    EXPECT_EQ(currentOrderPrice(2, 1, std::nullopt, data, 2, QStringLiteral("1,234.5")), "1,234.5");
    // Text that does not read counts as a fall, not as unchanged.
    EXPECT_EQ(riseOrFall(QStringLiteral("abc"), 10), BVMarketTrend::fall);
    EXPECT_EQ(riseOrFall(QStringLiteral("10"), 10), BVMarketTrend::unchanged);
}

TEST(TradeOrderRules, VoucherNeedsItsLots) {
    const auto coupon = std::optional(voucherFor("1"));
    // Half a lot is short of the one lot the voucher needs, so it is worth 0.00. outputLotSize
    // then raises the order to that one lot, but never lowers a larger order such as 3.
    EXPECT_FALSE(couponEnable(coupon, QStringLiteral("0.5")));
    EXPECT_EQ(infoCouponValue(coupon, QStringLiteral("0.5")), "0.00");
    EXPECT_EQ(outputLotSize(*coupon, QStringLiteral("0.5")), "1");
    EXPECT_EQ(outputLotSize(*coupon, QStringLiteral("3")), "3");
    EXPECT_TRUE(couponEnable(coupon, QStringLiteral("1")));
    EXPECT_EQ(infoCouponValue(coupon, QStringLiteral("1")), "5.00");
    // No voucher counts as enabled, even with an empty lot text, and adds 0.00.
    EXPECT_TRUE(couponEnable(std::nullopt, QString()));
    EXPECT_EQ(infoCouponValue(std::nullopt, QString()), "0.00");
}

TEST(TradeOrderRules, TakeProfitAndStopLossChecks) {
    // c is the price compared against and u the distance used for the limit that a failure
    // reports: 100 + 0.5 = 100.5 or 100 − 0.5 = 99.5.
    const QString c = QStringLiteral("100"), u = QStringLiteral("0.5");
    const std::optional<PriceCheckFailure> passes;
    // take-profit: a buy needs t >= c, a sell t <= c
    EXPECT_EQ(takeProfitCheck(true, 1, QStringLiteral("99"), c, u), (PriceCheckFailure{QStringLiteral("最小止盈价为"), 100.5}));
    EXPECT_EQ(takeProfitCheck(true, 1, QStringLiteral("100"), c, u), passes);
    EXPECT_EQ(takeProfitCheck(true, 2, QStringLiteral("101"), c, u), (PriceCheckFailure{QStringLiteral("最大止盈价为"), 99.5}));
    // With the first argument false the protection is off, and a price of 1 passes without being
    // compared.
    EXPECT_EQ(takeProfitCheck(false, 1, QStringLiteral("1"), c, u), passes);
    // stop-loss: a buy needs s < c, a sell s > c; equal fails
    EXPECT_EQ(stopLossCheck(true, 1, QStringLiteral("100"), c, u), (PriceCheckFailure{QStringLiteral("最大止损价为"), 99.5}));
    EXPECT_EQ(stopLossCheck(true, 1, QStringLiteral("99"), c, u), passes);
    EXPECT_EQ(stopLossCheck(true, 2, QStringLiteral("100"), c, u), (PriceCheckFailure{QStringLiteral("最小止损价为"), 100.5}));
    // A switched-on protection without a readable price counts it as 0: the take-profit fails a buy and
    // passes a sell, the stop-loss passes a buy above 0 and fails a sell and a buy at 0.
    for (const QString& empty : {QString(), QStringLiteral("x")}) {
        EXPECT_EQ(takeProfitCheck(true, 1, empty, c, u), (PriceCheckFailure{QStringLiteral("最小止盈价为"), 100.5}));
        EXPECT_EQ(takeProfitCheck(true, 2, empty, c, u), passes);
        EXPECT_EQ(stopLossCheck(true, 1, empty, c, u), passes);
        EXPECT_EQ(stopLossCheck(true, 2, empty, c, u), (PriceCheckFailure{QStringLiteral("最小止损价为"), 100.5}));
        // The unreadable stop counts as 0, and 0 is not below 0, so it fails with the limit 0 −
        // 0.5 = −0.5.
        EXPECT_EQ(stopLossCheck(true, 1, empty, QStringLiteral("0"), u), (PriceCheckFailure{QStringLiteral("最大止损价为"), -0.5}));
    }
}

TEST(TradeOrderRules, FundsAndMarginLevelChecks) {
    bvtest::LocaleScope locale("en_US");
    // Funds equal to the amount are enough; one cent more is not.
    EXPECT_TRUE(fundsCheck(QStringLiteral("100.00"), 100));
    EXPECT_FALSE(fundsCheck(QStringLiteral("100.01"), 100));
    EXPECT_TRUE(fundsCheck(QStringLiteral("abc"), 0));

    BVTradeMarginLevelModel levels;
    levels.marginLevel = QStringLiteral("100");
    levels.tipsRate = QStringLiteral("500");
    // The level after the order is (10000 − 1000) / (2000 + 1000) = 300%, which is under the
    // tipsRate of 500 and so warns. The level shown as the tip comes from marginLevel instead.
    const MarginLevelCheck warned = marginLevelCheck(true, QStringLiteral("1000"), 10000, 2000, levels);
    EXPECT_TRUE(warned.warn);
    EXPECT_EQ(warned.nowLevel, "300.00%");
    EXPECT_EQ(warned.tipLevel, "100%");
    EXPECT_FALSE(marginLevelCheck(false, QStringLiteral("1000"), 10000, 2000, levels).warn);
    levels.tipsRate.clear();
    // Without a tipsRate the same 300% no longer warns, but the next case does: (500 − 1000) /
    // 3000 is about −17%.
    EXPECT_FALSE(marginLevelCheck(true, QStringLiteral("1000"), 10000, 2000, levels).warn);
    EXPECT_TRUE(marginLevelCheck(true, QStringLiteral("1000"), 500, 2000, levels).warn);
    // No margin in use and nothing to pay: no level to warn about.
    EXPECT_FALSE(marginLevelCheck(true, QStringLiteral("0"), 0, 0, levels).warn);
    // A voucher worth more than margin and fee leaves no margin either: no level, not a negative one.
    levels.tipsRate = QStringLiteral("500");
    // The margin would be 0 − 5 = −5 and the level 105 / −5 = −2100%, far under 500, so a plain
    // comparison would warn.
    EXPECT_FALSE(marginLevelCheck(true, QStringLiteral("-5"), 100, 0, levels).warn);
}

TEST(TradeOrderRules, DefaultProtectionsAreHalfAPercentAway) {
    bvtest::LocaleScope locale("en_US");
    // Half a percent of 200 is 1. A buy takes profit above and stops below; a sell swaps the two.
    EXPECT_EQ(defaultTakeProfitPrice(QStringLiteral("200"), 1, 2), "201.00");
    EXPECT_EQ(defaultStopLossPrice(QStringLiteral("200"), 1, 2), "199.00");
    EXPECT_EQ(defaultTakeProfitPrice(QStringLiteral("200"), 2, 2), "199.00");
    EXPECT_EQ(defaultStopLossPrice(QStringLiteral("200"), 2, 2), "201.00");
}

TEST(TradeOrderRecords, TradeInfoDecodesLeniently) {
    const struct { const char* json; int priceDigits; } cases[] = {
        {R"({"jingdu":"4"})", 4}, {R"({"jingdu":"+3"})", 3}, {R"({"jingdu":""})", 2},   {R"({"jingdu":"2.5"})", 2},
        {R"({"jingdu":"abc"})", 2}, {R"({"jingdu":5})", 5},  {R"({})", 2},             {R"({"jingdu":"99999999999"})", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(BVTradeInfoModel(sys::JSON::parse(c.json)).priceDigits, c.priceDigits) << c.json;

    const BVTradeInfoModel info(sys::JSON::parse(R"({"id":7,"buy_nums":"1,5,10","unit_price":"0.01","hq_prono":"EURUSD"})"));
    EXPECT_EQ(info.id, "7");
    EXPECT_EQ(info.buyNums, (QStringList{"1", "5", "10"}));
    EXPECT_EQ(info.quoteCode, "EURUSD");
    // Splitting a missing text leaves one empty entry, so the list of lots is never empty and code
    // that reads it has to expect an empty text.
    EXPECT_EQ(BVTradeInfoModel(sys::JSON::parse("{}")).buyNums, QStringList{QString()});
    const BVTradeMarginLevelModel levels(sys::JSON::parse(R"({"bzj_rate":100,"tips_rate":"150"})"));
    EXPECT_EQ(levels.marginLevel, "100");
    EXPECT_EQ(levels.tipsRate, "150");
}

TEST(TradeOrderRecords, OrderRequestCarriesTwelveTextsInOrder) {
    bvtest::LocaleScope locale("en_US");
    TradeOrderParams params;
    params.detailModel.id = QStringLiteral("101");
    params.detailModel.charge = QStringLiteral("2.5");
    // The grouping comma is taken out here, as the request has to carry 1234.5.
    params.currentOrderPrice = TradeOrderParams::canonical(QStringLiteral("1,234.5"));
    params.orderType = 2;
    params.buyType = 2;
    params.lotSize = QStringLiteral("0.5");
    params.currentMulti = QStringLiteral("100");
    params.couponId = QStringLiteral("77");
    params.couponEnable = false;
    params.payDeposit = QStringLiteral("6.17");
    params.stopLossPrice = QStringLiteral("1300");
    params.demoMode = QStringLiteral("1");
    // A list of pairs and not a map, so the order of the keys is checked as well. Unset values
    // such as stop_profit are still sent, as empty texts.
    const QList<QPair<QString, QString>> expected{
        {"tid", "101"},      {"price", "1234.5"},    {"nums", "0.5"},          {"multi", "100"},
        {"baozhengjin", "6.17"}, {"jiaoyi_price", "2.5"}, {"ordertype", "2"},  {"stoploss", "1300"},
        {"stop_profit", ""}, {"discount", ""},       {"buytype", "2"},         {"moni", "1"},
    };
    EXPECT_EQ(params.requestTexts(), expected);
    params.couponEnable = true;
    // Index 9 is discount. It carries the voucher's id only while couponEnable is true; above it
    // stayed empty although couponId was set.
    EXPECT_EQ(params.requestTexts()[9].second, "77");
}

TEST(TradeOrderRecords, VoucherRecordReadsEveryKeyAsText) {
    const BVDepositCouponsItemModel coupon(
        sys::JSON::parse(R"({"id":12,"money":"5.00","trade_nums":1,"expiretime":1700000000,"product":[{"id":"3","name":"Gold"}]})"));
    EXPECT_EQ(coupon.id, "12");
    EXPECT_EQ(coupon.tradeNums, "1");
    EXPECT_EQ(coupon.expiretime, "1700000000");
    ASSERT_EQ(coupon.product.size(), 1);
    EXPECT_EQ(coupon.product[0].name, "Gold");
    // A null body gives a record with empty fields instead of a failure.
    EXPECT_TRUE(BVDepositCouponsItemModel(sys::JSON::parse("null")).id.isEmpty());
}
