// The worked examples of every indicator, including windows shorter than the period and flat windows.
#include "chart/SeededBars.h"
#include "chart/indicators/BollingerBandsAlgorithm.h"
#include "chart/indicators/KDJAlgorithm.h"
#include "chart/indicators/MACDAlgorithm.h"
#include "chart/indicators/RSIAlgorithm.h"
#include "chart/indicators/SARAlgorithm.h"
#include "chart/indicators/SUPERAlgorithm.h"
#include "chart/indicators/SupportLineAlgorithm.h"
#include "chart/indicators/WRAlgorithm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace chartseed;

// ---- Bollinger bands

TEST(Bollinger, RisingClosesGivePopulationDeviation) {
    // Period 3 gives the windows (1,2,3), (2,3,4) and (3,4,5). In each the deviations from the
    // mean are -1, 0 and 1, so the variance is 2/3: the squares are divided by 3, not by 2.
    // Division by 2 would make the deviation exactly 1 and the first upper band 4 instead of
    // 3.633.
    const std::vector<double> closes{1, 2, 3, 4, 5};
    const auto out = BollingerBandsAlgorithm{3, 2}.compute(closes);
    ASSERT_EQ(out.size(), 3u);
    const double sd = std::sqrt(2.0 / 3.0);
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(out[j].middle, 2.0 + j);
        EXPECT_NEAR(out[j].upper - out[j].middle, 2 * sd, 1e-12);
        EXPECT_NEAR(out[j].middle - out[j].lower, 2 * sd, 1e-12);
    }
    EXPECT_NEAR(out[0].upper, 3.633, 1e-3);
}

// There is one band per full window, size - period + 1 in all: two closes give none with period 3,
// and three give one.
TEST(Bollinger, ShortAndFlatWindows) {
    const std::vector<double> two{1, 2};
    EXPECT_TRUE((BollingerBandsAlgorithm{3, 2}.compute(two).empty()));
    const std::vector<double> flat{7, 7, 7, 7};
    // The comparison is exact on purpose of the flat case: any rounding left over in the
    // deviation, or a NaN from the root of a slightly negative variance, would show here.
    for (const auto& band : BollingerBandsAlgorithm{3, 2}.compute(flat)) {
        EXPECT_EQ(band.lower, 7);
        EXPECT_EQ(band.middle, 7);
        EXPECT_EQ(band.upper, 7);
    }
    const std::vector<double> exact{1, 2, 3};
    EXPECT_EQ((BollingerBandsAlgorithm{3, 2}.compute(exact).size()), 1u);
    // A period of 0 yields an empty result even though there are closes, so no division by the
    // period can reach the output.
    EXPECT_TRUE((BollingerBandsAlgorithm{0, 2}.compute(exact).empty()));
}

