// The instrument chart host's live path: a quote merged into the newest of 1,300 bars with MA,
// BOLL, VOL and MACD on, the indicators brought up to date and one render pass of the chart (its
// renderers rewriting their layers); the second figure adds painting the chart at 2×.
// Every tick moves the newest bar and one in a hundred opens a new one, as a real stream does.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/PixelCeil.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/DataFolder.h"
#include "trade/kline/BVChartView.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include "support/BenchMain.h"

namespace {

QuoteList hostBars(int count, std::int64_t firstStart) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> step(-0.0004, 0.0004), spread(0.00005, 0.0003), volume(100, 1000);
    QuoteList bars;
    double close = 1.085;
    for (int i = 0; i < count; ++i) {
        KLineModelV2 b;
        b.start = firstStart + i * 300;
        b.end = b.start + 299;
        b.date = ChartTimePoint(std::chrono::seconds(b.start));
        b.open = close;
        close = b.open + step(random);
        b.close = b.last = close;
        b.high = std::max(b.open, b.close) + spread(random);
        b.low = std::min(b.open, b.close) - spread(random);
        b.volume = volume(random);
        bars.push_back(b);
    }
    return bars;
}

void liveTicks(benchmark::State& state, bool paint) {
    namespace K = BVUserDefaultsKey;
    for (K::Key k : {K::MA, K::MAS, K::BOLL, K::BOLLS, K::VOL, K::VOLS, K::MACD, K::MACDS}) BVUserDefaults::set(true, k);
    BVUserDefaults::set("5m", K::kLinePeriod);
    ChartScreen::setScale(2);
    BVChartView host;
    host.resize(375, 600);
    host.bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    host.applyBars(hostBars(1300, 1700000000));
    ChartView& chart = *host.chartView();
    // The frame the page's layout gives the chart between the toolbar and the strip.
    chart.setFrame({0, 44, 375, chart.intrinsicHeight()});
    chart.setContentOffset(chart.endContentOffset());
    QImage image(QSize(375, int(chart.height())) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);

    BVMarketSocketModel quote;
    quote.thread = BVSocketThreadModel();
    BVSocketKLineModel& candle = quote.thread->fiveMinutes;
    const KLineModelV2 newest = chart.data().back();
    candle.start = newest.start;
    candle.end = newest.end;
    candle.period = 5;
    candle.openBuyPrice = candle.maxBuyPrice = candle.minBuyPrice = newest.open;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        if (++ticks % 100 == 0) {
            candle.start += 300;
            candle.end += 300;
            candle.openBuyPrice = candle.maxBuyPrice = candle.minBuyPrice = candle.closeBuyPrice;
        }
        candle.date = candle.start + 10;
        candle.closeBuyPrice = candle.openBuyPrice + double(ticks % 7 - 3) * 0.0001;
        candle.maxBuyPrice = std::max(candle.maxBuyPrice, candle.closeBuyPrice);
        candle.minBuyPrice = std::min(candle.minBuyPrice, candle.closeBuyPrice);
        candle.volume = double(ticks % 50);
        host.updateQuote(quote);
        chart.render();
        if (!paint) continue;
        QPainter painter(&image);
        chart.QWidget::render(&painter, {}, {}, QWidget::DrawChildren);
    }
    state.counters["bars"] = double(chart.data().size());
    state.counters["panes"] = double(chart.descriptor().groups().size());
}

void BM_LiveTickMergedAndRendered(benchmark::State& state) { liveTicks(state, false); }
void BM_LiveTickMergedRenderedAndPainted(benchmark::State& state) { liveTicks(state, true); }

} // namespace

BENCHMARK(BM_LiveTickMergedAndRendered)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveTickMergedRenderedAndPainted)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::run(argc, argv, true, [] {
        auto folder = std::make_shared<QTemporaryDir>();
        sys::DataFolder::setPath(folder->path());
        return folder;
    });
}
