// The instrument page's technical summary, as the trader reads it: the app's tab shell in a phone
// window (offscreen, painted as the app paints), the page of the simulator's first instrument opened
// by its route against the broker simulator on a thread of its own and scrolled down to the
// summary, under the live stream. Each tap on one of the summary's five periods asks the simulator
// for 300 candles of that period over REST; the page recomputes its nine indicators (MACD, RSI,
// KDJ, StochRSI, ATR, CCI, WR, TRIX and the moving averages) from them and shows the rows. Figures
// are the main thread's CPU time (the simulator's work is on its own thread): each tap to the frame
// that paints the summary's new rows (median, 90th percentile and slowest). That row holds the
// nine computations over the simulator's candles as the page receives them; it replaced a row
// that timed them alone over made-up candles. Goal: a period within 50 ms.
//
//   build/bench/bench_trade_panels [--taps N]
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/panels/BVIndexView.h"
#include "support/AppBench.h"

#include <cstdio>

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
    return 0;
}
