// The chart's per-change and per-frame work: moving averages over 100,000 bars, one render pass of
// 120 visible bars (candles, MA, volume, grid) into a 375×420 view at 2×, a scroll step, a live
// tick with every indicator on, and loading 100,000 bars with the default indicators (MA and
// volume) and with every indicator, also the first time in a process. A load computes its
// indicators on every core, off the main thread when they take more than a frame: a load's time is
// until every indicator is in, and the main thread's part of it is timed apart.
//
//   build/bench/bench_chart_render --pictures=DIR
// writes the scroll step's frames as pictures into DIR instead, to compare two builds' pixels.
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/DefaultVolumeFormatter.h"
#include "chart/model/PixelCeil.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/KDJChart.h"
#include "chart/render/LineChartLayer.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"
#include "chart/render/TimeAnnotation.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/view/ChartView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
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
void BM_ExponentialMovingAverage20(benchmark::State& s) { runAlgorithm(s, ExponentialMovingAverageAlgorithm{EMACalculator(20)}); }
void BM_VolumeMovingAverage10(benchmark::State& s) { runAlgorithm(s, VolumeAlgorithm{10}); }

enum class Indicators { defaultSet, every };

ChartGroup pane(double height, ChartGroup::Padding padding, std::vector<AnyChartRenderer> charts, NumberFormattingPtr formatter) {
    std::vector<AnyChartRenderer> all{std::make_shared<GridIndicator>(QColor(255, 255, 255, 20), 0.5)};
    all.insert(all.end(), charts.begin(), charts.end());
    return ChartGroup{height, padding, std::move(all), std::move(formatter)};
}

// The panes of the K-line page: candles with MA, the time axis and volume with its averages; with
// every indicator, the main pane also carries BOLL, SAR, SUPER and S&R, and MACD, KDJ, RSI and WR
// panes follow.
ChartDescriptor kLinePanes(Indicators indicators) {
    const auto price = std::make_shared<BVPriceFormatter>(2);
    ChartRendererBuilder main;
    main.add(std::make_shared<CandlestickChart>(1))
        .add(std::make_shared<MAChart>(5, Qt::blue))
        .add(std::make_shared<MAChart>(10, Qt::magenta))
        .add(std::make_shared<MAChart>(20, Qt::red));
    const QColor a(255, 170, 0), b(0, 170, 255), c(200, 90, 255);
    if (indicators == Indicators::every)
        main.add(std::make_shared<BOLLChart>(BOLLConfiguration{20, 2, a, b, c}))
            .add(std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.2, a, b, c}))
            .add(std::make_shared<SUPERChart>(10, 3))
            .add(std::make_shared<SupportLineChart>(5));
    main.add(std::make_shared<YAxisAnnotation>(nullptr, 60));
    std::vector<ChartGroup> groups{
        pane(280, {4, 8}, main.build(), price),
        ChartGroup{18, {}, ChartRendererBuilder().add(std::make_shared<TimeAnnotation>("HH:mm", QTimeZone::utc())).build(), nullptr},
        pane(100, {4, 0}, ChartRendererBuilder().add(std::make_shared<VolumeChart>(1)).add(std::make_shared<VolumeMAChart>(5, Qt::cyan))
                      .add(std::make_shared<VolumeMAChart>(10, Qt::yellow)).build(),
             std::make_shared<DefaultVolumeFormatter>())};
    if (indicators == Indicators::every) {
        groups.push_back(pane(100, {4, 0}, {std::make_shared<MACDChart>(MACDConfiguration{12, 26, 9, a, b, 1})}, price));
        groups.push_back(pane(100, {4, 0}, {std::make_shared<KDJChart>(KDJConfiguration{9, 3, 3, a, b, c})}, price));
        groups.push_back(pane(100, {4, 0}, {std::make_shared<RSIChart>(6, a), std::make_shared<RSIChart>(14, b)}, price));
        groups.push_back(pane(100, {4, 0}, {std::make_shared<WRChart>(14, c)}, price));
    }
    return ChartDescriptor(0, std::move(groups));
}

// A phone chart: 120 bars in view at zoom 375 / (120 × 9), at the newest bar.
struct PhoneChart {
    explicit PhoneChart(int bars = 1000, Indicators indicators = Indicators::defaultSet) {
        ChartScreen::setScale(2);
        view.setDescriptor(kLinePanes(indicators));
        view.resize(375, indicators == Indicators::every ? int(view.intrinsicHeight()) : 420);
        view.replaceData(makeBars(bars));
        view.finishComputing();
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
    state.counters["visibleBars"] = chart.view.layout().visibleRange().count();
}

// What the step's painting cannot go below while its lines look as they do: Qt's raster engine
// stroking the step's five antialiased average lines (three of prices, two of volume), nothing else.
void BM_ScrollStepLinesOnly(benchmark::State& state) {
    PhoneChart chart;
    const double end = chart.view.endContentOffset().x();
    double x = end;
    std::vector<const ChartLayer*> lines;
    for (const ChartLayer* l : chart.view.layer().sublayers())
        if (dynamic_cast<const LineChartLayer*>(l)) lines.push_back(l);
    for (auto _ : state) {
        state.PauseTiming();
        x = x < end - 2000 ? end : x - 3;
        chart.view.setContentOffset({x, 0});
        chart.view.layoutIfNeeded();
        state.ResumeTiming();
        QPainter painter(&chart.image);
        painter.translate(-chart.view.contentOffset());
        for (const ChartLayer* l : lines) {
            painter.save();
            l->paint(painter);
            painter.restore();
        }
    }
    state.counters["lines"] = double(lines.size());
}

void BM_AppendLiveBar(benchmark::State& state) {
    PhoneChart chart;
    const KLineModelV2 bar = chart.view.data().back();
    for (auto _ : state) chart.view.replaceLast(bar);
}

// A live tick with every indicator on: the newest bar's price moves, or a new bar opens.
void BM_TickEveryIndicator(benchmark::State& state) {
    PhoneChart chart(int(state.range(0)), Indicators::every);
    KLineModelV2 bar = chart.view.data().back();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        // Every hundredth tick opens a new bar; the others move the newest one.
        if (++ticks % 100 == 0) {
            bar.start += 300;
            bar.date += std::chrono::seconds(300);
            chart.view.append(bar);
        } else {
            bar.close = bar.last = bar.open + double(ticks % 7) - 3;
            chart.view.replaceLast(bar);
        }
    }
    state.counters["bars"] = double(chart.view.data().size());
}

