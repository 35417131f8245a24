// Every indicator of the chart over 100,000 bars: the work the chart view repeats on each data change.
#include "chart/indicators/BollingerBandsAlgorithm.h"
#include "chart/indicators/KDJAlgorithm.h"
#include "chart/indicators/MACDAlgorithm.h"
#include "chart/indicators/RSIAlgorithm.h"
#include "chart/indicators/SARAlgorithm.h"
#include "chart/indicators/SUPERAlgorithm.h"
#include "chart/indicators/SupportLineAlgorithm.h"
#include "chart/indicators/WRAlgorithm.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const PriceColumns& bars() {
    static const PriceColumns columns = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> step(-1.0, 1.0), spread(0.05, 1.5);
        PriceColumns c;
        double close = 1000;
        for (int i = 0; i < 100'000; ++i) {
            const double open = close;
            close = open + step(random) * 2;
            c.high.push_back(std::max(open, close) + spread(random));
            c.low.push_back(std::min(open, close) - spread(random));
            c.close.push_back(close);
        }
        return c;
    }();
    return columns;
}

template <class Algorithm>
void runOnColumns(benchmark::State& state, Algorithm algorithm) {
    for (auto _ : state) benchmark::DoNotOptimize(algorithm.compute(bars()));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bars().size()));
}

template <class Algorithm>
void runOnCloses(benchmark::State& state, Algorithm algorithm) {
    for (auto _ : state) benchmark::DoNotOptimize(algorithm.compute(bars().close));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bars().size()));
}

void BOLL(benchmark::State& s) { runOnCloses(s, BollingerBandsAlgorithm{20, 2}); }
void MACD(benchmark::State& s) { runOnCloses(s, MACDAlgorithm{12, 26, 9}); }
void RSI(benchmark::State& s) { runOnCloses(s, RSIAlgorithm{14}); }
void KDJ(benchmark::State& s) { runOnColumns(s, KDJAlgorithm{9, 3, 3}); }
void WR(benchmark::State& s) { runOnColumns(s, WRAlgorithm{14}); }
void SAR(benchmark::State& s) { runOnColumns(s, SARAlgorithm{4, 0.02, 0.2}); }
void SUPER(benchmark::State& s) { runOnColumns(s, SUPERAlgorithm{10, 3}); }
void SupportLines(benchmark::State& s) { runOnColumns(s, SupportLineAlgorithm{5, 3, 1e-7}); }

// Extracting the columns from bar records is part of every run of a processor.
struct Bar {
    double high, low, close;
};
void ColumnsFromBars(benchmark::State& state) {
    std::vector<Bar> records;
    for (size_t i = 0; i < bars().size(); ++i) records.push_back({bars().high[i], bars().low[i], bars().close[i]});
    for (auto _ : state) benchmark::DoNotOptimize(PriceColumns::of(records));
}

} // namespace

BENCHMARK(BOLL)->Unit(benchmark::kMillisecond);
BENCHMARK(MACD)->Unit(benchmark::kMillisecond);
BENCHMARK(RSI)->Unit(benchmark::kMillisecond);
BENCHMARK(KDJ)->Unit(benchmark::kMillisecond);
BENCHMARK(WR)->Unit(benchmark::kMillisecond);
BENCHMARK(SAR)->Unit(benchmark::kMillisecond);
BENCHMARK(SUPER)->Unit(benchmark::kMillisecond);
BENCHMARK(SupportLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnsFromBars)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
