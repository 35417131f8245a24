// Live quotes merged into a chart's newest bar.
#include "chart/host/BVCandleFeed.h"
#include "socket/BVMarketSocketModel.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kTen = 1700042400; // a whole hour

BVSocketKLineModel pushed(std::int64_t start, std::int64_t minutes, double buyClose) {
    BVSocketKLineModel c;
    c.start = start;
    c.end = start + minutes * 60 - 1;
    c.period = minutes;
    // The date lies 30 seconds into the candle, so a merged bar that took it over instead of
    // keeping its own would show.
    c.date = start + 30;
    c.openBuyPrice = 1.0;
    c.maxBuyPrice = 3.0;
    c.minBuyPrice = 0.5;
    c.closeBuyPrice = buyClose;
    c.openSalePrice = 0.9;
    c.maxSalePrice = 2.9;
    c.minSalePrice = 0.4;
    // Each sale price is 0.1 below its buy price, so the side used can be told from any price.
    c.closeSalePrice = buyClose - 0.1;
    c.volume = 42;
    return c;
}

KLineModelV2 hourBar(std::int64_t start) {
    KLineModelV2 b;
    b.start = start;
    b.end = start + 3599;
    b.date = ChartTimePoint(std::chrono::seconds(start));
    b.open = b.high = b.low = b.close = b.last = 1;
    return b;
}

TEST(CandleFeed, ACandleInsideTheNewestBarReplacesItAndALaterOneAppends) {
    const KLineModelV2 newest = hourBar(kTen);
    BVMarketSocketModel quote;
    quote.thread = BVSocketThreadModel();
    quote.thread->sixtyMinutes = pushed(kTen, 60, 2.0);
    quote.thread->fiveMinutes = pushed(kTen + 300, 5, 1.5);

    // The two candles close at 2.0 and 1.5, so the close tells which one was merged. A candle
    // inside the newest bar gives its prices and volume, while the bar keeps its start, end and
    // date.
    auto merged = BVCandleFeed::mergeLiveQuote(newest, quote, "1h", true);
    ASSERT_TRUE(merged);
    EXPECT_FALSE(merged->appended);
    EXPECT_EQ(merged->bar.start, newest.start);
    EXPECT_EQ(merged->bar.end, newest.end);
    EXPECT_EQ(merged->bar.date, newest.date);
    EXPECT_EQ((std::vector{merged->bar.open, merged->bar.high, merged->bar.low, merged->bar.close, merged->bar.last, merged->bar.volume}),
              (std::vector{1.0, 3.0, 0.5, 2.0, 2.0, 42.0}));

    merged = BVCandleFeed::mergeLiveQuote(newest, quote, "1h", false);
    EXPECT_EQ((std::vector{merged->bar.open, merged->bar.high, merged->bar.low, merged->bar.close}), (std::vector{0.9, 2.9, 0.4, 1.9}));

    // A period the stream has no candle for follows the five-minute one.
    merged = BVCandleFeed::mergeLiveQuote(newest, quote, "2h", true);
    ASSERT_TRUE(merged);
    EXPECT_FALSE(merged->appended);
    EXPECT_EQ(merged->bar.close, 1.5);

    // This candle starts one second after the newest bar ends, so it becomes a bar of its own with
    // the candle's span, kTen + 3600 to kTen + 7199.
    quote.thread->sixtyMinutes = pushed(kTen + 3600, 60, 2.5);
    merged = BVCandleFeed::mergeLiveQuote(newest, quote, "1h", true);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->appended);
    EXPECT_EQ(merged->bar.start, kTen + 3600);
    EXPECT_EQ(merged->bar.end, kTen + 7199);
    EXPECT_EQ(merged->bar.close, 2.5);
}

TEST(CandleFeed, LateOrMissingCandlesChangeNothing) {
    const KLineModelV2 newest = hourBar(kTen);
    BVMarketSocketModel quote;
    EXPECT_FALSE(BVCandleFeed::mergeLiveQuote(newest, quote, "1h", true)); // no period candles
    quote.thread = BVSocketThreadModel();
    // Ends at kTen - 1, just before the newest bar starts; such a late candle gives no result
    // rather than a change to an older bar.
    quote.thread->sixtyMinutes = pushed(kTen - 3600, 60, 9);
    EXPECT_FALSE(BVCandleFeed::mergeLiveQuote(newest, quote, "1h", true)); // older than the newest bar
    EXPECT_FALSE(BVCandleFeed::mergeLiveQuote(newest, quote, "1d", true)); // no day candle

    // The day candle comes from today, not from the thread's candles. kTen is ten hours past
    // midnight UTC, so kTen - 36000 starts the day and 86399 seconds later ends it.
    quote.today = pushed(kTen - 36000, 1440, 4);
    KLineModelV2 day = newest;
    day.start = kTen - 36000;
    day.end = day.start + 86399;
    auto merged = BVCandleFeed::mergeLiveQuote(day, quote, "1d", true);
    ASSERT_TRUE(merged);
    EXPECT_FALSE(merged->appended);
    EXPECT_EQ(merged->bar.close, 4);
}

} // namespace
