// A campaign of the activity centre and its products' chips, as the trader opens them: the app's
// tab shell in a phone window (offscreen, painted as the app paints) on the home tab, the
// campaign's page opened by its route against the broker simulator on a thread of its own (its
// vouchers and their tasks read over REST), each task's tags laid out as wrapping chips; then the
// trading task's products tag tapped, which presents the limited-offer sheet of the campaign's
// instruments, from the simulator's answer, as wrapping chips. Figures are the main thread's CPU
// time (the simulator's work is on its own thread): the page from the route to its tasks painted,
// and the sheet from the tap to its chips laid out and painted (the first open, and the median and
// slowest of the later ones). The sheet's row is the chips' layout as the app makes it; it
// replaced a row that laid out 200 made-up chips in a list of its own. Goals: the page and the
// sheet within 50 ms warm.
//
//   build/bench/bench_activities [--opens N]
#include "base/sheet/BVLimitedOfferViewController.h"
#include "home/activities/BVActivityDetailItemTableViewCell.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/list/TableView.h"
#include "support/AppBench.h"

#include <cstdio>

namespace {

// The campaign with the most instruments in its trading task (five).
const QString kCampaign = QStringLiteral("bv://home/active/detail?a=2");

// The campaign page's trading task on screen, whose products tag opens the sheet; null before.
BVActivityDetailItemTableViewCell* productsTask(BVActivityDetailViewController* page) {
    for (kit::TableViewCell* cell : page->table()->tableView()->visibleCells()) {
        auto* task = qobject_cast<BVActivityDetailItemTableViewCell*>(cell);
        if (task && task->isShop() && task->tagViews().size() > 1 && !task->products.isEmpty()) return task;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "activities", 0);
    if (!app.showTabs()) return 1;
    std::printf("campaign page; ms of main-thread CPU from the route to its tasks painted\n");
    bench::printOpensHeader("open");
    const std::vector<double> pages = app.timeOpens<BVActivityDetailViewController>(
        kCampaign, opens, [](auto* page) { return productsTask(page) != nullptr; }, "the campaign page showed no trading task with its products");
    if (!bench::printOpens("page", pages, 50)) return 1;

    app.backToTabRoot();
    auto* page = app.openRoute<BVActivityDetailViewController>(kCampaign, [](auto* page) { return productsTask(page) != nullptr; },
                                                               "the campaign page showed no trading task to tap");
    if (!page) return 1;
    bench::pauseFor(500); // its other first answers
    BVActivityDetailItemTableViewCell* task = productsTask(page);
    const int products = int(task->products.size());
    std::printf("limited-offer sheet of %d instruments; ms of main-thread CPU from the products tag's tap to its chips painted\n", products);
    bench::printOpensHeader("open");
    const std::vector<double> sheets = app.timePresents<BVLimitedOfferViewController>(
        [page] { return productsTask(page)->tagViews().at(1); }, opens,
        [products](auto* sheet) { return int(sheet->collectionView()->visibleCells().size()) == products; },
        "the products tag's tap showed no sheet with every instrument's chip");
    if (!bench::printOpens("sheet", sheets, 50)) return 1;
    app.backToTabRoot();
    return 0;
}
