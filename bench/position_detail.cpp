// An open position's detail under the live stream, as the trader sees it: the app's tab shell in
// a phone window (offscreen, painted as the app paints) on the positions tab, the detail of the
// demo account's first open order opened by the route its row opens, against the broker simulator
// on a thread of its own: the order and its chart's bars read over REST, its quotes over the market
// stream, decoded by the app's socket layer. Each tick of the order's instrument moves the
// header's chart (its last bar), current price and net result, and the explanations' figures. For
// each stream rate: the ticks of the order's instrument a second, the main thread's CPU time per
// 60 Hz frame and per tick (the simulator's work is on its own thread), and the paint events of a
// frame in all and of the detail's header. Goal: at most 4 ms a frame at 1,000 quotes a second.
//
//   build/bench/bench_position_detail [--seconds S] [--rates 100,1000,...]
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "support/AppBench.h"

#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "position_detail", 2);
    if (!app.showTabs()) return 1;
    const QList<BVPSPositionModel> groups = BVPositionsStore::shared().positionList().value();
    if (groups.isEmpty() || groups.front().list.isEmpty()) {
        app.fail("the demo account holds no open order");
        return 1;
    }
    const BVPSPositionItemModel order = groups.front().list.front();
    auto* detail = app.openRoute<BVPositionDetailViewController>(
        QStringLiteral("bv://position/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(order.ordersn)),
        [](auto* detail) { return detail->headerView()->infoView()->nowValueLabel()->text().contains(QLatin1Char('.')); },
        "the order's detail shows no current price");
    if (!detail) return 1;
    bench::PaintCounter counter;
    counter.watched = detail->headerView();
    const bench::QuoteCount ticks({order.quoteCode});
    std::printf("position detail of %s (%s), %.1f s a run; ticks of its instrument and ms of main-thread CPU\n", qPrintable(order.ordersn),
                qPrintable(order.quoteCode), options.seconds);
    bench::streamTable(app, counter, options, [&ticks] { return ticks.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
