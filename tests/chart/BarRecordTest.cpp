/*
 * Checks how candles from several sources become bars: a comma-separated line and a live candle
 * turn into KLineModelV2, a JSON object into SocketQuote and a JSON array into BNQuote. The first
 * two count in seconds, with the last second of the period as their end; the socket quote keeps
 * milliseconds. A line is read leniently, with 0 for a piece that does not parse, while a JSON
 * record lacking a field is refused as a whole. Indicator names and their option bits are checked
 * here too.
 */
#include "chart/model/ChartOption.h"
#include "chart/model/KLineModelV2.h"
#include "chart/model/SocketQuote.h"
#include "foundation/stores/BVChartPreferences.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

namespace {

ChartTimePoint seconds(std::int64_t s) { return ChartTimePoint(std::chrono::seconds(s)); }

// fromLiveQuote reads these members by name, since it accepts this local type. The period is in
// minutes and the date in seconds; each sale price is 0.2 above its buy price, so a mix-up of
// sides shows.
struct LiveCandle {
    std::int64_t period = 5, date = 725;
    double maxBuyPrice = 2, minBuyPrice = 1, maxSalePrice = 2.2, minSalePrice = 1.2, closeBuyPrice = 1.5,
           closeSalePrice = 1.7, openBuyPrice = 1.1, openSalePrice = 1.3, volume = 42;
};

} // namespace

TEST(KLineModelV2, ParsesACandleLineWithThePeriodOfTheMoment) {
    // The pieces are time, high, low, open, then close and last, which are equal here, and volume.
    // With 5 minutes the end is 300 + 300 - 1 = 599.
    const auto bar = KLineModelV2::fromText(u"300,1.2,1.0,1.05,1.1,1.1,500", 5);
    EXPECT_EQ(bar.start, 300);
    EXPECT_EQ(bar.end, 599);
    EXPECT_EQ(bar.date, seconds(300));
    EXPECT_EQ(bar.high, 1.2);
    EXPECT_EQ(bar.low, 1.0);
    EXPECT_EQ(bar.open, 1.05);
    EXPECT_EQ(bar.close, 1.1);
    EXPECT_EQ(bar.last, 1.1);
    EXPECT_EQ(bar.volume, 500);

    // A reference into the shared preferences: with no period argument the interval is read at
    // each call, so 1 gives 300 + 60 - 1 = 359. The old value is put back for the tests that
    // follow.
    int& interval = BVChartPreferences::shared().kLineInterval;
    const int saved = interval;
    interval = 1;
    EXPECT_EQ(KLineModelV2::fromText(u"300,1.2,1.0,1.05,1.1,1.1,500").end, 359);
    interval = 5;
    EXPECT_EQ(KLineModelV2::fromText(u"300,1.2,1.0,1.05,1.1,1.1,500").end, 599);
    interval = saved;
}

