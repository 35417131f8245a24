// The chart with every indicator on over 100,000 bars: the work a data change costs, the part of it
// the main thread waits for, and a layout pass.
#include "Bars.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/KDJChart.h"
#include "chart/render/MACDChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"
#include "chart/view/ChartView.h"

#include <benchmark/benchmark.h>

namespace {

using bench::longSeries;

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
            pane(100, {AnyChartRenderer(std::make_shared<RSIChart>(6, a)),
                       AnyChartRenderer(std::make_shared<RSIChart>(14, b))}),
            pane(100, {AnyChartRenderer(std::make_shared<WRChart>(14, c))})}));
    view->resize(375, int(view->intrinsicHeight()));
    return view;
}

// What a data change costs with every indicator on: every processor over all bars, on every core,
// until every output is in (EveryIndicatorFromBars is the same work on one core); and the part of
// it the main thread waits for, the rest being computed off it.
void ReplaceDataEveryIndicator(benchmark::State& state) {
    auto view = everyIndicatorChart();
    const QuoteList& list = longSeries();
    for (auto _ : state) {
        view->replaceData(list);
        view->finishComputing();
    }
}

void ReplaceDataEveryIndicatorMainThread(benchmark::State& state) {
    auto view = everyIndicatorChart();
    const QuoteList& list = longSeries();
    for (auto _ : state) {
        view->replaceData(list);
        state.PauseTiming();
        view->finishComputing();
        state.ResumeTiming();
    }
}

// One layout pass (a scroll step) with every indicator on: ranges, captions and drawing of the
// visible bars only.
void RenderPassEveryIndicator(benchmark::State& state) {
    auto view = everyIndicatorChart();
    view->replaceData(longSeries());
    view->finishComputing();
    double x = view->contentOffset().x();
    for (auto _ : state) {
        x -= 9;
        view->setContentOffset(QPointF(x, 0));
        view->render();
    }
}

} // namespace

BENCHMARK(ReplaceDataEveryIndicator)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceDataEveryIndicatorMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPassEveryIndicator)->Unit(benchmark::kMicrosecond);
