// The instrument page's positions fold-out under the live stream, as the trader sees it: the app's
// tab shell in a phone window (offscreen, painted as the app paints), the page of XAUUSD opened by
// its route with the demo account holding 100 open orders in it (bought and sold), read by the
// app's start-up load over REST from the broker simulator on a thread of its own, and the fold-out
// unfolded by a tap on its strip. Each tick of the instrument, streamed by the simulator's market
// socket and decoded by the app's socket layer, reprices every order of the fold-out's list and
// the strip's total. For each stream rate: the ticks of the instrument a second, the main thread's
// CPU time per 60 Hz frame and per tick (the simulator's work is on its own thread), and the paint
// events of a frame in all and of the fold-out. Goal: at most 4 ms a frame at 1,000 quotes a
// second.
//
//   build/bench/bench_bottombar [--seconds S] [--rates 100,1000,...]
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "support/AppBench.h"
#include "support/SimulatorSeeds.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include <cstdio>

namespace {

constexpr int kOrders = 100;
const QString kCode = QStringLiteral("XAUUSD");

int ordersIn(const QList<BVPSPositionModel>& groups) {
    int n = 0;
    for (const BVPSPositionModel& group : groups)
        if (group.quoteCode == kCode) n += int(group.list.size());
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "bottombar", 1);
    if (!app.ok()) return 1;
    // The book: the seeded orders of the instrument topped up to a hundred, then loaded again.
    QString futureId;
    const int held = ordersIn(BVPositionsStore::shared().positionList().value());
    app.simulator().onServer([&](SimServer* server) {
        const QJsonObject inst = bench::simInstrument(*server, kCode);
        futureId = inst.value(QStringLiteral("id")).toString();
        const qint64 now = server->state().loginBook().now();
        for (int i = held; i < kOrders && !inst.isEmpty(); ++i)
            server->book().seed(bench::demoOpenOrder(app.simulator().userId(), inst, i % 2 == 0, now - 60 - qint64(i) * 60));
    });
    if (futureId.isEmpty() || !bench::startUpLoad() || ordersIn(BVPositionsStore::shared().positionList().value()) < kOrders) {
        app.fail("the demo account does not hold the instrument's hundred orders");
        return 1;
    }
    if (!app.showTabs()) return 1;
    BVTradePositionBottomView* foldOut = nullptr;
    auto* page = app.openRoute<BVTradeDetailsViewController>(QStringLiteral("bv://trade/product/detail?a=") + futureId, [&foldOut](auto* page) {
        foldOut = page->view()->template findChild<BVTradePositionBottomView*>();
        return foldOut && foldOut->isVisible() && page->navBar()->pageScrollView()->valueLabel()->text().contains(QLatin1Char('.'));
    }, "the instrument page shows no positions fold-out");
    if (!page) return 1;
    bench::pauseFor(500); // its other first answers
    bench::tap(app.window(), foldOut->titleView());
    BVPSPositionsViewController* list = nullptr;
    if (!app.waitFor([&] {
            list = foldOut->contentView()->positionList();
            return foldOut->isExpand() && list && ordersIn(list->dataList()) >= kOrders;
        }, "the strip's tap unfolded no list of the hundred orders"))
        return 1;
    bench::pauseFor(500); // the unfolding settles
    bench::PaintCounter counter;
    counter.watched = foldOut;
    const bench::QuoteCount ticks({kCode});
    std::printf("instrument page of %s, positions fold-out unfolded over %d orders, %.1f s a run; ticks of the instrument and ms of main-thread CPU\n",
                qPrintable(kCode), ordersIn(list->dataList()), options.seconds);
    bench::streamTable(app, counter, options, [&ticks] { return ticks.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
