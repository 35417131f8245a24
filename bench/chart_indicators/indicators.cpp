// Every indicator of the chart over 100,000 bars: each indicator by itself from the bars' price
// columns, the eleven together from the bars, and a live tick (the last bar replaced) with every
// indicator on. Rows named "PlainLoop" are the floor of an indicator's row: its arithmetic, in the
// same order, as a plain loop over the close column into storage made once.
#include "Bars.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/KDJChart.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include "../support/BenchMain.h"

namespace {

using bench::longSeries;
using bench::quotes;

const PriceColumns& bars() {
    static const PriceColumns columns = PriceColumns::of(longSeries());
    return columns;
}

// One indicator's whole computation from the price columns, as a data change runs it.
template <class Chart>
void runOnColumns(benchmark::State& state, const Chart& chart) {
    const AnyQuoteProcessor processor = *chart.quoteProcessor();
    for (auto _ : state) benchmark::DoNotOptimize(processor.process(bars()));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bars().size()));
}

const QColor colour(255, 170, 0);

void MA20(benchmark::State& s) { runOnColumns(s, MAChart(20, colour)); }
void EMA20(benchmark::State& s) { runOnColumns(s, EMAChart(20, colour)); }
void BOLL(benchmark::State& s) { runOnColumns(s, BOLLChart({20, 2, colour, colour, colour})); }
void MACD(benchmark::State& s) { runOnColumns(s, MACDChart({12, 26, 9, colour, colour, 1})); }
void KDJ(benchmark::State& s) { runOnColumns(s, KDJChart({9, 3, 3, colour, colour, colour})); }
void RSI6(benchmark::State& s) { runOnColumns(s, RSIChart(6, colour)); }
void RSI14(benchmark::State& s) { runOnColumns(s, RSIChart(14, colour)); }
void WR14(benchmark::State& s) { runOnColumns(s, WRChart(14, colour)); }
void SAR(benchmark::State& s) { runOnColumns(s, SARChart({4, 0.02, 0.2, colour, colour, colour})); }
void SUPER(benchmark::State& s) { runOnColumns(s, SUPERChart(10, 3)); }
void SupportLines(benchmark::State& s) { runOnColumns(s, SupportLineChart(5)); }
void VolumeMA5(benchmark::State& s) { runOnColumns(s, VolumeMAChart(5, colour)); }

// A plain loop's results, checked once against the indicator's own bit for bit, then timed.
template <class Indicator, class Loop>
void runPlainLoop(benchmark::State& state, const Indicator& indicator, std::size_t first, Loop loop) {
    const std::vector<double>& close = bars().close;
    std::vector<double> out(close.size() - first);
    loop(close, out);
    const std::vector<double> expected = elementsOf(indicator, bars());
    if (expected.size() != out.size() || std::memcmp(expected.data(), out.data(), out.size() * sizeof(double)) != 0) {
        state.SkipWithError("the plain loop's results differ from the indicator's");
        return;
    }
    for (auto _ : state) {
        loop(close, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(close.size()));
}

// The running sum: two additions a bar, each waiting on the one before.
void MA20PlainLoop(benchmark::State& state) {
    constexpr std::size_t p = 20;
    runPlainLoop(state, MovingAverageAlgorithm{{p}}, p - 1, [](const std::vector<double>& c, std::vector<double>& out) {
        double sum = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            sum = i < p ? sum + c[i] : (sum - c[i - p]) + c[i];
            if (i + 1 >= p) out[i + 1 - p] = sum / double(p);
        }
    });
}

// A subtraction, a multiplication and an addition a bar, each waiting on the one before.
void EMA20PlainLoop(benchmark::State& state) {
    constexpr std::size_t p = 20;
    const double m = 2.0 / (p + 1);
    runPlainLoop(state, ExponentialMovingAverageAlgorithm{EMACalculator(p)}, p - 1,
                 [m](const std::vector<double>& c, std::vector<double>& out) {
                     double average = 0;
                     for (std::size_t i = 0; i < p; ++i) average += c[i];
                     average /= double(p);
                     out[0] = average;
                     for (std::size_t i = p; i < c.size(); ++i) out[i + 1 - p] = average = average + m * (c[i] - average);
                 });
}

