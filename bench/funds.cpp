// The funds figures under the live stream, as the trader sees them: the app's tab shell in a phone
// window (offscreen, painted as the app paints) on the trade tab with the funds drop-down opened
// by a tap on the bar's balance button, against the broker simulator on a thread of its own with
// the demo user's open orders, read by the app's start-up load over REST. Each quote of the market
// stream on an instrument held moves the funds panel, which reaches the balance button and the
// drop-down's six rows. For each stream rate: the funds-panel changes a second, the main thread's
// CPU time per 60 Hz frame and per change (the simulator's work is on its own thread), and the
// paint events of a frame in all and of the drop-down. The per-change column holds the figures'
// texts as the rows and tiles make them from the stream's changes; it replaced a row that made one
// figure's text alone over made-up amounts. Goal: at most 4 ms a frame at 1,000 quotes a second.
//
//   build/bench/bench_funds [--seconds S] [--rates 100,1000,...]
#include "account/panels/BVTradeBalanceInfoView.h"
#include "base/text/BVSecureLabel.h"
#include "shared/panels/BVTradeBalanceSelectView.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "support/AppBench.h"
#include "support/FundsPanelChanges.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "funds", 1);
    if (!app.showTabs()) return 1;
    BVTradeBalanceInfoView* button = nullptr;
    if (!app.waitFor([&] {
            for (BVTradeBalanceInfoView* view : app.window().findChildren<BVTradeBalanceInfoView*>())
                if (view->isVisible() && !view->valueLabel()->text().isEmpty()) button = view;
            return button != nullptr;
        }, "the trade bar shows no balance button with an amount"))
        return 1;
    bench::closeLaunchPopups(app.window());
    bench::tap(app.window(), button);
    BVTradeBalanceSelectView* dropDown = nullptr;
    if (!app.waitFor([&] {
            for (BVTradeBalanceSelectView* view : app.window().findChildren<BVTradeBalanceSelectView*>())
                if (view->isVisible() && view->isExpanded() && view->cell(5)) dropDown = view;
            return dropDown != nullptr;
        }, "the balance button's tap opened no funds drop-down with six rows"))
        return 1;
    bench::PaintCounter counter;
    counter.watched = dropDown;
    const bench::FundsPanelChanges changes;
    std::printf("trade tab, funds drop-down open, %.1f s a run; the funds panel's changes and ms of main-thread CPU\n", options.seconds);
    bench::streamTable(app, counter, options, [&changes] { return changes.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
