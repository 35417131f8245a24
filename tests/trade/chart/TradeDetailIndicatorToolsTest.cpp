/*
 * Pins down the technical indicators: how many candles each one needs, what it returns and logs
 * when it has too few, where its verdict changes, and which numbers it produces. Small helpers
 * build candles whose prices are text, as the model holds them, and the tests pass these to static
 * functions that answer with a value and a verdict. Expected figures come from small inputs worked
 * by hand or from formulas written out again in the test. The last test drives the view model
 * instead, pushing candles and basics through two subjects and flushing virtual time before it
 * looks at the collected output.
 */
#include "chart/model/KLineModel.h"
#include "network/BVConsole.h"
#include "foundation/formatting/DateText.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorViewModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using IndicatorTools = BVTradeDetailIndicatorTools;
using Verdict = TradeSignal;

// Seventeen significant digits are enough for a double to survive the trip through text unchanged,
// which the exact comparisons below rely on. Only high, low and close are set; the other fields
// keep their defaults.
KLineModel indicatorCandle(double high, double low, double close) {
    KLineModel c;
    c.maxPrice = QString::number(high, 'g', 17);
    c.minPrice = QString::number(low, 'g', 17);
    c.closePrice = QString::number(close, 'g', 17);
    return c;
}

// High, low and close are all equal, so every range, change and deviation is zero. `n` must not be
// negative, as the cast to an unsigned size would turn it into a huge count.
std::vector<KLineModel> flatCandles(int n, double price = 10) {
    return std::vector<KLineModel>(std::size_t(n), indicatorCandle(price, price, price));
}

// A random walk of `n` candles from a fixed seed.
std::vector<KLineModel> seededCandles(int n, unsigned seed = 7) {
    // A fresh engine per call makes a shorter walk the exact beginning of a longer one with the
    // same seed. The distributions may give other numbers under another standard library, so tests
    // should not hard-code prices from the walk.
    std::mt19937 engine(seed);
    std::normal_distribution<double> step(0, 1);
    std::uniform_real_distribution<double> wick(0, 0.8);
    std::vector<KLineModel> out;
    double close = 100;
    for (int i = 0; i < n; ++i) {
        // The floor of 1 keeps closes positive, and with wicks below 0.8 the low stays above 0.2.
        close = std::max(1.0, close + step(engine));
        // The two wick draws may be evaluated in either order, but high never falls below the
        // close and low never rises above it.
        out.push_back(indicatorCandle(close + wick(engine), close - wick(engine), close));
    }
    return out;
}

// Reads the closes back from their text, so the formulas written out below start from the same
// strings as the tools.
std::vector<double> closesOf(const std::vector<KLineModel>& candles) {
    std::vector<double> out;
    for (const auto& c : candles) out.push_back(c.closePrice.toDouble());
    return out;
}

// Folds an empty reading into `noData`. A test that must tell an empty reading from a zero one
// marked `noData` has to check the reading itself.
Verdict signalOf(const IndicatorReading& r) { return r ? r->second : Verdict::noData; }

} // namespace