TEST(KLineModelV2, PiecesAndNumbers) {
    struct Case {
        const char16_t* line;
        // Empty pieces are dropped before the count: commas at either end do no harm, but a gap in
        // the middle leaves six and the whole bar is empty. A full line with a bad price is not
        // empty; that price reads as 0.
        bool empty;
        double high;
    };
    const Case cases[] = {
        {u"300,1.2,,1.05,1.1,1.1,500", true, 0},    // six non-empty pieces
        {u",300,1.2,1.0,1.05,1.1,1.1,500,", false, 1.2},
        {u"300,1.2,1.0,1.05,1.1,1.1", true, 0},
        {u"", true, 0},
        {u"300, 1.2,1.0,1.05,1.1,1.1,500", false, 0}, // leading space
        {u"300,1.2x,1.0,1.05,1.1,1.1,500", false, 0}, // letter after the digits
        {u"300,+1.2,1.0,1.05,1.1,1.1,500", false, 1.2},
        {u"300,1.2e1,1.0,1.05,1.1,1.1,500", false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const auto bar = KLineModelV2::fromText(c.line, 5);
        EXPECT_EQ(bar.start == 0 && bar.end == 0 && bar.volume == 0, c.empty);
        EXPECT_EQ(bar.high, c.high);
    }
    // The empty bar carries the time of parsing.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(5);
    EXPECT_GT(KLineModelV2::fromText(u"1,2", 5).date, before);
    // A first piece that is no whole number reads as time 0.
    EXPECT_EQ(KLineModelV2::fromText(u"3.5,1,1,1,1,1,1", 5).start, 0);
}

TEST(KLineModelV2, FromLiveCandleOnEitherSide) {
    const LiveCandle live;
    const auto buy = *KLineModelV2::fromLiveQuote(live, true);
    // The start is the date rounded down to the period: 725 / 300 gives 2, and 2 * 300 = 600. The
    // date itself stays unrounded.
    EXPECT_EQ(buy.start, 600);
    EXPECT_EQ(buy.end, 899);
    EXPECT_EQ(buy.date, seconds(725));
    EXPECT_EQ(buy.high, 2);
    EXPECT_EQ(buy.low, 1);
    EXPECT_EQ(buy.open, 1.1);
    EXPECT_EQ(buy.close, 1.5);
    EXPECT_EQ(buy.last, 1.5);
    EXPECT_EQ(buy.volume, 42);
    const auto sell = *KLineModelV2::fromLiveQuote(live, false);
    EXPECT_EQ(sell.high, 2.2);
    EXPECT_EQ(sell.low, 1.2);
    EXPECT_EQ(sell.open, 1.3);
    EXPECT_EQ(sell.close, 1.7);
    EXPECT_EQ(sell.last, 1.7);
    EXPECT_EQ(sell.volume, 42);
}

// Times from outside are bounded before any arithmetic on them: the millisecond time and the end
// of the period must not overflow.
TEST(KLineModelV2, TimesOutsideTheYearsOneTo9999AreNotBarTimes) {
    struct TextCase {
        const char16_t* line;
        std::int64_t start;
    };
    // Both limits belong to the range: 253402300799 is the last second of the year 9999 and
    // -62135596800 the first of the year one. One second past the upper limit reads as 0.
    const TextCase lines[] = {
        {u"9223372036854775807,1,1,1,1,1,1", 0},
        {u"-9223372036854775808,1,1,1,1,1,1", 0},
        {u"10000000000000000,1,1,1,1,1,1", 0},
        {u"253402300800,1,1,1,1,1,1", 0},
        {u"253402300799,1,1,1,1,1,1", 253402300799},
        {u"-62135596800,1,1,1,1,1,1", -62135596800},
    };
    for (const TextCase& c : lines) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const auto bar = KLineModelV2::fromText(c.line, 5);
        EXPECT_EQ(bar.start, c.start);
        // A refused time does not empty the bar: it runs from 0 to 299 and keeps its prices.
        EXPECT_EQ(bar.end, c.start + 299);
        EXPECT_EQ(bar.date, seconds(c.start));
        EXPECT_EQ(bar.high, 1);
    }

    struct LiveCase {
        std::int64_t period, date;
        // A live candle with a time out of range gives no bar at all, unlike a line. The period is
        // bounded too: one above the maximum divided by 60 would overflow when turned into
        // seconds. Zero and negative periods still give a bar that contains the date.
        bool made;
    };
    const LiveCase candles[] = {
        {5, 10000000000000000, false},
        {5, std::numeric_limits<std::int64_t>::max(), false},
        {5, std::numeric_limits<std::int64_t>::min(), false},
        {std::numeric_limits<std::int64_t>::max(), 725, false},
        {std::numeric_limits<std::int64_t>::max() / 60 + 1, 725, false},
        {5, 253402300799, true},
        {0, 253402300799, true},
        {-5, 725, true},
    };
    for (const LiveCase& c : candles) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.date);
        LiveCandle live;
        live.period = c.period;
        live.date = c.date;
        const auto bar = KLineModelV2::fromLiveQuote(live, true);
        ASSERT_EQ(bar.has_value(), c.made);
        if (!bar) continue;
        EXPECT_EQ(bar->date, seconds(c.date));
        EXPECT_LE(bar->start, c.date);
        EXPECT_GE(bar->end, c.date);
    }
}

