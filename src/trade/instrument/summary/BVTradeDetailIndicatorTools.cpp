/*
 * Computes the latest value and verdict of each technical indicator from a candle list. Candle
 * texts are first parsed into parallel high, low and close series; the building blocks derive
 * averages, changes and RSI series from them, and each indicator reduces its series to the last
 * value and passes it to a verdict band or compares it with a second line. Series run from oldest
 * to newest, so the last element is the current bar. The RSI series is kept inside the price
 * object, where the RSI and StochRSI readings share it. Short input gives 0 with noData.
 */
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"

#include "chart/indicators/SeriesKernels.h"
#include "chart/indicators/SeriesMath.h"
#include "chart/model/KLineModel.h"
#include "foundation/formatting/LockedNumberFormatter.h"
#include "foundation/formatting/NumberText.h"

#include "network/BVConsole.h"
#include <algorithm>
#include <cmath>

namespace {

using Tools = BVTradeDetailIndicatorTools;

// Text that does not parse counts as 0 and is not skipped, which keeps high, low and close equally
// long and aligned by bar.
double candleNumber(const QString& text) { return strictDouble(text).value_or(0); }

// The result holds a value, so callers testing for an empty reading still see a row: 0 with
// noData. A null line suppresses the console message.
IndicatorReading insufficientIndicatorData(const char* line) {
    if (line) BVConsole::print(QString::fromUtf8(line));
    return std::pair{0.0, TradeSignal::noData};
}

// Needs at least one value, since the sum is divided by the count.
double meanOf(std::span<const double> values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum / double(values.size());
}

// Callers must have ruled out an empty series, because back() has no defined result there.
double lastOf(const std::vector<double>& values) { return values.back(); }

} // namespace

BVCandlePrices BVCandlePrices::of(std::span<const KLineModel> candles) {
    BVCandlePrices prices;
    prices.high.reserve(candles.size());
    prices.low.reserve(candles.size());
    prices.close.reserve(candles.size());
    for (const KLineModel& candle : candles) {
        prices.high.push_back(candleNumber(candle.maxPrice));
        prices.low.push_back(candleNumber(candle.minPrice));
        prices.close.push_back(candleNumber(candle.closePrice));
    }
    return prices;
}

// Holds the series of one period at a time; asking for another period replaces it and invalidates
// the reference returned earlier. The closes are not compared, so they must stay unchanged after
// the first call.
const std::vector<double>& BVCandlePrices::rsiSeries(int period) const {
    if (!m_rsi || m_rsi->first != period) m_rsi.emplace(period, BVTradeDetailIndicatorTools::rsiValues(close, period));
    return m_rsi->second;
}

// Pairs the values by index from the front and stops at the shorter series, so both inputs must
// start at the same bar.
std::vector<double> macdDifferenceSeries(std::span<const double> first, std::span<const double> second) {
    const std::size_t n = std::min(first.size(), second.size());
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = first[i] - second[i];
    return out;
}

// Twice the gap between the lines: 1.5 against 1.0 gives 1.0. Pairing is by index, as in the
// difference series.
std::vector<double> macdHistogramSeries(std::span<const double> first, std::span<const double> second) {
    const std::size_t n = std::min(first.size(), second.size());
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = (first[i] - second[i]) * 2;
    return out;
}

// ---- Building blocks

std::vector<double> Tools::emaSeries(int period, std::span<const double> values) {
    // Starts from the first value and returns one result per input. That equal length lets macd
    // subtract the 12 and 26 period averages index by index.
    if (values.empty() || period <= 0 || values.size() < std::size_t(period)) return {};
    const double alpha = 2.0 / (period + 1);
    std::vector<double> out(values.size());
    out[0] = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) out[i] = series::exponentialStep(out[i - 1], alpha, values[i]);
    return out;
}

// Unlike emaSeries, this drops the warm-up: the first result belongs to index period - 1. Five
// values with period 3 give three results, for indices 2, 3 and 4.
std::vector<double> Tools::seededEMA(std::span<const double> values, int period) {
    if (period <= 0 || values.size() < std::size_t(period)) return {};
    const double alpha = 2.0 / (period + 1);
    std::vector<double> out;
    out.reserve(values.size() - std::size_t(period) + 1);
    double average = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        average = series::seededAverage(average, i, std::size_t(period), alpha, values[i]);
        if (i + 1 >= std::size_t(period)) out.push_back(average);
    }
    return out;
}

