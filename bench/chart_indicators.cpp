// Every indicator of the chart over 100,000 bars: the work the chart view repeats on each data change.
#include "chart/indicators/BollingerBandsAlgorithm.h"
#include "chart/indicators/KDJAlgorithm.h"
#include "chart/indicators/MACDAlgorithm.h"
#include "chart/indicators/RSIAlgorithm.h"
#include "chart/indicators/SARAlgorithm.h"
#include "chart/indicators/SUPERAlgorithm.h"
#include "chart/indicators/SupportLineAlgorithm.h"
#include "chart/indicators/WRAlgorithm.h"

#include "chart/Model/BVPriceFormatter.h"
#include "chart/Renderer/BarChartBase.h"
#include "chart/View/ChartView.h"
#include "chart/indicators/BOLLChart.h"
#include "chart/indicators/KDJChart.h"
#include "chart/indicators/MACDChart.h"
#include "chart/indicators/RSIChart.h"
#include "chart/indicators/SARChart.h"
#include "chart/indicators/SUPERChart.h"
#include "chart/indicators/SupportLineChart.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <random>
#include "support/BenchMain.h"

namespace {

// Times the chart's indicators over one shared synthetic series, both as bare algorithms and
// inside a whole chart view. This function builds the series on its first call and returns the
// same columns afterwards, so all the benchmarks work on identical prices. The algorithm
// benchmarks read the columns directly, while quotes() turns them into bar records for the view
// that everyIndicatorChart() assembles. A view must be given its data before a render pass is
// measured.
const PriceColumns& bars() {
    static const PriceColumns columns = [] {
        // The fixed seed makes each run of the same build walk the same prices, so timings can be
        // compared between runs.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> step(-1.0, 1.0), spread(0.05, 1.5);
        PriceColumns c;
        double close = 1000;
        for (int i = 0; i < 100'000; ++i) {
            const double open = close;
            // Each bar opens at the previous close and moves by less than 2 either way: from 1000,
            // a step of 0.25 closes at 1000.5.
            close = open + step(random) * 2;
            // The spread is at least 0.05, so the high is strictly above both open and close, and
            // the low strictly below them.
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
    // Reports throughput in bars: 20 iterations over 100,000 bars count as 2,000,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bars().size()));
}

// For algorithms that need only closing prices; those that also read highs and lows go through
// runOnColumns.
template <class Algorithm>
void runOnCloses(benchmark::State& state, Algorithm algorithm) {
    for (auto _ : state) benchmark::DoNotOptimize(algorithm.compute(bars().close));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bars().size()));
}

// The settings here match those in everyIndicatorChart(), except that the chart draws RSI for both
// 6 and 14. Change both places together, or the single costs no longer relate to the whole
// chart's.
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
    // Filled before the timed loop, so only the extraction is measured.
    for (size_t i = 0; i < bars().size(); ++i) records.push_back({bars().high[i], bars().low[i], bars().close[i]});
    for (auto _ : state) benchmark::DoNotOptimize(PriceColumns::of(records));
}

QuoteList quotes() {
    QuoteList list;
    const auto& c = bars();
    for (size_t i = 0; i < c.size(); ++i) {
        KLineModelV2 b;
        // Bars start 60 seconds apart; widening i first keeps the product in 64 bits.
        b.start = 1'700'000'000 + 60 * std::int64_t(i);
        b.date = ChartTimePoint(std::chrono::seconds(b.start));
        b.close = b.last = c.close[i];
        // The first bar has no predecessor, so it opens at its own close.
        b.open = i ? c.close[i - 1] : c.close[i];
        // Keeps open and close within the bar's range even if bars() comes to generate its columns
        // differently.
        b.high = std::max({c.high[i], b.open, b.close});
        b.low = std::min({c.low[i], b.open, b.close});
        b.volume = 100;
        list.push_back(b);
    }
    return list;
}

ChartGroup pane(double height, std::vector<AnyChartRenderer> charts) {
    ChartGroup g;
    g.height = height;
    g.chartPadding = {10, 6};
    g.charts = std::move(charts);
    g.preferredFormatter = std::make_shared<BVPriceFormatter>(2);
    return g;
}

// A phone-sized chart with every indicator on, over 100,000 bars.
std::unique_ptr<ChartView> everyIndicatorChart() {
    auto view = std::make_unique<ChartView>();
    const QColor a(255, 170, 0), b(0, 170, 255), c(200, 90, 255);
    view->setDescriptor(ChartDescriptor(
        6, {pane(280, {AnyChartRenderer(std::make_shared<CandlestickChart>(1)),
                       AnyChartRenderer(std::make_shared<BOLLChart>(BOLLConfiguration{20, 2, a, b, c})),
                       AnyChartRenderer(std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.2, a, b, c})),
                       AnyChartRenderer(std::make_shared<SUPERChart>(10, 3)),
                       AnyChartRenderer(std::make_shared<SupportLineChart>(5))}),
            pane(110, {AnyChartRenderer(std::make_shared<MACDChart>(MACDConfiguration{12, 26, 9, a, b, 1}))}),
            pane(100, {AnyChartRenderer(std::make_shared<KDJChart>(KDJConfiguration{9, 3, 3, a, b, c}))}),
            pane(100, {AnyChartRenderer(std::make_shared<RSIChart>(6, a)), AnyChartRenderer(std::make_shared<RSIChart>(14, b))}),
            pane(100, {AnyChartRenderer(std::make_shared<WRChart>(14, c))})}));
    // The height is asked for only after the descriptor is set, since the panes are what the view
    // has to fit.
    view->resize(375, int(view->intrinsicHeight()));
    return view;
}

// What a data change costs with every indicator on: every processor over all bars.
void ReplaceDataEveryIndicator(benchmark::State& state) {
    auto view = everyIndicatorChart();
    // Built once outside the loop, so making the records is not timed.
    const QuoteList list = quotes();
    for (auto _ : state) view->replaceData(list);
}

// One layout pass (a scroll step) with every indicator on: ranges, captions and drawing of the
// visible bars only.
void RenderPassEveryIndicator(benchmark::State& state) {
    auto view = everyIndicatorChart();
    view->replaceData(quotes());
    // Read after the data is loaded, so scrolling starts from the offset the view then has.
    double x = view->contentOffset().x();
    for (auto _ : state) {
        // Carried over between iterations, so each pass asks for a new position instead of
        // repeating the last one.
        x -= 9;
        view->setContentOffset(QPointF(x, 0));
        view->render();
    }
}

} // namespace

BENCHMARK(ReplaceDataEveryIndicator)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPassEveryIndicator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BOLL)->Unit(benchmark::kMillisecond);
BENCHMARK(MACD)->Unit(benchmark::kMillisecond);
BENCHMARK(RSI)->Unit(benchmark::kMillisecond);
BENCHMARK(KDJ)->Unit(benchmark::kMillisecond);
BENCHMARK(WR)->Unit(benchmark::kMillisecond);
BENCHMARK(SAR)->Unit(benchmark::kMillisecond);
BENCHMARK(SUPER)->Unit(benchmark::kMillisecond);
BENCHMARK(SupportLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnsFromBars)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) { return bench::run(argc, argv, true); }