TEST(IndicatorTools, MinimumCandleCounts) {
    struct Case {
        const char* name;
        std::function<IndicatorReading(const std::vector<KLineModel>&)> compute;
        // The largest count that still gives no data; one candle more must give a verdict.
        int tooFew;
    };
    // The TRIX count follows from the smoothing: three passes of period 12 use up 33 closes, so 53
    // leave 20 values and 19 changes, one short of the 20 for the signal line. With 54 there are
    // exactly 20.
    const Case cases[] = {
        {"MACD", [](const auto& c) { return IndicatorTools::macd(c); }, 25},
        {"RSI(14)", [](const auto& c) { return IndicatorTools::rsi(c, 14); }, 15},
        {"StochRSI(14,14)", [](const auto& c) { return IndicatorTools::stochRSI(c, 14, 14); }, 28},
        {"KD", [](const auto& c) { return IndicatorTools::kd(c); }, 8},
        {"ATR(14)", [](const auto& c) { return IndicatorTools::atr(c, 14); }, 14},
        {"CCI(14)", [](const auto& c) { return IndicatorTools::cci(c, 14, 100); }, 13},
        {"WR", [](const auto& c) { return IndicatorTools::williamsR(c); }, 13},
        {"TRIX(12,20)", [](const auto& c) { return IndicatorTools::trix(c, 12, 20); }, 3 * 12 + 20 - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IndicatorReading few = c.compute(seededCandles(c.tooFew));
        ASSERT_TRUE(few);
        // Too few candles must still yield a present reading of zero, not an empty one.
        EXPECT_EQ(*few, (std::pair{0.0, Verdict::noData}));
        EXPECT_NE(signalOf(c.compute(seededCandles(c.tooFew + 1))), Verdict::noData);
    }
    // Exactly p + 1 candles reach no ATR trend: prevATR is the one ATR, so the volatility is low.
    auto rising = seededCandles(14);
    // This candle spans 499 points where the others span less than 2, so a trend measured against
    // an earlier ATR would show up clearly in the verdict.
    rising.push_back(indicatorCandle(500, 1, 400));
    EXPECT_EQ(signalOf(IndicatorTools::atr(rising, 14)), Verdict::lowVolatility);
    EXPECT_EQ(signalOf(IndicatorTools::movingAverage(seededCandles(4), 5)), Verdict::noData);
}

// Too few candles leave one console line per call naming what could not be computed; Williams %R
// leaves none.
TEST(IndicatorTools, ConsoleLinesOfTooFewCandles) {
    QStringList lines;
    // The sink captures the local `lines` by reference, so it must be removed before the test
    // ends.
    BVConsole::setSink([&](const QString& line) { lines << line; });
    struct Case {
        const char* name;
        std::function<IndicatorReading()> compute;
        QString line; // empty: no line
    };
    // Some indicators can fail at two stages, each with its own text: 14 candles are refused at
    // once by RSI(14), while 15 pass that check and still give no value. The flat CCI case has
    // enough candles but no deviation to divide by.
    const Case cases[] = {
        {"MACD 25", [] { return IndicatorTools::macd(seededCandles(25)); }, "数据不足以计算 MACD"},
        {"KD 8", [] { return IndicatorTools::kd(seededCandles(8)); }, "数据不足以计算 KD"},
        {"RSI 14", [] { return IndicatorTools::rsi(seededCandles(14), 14); }, "数据不足以计算 RSI"},
        {"RSI 15", [] { return IndicatorTools::rsi(seededCandles(15), 14); }, "无法获取 RSI 值"},
        {"StochRSI 27", [] { return IndicatorTools::stochRSI(seededCandles(27), 14, 14); }, "数据不足以计算 StochRSI"},
        {"StochRSI 28", [] { return IndicatorTools::stochRSI(seededCandles(28), 14, 14); }, "RSI 数据不足以计算 StochRSI"},
        {"ATR 14", [] { return IndicatorTools::atr(seededCandles(14), 14); }, "数据不足，无法计算 ATR"},
        {"CCI 13", [] { return IndicatorTools::cci(seededCandles(13), 14, 100); }, "数据不足以计算 CCI"},
        {"CCI flat", [] { return IndicatorTools::cci(flatCandles(20), 14, 100); }, "平均偏差为零，无法计算 CCI"},
        {"WR 13", [] { return IndicatorTools::williamsR(seededCandles(13)); }, QString()},
        {"TRIX 35", [] { return IndicatorTools::trix(seededCandles(35), 12, 20); }, "数据不足以计算 TRIX"},
        {"TRIX 36", [] { return IndicatorTools::trix(seededCandles(36), 12, 20); }, "无法获取最后的 TRIX 或信号线值"},
        {"MA120 100", [] { return IndicatorTools::movingAverage(seededCandles(100), 120); }, "数据不足以计算 MA120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        EXPECT_EQ(signalOf(c.compute()), Verdict::noData);
        // Comparing whole lists also catches a second line or a line where none is expected.
        EXPECT_EQ(lines, c.line.isEmpty() ? QStringList() : QStringList{c.line});
    }
    // One ATR only: the trend falls back to it, and says so with its value.
    lines.clear();
    // Fifteen flat candles give a single ATR of 0, which is the number at the end of the expected
    // line.
    const IndicatorReading atr = IndicatorTools::atr(flatCandles(15), 14);
    EXPECT_EQ(lines, QStringList{QStringLiteral("ATR 数组元素不足，使用默认值 0")});
    EXPECT_EQ(signalOf(atr), Verdict::lowVolatility);
    // The checks above are all EXPECT, so a failed one does not return early and skip this reset.
    BVConsole::setSink({});
}

TEST(IndicatorTools, FlatMarket) {
    // With no price range K starts from 50 and loses a third per candle from the ninth on: 33.3 at
    // 9, 22.2 at 10, 14.8 at 11. Only the last is below 20, so the verdict moves from sell to
    // oversold there.
    for (int n : {9, 10}) EXPECT_EQ(signalOf(IndicatorTools::kd(flatCandles(n))), Verdict::sell) << n;
    for (int n : {11, 40}) EXPECT_EQ(signalOf(IndicatorTools::kd(flatCandles(n))), Verdict::oversold) << n;
    EXPECT_NEAR(IndicatorTools::kd(flatCandles(11))->first, 50 * std::pow(2.0 / 3, 3), 1e-12);

    const auto flat = flatCandles(120);
    EXPECT_EQ(*IndicatorTools::rsi(flat, 14), (std::pair{100.0, Verdict::overbought}));
    const auto stoch = IndicatorTools::stochRSI(flat, 14, 14);
    // A flat RSI has no range, so the value is NaN. NaN never equals itself, hence the separate
    // checks in place of a pair comparison; its text is empty.
    EXPECT_TRUE(std::isnan(stoch->first));
    EXPECT_EQ(stoch->second, Verdict::neutral);
    EXPECT_EQ(IndicatorTools::valueText(stoch->first, 2), QString());
    EXPECT_EQ(*IndicatorTools::atr(flat, 14), (std::pair{0.0, Verdict::lowVolatility}));
    EXPECT_EQ(*IndicatorTools::cci(flat, 14, 100), (std::pair{0.0, Verdict::noData}));
    EXPECT_EQ(*IndicatorTools::williamsR(flat), (std::pair{0.0, Verdict::overbought}));
    EXPECT_EQ(signalOf(IndicatorTools::macd(flat)), Verdict::neutral);
    EXPECT_EQ(signalOf(IndicatorTools::trix(flat, 12, 20)), Verdict::neutral);
    for (const auto& row : IndicatorTools::movingAverageRows(flat, 2)) EXPECT_EQ(row.direction, Verdict::neutral) << row.indicator.toStdString();
}

TEST(IndicatorTools, UnreadableTextsCountAsZero) {
    // Five closes of 10 average 10; when the last one counts as zero the result is 40 / 5 = 8. A
    // leading space and a decimal comma both have that effect, while exponent notation is read as
    // a number.
    auto candles = flatCandles(20);
    candles.back().closePrice = QStringLiteral(" 10");
    EXPECT_DOUBLE_EQ(IndicatorTools::movingAverage(candles, 5)->first, 8);
    candles.back().closePrice = QStringLiteral("10,0");
    EXPECT_DOUBLE_EQ(IndicatorTools::movingAverage(candles, 5)->first, 8);
    candles.back().closePrice = QStringLiteral("1e1");
    EXPECT_DOUBLE_EQ(IndicatorTools::movingAverage(candles, 5)->first, 10);
}

TEST(IndicatorTools, VerdictBoundaries) {
    // Both KD limits are exclusive: 80 and 20 themselves are not extremes, and between them the
    // comparison of K with D decides.
    EXPECT_EQ(IndicatorTools::kdSignal(80, 10), Verdict::buy);
    EXPECT_EQ(IndicatorTools::kdSignal(80.01, 10), Verdict::overbought);
    EXPECT_EQ(IndicatorTools::kdSignal(20, 20), Verdict::neutral);
    EXPECT_EQ(IndicatorTools::kdSignal(19.99, 10), Verdict::oversold);
    struct Band {
        double value;
        // The expected verdict in each table below, not just in the one for RSI.
        Verdict rsi;
    };
    // Each RSI band includes its lower edge, so 20 is already buy and 80 already overbought. NaN
    // fails every comparison and must land in neutral.
    for (const Band& b : {Band{19.9, Verdict::oversold}, {20, Verdict::buy}, {29.9, Verdict::buy}, {30, Verdict::neutral}, {69.9, Verdict::neutral},
                          {70, Verdict::sell}, {79.9, Verdict::sell}, {80, Verdict::overbought}, {NAN, Verdict::neutral}})
        EXPECT_EQ(IndicatorTools::rsiSignal(b.value), b.rsi) << b.value;
    for (const Band& b : {Band{0.19, Verdict::buy}, {0.2, Verdict::neutral}, {0.79, Verdict::neutral}, {0.8, Verdict::sell}, {NAN, Verdict::neutral}})
        EXPECT_EQ(IndicatorTools::stochRSISignal(b.value), b.rsi) << b.value;
    for (const Band& b : {Band{100, Verdict::neutral}, {100.1, Verdict::overbought}, {-100, Verdict::neutral}, {-100.1, Verdict::oversold}})
        EXPECT_EQ(IndicatorTools::cciSignal(b.value, 100), b.rsi) << b.value;
    // Williams %R runs the other way round: high values mean oversold and low ones overbought,
    // with 50 still on the buy side.
    for (const Band& b : {Band{80, Verdict::buy}, {80.1, Verdict::oversold}, {50, Verdict::buy}, {49.9, Verdict::sell}, {20, Verdict::sell}, {19.9, Verdict::overbought}})
        EXPECT_EQ(IndicatorTools::williamsRSignal(b.value), b.rsi) << b.value;

    // %R through the computation: 14 candles spanning 0 ... 100, the close decides.
    for (const auto& [close, expected] : {std::pair{20.0, Verdict::buy}, {50.0, Verdict::buy}, {50.1, Verdict::sell}, {80.0, Verdict::sell}, {85.0, Verdict::overbought}}) {
        // Thirteen candles plus the one under test fill the window of 14. With a high of 100 and a
        // low of 0, %R is 100 minus the close, so a close of 85 gives 15, which is overbought.
        auto candles = std::vector<KLineModel>(13, indicatorCandle(100, 0, 50));
        candles.push_back(indicatorCandle(100, 0, close));
        EXPECT_EQ(signalOf(IndicatorTools::williamsR(candles)), expected) << close;
    }
    // RSI(2) over closes 100, 96, 92, 93 is exactly 20, and over 100, 104, 108, 107 exactly 80.
    const auto rsiOf = [](std::initializer_list<double> closes) {
        std::vector<KLineModel> c;
        for (double v : closes) c.push_back(indicatorCandle(v, v, v));
        return *IndicatorTools::rsi(c, 2);
    };
    // The first two changes give an average gain of 0 and loss of 4. The rise of 1 then makes them
    // (0 + 1) / 2 = 0.5 and (4 + 0) / 2 = 2, so RSI is 100 * 0.5 / 2.5 = 20. The next line is the
    // mirror image.
    EXPECT_EQ(rsiOf({100, 96, 92, 93}), (std::pair{20.0, Verdict::buy}));
    EXPECT_EQ(rsiOf({100, 104, 108, 107}), (std::pair{80.0, Verdict::overbought}));
}

TEST(IndicatorTools, MovingAverageRowsAtOneHundredCandles) {
    // The comma in "1,234.50" depends on the locale, so it is fixed for this test.
    bvtest::LocaleScope english("en_US");
    const auto rows = IndicatorTools::movingAverageRows(seededCandles(100), 2);
    ASSERT_EQ(rows.size(), 6);
    QStringList names;
    for (const auto& row : rows) names << row.indicator;
    EXPECT_EQ(names, (QStringList{"MA5", "MA10", "MA20", "MA30", "MA60", "MA120"}));
    for (int i = 0; i < 5; ++i) EXPECT_NE(rows[i].direction, Verdict::noData);
    // One hundred candles cannot fill a window of 120, yet the row stays in the list with a zero
    // value.
    EXPECT_EQ(rows[5].direction, Verdict::noData);
    EXPECT_EQ(rows[5].value, QStringLiteral("0.00"));
    EXPECT_EQ(IndicatorTools::valueText(1234.5, 2), QStringLiteral("1,234.50"));
}

// MACD, RSI and MA against plain, separately written formulas over 300 seeded candles.
TEST(IndicatorTools, AgreesWithIndependentComputation) {
    const auto candles = seededCandles(300, 11);
    const std::vector<double> c = closesOf(candles);

    // Starts from the first value and keeps the input's length, so two averages of the same closes
    // line up index by index. The input must not be empty.
    const auto ema = [](const std::vector<double>& x, int period) {
        std::vector<double> out{x[0]};
        for (std::size_t i = 1; i < x.size(); ++i) out.push_back((2.0 * x[i] + (period - 1.0) * out.back()) / (period + 1.0));
        return out;
    };
    const auto e12 = ema(c, 12), e26 = ema(c, 26);
    std::vector<double> dif;
    for (std::size_t i = 0; i < c.size(); ++i) dif.push_back(e12[i] - e26[i]);
    const auto dea = ema(dif, 9);
    const auto macd = IndicatorTools::macd(candles);
    EXPECT_NEAR(macd->first, 2 * (dif.back() - dea.back()), 1e-9);
    EXPECT_EQ(macd->second, dif.back() > dea.back() ? Verdict::buy : Verdict::sell);

    double up = 0, down = 0;
    // The conditional selects which total to add to, so a rise goes to `up` and anything else to
    // `down`. These 14 changes are averaged to seed the smoothing.
    for (int i = 1; i <= 14; ++i) (c[i] > c[i - 1] ? up : down) += std::abs(c[i] - c[i - 1]);
    up /= 14;
    down /= 14;
    // The seed used the changes up to index 14, so smoothing resumes at 15, with the old average
    // weighing 13 parts in 14.
    for (std::size_t i = 15; i < c.size(); ++i) {
        const double change = c[i] - c[i - 1];
        up = (up * 13 + std::max(change, 0.0)) / 14;
        down = (down * 13 + std::max(-change, 0.0)) / 14;
    }
    EXPECT_NEAR(IndicatorTools::rsi(candles, 14)->first, 100 * up / (up + down), 1e-9);

    for (int period : {5, 60, 120}) {
        double now = 0, before = 0;
        for (int i = 0; i < period; ++i) {
            now += c[c.size() - 1 - i];
            // The same window shifted back by one candle, so `period + 1` closes are needed. Both
            // sums share a divisor, which lets the verdict compare them undivided.
            before += c[c.size() - 2 - i];
        }
        const auto ma = IndicatorTools::movingAverage(candles, period);
        EXPECT_NEAR(ma->first, now / period, 1e-9);
        EXPECT_EQ(ma->second, now > before ? Verdict::buy : now < before ? Verdict::sell : Verdict::neutral);
    }
}

TEST(IndicatorTools, TripleAverageStages) {
    const std::vector<double> x{1, 2, 3, 4, 5, 6, 7};
    // The seed is the mean of the first three values, 2; then each step averages the new value
    // with the last result, as in (4 + 2) / 2 = 3.
    EXPECT_EQ(IndicatorTools::seededEMA(x, 3), (std::vector<double>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(IndicatorTools::seededEMA(x, 8).empty());
    // Each pass of period 3 drops two values: 7 become 5, then 3, then 1. Period 4 would drop
    // three each time and runs out.
    EXPECT_EQ(IndicatorTools::tripleEMA(x, 3), (std::vector<double>{4}));
    EXPECT_TRUE(IndicatorTools::tripleEMA(x, 4).empty());
    // One pass gives exactly what three passes give, at each length around the shortest.
    const BVCandlePrices prices = BVCandlePrices::of(seededCandles(300, 5));
    // Three passes of period 12 use up 33 closes, so 32 and 33 leave nothing and 34 leaves one
    // value.
    for (std::size_t n : {32u, 33u, 34u, 300u}) {
        const auto closes = std::span<const double>(prices.close).first(n);
        std::vector<double> stages = IndicatorTools::seededEMA(closes, 12);
        for (int pass = 0; pass < 2 && !stages.empty(); ++pass) stages = IndicatorTools::seededEMA(stages, 12);
        // Exact equality, with no tolerance: the single pass has to round just as the separate
        // passes do.
        EXPECT_EQ(IndicatorTools::tripleEMA(closes, 12), stages) << n;
    }
    // Unlike the seeded form, this one starts from the first value itself: 3, then (2 * 6 + 3) / 3
    // = 5.
    EXPECT_EQ(IndicatorTools::emaSeries(2, std::vector<double>{3, 6}), (std::vector<double>{3, 5}));
    EXPECT_TRUE(IndicatorTools::emaSeries(3, std::vector<double>{3, 6}).empty());
    EXPECT_EQ(IndicatorTools::percentChanges(std::vector<double>{2, 3, 1.5}), (std::vector<double>{50, -50}));
}

TEST(IndicatorTools, RsiAndStochRsiShareTheSeriesOfTheirPrices) {
    const std::vector<KLineModel> candles = seededCandles(300, 11);
    // Both indicators read this one object, so a series kept in it for one must not alter the
    // result of the other.
    const BVCandlePrices shared = BVCandlePrices::of(candles);
    const IndicatorReading rsi = IndicatorTools::rsi(shared, 14);
    const IndicatorReading stoch = IndicatorTools::stochRSI(shared, 14, 14);
    // Exactly what each gives over prices of its own.
    EXPECT_EQ(rsi, IndicatorTools::rsi(candles, 14));
    EXPECT_EQ(stoch, IndicatorTools::stochRSI(candles, 14, 14));
    // Another period is worked out anew, and the first again after it.
    EXPECT_EQ(IndicatorTools::rsi(shared, 6), IndicatorTools::rsi(candles, 6));
    // Asked again after period 6, so a series left over from that period would show here.
    EXPECT_EQ(IndicatorTools::stochRSI(shared, 14, 14), stoch);
    EXPECT_EQ(shared.rsiSeries(14), IndicatorTools::rsiValues(shared.close, 14));
}

TEST(MacdSeries, PairwiseOverTheShorter) {
    EXPECT_TRUE(macdDifferenceSeries({}, {}).empty());
    EXPECT_TRUE(macdHistogramSeries({}, {}).empty());
    const std::vector<double> five{1, 2, 3, 4, 5}, three{1, 1, 1};
    EXPECT_EQ(macdDifferenceSeries(five, three).size(), 3u);
    EXPECT_EQ(macdHistogramSeries(three, five).size(), 3u);
    // These values and their differences are exact in binary, so EXPECT_EQ is enough: 3.5 - 1.25 =
    // 2.25, doubled to 4.5 in the histogram.
    const std::vector<double> a{3.5, 1.0}, b{1.25, 2.0};
    EXPECT_EQ(macdDifferenceSeries(a, b), (std::vector<double>{2.25, -1.0}));
    EXPECT_EQ(macdHistogramSeries(a, b), (std::vector<double>{4.5, -2.0}));
}

// The summary's view model: candles wait for the basics, basics alone recompute nothing, the time is
// the last candle's while closed and the clock's while open, and without candles every row says so.
TEST(TechnicalSummaryViewModel, RowsAndTimeFromCandlesAndBasics) {
    bvtest::VirtualTime time;
    BVTradeDetailIndicatorViewModel vm(BVTradeDetailIndicatorViewModel::Services{bvtest::FakeClock::atSeconds(1700000000)});
    rx::PublishSubject<QList<KLineModel>> candles;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    const auto out = vm.transform({candles.asObservable(), basics.asObservable()});
    QStringList times;
    QList<QList<QList<BVProtocolDetailIndicatorModel>>> rows;
    // Declared after the lists its subscriptions write to, so it is destroyed before them.
    rx::DisposeBag bag;
    bag.insert(out.updateTime.drive([&](const QString& t) { times.append(t); }));
    bag.insert(out.indicators.drive([&](const QList<QList<BVProtocolDetailIndicatorModel>>& r) { rows.append(r); }));
    time.flush();
    EXPECT_EQ(times, QStringList({""}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].isEmpty());

    QList<KLineModel> walk;
    for (KLineModel c : seededCandles(300)) walk.append(c);
    // Differs from the clock's 1700000000, so the text shows which of the two times was used.
    walk.last().date = "1600000000";
    candles.onNext(walk);  // before any basics: dropped
    BVTradeDetailsDefaultModel open;
    // Both fields must be "1" for the market to count as open; the cases below turn off one at a
    // time.
    open.status = open.tradeStatus = "1";
    open.priceDigits = 2;
    basics.onNext(open);  // basics alone: nothing
    time.flush();
    EXPECT_EQ(times.size(), 1);

    candles.onNext(walk);
    time.flush();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows.last().size(), 2);
    EXPECT_EQ(rows.last()[0].size(), 8);
    EXPECT_EQ(rows.last()[0][0].indicator, "MACD(12,26,9)");
    EXPECT_EQ(rows.last()[1].size(), 6);  // MA5 to MA120
    EXPECT_EQ(rows.last()[1].last().indicator, "MA120");
    EXPECT_EQ(times.last(), timestampDateTimeText("1700000000"));

    struct Case {
        const char* status;
        const char* tradeStatus;
        bool noCandles;
        QString expected;
    };
    for (const Case& c : {Case{"0", "1", false, timestampDateTimeText("1600000000")}, Case{"1", "0", false, timestampDateTimeText("1600000000")},
                          Case{"0", "0", true, QString()}}) {
        BVTradeDetailsDefaultModel closed = open;
        closed.status = c.status;
        closed.tradeStatus = c.tradeStatus;
        // Basics go first because the candles that follow trigger the update and are combined with
        // the latest basics.
        basics.onNext(closed);
        candles.onNext(c.noCandles ? QList<KLineModel>() : walk);
        time.flush();
        EXPECT_EQ(times.last(), c.expected) << c.status << c.tradeStatus;
    }
    // No candles: the rows stay, each without data.
    ASSERT_EQ(rows.last().size(), 2);
    // Relies on the case without candles being the last one in the loop above.
    for (const QList<BVProtocolDetailIndicatorModel>& section : rows.last())
        for (const BVProtocolDetailIndicatorModel& row : section) EXPECT_EQ(row.direction, TradeSignal::noData) << qPrintable(row.indicator);
}