// The three averages in one pass: each takes the one before it as soon as that has a value, so the
// three chains of steps overlap instead of following each other; every chain runs its steps in the
// order three separate passes would.
std::vector<double> Tools::tripleEMA(std::span<const double> values, int period) {
    if (period <= 0) return {};
    const std::size_t p = std::size_t(period);
    // The three stages need 3 * period - 2 values in total, 34 for period 12, which yields exactly
    // one result. Adding 2 on the left avoids a subtraction that could wrap below zero in unsigned
    // arithmetic.
    if (values.size() + 2 < 3 * p) return {}; // a stage keeps count - period + 1 values
    const double alpha = 2.0 / (period + 1);
    std::vector<double> out;
    out.reserve(values.size() + 3 - 3 * p);
    double first = 0, second = 0, third = 0;
    std::size_t secondCount = 0, thirdCount = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        first = series::seededAverage(first, i, p, alpha, values[i]);
        if (i + 1 < p) continue;
        // Each stage counts its own inputs, not the bars, because its seeding starts only when the
        // stage before it delivers a first value.
        second = series::seededAverage(second, secondCount, p, alpha, first);
        if (++secondCount < p) continue;
        third = series::seededAverage(third, thirdCount, p, alpha, second);
        if (++thirdCount < p) continue;
        out.push_back(third);
    }
    return out;
}

// Gives one result fewer than it has inputs, each relative to the value before it: 100 followed by
// 102 gives 2.
std::vector<double> Tools::percentChanges(std::span<const double> values) {
    std::vector<double> out;
    if (values.size() < 2) return out;
    out.reserve(values.size() - 1);
    for (std::size_t i = 1; i < values.size(); ++i) out.push_back((values[i] - values[i - 1]) / values[i - 1] * 100);
    return out;
}

// The first `period` changes only seed the averages, and output starts with the change after them.
// With period 14, 15 closes pass the guard but return nothing, while 16 closes return one value.
std::vector<double> Tools::rsiValues(std::span<const double> closes, int period) {
    std::vector<double> out;
    if (period <= 0 || closes.size() < std::size_t(period) + 1) return out;
    const std::size_t changes = closes.size() - 1;
    // Each change counts on one side only: a rise is a gain with zero loss, a fall the reverse,
    // and an unchanged close is zero in both.
    const auto gainAt = [&](std::size_t j) { return std::max(closes[j + 1] - closes[j], 0.0); };
    const auto lossAt = [&](std::size_t j) { return std::max(closes[j] - closes[j + 1], 0.0); };
    double avgGain = 0, avgLoss = 0;
    for (std::size_t j = 0; j < std::size_t(period); ++j) {
        avgGain += gainAt(j);
        avgLoss += lossAt(j);
    }
    avgGain /= period;
    avgLoss /= period;
    out.reserve(changes - std::size_t(period));
    for (std::size_t j = std::size_t(period); j < changes; ++j) {
        // The old average keeps a weight of period - 1 parts. With period 14, an average of 1 and
        // a new gain of 15 give (13 + 15) / 14 = 2.
        avgGain = (avgGain * (period - 1) + gainAt(j)) / period;
        avgLoss = (avgLoss * (period - 1) + lossAt(j)) / period;
        // A zero average loss is answered with 100 to avoid the division, even when there were no
        // gains either. Otherwise a gain of 3 against a loss of 1 gives 100 - 100 / 4 = 75.
        out.push_back(avgLoss == 0 ? 100.0 : 100.0 - 100.0 / (avgGain / avgLoss + 1));
    }
    return out;
}

// ---- Verdict bands

TradeSignal Tools::kdSignal(double k, double d) {
    // The extreme bands are tested before the crossing, so k = 85 above d is overbought, not buy.
    // Exactly 80 or 20 still goes to the comparison with d.
    if (k > 80) return TradeSignal::overbought;
    if (k < 20) return TradeSignal::oversold;
    if (k > d) return TradeSignal::buy;
    if (k < d) return TradeSignal::sell;
    return TradeSignal::neutral;
}

// Each band includes its lower edge: 20 is buy, 30 neutral, 70 sell and 80 overbought. Only NaN
// fails every test and reaches the last return.
TradeSignal Tools::rsiSignal(double v) {
    if (v < 20) return TradeSignal::oversold;
    if (v >= 20 && v < 30) return TradeSignal::buy;
    if (v >= 30 && v < 70) return TradeSignal::neutral;
    if (v >= 70 && v < 80) return TradeSignal::sell;
    if (v >= 80) return TradeSignal::overbought;
    return TradeSignal::neutral;
}

