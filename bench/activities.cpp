// A campaign of the activity centre and its products' chips, as the trader opens them: the app's
// tab shell in a phone window (offscreen, painted as the app paints) on the home tab, the
// campaign's page opened by its route against the broker simulator on a thread of its own (its
// vouchers and their tasks read over REST), each task's tags laid out as wrapping chips; then the
// trading task's products tag tapped, which presents the limited-offer sheet of the campaign's
// instruments as wrapping chips. Figures are the main thread's CPU time (the simulator's work is on
// its own thread): the page from the route to its tasks painted, and the sheet from the tap to its
// chips painted (the first open, and the median and slowest of the later ones); then the wrapping
// layout alone of 200 chips of mixed widths in a 343-point-wide list, laid out again as on every
// scroll. Goals: the page and the sheet within 50 ms warm; the 200 chips within 50 µs.
//
//   build/bench/bench_activities [--opens N]
#include "base/collection/BVLimitedOfferFlowLayout.h"
#include "base/sheet/BVLimitedOfferViewController.h"
#include "home/activities/BVActivityDetailItemTableViewCell.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/list/TableView.h"
#include "support/AppBench.h"

#include <benchmark/benchmark.h>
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

struct Chips : kit::CollectionViewDataSource, BVLimitedOfferFlowLayoutDelegate {
    int numberOfItems(kit::CollectionView*, int) override { return 200; }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        return view->dequeueReusableCell(QStringLiteral("Chip"), path);
    }
    QSizeF sizeForLimitedOfferItem(kit::IndexPath path) override { return {40.0 + (path.item() * 37) % 90, 30}; }
};

// Main-thread µs of one layout pass of 200 chips, with the sheet's spacing and insets.
double chipLayoutMicroseconds() {
    Chips chips;
    auto layout = std::make_unique<BVLimitedOfferFlowLayout>();
    BVLimitedOfferFlowLayout* flow = layout.get();
    flow->delegate = &chips;
    flow->setMinimumLineSpacing(8);
    flow->setMinimumInteritemSpacing(8);
    flow->setSectionInset({0, 16, 0, 2});
    kit::CollectionView view(std::move(layout));
    view.registerCell<kit::CollectionViewCell>(QStringLiteral("Chip"));
    view.setDataSource(&chips);
    view.setFrame({0, 0, 343, 400});
    constexpr int kRuns = 20'000;
    const double start = bench::threadCpuMs();
    for (int i = 0; i < kRuns; ++i) {
        flow->invalidateLayout();
        flow->prepare();
        benchmark::DoNotOptimize(flow->contentMaxHeight());
    }
    const double us = (bench::threadCpuMs() - start) * 1000 / kRuns;
    view.setDataSource(nullptr);
    return us;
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

    std::printf("chip layout of 200 chips: %.1f us  goal <= 50 us\n", chipLayoutMicroseconds());
    return 0;
}
