// The deposit page's amount keystrokes, as the trader types them: the app's tab shell in a phone
// window (offscreen, painted as the app paints) with the page opened by its route against the
// broker simulator on a thread of its own (the methods, presets and vouchers read over REST). Keys
// typed into the real amount field, a trader's pace apart: "1234" and back again, over and over.
// For each key: the main thread's CPU time from the key to its frame (the amount rule, the
// pay-button and credited-amount rules, the payment in the method's currency, the preset match,
// the credited amount's text, the field painted with the new amount). Then the method chooser
// opened by a tap on the page's method: its rows made from the simulator's methods, grouped and
// ordered, and the sheet painted (the first open, and the median and slowest of the later ones);
// it replaced a row that made the rows of 200 made-up methods alone. Goals: a keystroke within
// 4 ms (half a 120 Hz frame); the chooser within 50 ms warm.
//
//   build/bench/bench_deposit [--keys N] [--opens N]
#include "account/deposit/BVDepositRealView.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/deposit/BVDepositWaysViewControllerV2.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "support/AppBench.h"

#include <cstdio>


int main(int argc, char** argv) {
    const int keys = bench::intOption(argc, argv, "--keys", 200, 8);
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "deposit", 3);
    if (!app.showTabs()) return 1;
    auto* screen = app.openRoute<BVDepositViewController>(QStringLiteral("bv://account/deposit"), [](auto* screen) {
        return !screen->wayNameLabel()->text().isEmpty();
    }, "the deposit page shows no method");
    if (!screen) return 1;
    bench::pauseFor(500); // its other first answers
    const std::vector<double> typed = bench::typeKeys(screen->amountField(), screen->realView()->valueLabel(), keys);
    if (int(typed.size()) < keys) return 1;
    std::printf("deposit, %d keys into the amount; ms of main-thread CPU from a key to its frame\n", keys);
    bench::printKeys(typed, 4);
    screen->amountField()->resignFirstResponder();
    bench::pauseFor(300); // the keyboard goes down
    std::printf("method chooser; ms of main-thread CPU from the tap on the page's method to its rows painted\n");
    bench::printOpensHeader("open");
    const std::vector<double> chooser = app.timePresents<BVDepositWaysViewControllerV2>(
        [screen]() -> kit::View* { return screen->switchButton(); }, opens,
        [](auto* sheet) { return !sheet->wayModels.isEmpty() && !sheet->collectionView()->visibleCells().empty(); },
        "the method's tap showed no chooser with its methods");
    if (!bench::printOpens("chooser", chooser, 50)) return 1;
    return 0;
}