TradeSignal Tools::stochRSISignal(double ratio) {
    if (ratio < 0.2) return TradeSignal::buy;
    if (ratio >= 0.2 && ratio < 0.8) return TradeSignal::neutral;
    if (ratio >= 0.8) return TradeSignal::sell;
    // Reached only by NaN, which stochRSI produces when its window is flat and the ratio becomes 0
    // / 0.
    return TradeSignal::neutral;
}

// Both limits are exclusive: with a threshold of 100, readings of 100 and -100 are still neutral.
TradeSignal Tools::cciSignal(double cci, double threshold) {
    if (cci > threshold) return TradeSignal::overbought;
    if (cci < -threshold) return TradeSignal::oversold;
    return TradeSignal::neutral;
}

// The scale is inverted: williamsR gives 0 for a close at the window's high and 100 at its low, so
// small values mean overbought. Exactly 50 counts as buy.
TradeSignal Tools::williamsRSignal(double r) {
    if (r > 80) return TradeSignal::oversold;
    if (r < 20) return TradeSignal::overbought;
    if (r < 50) return TradeSignal::sell;
    return TradeSignal::buy;
}

// ---- Indicators over prices

IndicatorReading Tools::macd(const BVCandlePrices& p) {
    // The 26-period average is empty below this count. Above it, the difference line has one entry
    // per close, enough for the 9-period average, so the last elements read below exist.
    if (p.size() < 26) return insufficientIndicatorData("数据不足以计算 MACD");
    const std::vector<double> dif = macdDifferenceSeries(emaSeries(12, p.close), emaSeries(26, p.close));
    const std::vector<double> dea = emaSeries(9, dif);
    const std::vector<double> histogram = macdHistogramSeries(dif, dea);
    const double d = lastOf(dif), e = lastOf(dea);
    return std::pair{lastOf(histogram), d > e ? TradeSignal::buy : d < e ? TradeSignal::sell : TradeSignal::neutral};
}

IndicatorReading Tools::kd(const BVCandlePrices& p) {
    constexpr int window = 9;
    if (p.size() < std::size_t(window)) return insufficientIndicatorData("数据不足以计算 KD");
    const std::vector<double> highest = series::windowMaximum(p.high, window);
    const std::vector<double> lowest = series::windowMinimum(p.low, window);
    double k = 50, d = 50;
    for (std::size_t w = 0; w < highest.size(); ++w) {
        // Entry w covers bars w to w + 8, so the close paired with it is that of the window's last
        // bar.
        const double hh = highest[w], ll = lowest[w], close = p.close[w + window - 1];
        double rsv = hh == ll ? 0 : (close - ll) / (hh - ll) * 100;
        // k and d carry over from window to window, so a single non-finite value would spoil all
        // later ones.
        if (!std::isfinite(rsv)) rsv = 0;
        // Both lines start at 50, and d takes the k just updated. A first rsv of 80 gives k = 60,
        // then d = 53.33.
        k = k * (2.0 / 3.0) + rsv * (1.0 / 3.0);
        d = d * (2.0 / 3.0) + k * (1.0 / 3.0);
    }
    return std::pair{k, kdSignal(k, d)};
}

IndicatorReading Tools::rsi(const BVCandlePrices& p, int period) {
    // Clamping at 0 keeps a negative period from turning into a huge unsigned count; rsiValues
    // then rejects it and the empty check below answers.
    if (p.size() < std::size_t(std::max(period, 0)) + 1) return insufficientIndicatorData("数据不足以计算 RSI");
    const std::vector<double>& values = p.rsiSeries(period);
    // Exactly period + 1 closes get this far, since they fill the seed averages but leave no
    // change to produce a value.
    if (values.empty()) return insufficientIndicatorData("无法获取 RSI 值");
    return std::pair{lastOf(values), rsiSignal(lastOf(values))};
}

IndicatorReading Tools::stochRSI(const BVCandlePrices& p, int rsiPeriod, int stochPeriod) {
    if (p.size() < std::size_t(std::max(rsiPeriod + stochPeriod, 0))) return insufficientIndicatorData("数据不足以计算 StochRSI");
    const std::vector<double>& values = p.rsiSeries(rsiPeriod);
    // The first guard is looser than the real need: with 14 and 14, 28 closes pass it but give
    // only 13 RSI values, so 29 are required.
    if (stochPeriod <= 0 || values.size() < std::size_t(stochPeriod))
        return insufficientIndicatorData("RSI 数据不足以计算 StochRSI");
    const auto window = std::span<const double>(values).last(std::size_t(stochPeriod));
    double lo = window[0], hi = window[0];
    for (double v : window) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The latest RSI is itself in the window, so a window with any spread gives a ratio from 0 to
    // 1.
    const double ratio = (lastOf(values) - lo) / (hi - lo);
    return std::pair{ratio, stochRSISignal(ratio)};
}

