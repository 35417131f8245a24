// The home page's hot-instrument card under the live stream, as the trader sees it: the app's
// tab shell in a phone window (offscreen, painted as the app paints) on the home tab, its hot list
// read by the app's start-up load over REST from the broker simulator on a thread of its own and
// its quotes streamed by the simulator's market socket, decoded by the app's socket layer. A quote
// of an instrument on the card's page moves its row; quotes of the instruments on its other pages
// move none. For each stream rate: the quotes of the shown page's instruments a second, the main
// thread's CPU time per 60 Hz frame and per quote of the page (the simulator's work is on its own
// thread), and the paint events of a frame in all and of the card. Goal: at most 4 ms a frame at
// 1,000 quotes a second.
//
//   build/bench/bench_home [--seconds S] [--rates 100,1000,...]
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomeProductView.h"
#include "support/AppBench.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "home", 0);
    if (!app.showTabs()) return 1;
    BVHomeProductView* card = nullptr;
    if (!app.waitFor([&] {
            for (BVHomeProductView* view : app.window().findChildren<BVHomeProductView*>())
                if (view->isVisible() && view->cell(0, 0) && view->cell(0, 0)->priceText().contains(QLatin1Char('.'))) card = view;
            return card != nullptr;
        }, "the home page shows no hot instrument with a price"))
        return 1;
    QSet<QString> shown; // the instruments of the card's page on screen
    const QList<BVProductModel> hot = BVInstrumentStore::shared().hotProductList().value();
    for (int row = 0; row < 5; ++row)
        if (BVHomePorductListCell* cell = card->cell(card->currentPage(), row))
            for (const BVProductModel& product : hot)
                if (product.id == cell->productId()) shown.insert(product.quoteCode);
    bench::PaintCounter counter;
    counter.watched = card;
    const bench::QuoteCount quotes(shown);
    std::printf("home page, hot-instrument card on page %d of %d (%d instruments shown), %.1f s a run; their quotes and ms of main-thread CPU\n",
                card->currentPage() + 1, card->pageCount(), int(shown.size()), options.seconds);
    bench::streamTable(app, counter, options, [&quotes] { return quotes.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
