// The instrument page under the live stream, as the trader sees it: the app's tab shell in a phone
// window (offscreen, painted as the app paints), the page of the market list's first instrument
// opened by a tap on its row, against the broker simulator on a thread of its own: the page's
// details, prices and bars read over REST, its quotes streamed by the simulator's market socket
// and decoded by the app's socket layer. Each tick of its instrument moves the price panel, the
// data tab, the chart's last bar and the bottom bar's prices. For each stream rate: the ticks of
// the page's instrument a second, the main thread's CPU time per 60 Hz frame and per tick (the
// simulator's work is on its own thread), and the paint events of a frame in all and of the page.
// Goal: at most 4 ms a frame at 1,000 quotes a second.
//
//   build/bench/bench_instrument_page [--seconds S] [--rates 100,1000,...]
#include "base/strip/BVPagingListView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/text/Label.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/tab/BVTradeViewController.h"
#include "support/AppBench.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "instrument_page", 1);
    if (!app.showTabs()) return 1;
    auto* nav = qobject_cast<kit::NavigationController*>(app.tabs()->selectedViewController());
    auto* trade = nav ? qobject_cast<BVTradeViewController*>(nav->viewControllers().front()) : nullptr;
    if (!trade) {
        app.fail("the trade tab is not the trade screen");
        return 1;
    }
    const QList<kit::Button*> titles = trade->pagingView()->titleBar()->findChildren<kit::Button*>();
    if (titles.size() > 1) bench::tap(app.window(), titles[1]); // the market page
    BVLiveListHost* list = nullptr;
    if (!app.waitFor([&] {
            for (BVLiveListHost* host : trade->page(1)->findChildren<BVLiveListHost*>())
                if (host->collectionView()->isVisible() && !host->presenter()->rows().isEmpty() && !host->presenter()->isShowingSkeleton()) list = host;
            return list != nullptr;
        }, "the market page shows no rows"))
        return 1;
    bench::pauseFor(500); // the pages' slide to the market settles
    app.window().layoutIfNeeded();
    kit::CollectionViewCell* row = list->collectionView()->cellForItem(kit::IndexPath(0, 0));
    if (!row) {
        app.fail("the market list shows no first row");
        return 1;
    }
    bench::closeLaunchPopups(app.window());
    bench::tap(app.window(), row);
    BVTradeDetailsViewController* page = nullptr;
    if (!app.waitFor([&] {
            page = qobject_cast<BVTradeDetailsViewController*>(nav->topViewController());
            return page && page->isViewLoaded() && page->navBar()->pageScrollView()->valueLabel()->text().contains(QLatin1Char('.'));
        }, "the market row's tap opened no instrument page with a price"))
        return 1;
    bench::pauseFor(1000); // its other first answers
    bench::PaintCounter counter;
    counter.watched = page->view();
    const QString code = list->presenter()->rows().front().quoteCode;
    const bench::QuoteCount ticks({code});
    std::printf("instrument page of %s, %.1f s a run; ticks of its instrument and ms of main-thread CPU\n", qPrintable(code), options.seconds);
    bench::streamTable(app, counter, options, [&ticks] { return ticks.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