IndicatorReading Tools::atr(const BVCandlePrices& p, int period) {
    const std::size_t n = p.size();
    // There must be more bars than the period, because a true range reads the previous close and
    // bar 0 has none.
    if (period <= 0 || std::size_t(period) >= n) return insufficientIndicatorData("数据不足，无法计算 ATR");
    const auto trueRange = [&](std::size_t i) {
        const double previous = p.close[i - 1];
        // The previous close brings gaps into the range: after a close of 10, a bar from 12 to 13
        // has a true range of 3, not 1.
        return std::max({p.high[i] - p.low[i], std::abs(p.high[i] - previous), std::abs(p.low[i] - previous)});
    };
    // The plain mean of the window of true ranges ending at bar `end`; only the last two are read.
    const auto windowMean = [&](std::size_t end) {
        double sum = 0;
        for (std::size_t i = end + 1 - std::size_t(period); i <= end; ++i) sum += trueRange(i);
        return sum / period;
    };
    const std::size_t windows = n - std::size_t(period);
    const double value = windowMean(n - 1);
    double previous = value;
    // With a single window there is nothing earlier to compare, so previous stays equal to value
    // and the verdict is lowVolatility.
    if (windows >= 2) previous = windowMean(n - 2);
    else BVConsole::print(QStringLiteral("ATR 数组元素不足，使用默认值 ") + QString::number(previous, 'g', QLocale::FloatingPointShortest));
    TradeSignal signal = TradeSignal::lowVolatility;
    // The close decides the direction only while the average range is growing. A steady or
    // shrinking range keeps lowVolatility, and a growing one with an unchanged close is
    // highVolatility.
    if (previous < value) {
        const double last = p.close[n - 1], before = p.close[n - 2];
        signal = last > before ? TradeSignal::buy : last < before ? TradeSignal::sell : TradeSignal::highVolatility;
    }
    return std::pair{value, signal};
}

IndicatorReading Tools::cci(const BVCandlePrices& p, int period, double threshold) {
    const std::size_t n = p.size();
    if (period <= 0 || n < std::size_t(period)) return insufficientIndicatorData("数据不足以计算 CCI");
    std::vector<double> typical(static_cast<std::size_t>(period));
    for (std::size_t i = 0; i < typical.size(); ++i) {
        // Maps the slot to one of the last `period` bars, keeping the newest in the final slot,
        // which is compared with the mean below.
        const std::size_t k = n - typical.size() + i;
        typical[i] = (p.high[k] + p.low[k] + p.close[k]) / 3;
    }
    const double sma = meanOf(typical);
    double deviation = 0;
    for (double tp : typical) deviation += std::abs(tp - sma);
    deviation /= period;
    // Identical typical prices would make the next step divide by zero.
    if (deviation == 0) return insufficientIndicatorData("平均偏差为零，无法计算 CCI");
    // With a mean of 100, a mean deviation of 2 and a last typical price of 105, this gives 5 /
    // 0.03 = 166.67, overbought at a threshold of 100.
    const double value = (typical.back() - sma) / (0.015 * deviation);
    return std::pair{value, cciSignal(value, threshold)};
}

IndicatorReading Tools::williamsR(const BVCandlePrices& p) {
    constexpr std::size_t period = 14;
    const std::size_t n = p.size();
    if (n < period) return insufficientIndicatorData(nullptr);
    double hh = p.high[n - period], ll = p.low[n - period];
    for (std::size_t i = n - period; i < n; ++i) {
        hh = std::max(hh, p.high[i]);
        ll = std::min(ll, p.low[i]);
    }
    // A window without any range cannot place the close, so it is reported as 0, the value of a
    // close at the high.
    if (hh == ll) return std::pair{0.0, TradeSignal::overbought};
    // Measures the distance down from the high: with a high of 110, a low of 100 and a close of
    // 108 the value is 20, which falls in the sell band.
    const double value = (hh - p.close[n - 1]) / (hh - ll) * 100;
    return std::pair{value, williamsRSignal(value)};
}

