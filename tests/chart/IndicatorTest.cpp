/*
 * Checks indicator numbers worked out by hand, then the way they travel to the chart. Bars go
 * through an algorithm that returns plain values; a processor turns these into an offset array,
 * whose offset is the first bar that has a value; store() puts that array into the context values,
 * where a chart finds it again for its captions and its price range. Captions therefore need
 * store() to run first. Bar ranges are half open throughout, the upper bound being excluded.
 */
#include "chart/indicators/ReadonlyOffsetArray.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/render/MAChart.h"
#include "chart/render/RendererContext.h"

#include <gtest/gtest.h>

namespace {

// Volume is ten times the close, so closes of 0.1 to 0.7 stand for volumes 1 to 7. The other
// fields keep their defaults.
QuoteList barsWithCloses(std::initializer_list<double> closes) {
    QuoteList bars;
    for (double c : closes) {
        KLineModelV2 b;
        b.close = c;
        b.volume = c * 10;
        bars.push_back(b);
    }
    return bars;
}

std::vector<double> ma(int period, const QuoteList& bars) { return MovingAverageAlgorithm{period}.process(std::span<const KLineModelV2>(bars)); }
std::vector<double> ema(int period, const QuoteList& bars) {
    return ExponentialMovingAverageAlgorithm{EMACalculator(period)}.process(std::span<const KLineModelV2>(bars));
}
std::vector<double> volumeMA(int period, const QuoteList& bars) { return VolumeAlgorithm{period}.process(std::span<const KLineModelV2>(bars)); }

} // namespace

