// The instrument page's technical summary, as the trader reads it: the app's tab shell in a phone
// window (offscreen, painted as the app paints), the page of the simulator's first instrument opened
// by its route against the broker simulator on a thread of its own and scrolled down to the
// summary, under the live stream. Each tap on one of the summary's five periods asks the simulator
// for 300 candles of that period over REST; the page recomputes its nine indicators (MACD, RSI,
// KDJ, StochRSI, ATR, CCI, WR, TRIX and the moving averages) from them and shows the rows. Figures
// are the main thread's CPU time (the simulator's work is on its own thread): each tap to the frame
// that paints the summary's new rows (median, 90th percentile and slowest); then the nine
// computations alone over 300 and 100,000 candles, as one list makes them. Goals: a period within
// 50 ms; the computations over 300 candles within 1 ms.
//
//   build/bench/bench_trade_panels [--taps N]
#include "chart/model/KLineModel.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"
#include "trade/panels/BVIndexView.h"
#include "support/AppBench.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdio>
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

// Main-thread ms of the nine computations of one summary over `n` candles: the prices read once,
// then every indicator and the MA rows.
double summaryMs(int n, int runs) {
    using T = BVTradeDetailIndicatorTools;
    const auto candles = benchCandles(n);
    const double start = bench::threadCpuMs();
    for (int run = 0; run < runs; ++run) {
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
    return (bench::threadCpuMs() - start) / runs;
}

} // namespace

int main(int argc, char** argv) {
    const int taps = bench::intOption(argc, argv, "--taps", 40, 5);
    bench::AppBench app(argc, argv, "trade_panels", 1);
    if (!app.showTabs()) return 1;
    BVIndexView* summary = nullptr;
    auto* page = app.openRoute<BVTradeDetailsViewController>(QStringLiteral("bv://trade/product/detail?a=101"), [&summary](auto* page) {
        summary = page->view()->template findChild<BVIndexView*>();
        return summary && !summary->dataSource.isEmpty();
    }, "the instrument page shows no technical summary");
    if (!page) return 1;
    bench::pauseFor(1000); // its other first answers
    page->bgScrollView()->scrollRectToVisible(summary->convertRect(summary->bounds(), page->bgScrollView()), false);
    bench::pauseFor(300);

    std::printf("technical summary of 300 candles, %d period taps; ms of main-thread CPU from a tap to the new rows painted\n", taps);
    std::vector<double> runs;
    for (int t = 0; t < taps; ++t) {
        const int period = 1 + (t + 1) % 5; // 5, 15, 30 minutes, 1 hour, 1 minute, ...
        const auto before = summary->dataSource;
        const double ms = app.timeTapChange(summary->buttonView()->button(period), summary->listTableView(),
                                            [&] { return summary->dataSource != before && !summary->dataSource.isEmpty(); },
                                            "a period's tap painted no new summary");
        if (ms < 0) return 1;
        runs.push_back(ms);
        bench::pauseFor(200); // a reader's pace
    }
    bench::printKeys(runs, 50, "period");
    app.backToTabRoot();

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::printf("nine computations over 300 candles: %.3f ms  goal <= 1 ms\n", summaryMs(300, 500));
    std::printf("nine computations over 100,000 candles: %.1f ms\n", summaryMs(100'000, 3));
    return 0;
}
