// The chart's per-change and per-frame work: moving averages over 100,000 bars, one render pass of
// 120 visible bars (candles, MA, volume, grid) into a 375×420 view at 2×, and a scroll step.
#include "chart/Indicator/MAChart.h"
#include "chart/Model/BVPriceFormatter.h"
#include "chart/Model/DefaultVolumeFormatter.h"
#include "chart/Model/PixelCeil.h"
#include "chart/Renderer/BarChartBase.h"
#include "chart/Renderer/GridIndicator.h"
#include "chart/Renderer/TimeAnnotation.h"
#include "chart/Renderer/YAxisAnnotation.h"
#include "chart/View/ChartView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>
#include "support/BenchMain.h"

namespace {

QuoteList makeBars(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-1.0, 1.0), spread(0.05, 1.5), volume(100, 1000);
    QuoteList bars;
    double close = 1000;
    for (int i = 0; i < count; ++i) {
        KLineModelV2 b;
        b.start = 1700000000 + i * 300;
        b.date = ChartTimePoint(std::chrono::seconds(b.start));
        b.open = close;
        close = b.open + step(random) * 2;
        b.close = b.last = close;
        b.high = std::max(b.open, b.close) + spread(random);
        b.low = std::min(b.open, b.close) - spread(random);
        b.volume = volume(random);
        bars.push_back(b);
    }
    return bars;
}

const QuoteList& longSeries() {
    static const QuoteList bars = makeBars(100'000);
    return bars;
}

template <class Algorithm>
void runAlgorithm(benchmark::State& state, Algorithm algorithm) {
    const std::span<const KLineModelV2> bars(longSeries());
    for (auto _ : state) benchmark::DoNotOptimize(algorithm.process(bars));
    state.SetItemsProcessed(state.iterations() * int64_t(bars.size()));
}

void BM_MovingAverage20(benchmark::State& s) { runAlgorithm(s, MovingAverageAlgorithm{20}); }
void BM_ExponentialMovingAverage20(benchmark::State& s) { runAlgorithm(s, ExponentialMovingAverageAlgorithm{EMACaculator(20)}); }
void BM_VolumeMovingAverage10(benchmark::State& s) { runAlgorithm(s, VolumeAlgorithm{10}); }

// A phone chart: 120 bars in view at zoom 375 / (120 × 9) with the three panes of the K-line page.
struct PhoneChart {
    PhoneChart() {
        ChartScreen::setScale(2);
        view.resize(375, 420);
        view.setDescriptor(ChartDescriptor(
            0, {ChartGroup{280, {4, 8},
                           ChartRendererBuilder()
                               .add(std::make_shared<GridIndicator>(QColor(255, 255, 255, 20), 0.5))
                               .add(std::make_shared<CandlestickChart>(1))
                               .add(std::make_shared<MAChart>(5, Qt::blue))
                               .add(std::make_shared<MAChart>(10, Qt::magenta))
                               .add(std::make_shared<MAChart>(20, Qt::red))
                               .add(std::make_shared<YAxisAnnotation>(nullptr, 60))
                               .build(),
                           std::make_shared<BVPriceFormatter>(2)},
                ChartGroup{18, {}, ChartRendererBuilder().add(std::make_shared<TimeAnnotation>("HH:mm", QTimeZone::utc())).build(), nullptr},
                ChartGroup{100, {4, 0},
                           ChartRendererBuilder()
                               .add(std::make_shared<GridIndicator>(QColor(255, 255, 255, 20), 0.5))
                               .add(std::make_shared<VolumeChart>(1))
                               .add(std::make_shared<VolumeMAChart>(5, Qt::cyan))
                               .add(std::make_shared<VolumeMAChart>(10, Qt::yellow))
                               .build(),
                           std::make_shared<DefaultVolumeFormatter>()}}));
        view.replaceData(makeBars(1000));
        view.setChartZoomScale((375.0 / 120 - 1) / 8);
        view.setContentOffset(view.endContentOffset());
        image.setDevicePixelRatio(2);
    }
    ChartView view;
    QImage image{QSize(750, 840), QImage::Format_ARGB32_Premultiplied};
};

void BM_RenderPass120Bars(benchmark::State& state) {
    PhoneChart chart;
    for (auto _ : state) {
        chart.view.render();
        QPainter painter(&chart.image);
        chart.view.render(&painter, {}, {}, QWidget::DrawChildren);
    }
    state.counters["visibleBars"] = chart.view.layout().visibleRange().count();
}

// The parts of one pass: the renderers' work without painting, and painting the layers alone.
void BM_RenderersOnly(benchmark::State& state) {
    PhoneChart chart;
    for (auto _ : state) chart.view.render();
}

void BM_PaintLayersOnly(benchmark::State& state) {
    PhoneChart chart;
    chart.view.render();
    for (auto _ : state) {
        QPainter painter(&chart.image);
        painter.translate(-chart.view.contentOffset());
        chart.view.layer().paint(painter);
    }
}

void BM_ScrollStep(benchmark::State& state) {
    PhoneChart chart;
    const double end = chart.view.endContentOffset().x();
    double x = end;
    for (auto _ : state) {
        x = x < end - 2000 ? end : x - 3;
        chart.view.setContentOffset({x, 0});
        chart.view.layoutIfNeeded();
        QPainter painter(&chart.image);
        chart.view.render(&painter, {}, {}, QWidget::DrawChildren);
    }
}

void BM_AppendLiveBar(benchmark::State& state) {
    PhoneChart chart;
    const KLineModelV2 bar = chart.view.data().back();
    for (auto _ : state) chart.view.replaceLast(bar);
}

} // namespace

BENCHMARK(BM_MovingAverage20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExponentialMovingAverage20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VolumeMovingAverage10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPass120Bars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintLayersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLiveBar)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
