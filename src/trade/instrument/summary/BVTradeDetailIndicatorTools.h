#pragma once

#include "trade/instrument/summary/BVProtocolDetailIndicatorModel.h"
#include "trade/instrument/summary/TradeSignal.h"

#include <QList>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct KLineModel;

// An indicator's latest value and its verdict. The computations never give the absent case; too
// few candles give (0, noData).
using IndicatorReading = std::optional<std::pair<double, TradeSignal>>;

// The highs, lows and closes of a candle list as numbers, each read once: a text that is not a whole
// C-locale number reads 0.
struct BVCandlePrices {
    std::vector<double> high, low, close;

    static BVCandlePrices of(std::span<const KLineModel> candles);
    std::size_t size() const { return close.size(); }
    // The RSI series of the closes (BVTradeDetailIndicatorTools::rsiValues), worked out by the first
    // reading that asks and kept for the next one with the same period: the summary's RSI and
    // StochRSI share RSI(14). The closes are not to change once it is asked for; one thread at a time.
    const std::vector<double>& rsiSeries(int period) const;

private:
    mutable std::optional<std::pair<int, std::vector<double>>> m_rsi;
};

// The technical summary's computations: pure functions of a candle list (time order, newest last),
// one number and one verdict per indicator. Each takes the candles, or their prices read once
// when several computations run over the same list.
class BVTradeDetailIndicatorTools {
public:
    using Candles = std::span<const KLineModel>;

    static IndicatorReading macd(Candles candles);
    static IndicatorReading kd(Candles candles);
    static IndicatorReading rsi(Candles candles, int period);
    static IndicatorReading stochRSI(Candles candles, int rsiPeriod, int stochPeriod);
    static IndicatorReading atr(Candles candles, int period);
    static IndicatorReading cci(Candles candles, int period, double threshold);
    static IndicatorReading williamsR(Candles candles);
    static IndicatorReading trix(Candles candles, int period, int signalPeriod);
    static IndicatorReading movingAverage(Candles candles, int period);
    // MA5, MA10, MA20, MA30, MA60 and MA120, values with the instrument's decimals.
    static QList<BVProtocolDetailIndicatorModel> movingAverageRows(Candles candles, int fractionDigits);

    static IndicatorReading macd(const BVCandlePrices& prices);
    static IndicatorReading kd(const BVCandlePrices& prices);
    static IndicatorReading rsi(const BVCandlePrices& prices, int period);
    static IndicatorReading stochRSI(const BVCandlePrices& prices, int rsiPeriod, int stochPeriod);
    static IndicatorReading atr(const BVCandlePrices& prices, int period);
    static IndicatorReading cci(const BVCandlePrices& prices, int period, double threshold);
    static IndicatorReading williamsR(const BVCandlePrices& prices);
    static IndicatorReading trix(const BVCandlePrices& prices, int period, int signalPeriod);
    static IndicatorReading movingAverage(const BVCandlePrices& prices, int period);
    static QList<BVProtocolDetailIndicatorModel> movingAverageRows(const BVCandlePrices& prices, int fractionDigits);

    // How a summary value is shown: its shortest round-trip text with `fractionDigits` decimals and
    // grouping in the current locale; empty for a value that is not a number.
    static QString valueText(double value, int fractionDigits);

    // The verdict bands, first rule that holds; a value that compares with nothing is neutral.
    static TradeSignal kdSignal(double k, double d);
    static TradeSignal rsiSignal(double rsi);
    static TradeSignal stochRSISignal(double ratio);
    static TradeSignal cciSignal(double cci, double threshold);
    static TradeSignal williamsRSignal(double percentR);

    // The building blocks, exposed for tests.
    // Seeded with the first value; empty when shorter than the period.
    static std::vector<double> emaSeries(int period, std::span<const double> values);
    // Seeded with the mean of the first `period` values; count - period + 1 values.
    static std::vector<double> seededEMA(std::span<const double> values, int period);
    static std::vector<double> tripleEMA(std::span<const double> values, int period);
    static std::vector<double> percentChanges(std::span<const double> values);
    // Wilder-smoothed RSI after the first `period` changes.
    static std::vector<double> rsiValues(std::span<const double> closes, int period);
};

// Element by element over the shorter of two series: a - b, and (a - b) x 2.
std::vector<double> macdDifferenceSeries(std::span<const double> first, std::span<const double> second);
std::vector<double> macdHistogramSeries(std::span<const double> first, std::span<const double> second);
