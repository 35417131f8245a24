// The instrument page's chart under the live stream, as the trader watches it: the app's tab shell
// in a phone window (offscreen, painted as the app paints), the page of the simulator's first
// instrument opened by its route against the broker simulator on a thread of its own, its chart on
// five-minute bars with MA, BOLL, VOL and MACD on: the bars read over REST, the quotes streamed by
// the simulator's market socket and decoded by the app's socket layer. Each tick of the instrument
// is merged into the newest bar (a new bar opens when its five minutes turn), the indicators are
// brought up to date and the chart renders and paints again. For each stream rate: the ticks of
// the instrument a second, the main thread's CPU time per 60 Hz frame and per tick (the
// simulator's work is on its own thread), and the paint events of a frame in all and of the
// chart. The per-tick column is a tick as it arrives over the stream, merged, rendered and
// painted; it replaced rows that handed made-up ticks to the chart alone. Goal: at most 4 ms a
// frame at 1,000 quotes a second (the page's, chart included).
//
//   build/bench/bench_chart_host [--seconds S] [--rates 100,1000,...]
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/kline/BVChartView.h"
#include "support/AppBench.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "chart_host", 1);
    namespace K = BVUserDefaultsKey;
    for (K::Key k : {K::MA, K::MAS, K::BOLL, K::BOLLS, K::VOL, K::VOLS, K::MACD, K::MACDS}) BVUserDefaults::set(true, k);
    BVUserDefaults::set("5m", K::kLinePeriod);
    if (!app.showTabs()) return 1;
    BVChartView* host = nullptr;
    auto* page = app.openRoute<BVTradeDetailsViewController>(QStringLiteral("bv://trade/product/detail?a=101"), [&host](auto* page) {
        host = page->view()->template findChild<BVChartView*>();
        return host && !host->chartView()->data().empty();
    }, "the instrument page shows no chart with bars");
    if (!page) return 1;
    bench::pauseFor(1000); // its other first answers
    ChartView& chart = *host->chartView();
    bench::PaintCounter counter;
    counter.watched = host;
    const bench::QuoteCount ticks({QStringLiteral("EURUSD")});
    std::printf("chart of EURUSD, %d bars in %d panes, %.1f s a run; ticks of its instrument and ms of main-thread CPU\n", int(chart.data().size()),
                int(chart.descriptor().groups().size()), options.seconds);
    bench::streamTable(app, counter, options, [&ticks] { return ticks.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