IndicatorReading Tools::trix(const BVCandlePrices& p, int period, int signalPeriod) {
    // Passing this guard ensures a TRIX line but not a signal line. For periods 12 and 20, 36
    // closes give only 2 changes, and the 20 needed take 54 closes; counts between end at the
    // second check.
    if (period <= 0 || p.size() < 3 * std::size_t(period)) return insufficientIndicatorData("数据不足以计算 TRIX");
    const std::vector<double> trixLine = percentChanges(tripleEMA(p.close, period));
    const std::vector<double> signalLine = seededEMA(trixLine, signalPeriod);
    if (trixLine.empty() || signalLine.empty()) return insufficientIndicatorData("无法获取最后的 TRIX 或信号线值");
    // Both series end at the newest bar despite their different lengths, so their last elements
    // can be compared directly.
    const double t = lastOf(trixLine), s = lastOf(signalLine);
    return std::pair{t, t > s ? TradeSignal::buy : t < s ? TradeSignal::sell : TradeSignal::neutral};
}

IndicatorReading Tools::movingAverage(const BVCandlePrices& p, int period) {
    const std::size_t n = p.size();
    if (period <= 0 || n < std::size_t(period)) {
        BVConsole::print(QStringLiteral("数据不足以计算 MA") + QString::number(period));
        return std::pair{0.0, TradeSignal::noData};
    }
    const std::span<const double> closes(p.close);
    const double value = meanOf(closes.subspan(n - std::size_t(period)));
    // No earlier window exists when the history is exactly one period long, so there is no slope
    // to judge. Returning here also keeps the start index below from wrapping.
    if (n == std::size_t(period)) return std::pair{value, TradeSignal::neutral};
    // The same window moved one bar back, so the verdict follows the slope of the average, not the
    // price's position against it.
    const double previous = meanOf(closes.subspan(n - 1 - std::size_t(period), std::size_t(period)));
    return std::pair{value, value > previous ? TradeSignal::buy : value < previous ? TradeSignal::sell : TradeSignal::neutral};
}

namespace {

// The shortest round-trip decimal of the value, rounded to the formatter's digits; empty when the
// value is not a number.
QString summaryValueText(const LockedNumberFormatter& formatter, double value) {
    return std::isfinite(value) ? formatter.string(value) : QString();
}

} // namespace

QString Tools::valueText(double value, int fractionDigits) {
    return summaryValueText(*cachedNumberFormatter(fractionDigits, true), value);
}

// One formatter serves all rows. A history too short for a period still gives its row, with 0 and
// noData: 50 candles fill MA5 to MA30 and leave MA60 and MA120 without data.
QList<BVProtocolDetailIndicatorModel> Tools::movingAverageRows(const BVCandlePrices& p, int fractionDigits) {
    QList<BVProtocolDetailIndicatorModel> rows;
    const std::shared_ptr<LockedNumberFormatter> formatter = cachedNumberFormatter(fractionDigits, true);
    static const std::pair<int, QString> periods[] = {{5, QStringLiteral("MA5")},   {10, QStringLiteral("MA10")},
                                                      {20, QStringLiteral("MA20")}, {30, QStringLiteral("MA30")},
                                                      {60, QStringLiteral("MA60")}, {120, QStringLiteral("MA120")}};
    rows.reserve(std::size(periods));
    for (const auto& [period, name] : periods) {
        const IndicatorReading reading = movingAverage(p, period);
        if (!reading) continue;
        rows.append({name, summaryValueText(*formatter, reading->first), reading->second});
    }
    return rows;
}

// ---- The same over candles

IndicatorReading Tools::macd(Candles c) { return macd(BVCandlePrices::of(c)); }
// The candle overloads parse the whole list on every call and discard the prices afterwards,
// cached RSI included. To read several indicators, build BVCandlePrices once and pass that.
IndicatorReading Tools::kd(Candles c) { return kd(BVCandlePrices::of(c)); }
IndicatorReading Tools::rsi(Candles c, int period) { return rsi(BVCandlePrices::of(c), period); }
IndicatorReading Tools::stochRSI(Candles c, int rsiPeriod, int stochPeriod) {
    return stochRSI(BVCandlePrices::of(c), rsiPeriod, stochPeriod);
}
IndicatorReading Tools::atr(Candles c, int period) { return atr(BVCandlePrices::of(c), period); }
IndicatorReading Tools::cci(Candles c, int period, double threshold) { return cci(BVCandlePrices::of(c), period, threshold); }
IndicatorReading Tools::williamsR(Candles c) { return williamsR(BVCandlePrices::of(c)); }
IndicatorReading Tools::trix(Candles c, int period, int signalPeriod) { return trix(BVCandlePrices::of(c), period, signalPeriod); }
IndicatorReading Tools::movingAverage(Candles c, int period) { return movingAverage(BVCandlePrices::of(c), period); }
QList<BVProtocolDetailIndicatorModel> Tools::movingAverageRows(Candles c, int fractionDigits) {
    return movingAverageRows(BVCandlePrices::of(c), fractionDigits);
}
