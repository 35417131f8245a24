// The Me page's balance tiles under the live stream, as the trader sees them: the app's tab shell
// in a phone window (offscreen, painted as the app paints) on the Me tab, against the broker
// simulator on a thread of its own with the demo user's open orders, read by the app's start-up
// load over REST. Each quote of the market stream on an instrument held moves the funds panel,
// which reaches the tiles (equity and available balance of the real and the demo panel). For
// each stream rate: the funds-panel changes a second, the main thread's CPU time per 60 Hz frame
// and per change (the simulator's work is on its own thread), and the paint events of a frame in
// all and of the tiles' header. Goal: at most 4 ms a frame at 1,000 quotes a second.
//
//   build/bench/bench_account_panels [--seconds S] [--rates 100,1000,...]
#include "account/panels/BVAccountBalanceView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "base/text/BVSecureLabel.h"
#include "support/AppBench.h"
#include "support/FundsPanelChanges.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "account_panels", 3);
    if (!app.showTabs()) return 1;
    QList<BVAccountBalanceView*> tiles;
    const bool shown = app.waitFor([&] {
        tiles.clear();
        for (BVAccountBalanceView* view : app.window().findChildren<BVAccountBalanceView*>())
            if (view->isVisible() && !view->equityLabel()->text().isEmpty()) tiles.append(view);
        return !tiles.isEmpty();
    }, "the Me page shows no balance tile with an amount");
    if (!shown) return 1;
    bench::PaintCounter counter;
    counter.watched = app.window().findChild<BVAccountHeaderView*>();
    const bench::FundsPanelChanges changes;
    std::printf("Me page, %d balance panels shown, %.1f s a run; the funds panel's changes and ms of main-thread CPU\n", int(tiles.size()),
                options.seconds);
    bench::streamTable(app, counter, options, [&changes] { return changes.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
