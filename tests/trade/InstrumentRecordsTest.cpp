/*
 * Feeds short JSON texts to the records behind the instrument page and checks the fields they come
 * out with. Each test parses a text, hands it to a record's constructor and reads the public
 * fields, so the tests share no state and can run in any order. Besides well-formed input they pin
 * down the fallbacks: a missing, mistyped or unreadable value gives its field a default and leaves
 * the fields around it readable.
 */
#include "support/JsonText.h"
#include "foundation/models/trade/BVProductTradeTimeModel.h"
#include "trade/instrument/summary/BVProtocolDetailDataModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <gtest/gtest.h>

using bvtest::json;

// The digit count may be a JSON number or a text of digits with an optional sign. Anything else
// gives 2, including a fraction, a leading space, a lone sign and a missing key. The twenty-digit
// text is too big for a 64-bit integer and also gives 2 instead of wrapping. A negative count is
// kept: "-1" stays -1.
TEST(InstrumentRecords, PriceDecimalsReadOnlyWholeDecimalIntegers) {
    struct Case { const char* text; int digits; };
    for (const Case c : {Case{R"({"jingdu":"5"})", 5}, Case{R"({"jingdu":"-1"})", -1}, Case{R"({"jingdu":"+3"})", 3},
                         Case{R"({"jingdu":4})", 4}, Case{R"({"jingdu":"5.0"})", 2}, Case{R"({"jingdu":" 5"})", 2},
                         Case{R"({"jingdu":"abc"})", 2}, Case{R"({"jingdu":""})", 2}, Case{R"({"jingdu":"-"})", 2},
                         Case{R"({"jingdu":"99999999999999999999"})", 2}, Case{R"({})", 2}})
        EXPECT_EQ(BVTradeDetailsDefaultModel(json(c.text)).priceDigits, c.digits) << c.text;
}

// Closed depends on both status fields: "1" with "0" is closed, "1" with "1" is not. An empty
// activity object still takes its place in the list, with empty texts, while a value that is no
// array gives an empty list.
TEST(InstrumentRecords, BasicRecordFieldsAndActivities) {
    const BVTradeDetailsDefaultModel m(json(R"({"id":"101","name":"Euro","hq_prono":"EURUSD","status":"1",
        "trade_status":"0","has_volume":"1","product_activity":[{"activity_id":"7","product_detail_title":"Rebate"},{}]})"));
    EXPECT_EQ(m.id, "101");
    EXPECT_EQ(m.quoteCode, "EURUSD");
    EXPECT_TRUE(m.isClosed());
    // ASSERT, because the next lines index into the list.
    ASSERT_EQ(m.productActivity.size(), 2);
    EXPECT_EQ(m.productActivity[0].productDetailTitle, "Rebate");
    EXPECT_EQ(m.productActivity[1].activityId, "");
    EXPECT_TRUE(BVTradeDetailsDefaultModel(json(R"({"product_activity":"none"})")).productActivity.isEmpty());
    EXPECT_FALSE(BVTradeDetailsDefaultModel(json(R"({"status":"1","trade_status":"1"})")).isClosed());
    // Not an object: every field at its default.
    const BVTradeDetailsDefaultModel fromArray(json("[1,2]"));
    EXPECT_EQ(fromArray.id, "");
    EXPECT_EQ(fromArray.priceDigits, 2);
}

// Prices are read from texts and numbers alike. The unreadable "x" and the absent buy price both
// become 0, so a reader of the record cannot tell either from a real zero.
TEST(InstrumentRecords, PriceRecordReadsEachKeyOnItsOwn) {
    const BVTradeDetailsPanelDataModel m(json(R"({"open_price":"1.1","close_price":1.2,"max_price":"x","sale_price":"1.05"})"));
    EXPECT_DOUBLE_EQ(m.openPrice, 1.1);
    EXPECT_DOUBLE_EQ(m.closePrice, 1.2);
    EXPECT_DOUBLE_EQ(m.maxPrice, 0);
    EXPECT_DOUBLE_EQ(m.buyPrice, 0);
    EXPECT_DOUBLE_EQ(m.salePrice, 1.05);
}

// Times are read as whole decimal numbers with no trimming: "12.5e1" is 12.5 × 10 = 125, while "
// 5" and "5 " give 0. Entries with unreadable times stay in the list as zeros, and an empty inner
// list stays too, so positions still match the input.
TEST(InstrumentRecords, TradingHoursKeepBothLevelsAndStrictNumberTexts) {
    const BVProductTradeTimeModel m(json(R"({"time_text":[["09:00-12:00","13:00-17:00"],[]],
        "time_list":[{"starttime":"3600","endtime":"12.5e1"},{"starttime":"","endtime":" 5"},{"starttime":"5 ","endtime":"ab"}]})"));
    ASSERT_EQ(m.timeText.size(), 2);
    EXPECT_EQ(m.timeText[0], QStringList({"09:00-12:00", "13:00-17:00"}));
    EXPECT_TRUE(m.timeText[1].isEmpty());
    ASSERT_EQ(m.timeList.size(), 3);
    EXPECT_EQ(m.timeList[0].startTime, 3600);
    EXPECT_EQ(m.timeList[0].endTime, 125);
    for (int i : {1, 2}) {
        EXPECT_EQ(m.timeList[i].startTime, 0);
        EXPECT_EQ(m.timeList[i].endTime, 0);
    }
}

// The shares are kept as text, so the number 62 becomes "62". A period missing from the input
// still exists in the record, with zero prices.
TEST(InstrumentRecords, SentimentAndRangesFallBackPerKey) {
    const BVProtocolDetailDataModel m(json(R"({"sentiment":{"buyer":62,"seller":"38"},"price_interval":{"day":{"close":"1.2","max":1.5}}})"));
    EXPECT_EQ(m.buySellRatio.buyer, "62");
    EXPECT_EQ(m.buySellRatio.seller, "38");
    EXPECT_DOUBLE_EQ(m.priceRange.day.close, 1.2);
    EXPECT_DOUBLE_EQ(m.priceRange.day.max, 1.5);
    EXPECT_DOUBLE_EQ(m.priceRange.day.min, 0);
    EXPECT_DOUBLE_EQ(m.priceRange.fiveMinutes.close + m.priceRange.sixtyMinutes.max, 0);
}

// The numeric leverage also turns into text. An object where the dividend array belongs yields no
// dividends, and a dividend without a lot price keeps its other fields.
TEST(InstrumentRecords, ContractDetailsAndDividends) {
    const BVTradeDetailInfoModel m(json(R"({"description":"About","max_leverage":100,"dividend_value":[{"dividendTime":"01/02/2027","dividendName":"AAPL"}]})"));
    EXPECT_EQ(m.description, "About");
    EXPECT_EQ(m.maxLeverage, "100");
    ASSERT_EQ(m.dividendValue.size(), 1);
    EXPECT_EQ(m.dividendValue[0].dividendName, "AAPL");
    EXPECT_EQ(m.dividendValue[0].pricePerLot, "");
    EXPECT_TRUE(BVTradeDetailInfoModel(json(R"({"dividend_value":{}})")).dividendValue.isEmpty());
    const BVTradeDetailInfoModel empty(json("{}"));
    EXPECT_EQ(empty.spread, "");
    EXPECT_TRUE(empty.dividendValue.isEmpty());
}