// Wilder's smoothing: a multiplication, an addition and a division a bar, each waiting on the one
// before (gain and loss side by side), and the index's two divisions beside them.
void RSI14PlainLoop(benchmark::State& state) {
    constexpr std::size_t p = 14;
    runPlainLoop(state, RSIAlgorithm{p}, p, [](const std::vector<double>& c, std::vector<double>& out) {
        typedef double Pair __attribute__((vector_size(16)));
        const Pair keep = {p - 1, p - 1}, periods = {p, p};
        double gain = 0, loss = 0;
        for (std::size_t i = 1; i <= p; ++i) {
            if (c[i - 1] <= c[i]) gain += c[i] - c[i - 1];
            else loss += -(c[i] - c[i - 1]);
        }
        gain /= double(p);
        loss /= double(p);
        const auto index = [](double rs) { return std::isnan(rs) ? 50.0 : 100 - 100 / (rs + 1); };
        out[0] = index(gain / loss);
        for (std::size_t i = p + 1; i < c.size(); ++i) {
            const Pair change = {c[i - 1] <= c[i] ? c[i] - c[i - 1] : 0, c[i - 1] > c[i] ? c[i - 1] - c[i] : 0};
            const Pair averages = (keep * Pair{gain, loss} + change) / periods;
            gain = averages[0];
            loss = averages[1];
            out[i - p] = index(gain / loss);
        }
    });
}

// The eleven indicators of a chart with every indicator on (MA, EMA, and the panes below).
std::vector<AnyQuoteProcessor> everyIndicator() {
    const QColor a = colour;
    return {*MAChart(20, a).quoteProcessor(),
            *EMAChart(20, a).quoteProcessor(),
            *BOLLChart({20, 2, a, a, a}).quoteProcessor(),
            *SARChart({4, 0.02, 0.2, a, a, a}).quoteProcessor(),
            *SUPERChart(10, 3).quoteProcessor(),
            *SupportLineChart(5).quoteProcessor(),
            *MACDChart({12, 26, 9, a, a, 1}).quoteProcessor(),
            *KDJChart({9, 3, 3, a, a, a}).quoteProcessor(),
            *RSIChart(6, a).quoteProcessor(),
            *RSIChart(14, a).quoteProcessor(),
            *WRChart(14, a).quoteProcessor()};
}

// All eleven from the bar records: the columns once, then every indicator over them.
void EveryIndicatorFromBars(benchmark::State& state) {
    const auto processors = everyIndicator();
    for (auto _ : state) {
        const PriceColumns columns = PriceColumns::of(longSeries());
        for (const AnyQuoteProcessor& p : processors) benchmark::DoNotOptimize(p.process(columns));
    }
}

void ColumnsFromBars(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PriceColumns::of(longSeries()));
}

// A live tick with every indicator on: the last bar's price moves, each indicator's cached output
// is carried on from it.
void TickEveryIndicator(benchmark::State& state) {
    QuoteList list = quotes(int(state.range(0)));
    const auto processors = everyIndicator();
    std::vector<std::shared_ptr<const void>> outputs;
    for (const AnyQuoteProcessor& p : processors) outputs.push_back(p.process(list));
    const KLineModelV2 last = list.back();
    const qsizetype lastIndex = qsizetype(list.size()) - 1;
    int tick = 0;
    for (auto _ : state) {
        KLineModelV2& bar = list.back();
        bar.close = bar.last = last.close + 0.01 * (++tick % 7);
        bar.high = std::max(last.high, bar.close);
        for (size_t k = 0; k < processors.size(); ++k) outputs[k] = processors[k].update(list, outputs[k], lastIndex);
        benchmark::DoNotOptimize(outputs.data());
    }
}

} // namespace

BENCHMARK(MA20)->Unit(benchmark::kMillisecond);
BENCHMARK(MA20PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(EMA20)->Unit(benchmark::kMillisecond);
BENCHMARK(EMA20PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BOLL)->Unit(benchmark::kMillisecond);
BENCHMARK(MACD)->Unit(benchmark::kMillisecond);
BENCHMARK(KDJ)->Unit(benchmark::kMillisecond);
BENCHMARK(RSI6)->Unit(benchmark::kMillisecond);
BENCHMARK(RSI14)->Unit(benchmark::kMillisecond);
BENCHMARK(RSI14PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(WR14)->Unit(benchmark::kMillisecond);
BENCHMARK(SAR)->Unit(benchmark::kMillisecond);
BENCHMARK(SUPER)->Unit(benchmark::kMillisecond);
BENCHMARK(SupportLines)->Unit(benchmark::kMillisecond);
BENCHMARK(VolumeMA5)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnsFromBars)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryIndicatorFromBars)->Unit(benchmark::kMillisecond);
BENCHMARK(TickEveryIndicator)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv) { return bench::run(argc, argv, true); }