TEST(Bollinger, RangeFollowsTheSwitchedOnLines) {
    const BOLLIndicator band{1, 2, 3};
    struct Case {
        bool mid, upper, lower;
        std::optional<std::pair<double, double>> range;
    };
    // The range is the smallest and largest value among the lines switched on. With only the upper
    // line on, both ends are 3; with none on there is no range at all, which is different from a
    // range of 0 to 0.
    const Case cases[] = {
        {true, true, true, std::pair{1.0, 3.0}},
        {false, true, false, std::pair{3.0, 3.0}},
        {true, false, true, std::pair{1.0, 2.0}},
        {false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const ChartLineSwitches::Boll on{c.mid, c.upper, c.lower};
        EXPECT_EQ(band.extremes(on), c.range);
        if (c.range) {
            EXPECT_EQ(band.minValue(on), c.range->first);
            EXPECT_EQ(band.maxValue(on), c.range->second);
        }
    }
    // All lines off: the element must not drag a price range down to 0.
    const ChartLineSwitches::Boll off{false, false, false};
    // These two values are neutral in a fold: std::min with the largest double, or std::max with
    // the lowest, returns the other operand, so an element without lines leaves a price range as
    // it was.
    EXPECT_EQ(band.minValue(off), std::numeric_limits<double>::max());
    EXPECT_EQ(band.maxValue(off), std::numeric_limits<double>::lowest());
}

// ---- MACD

TEST(MACD, WorkedExampleWithShortPeriods) {
    // The slow average needs three closes, so the first element belongs to bar 2 and eight closes
    // give six elements. There the fast average is 1.5 + 2/3 * (3 - 1.5) = 2.5 and the slow one is
    // the plain mean 2, hence a DIF of 0.5.
    const std::vector<double> closes{1, 2, 3, 4, 5, 6, 5, 4};
    const auto out = MACDAlgorithm{2, 3, 2}.compute(closes);
    ASSERT_EQ(out.size(), 6u);
    const double dif[] = {0.5, 0.5, 0.5, 0.5, 1.0 / 6, -1.0 / 9};
    // DEA has period 2, so element 0 has none and element 1 is the mean of the first two DIF
    // values. Element 4 follows as 0.5 + 2/3 * (1/6 - 0.5) = 5/18, and its bar is twice the
    // difference, 2 * (1/6 - 5/18) = -2/9.
    const std::optional<double> dea[] = {std::nullopt, 0.5, 0.5, 0.5, 5.0 / 18, 1.0 / 54};
    const std::optional<double> bar[] = {std::nullopt, 0, 0, 0, -2.0 / 9, -7.0 / 27};
    for (size_t k = 0; k < out.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(out[k].diff, dif[k], 1e-12);
        // Both presence checks must be fatal, because the lines below dereference the optionals
        // and doing that on an empty one is undefined.
        ASSERT_EQ(out[k].dea.has_value(), dea[k].has_value());
        ASSERT_EQ(out[k].histogram.has_value(), bar[k].has_value());
        if (dea[k]) {
            EXPECT_NEAR(*out[k].dea, *dea[k], 1e-12);
            EXPECT_NEAR(*out[k].histogram, *bar[k], 1e-12);
            EXPECT_DOUBLE_EQ(*out[k].histogram, (out[k].diff - *out[k].dea) * 2);
        }
    }
}

// DIF starts with close 26 and DEA needs nine DIF values, so the first DEA appears with close 26 +
// 9 - 1 = 34, at element 8.
TEST(MACD, LengthsAndDegenerateParameters) {
    const auto bars = seededColumns(40);
    const std::span<const double> closes(bars.close);
    const MACDAlgorithm standard{12, 26, 9};
    EXPECT_TRUE(standard.compute(closes.first(25)).empty());
    const auto at26 = standard.compute(closes.first(26));
    ASSERT_EQ(at26.size(), 1u);
    EXPECT_FALSE(at26[0].dea);
    const auto at34 = standard.compute(closes.first(34));
    ASSERT_EQ(at34.size(), 9u);
    EXPECT_FALSE(at34[7].dea);
    EXPECT_TRUE(at34[8].dea && at34[8].histogram);
    // The first DEA is the mean of the first nine DIF values.
    double mean = 0;
    for (int k = 0; k < 9; ++k) mean += at34[k].diff;
    EXPECT_NEAR(*at34[8].dea, mean / 9, 1e-12);

    // With equal periods both averages go through identical steps, so their difference is exactly
    // 0 and needs no tolerance.
    for (const auto& element : MACDAlgorithm{5, 5, 3}.compute(closes)) EXPECT_EQ(element.diff, 0);
    // A short period greater than the long one is answered with an empty result, and so is a
    // period of 0.
    EXPECT_TRUE((MACDAlgorithm{26, 12, 9}.compute(closes).empty()));
    EXPECT_TRUE((MACDAlgorithm{0, 26, 9}.compute(closes).empty()));
}

// The histogram counts in the range whatever the switches say; they govern only DIF and DEA. That
// is why the full element still gives 4 to 4 with both lines off.
TEST(MACD, RangeAndDescription) {
    const MACDIndicator full{1.5, -0.5, 4.0};
    const MACDIndicator difOnly{-2, std::nullopt, std::nullopt};
    ChartLineSwitches::MACD bothOn, bothOff{false, false}, deaOnly{false, true};
    EXPECT_EQ(full.extremes(bothOn), (std::pair{-0.5, 4.0}));
    EXPECT_EQ(full.extremes(bothOff), (std::pair{4.0, 4.0}));
    EXPECT_EQ(full.extremes(deaOnly), (std::pair{-0.5, 4.0}));
    // Missing values are left out rather than read as 0, otherwise the upper end would be 0 here.
    // Only when nothing at all remains, as in the next case, does the range become 0 to 0.
    EXPECT_EQ(difOnly.extremes(bothOn), (std::pair{-2.0, -2.0}));
    EXPECT_EQ(difOnly.extremes(bothOff), (std::pair{0.0, 0.0}));
    EXPECT_EQ(full.minValue(bothOff), 4.0);
    EXPECT_EQ(difOnly.maxValue(bothOff), 0.0);
    EXPECT_EQ(difOnly.description(), QStringLiteral("Diff: -2 DEA: NAN BAR: NAN"));
    EXPECT_EQ(full.description(), QStringLiteral("Diff: 1.5 DEA: -0.5 BAR: 4"));
}

// ---- KDJ

TEST(KDJ, WorkedExamples) {
    // Each bar is given as high, low, close. The window spans 8 to 12 and the close is 11, so RSV
    // is 75. From the starting value 50, K = 50 * 2/3 + 75/3 = 175/3, D = 50 * 2/3 + K/3 = 475/9
    // and J = 3K - 2D = 625/9.
    const auto three = KDJAlgorithm{3, 3, 3}.compute(bars({{10, 8, 9}, {11, 9, 10}, {12, 10, 11}}));
    ASSERT_EQ(three.size(), 1u);
    EXPECT_NEAR(three[0].k, 175.0 / 3, 1e-12);
    EXPECT_NEAR(three[0].d, 475.0 / 9, 1e-12);
    EXPECT_NEAR(three[0].j, 625.0 / 9, 1e-12);

    // A close at the window's high reads RSV 100, at its low RSV 0.
    const auto atHigh = KDJAlgorithm{2, 3, 3}.compute(bars({{10, 8, 9}, {12, 9, 12}}));
    const auto atLow = KDJAlgorithm{2, 3, 3}.compute(bars({{10, 8, 9}, {12, 8, 8}}));
    EXPECT_NEAR(atHigh[0].k, 50 * 2.0 / 3 + 100.0 / 3, 1e-12);
    EXPECT_NEAR(atLow[0].k, 50 * 2.0 / 3, 1e-12);
}

// A window without any range counts as RSV 0 instead of 0/0. K therefore shrinks by a third per
// bar, 50 to 33.3 to 22.2, and D follows it more slowly, starting with 44.4. A single NaN would
// stay in the recursion and spoil every later element.
TEST(KDJ, FlatBarsDecayFromFiftyAndShortSeriesIsEmpty) {
    const auto flat = KDJAlgorithm{3, 3, 3}.compute(closesOnly({5, 5, 5, 5, 5}));
    ASSERT_EQ(flat.size(), 3u);
    double k = 50, d = 50;
    for (const auto& e : flat) {
        k = k * 2 / 3;
        d = d * 2 / 3 + k / 3;
        EXPECT_NEAR(e.k, k, 1e-12);
        EXPECT_NEAR(e.d, d, 1e-12);
        EXPECT_NEAR(e.j, 3 * k - 2 * d, 1e-12);
        EXPECT_TRUE(std::isfinite(e.j));
    }
    EXPECT_TRUE((KDJAlgorithm{9, 3, 3}.compute(closesOnly({1, 2, 3, 4, 5, 6, 7, 8})).empty()));
    EXPECT_EQ((KDJAlgorithm{9, 3, 3}.compute(closesOnly({1, 2, 3, 4, 5, 6, 7, 8, 9})).size()), 1u);
}

// J is 0 here, so it sets the lower end only while its own switch is on. With all lines off the
// range is 0 to 0, unlike a Bollinger band, which then reports none.
TEST(KDJ, RangeFollowsTheShownLines) {
    const KDJIndicator e{40, 60, 0};
    EXPECT_EQ(e.extremes({true, true, true}), (std::pair{0.0, 60.0}));
    EXPECT_EQ(e.extremes({false, false, true}), (std::pair{0.0, 0.0}));
    EXPECT_EQ(e.extremes({true, true, false}), (std::pair{40.0, 60.0}));
    EXPECT_EQ(e.extremes({false, false, false}), (std::pair{0.0, 0.0}));
}

// ---- RSI

TEST(RSI, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<double> closes;
        int period;
        std::vector<double> rsi;
    };
    // In the alternating case the first average gain and loss are both 0.5, giving 50. The next
    // gain of 1 turns them into (0.5 + 1) / 2 = 0.75 and 0.5 / 2 = 0.25, a ratio of 3, hence 100 -
    // 100 / 4 = 75. Without losses the value is 100; with neither gains nor losses it is NaN.
    const Case cases[] = {
        {"alternating", {1, 2, 1, 2}, 2, {50, 75}},
        {"only rising", {1, 2, 3, 4, 5}, 2, {100, 100, 100}},
        {"only falling", {5, 4, 3, 2, 1}, 2, {0, 0, 0}},
        {"equal closes enter as zero", {1, 1, 2, 2}, 2, {100, 100}},
        {"never moved: undefined", {3, 3, 3, 3}, 2, {NAN, NAN}},
        {"undefined until the first move", {3, 3, 3, 4, 3}, 2, {NAN, 100, 100.0 / 3}},
        {"too short", {1, 2}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = RSIAlgorithm{c.period}.compute(c.closes);
        ASSERT_EQ(out.size(), c.rsi.size());
        for (size_t k = 0; k < out.size(); ++k) {
            // NaN compares unequal to everything, itself included, so undefined values need their
            // own check.
            if (std::isnan(c.rsi[k])) EXPECT_TRUE(std::isnan(out[k])) << k;
            else EXPECT_NEAR(out[k], c.rsi[k], 1e-12);
        }
    }
    const std::vector<double> alternating{1, 2, 1, 2};
    const auto rs = RSAlgorithm{2}.compute(alternating);
    EXPECT_EQ(rs, (std::vector<double>{1, 3}));
    const std::vector<double> rising{1, 2, 3};
    // Without losses the ratio is a division by zero and comes out infinite; in 100 - 100 / (1 +
    // RS) that becomes 100.
    EXPECT_TRUE(std::isinf(RSAlgorithm{2}.compute(rising)[0]));
    // Fifteen closes hold fourteen changes, the least that period 14 needs for one value.
    EXPECT_EQ(RSIAlgorithm{14}.compute(std::vector<double>(15, 1.0)).size(), 1u);
}

// ---- Williams %R

TEST(WR, WorkedExamples) {
    struct Case {
        const char* name;
        PriceColumns bars;
        int period;
        std::vector<double> wr;
    };
    // The scale runs from 0 at the window's high to 100 at its low, without a minus sign. For the
    // first case the window spans 8 to 12 and the close is 11, so the value is (12 - 11) / 4 * 100
    // = 25. A window without range gives 0.
    const Case cases[] = {
        {"two bars", bars({{10, 8, 9}, {12, 9, 11}}), 2, {25}},
        {"close at the highest high", bars({{10, 8, 9}, {12, 9, 12}}), 2, {0}},
        {"close at the lowest low", bars({{10, 8, 9}, {12, 9, 8}}), 2, {100}},
        {"identical bars", bars({{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}), 2, {0, 0}},
        {"too short", bars({{10, 8, 9}}), 2, {}},
        // A NaN price inside the window is passed over; one that opens the window makes it undefined.
        {"a NaN high", bars({{10, 8, 9}, {12, 9, 11}, {NAN, 9, 10}, {11, 9, 10}, {10, 9.5, 10}}), 3,
         {(12 - 10) / (12 - 8.0) * 100, (12 - 10) / (12 - 9.0) * 100, 0}},
        {"a NaN low", bars({{12, 8, 9}, {11, 9, 10}, {11, NAN, 10}, {11, 10, 10.5}, {11, 10, 10.5}}), 3,
         {(12 - 10) / (12 - 8.0) * 100, (11 - 10.5) / (11 - 9.0) * 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vectors are compared exactly, so a NaN in the output would fail: a window whose
        // extreme is undefined has to come out as 0.
        EXPECT_EQ(WRAlgorithm{c.period}.compute(c.bars), c.wr);
    }
    EXPECT_EQ(WRAlgorithm{14}.compute(seededColumns(14)).size(), 1u);
}

// ---- Parabolic SAR

TEST(SAR, WorkedExampleReversesOnTheClose) {
    // The start trend is up, so the first SAR is the low 8 with the high 10 as extreme point. Bar
    // 1 moves it to 8 + 0.02 * (10 - 8) = 8.04. On bar 2 it reaches about 8.16, the close 7.5 lies
    // below, and the SAR jumps to that bar's high, 10, with the trend down.
    const auto out = SARAlgorithm{1, 0.02, 0.2}.compute(bars({{10, 8, 9}, {11, 9, 10.5}, {10, 7, 7.5}}));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (SARIndicator{8, true, true}));
    EXPECT_NEAR(out[1].sar, 8.04, 1e-12);
    EXPECT_FALSE(out[1].isReversal);
    EXPECT_TRUE(out[1].isUp);
    EXPECT_EQ(out[2], (SARIndicator{10, true, false}));
}

TEST(SAR, StartTrendLengthAndFactorGrowth) {
    // The start trend compares the closes of bars period - 1 and period, so one bar more than the
    // period is required. Five bars then give two elements, for bars 3 and 4.
    EXPECT_TRUE((SARAlgorithm{4, 0.02, 0.2}.compute(seededColumns(4)).empty()));
    EXPECT_EQ((SARAlgorithm{4, 0.02, 0.2}.compute(seededColumns(5)).size()), 2u);
    // Equal closes at bars period - 1 and period start a rising trend.
    EXPECT_TRUE((SARAlgorithm{1, 0.02, 0.2}.compute(bars({{10, 8, 9}, {10, 8, 9}}))[0].isUp));

    // A steady rise of one point per bar: with period 1 the EP is the bar's own high, so each step is
    // SAR += AF * (previous high - SAR), AF growing by 0.02 up to 0.1.
    PriceColumns rise;
    for (int i = 0; i < 12; ++i) {
        rise.high.push_back(11 + i);
        rise.low.push_back(9 + i);
        rise.close.push_back(10 + i);
    }
    const auto out = SARAlgorithm{1, 0.02, 0.1}.compute(rise);
    // These start values are the low and high of bar 0, the state of a rising start.
    double sar = 9, ep = 11, af = 0.02;
    for (size_t i = 1; i < out.size(); ++i) {
        // The SAR moves with the extreme point and factor of the bar before; only afterwards do
        // both take their new values. Updating them first would shift every result by one step.
        // The first step gives 9 + 0.02 * (11 - 9) = 9.04.
        sar += af * (ep - sar);
        af = std::min(af + 0.02, 0.1);
        ep = rise.high[i];
        EXPECT_NEAR(out[i].sar, sar, 1e-12);
        EXPECT_FALSE(out[i].isReversal);
    }
}

TEST(SAR, CloseExactlyAtTheSarKeepsTheTrend) {
    // Period 2, factor 0.25: bar 2's SAR is 8 + 0.25 * (10 - 8) = 8.5 in a rise and
    // 10 + 0.25 * (8 - 10) = 9.5 in a fall; a close exactly there does not reverse, a hair beyond does.
    struct Case {
        double close;
        bool up, reversal;
    };
    // Every bar has high 10 and low 8, so the window extremes stay the same throughout. The factor
    // 0.25 and the resulting 8.5 and 9.5 are exact in binary, so the cases that touch the SAR
    // really test equality.
    const Case cases[] = {{8.5, true, false}, {8.49, false, true}, {9.5, false, false}, {9.51, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        // The trend starts up if bar 2 closes at or above bar 1, so the start close has to lie
        // below 8.49 for a rise and above 9.51 for a fall.
        const double start = c.close < 9 ? 8 : 10; // sets the start trend of bars 1 and 2
        const auto out = SARAlgorithm{2, 0.25, 0.5}.compute(bars({{10, 8, start}, {10, 8, start}, {10, 8, c.close}}));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].isUp, c.up);
        EXPECT_EQ(out[1].isReversal, c.reversal);
    }
}

// ---- SUPER trend

TEST(SUPER, FirstValueBandsAndTrendFlips) {
    // True ranges are all 2 and the multiplier is 1, so every band sits 2 from the bar's middle.
    const auto base = {std::array<double, 3>{10, 8, 9}, {11, 9, 10}, {12, 10, 11}, {13, 11, 12}};
    // The bars in "more" are appended to the four base bars, and "expected" covers both. The base
    // alone yields one value: bar 3 has its middle at 12, so the bands are 10 and 14, and the
    // close 12 is not above 14, which makes the trend a fall shown at 14.
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> more;
        std::vector<SUPERIndicator> expected;
    };
    // After a close of 15 the lower band rises from 10 to 11 and is the value shown. A following
    // bar with middle 14 has bands 12 and 16: a close at 12 keeps the rise, a close at 11 ends it.
    // The upper band may then widen to 16, because the close before it lay above the old 14.
    const Case cases[] = {
        {"first value sits on the upper band", {}, {{14, false}}},
        {"a close above the upper band turns the trend up", {{14, 12, 15}}, {{14, false}, {11, true}}},
        {"a close exactly on the upper band keeps the fall", {{14, 12, 14}}, {{14, false}, {14, false}}},
        {"a close exactly on the lower band keeps the rise", {{14, 12, 15}, {15, 13, 12}},
         {{14, false}, {11, true}, {12, true}}},
        {"a close below the lower band turns the trend down", {{14, 12, 15}, {15, 13, 11}},
         {{14, false}, {11, true}, {16, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PriceColumns columns;
        for (const auto& list : {std::vector<std::array<double, 3>>(base), c.more})
            for (const auto& [h, l, close] : list) {
                columns.high.push_back(h);
                columns.low.push_back(l);
                columns.close.push_back(close);
            }
        EXPECT_EQ((SUPERAlgorithm{3, 1}.compute(columns)), c.expected);
    }
    // A true range needs the previous close, so period 3 requires four bars.
    EXPECT_TRUE((SUPERAlgorithm{3, 1}.compute(seededColumns(3)).empty()));
    EXPECT_TRUE((SUPERAlgorithm{0, 1}.compute(seededColumns(30)).empty()));
}

// ---- Support and resistance lines

TEST(SupportLines, PairsOfPivots) {
    const SupportLineAlgorithm algorithm{5, 3, 1e-7};
    struct Case {
        std::vector<int> pivots;
        int count;
        std::optional<std::pair<int, int>> pair;
    };
    // The gap g is 3. With the pivots 4, 7 and 9 the search goes back from 9: 7 is only 2 away, 4
    // is 5 away and is taken. A lone pivot at bar 0 returns a start behind its end, so callers
    // must not assume that the pair is ordered.
    const Case cases[] = {
        {{}, 10, std::pair{6, 9}},   // no pivot: the last bar and the bar g before it
        {{}, 3, std::pair{0, 2}},
        {{}, 2, std::pair{0, 1}},
        {{}, 1, std::nullopt},
        {{2}, 10, std::pair{0, 2}},  // one pivot: g bars before it, at least bar 0
        {{3}, 10, std::pair{0, 3}},
        {{5}, 10, std::pair{2, 5}},
        {{0}, 10, std::pair{8, 0}},  // start would equal end: the second-last bar instead
        {{7, 9}, 10, std::pair{7, 9}},      // too close, but the only choice
        {{4, 7, 9}, 10, std::pair{4, 9}},   // the latest pivot at least g before the last wins
        {{1, 4, 6, 9}, 12, std::pair{6, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pivots) + " of " + std::to_string(c.count));
        EXPECT_EQ(algorithm.pair(c.pivots, c.count), c.pair);
    }
}

TEST(SupportLines, PivotsTolerateTiesWithinEps) {
    const SupportLineAlgorithm algorithm{1, 3, 1e-7};
    const std::vector<double> highs{1, 3, 3 + 5e-8, 1, 0, 2, 1};
    // Bars 1 and 2 differ by less than the tolerance, so neither rules out the other and both are
    // pivots.
    EXPECT_EQ(algorithm.pivots(highs, SupportLineAlgorithm::Side::high), (std::vector<int>{1, 2, 5}));
    const std::vector<double> lows{5, 2, 2 - 5e-8, 4, 1, 3, 3};
    EXPECT_EQ(algorithm.pivots(lows, SupportLineAlgorithm::Side::low), (std::vector<int>{1, 2, 4}));
    // A pivot needs a full window on both sides, which two bars cannot provide even at width 1.
    EXPECT_TRUE(algorithm.pivots(std::vector<double>{1, 2}, SupportLineAlgorithm::Side::high).empty());
}

TEST(SupportLines, LinesRunFromTheirStartToTheNewestBar) {
    // Window 5 over 10 bars has no pivot: both lines run through bars 6 and 9.
    const auto columns = seededColumns(10);
    const auto out = SupportLineAlgorithm{5, 3, 1e-7}.compute(columns);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_FALSE(out[5].resistance || out[5].support || out[5].resistanceStartIndex);
    EXPECT_EQ(out[6].resistanceStartIndex, 6);
    EXPECT_EQ(out[9].supportStartIndex, 6);
    // At its start the line equals the price itself; at bar 9 it is price plus slope times
    // distance, so a small rounding error is allowed there.
    EXPECT_DOUBLE_EQ(*out[6].resistance, columns.high[6]);
    EXPECT_NEAR(*out[9].resistance, columns.high[9], 1e-9);
    EXPECT_NEAR(*out[9].support, columns.low[9], 1e-9);
    // The start price and index are repeated on every bar of the line, not just on the first.
    EXPECT_EQ(out[8].supportStartPrice, columns.low[6]);

    // A single pivot high at bar 5 of 9 gives a resistance line from bar 2 through bar 5, on to bar 8.
    const auto peak = closesOnly({1, 2, 3, 4, 5, 9, 4, 3, 2});
    const auto lines = SupportLineAlgorithm{2, 3, 1e-7}.compute(peak);
    EXPECT_EQ(lines[2].resistanceStartIndex, 2);
    EXPECT_FALSE(lines[1].resistance);
    // The line rises from 3 at bar 2 to 9 at bar 5, 2 per bar, and is six bars past its start
    // here: 15.
    EXPECT_DOUBLE_EQ(*lines[8].resistance, 3 + 2.0 * 6);

    EXPECT_TRUE(SupportLineAlgorithm{}.compute({}).empty());
    // One bar cannot define a line, yet it still gets its element, with all fields unset.
    const auto one = SupportLineAlgorithm{}.compute(closesOnly({4}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], SupportLineIndicator{});
}

TEST(SupportLines, ChoiceOfTheDefiningPivots) {
    const SupportLineAlgorithm algorithm{2, 3, 1e-7};
    EXPECT_EQ(algorithm.pair({10}, 40), (std::pair{7, 10}));          // one pivot: g bars before it
    EXPECT_EQ(algorithm.pair({20, 24, 26}, 30), (std::pair{20, 26})); // 24 lies too close to 26
    EXPECT_EQ(algorithm.pair({25, 26}, 30), (std::pair{25, 26}));     // none far enough: the one before
    // A flat top inside one window gives neighbouring pivots; the last of them ends the line.
    const std::vector<double> plateau{1, 2, 5, 5, 5, 2, 1, 0, 1};
    // With two bars on each side, all three bars of the plateau see nothing higher than 5.
    const auto highs = algorithm.pivots(plateau, SupportLineAlgorithm::Side::high);
    EXPECT_EQ(highs, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(algorithm.pair(highs, int(plateau.size())), (std::pair{3, 4})); // 2 lies too close as well
    // The tolerance: a neighbour just within 1e-7 above a high does not disqualify it, one beyond does.
    const SupportLineAlgorithm narrow{1, 3, 1e-7};
    EXPECT_EQ(narrow.pivots(std::vector<double>{1, 3, 3 + 0.9e-7, 1}, SupportLineAlgorithm::Side::high), (std::vector<int>{1, 2}));
    EXPECT_EQ(narrow.pivots(std::vector<double>{1, 3, 3 + 2e-7, 1}, SupportLineAlgorithm::Side::high), (std::vector<int>{2}));
}

TEST(SupportLines, ElementRangeIgnoresMissingLines) {
    SupportLineIndicator none, both, onlySupport;
    both.resistance = 12;
    both.support = 9;
    onlySupport.support = 9;
    // Without either line the element returns the neutral values of a fold, so it cannot widen a
    // price range.
    EXPECT_EQ(none.minValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(none.maxValue(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(both.minValue(), 9);
    EXPECT_EQ(both.maxValue(), 12);
    EXPECT_EQ(onlySupport.maxValue(), 9);
}