TEST(ChartOption, NamesMapToOneMember) {
    struct Case {
        const char16_t* name;
        std::uint64_t raw;
    };
    const Case cases[] = {{u"MACD", 128},  {u"S&R", 1024}, {u"super", 512},   {u"super trend", 16}, {u"", 16},
                          {u"ma", 1},      {u"EMA", 4},    {u"Boll", 8},      {u"sar", 2},          {u"kdj", 32},
                          {u"rsi", 64},    {u"wr", 256},   {u"vol", 16},      {u"xyz", 16}};
    // An unknown name, the empty one included, falls back to the volume option, 16; so does super
    // trend, although super has a bit of its own.
    for (const Case& c : cases) EXPECT_EQ(ChartOption::fromName(c.name).rawValue, c.raw) << QString::fromUtf16(c.name).toStdString();
    ChartOption shown{ChartOption::ma, ChartOption::vol};
    EXPECT_TRUE(shown.contains(ChartOption::vol));
    EXPECT_FALSE(shown.contains(ChartOption::macd));
}

TEST(SocketQuote, DecodesMillisecondsAndDecimalTexts) {
    const auto json = QJsonDocument::fromJson(R"({"t":500,"T":999,"o":"1.5","c":"1.6","h":"1.7","l":"1.4","v":"10","x":1})");
    const auto q = SocketQuote::decode(json.object());
    ASSERT_TRUE(q.has_value()) << q.error().toStdString();
    EXPECT_EQ(q->date, ChartTimePoint(std::chrono::milliseconds(500)));
    EXPECT_EQ(q->start, 500);
    EXPECT_EQ(q->end, 999);
    EXPECT_EQ(q->open, 1.5);
    EXPECT_EQ(q->close, 1.6);
    EXPECT_EQ(q->high, 1.7);
    EXPECT_EQ(q->low, 1.4);
    EXPECT_EQ(q->volume, 10);

    const auto wrapped = BNWrapper::decode(QJsonDocument::fromJson(R"({"k":{"t":1,"T":2,"o":"1","c":"1","h":"1","l":"1","v":"1"}})").object());
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(wrapped->k.end, 2);

    // Types are strict: a time must be a number and a price a text that parses as one. One wrong
    // or absent field refuses the quote.
    for (const char* bad : {R"({"t":"500","T":999,"o":"1","c":"1","h":"1","l":"1","v":"1"})",
                            R"({"t":500,"T":999,"o":1.5,"c":"1","h":"1","l":"1","v":"1"})",
                            R"({"t":500,"o":"1","c":"1","h":"1","l":"1","v":"1"})",
                            R"({"t":500,"T":999,"o":"abc","c":"1","h":"1","l":"1","v":"1"})"})
        EXPECT_FALSE(SocketQuote::decode(QJsonDocument::fromJson(bad).object()).has_value()) << bad;
}

TEST(BNQuote, ReadsTheArrayByPosition) {
    // By position: start, open, high, low, close, volume, end. Open precedes high and low here,
    // unlike in the comma-separated line, and the entry after the seventh is ignored.
    const auto q = BNQuote::decode(QJsonDocument::fromJson(R"([1000,"1.1","1.3","1.0","1.2","55",1999,"ignored"])").array());
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->start, 1000);
    EXPECT_EQ(q->open, 1.1);
    EXPECT_EQ(q->high, 1.3);
    EXPECT_EQ(q->low, 1.0);
    EXPECT_EQ(q->close, 1.2);
    EXPECT_EQ(q->volume, 55);
    EXPECT_EQ(q->end, 1999);
    EXPECT_FALSE(BNQuote::decode(QJsonDocument::fromJson(R"([1000,"1.1","1.3","1.0","1.2","55"])").array()).has_value());
}