enum class Until { computed, mainThreadFree };

void load(benchmark::State& state, Indicators indicators, Until until = Until::computed) {
    PhoneChart chart(1000, indicators);
    for (auto _ : state) {
        state.PauseTiming();
        QuoteList bars = longSeries();
        state.ResumeTiming();
        chart.view.replaceData(std::move(bars));
        if (until == Until::mainThreadFree) state.PauseTiming();
        chart.view.finishComputing();
        if (until == Until::mainThreadFree) state.ResumeTiming();
    }
}
void BM_Load100kDefaultSet(benchmark::State& s) { load(s, Indicators::defaultSet); }
void BM_Load100kEveryIndicator(benchmark::State& s) { load(s, Indicators::every); }
void BM_Load100kEveryIndicatorMainThread(benchmark::State& s) { load(s, Indicators::every, Until::mainThreadFree); }

// The first load in a process pays for what the process has not set up yet: each iteration runs
// this program anew to load once (see main) and reports the time of that load alone.
QString program;
void loadFirstTimeInProcess(benchmark::State& state, const char* indicators) {
    for (auto _ : state) {
        QProcess child;
        child.start(program, {QStringLiteral("--first-load=%1").arg(QLatin1String(indicators))});
        child.waitForFinished(-1);
        bool ok = false;
        const double ns = child.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("the child reported no time");
            break;
        }
        state.SetIterationTime(ns / 1e9);
    }
}
void BM_Load100kDefaultSetFirstInProcess(benchmark::State& s) { loadFirstTimeInProcess(s, "default"); }
void BM_Load100kEveryIndicatorFirstInProcess(benchmark::State& s) { loadFirstTimeInProcess(s, "every"); }
void BM_Load100kDefaultSetFirstInProcessMainThread(benchmark::State& s) { loadFirstTimeInProcess(s, "default-main"); }
void BM_Load100kEveryIndicatorFirstInProcessMainThread(benchmark::State& s) { loadFirstTimeInProcess(s, "every-main"); }

// The child's side: one load into a new chart view, its time in nanoseconds on standard output:
// until every indicator is in, or ("default-main", "every-main") until the main thread is free.
int firstLoad(int argc, char** argv, const char* indicators) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuoteList bars = makeBars(100'000);
    ChartView view;
    const bool mainThreadOnly = std::strstr(indicators, "-main") != nullptr;
    view.setDescriptor(kLinePanes(std::strncmp(indicators, "default", 7) == 0 ? Indicators::defaultSet : Indicators::every));
    view.resize(375, int(view.intrinsicHeight()));
    QElapsedTimer timer;
    timer.start();
    view.replaceData(std::move(bars));
    if (!mainThreadOnly) view.finishComputing();
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed()));
    view.finishComputing();
    return 0;
}

// The scroll step's frames as pictures, to compare the chart's pixels between builds: the frames
// at whole steps back from the newest bar and at offsets between device pixels, with the default
// indicators and with every indicator.
int writeScrollPictures(int argc, char** argv, const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int written = 0;
    for (Indicators indicators : {Indicators::defaultSet, Indicators::every}) {
        PhoneChart chart(1000, indicators);
        chart.image = QImage(750, 2 * chart.view.height(), QImage::Format_ARGB32_Premultiplied);
        chart.image.setDevicePixelRatio(2);
        const double end = chart.view.endContentOffset().x();
        for (double back : {0.0, 3.0, 6.0, 9.0, 300.0, 1000.25, 1777.7, 2000.0}) {
            chart.image.fill(Qt::black);
            chart.view.setContentOffset({end - back, 0});
            chart.view.layoutIfNeeded();
            QPainter painter(&chart.image);
            chart.view.render(&painter, {}, {}, QWidget::DrawChildren);
            painter.end();
            const QString name = QStringLiteral("%1/%2-%3.png").arg(folder, indicators == Indicators::every ? QStringLiteral("every") : QStringLiteral("default")).arg(back);
            if (chart.image.save(name)) ++written;
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(folder));
    return written == 16 ? 0 : 1;
}

} // namespace

BENCHMARK(BM_MovingAverage20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExponentialMovingAverage20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VolumeMovingAverage10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPass120Bars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintLayersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStepLinesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLiveBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickEveryIndicator)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load100kDefaultSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kEveryIndicator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kEveryIndicatorMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kDefaultSetFirstInProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kEveryIndicatorFirstInProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kDefaultSetFirstInProcessMainThread)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load100kEveryIndicatorFirstInProcessMainThread)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--first-load=", 13) == 0) return firstLoad(argc, argv, argv[i] + 13);
        else if (std::strncmp(argv[i], "--pictures=", 11) == 0) return writeScrollPictures(argc, argv, QString::fromLocal8Bit(argv[i] + 11));
    program = QString::fromLocal8Bit(argv[0]);
    return bench::run(argc, argv, true);
}
