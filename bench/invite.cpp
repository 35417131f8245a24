// The invite poster, as the trader opens it to share: the app's tab shell in a phone window
// (offscreen, painted as the app paints) on the Me tab, the invite rewards page opened by its
// route against the broker simulator on a thread of its own (the invite link read over REST), and
// its share sheet opened by a tap on the invite button, its poster drawn with the QR code of the
// link and the app's logo in its middle. Figures are the main thread's CPU time (the simulator's
// work is on its own thread): the sheet from the tap to its poster painted with the code (the
// first open, and the median and slowest of the later ones). That row holds the code of the
// simulator's link as the poster makes it; it replaced a row that made the code of a made-up link
// alone. Goal: the sheet within 50 ms warm.
//
//   build/bench/bench_invite [--opens N]
#include "account/invite/BVInviteRewardsCodeView.h"
#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "account/invite/BVInviteRewardsViewController.h"
#include "base/share/BVQRCodeView.h"
#include "support/AppBench.h"

#include <cstdio>

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "invite", 3);
    if (!app.showTabs()) return 1;
    auto* page = app.openRoute<BVInviteRewardsViewController>(QStringLiteral("bv://dev/screen?a=BVInviteRewardsViewController"),
        [](BVInviteRewardsViewController* page) {
            auto* button = page->view()->findChild<BVInviteRewardButton*>();
            return button && button->isVisible() && button->recomUrl && !button->recomUrl->isEmpty();
        },
        "the invite rewards page showed no invite button with a link");
    if (!page) return 1;
    bench::pauseFor(500); // its other first answers
    auto* button = page->view()->findChild<BVInviteRewardButton*>();
    page->bgScrollView()->scrollRectToVisible(button->convertRect(button->bounds(), page->bgScrollView()), false);
    std::printf("invite poster; ms of main-thread CPU from the invite button's tap to the poster painted with its code\n");
    bench::printOpensHeader("open");
    const std::vector<double> runs = app.timePresents<BVInviteRewardsShareViewControllerV2>(
        [button] { return button; }, opens, [](auto* sheet) { return !sheet->bottomView()->codeImageView()->code().isNull(); },
        "the invite button's tap showed no poster with a code");
    if (!bench::printOpens("poster", runs, 50)) return 1;
    app.backToTabRoot();
    return 0;
}