TEST(MovingAverages, HandComputedSeries) {
    const QuoteList five = barsWithCloses({1, 2, 3, 4, 5});
    struct Case {
        const char* name;
        std::vector<double> got, want;
    };
    // MA and EMA return values from the first full window on, n - period + 1 of them, while the
    // volume average returns one entry per bar with zeros before that. A period below 1 gives an
    // empty result. The EMA starts from a plain mean: for EMA2 over 1, 3, 9 that is 2, and the
    // next value is 2 + 2/3 * (9 - 2).
    const Case cases[] = {
        {"MA3", ma(3, five), {2, 3, 4}},
        {"MA1 equals the closes", ma(1, five), {1, 2, 3, 4, 5}},
        {"MA5 on five bars", ma(5, five), {3}},
        {"MA6 on five bars", ma(6, five), {}},
        {"MA0", ma(0, five), {}},
        {"MA-1", ma(-1, five), {}},
        {"EMA3", ema(3, five), {2, 3, 4}},
        {"EMA5 on five bars", ema(5, five), {3}},
        {"EMA2", ema(2, barsWithCloses({1, 3, 9})), {2, 2 + 2.0 / 3 * 7}},
        {"EMA0", ema(0, five), {}},
        {"EMA on no bars", ema(3, {}), {}},
        // Bar k from n - 1 on holds the mean of bars k - n + 1 to k, the bar itself included.
        {"VOL MA2", volumeMA(2, barsWithCloses({1, 2, 3, 4})), {0, 15, 25, 35}},
        {"VOL MA5 over volumes 1 to 7", volumeMA(5, barsWithCloses({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7})), {0, 0, 0, 0, 3, 4, 5}},
        {"VOL MA5 on four bars", volumeMA(5, barsWithCloses({1, 2, 3, 4})), {0, 0, 0, 0}},
        {"VOL MA0", volumeMA(0, five), {}},
        {"VOL MA on no bars", volumeMA(2, {}), {}},
    };
    for (const Case& c : cases) {
        // Has to be an ASSERT: with a shorter result the loop below would index past its end.
        ASSERT_EQ(c.got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_DOUBLE_EQ(c.got[i], c.want[i]) << c.name << " [" << i << "]";
    }
    // The multiplier is 2 / (period + 1), here 2 / 10.
    EXPECT_DOUBLE_EQ(EMACalculator(9).multiplier, 0.2);
    EXPECT_DOUBLE_EQ(EMACalculator(12).multiplier, 2.0 / 13);
}

TEST(MovingAverages, RunningSumStaysExactOverLongSeries) {
    QuoteList bars;
    for (int i = 0; i < 20000; ++i) {
        KLineModelV2 b;
        b.close = 1.1 + (i % 7) * 0.01;
        bars.push_back(b);
    }
    // A sum that adds the newest bar and drops the oldest can gather rounding error with each
    // step. The last of nearly 20000 averages is therefore held against a direct sum of its own 20
    // bars.
    const auto out = ma(20, bars);
    double direct = 0;
    for (size_t i = bars.size() - 20; i < bars.size(); ++i) direct += bars[i].close;
    EXPECT_NEAR(out.back(), direct / 20, 1e-12);
}

TEST(ReadonlyOffsetArray, RightAlignedLookupsSlicesAndExtremes) {
    // Offset 7 places the three values at bars 7, 8 and 9, so bar 6 lies before the first value
    // and bar 10 past the last.
    const ReadonlyOffsetArray<double> a{7, {1, 5, 3}}; // 10 bars, 3 values
    EXPECT_EQ(a.element(7), 1);
    EXPECT_EQ(a.element(6), std::nullopt);
    EXPECT_EQ(a.element(10), std::nullopt);
    // The range is cut to where values exist: bars 5 to 8 were asked for, bars 7 and 8 remain.
    const auto slice = a[BarRange{5, 9}];
    EXPECT_EQ(slice.lower, 7);
    EXPECT_EQ(slice.upper, 9);
    EXPECT_EQ(slice.values.size(), 2u);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_TRUE((a[BarRange{0, 5}].values.empty()));
    EXPECT_TRUE((a[BarRange{11, 20}].values.empty()));

    const ReadonlyOffsetArray<double> b{5, {4, 2, 9, 7}};
    EXPECT_EQ(b.extremePoint(BarRange{0, 5}), std::nullopt);
    // The values sit at bars 5 to 8. Bars 3 and 4 have none and are skipped, leaving 4, 2 and 9.
    EXPECT_EQ(b.extremePoint(BarRange{3, 8}), (ExtremePoint{2, 9}));
}

TEST(IndicatorProcessor, OffsetFollowsTheOutputLength) {
    const QuoteList bars = barsWithCloses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The period is given twice, once in the configuration and once to the algorithm; the two must
    // agree.
    const IndicatorQuoteProcessor<MAConfiguration, MovingAverageAlgorithm> p{MAConfiguration{4, Qt::red}, {4}};
    EXPECT_EQ(p.process(bars).offset, 3);
    const IndicatorQuoteProcessor<VolumeConfiguration, VolumeAlgorithm> v{VolumeConfiguration{4, Qt::red}, {4}};
    EXPECT_EQ(v.process(bars).offset, 3); // the volume average starts where it has a whole window, too
    const IndicatorQuoteProcessor<MAConfiguration, MovingAverageAlgorithm> tooLong{MAConfiguration{40, Qt::red}, {40}};
    const auto none = tooLong.process(bars);
    // With no value at all the offset equals the bar count, which puts the start just past the
    // last bar.
    EXPECT_EQ(none.offset, 10);
    EXPECT_EQ(none.extremePoint(BarRange{0, 10}), std::nullopt);
}

TEST(IndicatorProcessor, EqualConfigurationsShareOneCacheKey) {
    // The identifier is returned by value, so it outlives the chart passed in.
    const auto key = [](auto chart) { return chart.quoteProcessor()->identifier; };
    EXPECT_EQ(key(MAChart(5, Qt::red)), key(MAChart(5, Qt::red)));
    EXPECT_FALSE(key(MAChart(5, Qt::red)) == key(MAChart(5, Qt::blue)));
    EXPECT_FALSE(key(MAChart(5, Qt::red)) == key(MAChart(6, Qt::red)));
    // The same period and colour of another indicator is another entry.
    EXPECT_FALSE(key(MAChart(5, Qt::red)) == key(EMAChart(5, Qt::red)));
    EXPECT_FALSE(key(MAChart(5, Qt::red)) == key(VolumeMAChart(5, Qt::red)));
}

TEST(IndicatorCaptions, PrefixPeriodAndValueOrPlaceholder) {
    auto bars = std::make_shared<const QuoteList>(barsWithCloses({1, 2, 3, 4, 5}));
    RendererContext context;
    context.data = bars;
    context.preferredFormatter = std::make_shared<BVPriceFormatter>(4);
    MAChart ma3(3, Qt::red);
    EMAChart ema12(12, Qt::blue);
    ma3.quoteProcessor()->store(context.contextValues, *bars);
    ema12.quoteProcessor()->store(context.contextValues, *bars);
    // value(0) gives a default caption when the list is empty, so a missing caption fails the
    // comparison instead of reading out of range.
    const auto text = [&](const ChartRenderer& r, int i) { return r.captions(i, context).value(0).text.toStdString(); };
    // Bar 4 averages 3, 4 and 5, shown with the formatter's four decimals. Bar 1 comes before the
    // first full window, and bar 5 does not exist.
    EXPECT_EQ(text(ma3, 4), "MA3:4.0000");
    EXPECT_EQ(text(ma3, 1), "MA3:--");
    EXPECT_EQ(text(ma3, 5), "MA3:--");
    EXPECT_EQ(text(ema12, 4), "EMA12:--");
    EXPECT_EQ(ma3.captions(4, context).value(0).color, QColor(Qt::red));
    // No cached output at all: the placeholder, and no say in the pane's range.
    MAChart missing(7, Qt::red);
    EXPECT_EQ(text(missing, 4), "MA7:--");
    EXPECT_EQ(missing.extremePoint(context.contextValues, {0, 5}), std::nullopt);
    // Bars 2 and 3 hold 2 and 3; the 4 at bar 4 lies outside the half-open range.
    EXPECT_EQ(ma3.extremePoint(context.contextValues, {0, 4}), (ExtremePoint{2, 3}));
}
