// The technical summary recomputes its nine indicators whenever a candle list arrives: 300 candles
// on the instrument page. These figures show what one pass costs, and how it grows with the list.
#include "chart/model/KLineModel.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <random>

namespace {

std::vector<KLineModel> benchCandles(int n) {
    std::mt19937 engine(3);
    std::normal_distribution<double> step(0, 1);
    std::vector<KLineModel> out;
    double close = 1000;
    for (int i = 0; i < n; ++i) {
        close = std::max(1.0, close + step(engine));
        KLineModel c;
        c.maxPrice = QString::number(close + 0.7, 'f', 2);
        c.minPrice = QString::number(close - 0.6, 'f', 2);
        c.closePrice = QString::number(close, 'f', 2);
        out.push_back(c);
    }
    return out;
}

// The nine computations of one summary: the prices read once, then every indicator and the MA rows.
void summaryPass(const std::vector<KLineModel>& candles) {
    using T = BVTradeDetailIndicatorTools;
    const BVCandlePrices prices = BVCandlePrices::of(candles);
    benchmark::DoNotOptimize(T::macd(prices));
    benchmark::DoNotOptimize(T::rsi(prices, 14));
    benchmark::DoNotOptimize(T::kd(prices));
    benchmark::DoNotOptimize(T::stochRSI(prices, 14, 14));
    benchmark::DoNotOptimize(T::atr(prices, 14));
    benchmark::DoNotOptimize(T::cci(prices, 14, 100));
    benchmark::DoNotOptimize(T::williamsR(prices));
    benchmark::DoNotOptimize(T::trix(prices, 12, 20));
    benchmark::DoNotOptimize(T::movingAverageRows(prices, 2));
}

} // namespace

static void TechnicalSummary(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto candles = benchCandles(int(state.range(0)));
    for (auto _ : state) summaryPass(candles);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TechnicalSummary)->Arg(300)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same nine computations each reading the candle texts itself.
static void TechnicalSummaryFromTexts(benchmark::State& state) {
    using T = BVTradeDetailIndicatorTools;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto candles = benchCandles(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(T::macd(candles));
        benchmark::DoNotOptimize(T::rsi(candles, 14));
        benchmark::DoNotOptimize(T::kd(candles));
        benchmark::DoNotOptimize(T::stochRSI(candles, 14, 14));
        benchmark::DoNotOptimize(T::atr(candles, 14));
        benchmark::DoNotOptimize(T::cci(candles, 14, 100));
        benchmark::DoNotOptimize(T::williamsR(candles));
        benchmark::DoNotOptimize(T::trix(candles, 12, 20));
        benchmark::DoNotOptimize(T::movingAverageRows(candles, 2));
    }
}
BENCHMARK(TechnicalSummaryFromTexts)->Arg(300)->Unit(benchmark::kMicrosecond);

// Its parts: reading the prices, and the moving-average rows with their value texts.
static void CandlePricesRead(benchmark::State& state) {
    const auto candles = benchCandles(300);
    for (auto _ : state) benchmark::DoNotOptimize(BVCandlePrices::of(candles));
}
BENCHMARK(CandlePricesRead)->Unit(benchmark::kMicrosecond);

static void MovingAverageRows(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const BVCandlePrices prices = BVCandlePrices::of(benchCandles(300));
    for (auto _ : state) benchmark::DoNotOptimize(BVTradeDetailIndicatorTools::movingAverageRows(prices, 2));
}
BENCHMARK(MovingAverageRows)->Unit(benchmark::kMicrosecond);

// Each computation alone over prices read once (copied afresh each time, a fraction of a
// microsecond, so that RSI and StochRSI each work out their RSI series).
static void SummaryPart(benchmark::State& state) {
    using T = BVTradeDetailIndicatorTools;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const BVCandlePrices read = BVCandlePrices::of(benchCandles(300));
    const auto part = state.range(0);
    for (auto _ : state) {
        BVCandlePrices p;
        p.high = read.high;
        p.low = read.low;
        p.close = read.close;
        switch (part) {
        case 0: benchmark::DoNotOptimize(T::macd(p)); break;
        case 1: benchmark::DoNotOptimize(T::rsi(p, 14)); break;
        case 2: benchmark::DoNotOptimize(T::kd(p)); break;
        case 3: benchmark::DoNotOptimize(T::stochRSI(p, 14, 14)); break;
        case 4: benchmark::DoNotOptimize(T::atr(p, 14)); break;
        case 5: benchmark::DoNotOptimize(T::cci(p, 14, 100)); break;
        case 6: benchmark::DoNotOptimize(T::williamsR(p)); break;
        default: benchmark::DoNotOptimize(T::trix(p, 12, 20)); break;
        }
    }
}
BENCHMARK(SummaryPart)->ArgName("macd_rsi_kd_stochrsi_atr_cci_wr_trix")->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
