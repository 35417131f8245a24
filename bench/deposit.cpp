// The deposit page's amount keystrokes, as the trader types them: the app's tab shell in a phone
// window (offscreen, painted as the app paints) with the page opened by its route against the
// broker simulator on a thread of its own (the methods, presets and vouchers read over REST). Keys
// typed into the real amount field, a trader's pace apart: "1234" and back again, over and over.
// For each key: the main thread's CPU time from the key to its frame (the amount rule, the
// pay-button and credited-amount rules, the payment in the method's currency, the preset match,
// the credited amount's text, the field painted with the new amount). Then the method rows of 200
// methods made alone, as the method chooser makes them. Goals: a keystroke within 4 ms (half a
// 120 Hz frame); the rows of 200 methods within 200 µs.
//
//   build/bench/bench_deposit [--keys N]
#include "account/deposit/BVDepositRealView.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/deposit/BVDepositWayList.h"
#include "foundation/models/account/BVDepositModel.h"
#include "support/AppBench.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Main-thread µs of the method rows of 200 methods, a third of them in twelve groups.
double methodRowsMicroseconds() {
    QList<BVDepositWayModel> ways;
    for (int i = 0; i < 200; ++i) {
        BVDepositWayModel way;
        way.id = QString::number(i);
        way.weigh = QString::number((i * 37) % 50);
        if (i % 3 == 0) {
            way.payinfoGroup.id = QStringLiteral("group%1").arg(i % 12);
            way.payinfoGroup.weigh = QString::number(i % 12);
        }
        ways.append(way);
    }
    constexpr int kRuns = 2'000;
    const double start = bench::threadCpuMs();
    for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(makeWayListItems(ways).size());
    return (bench::threadCpuMs() - start) * 1000 / kRuns;
}

} // namespace

int main(int argc, char** argv) {
    const int keys = bench::intOption(argc, argv, "--keys", 200, 8);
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
    std::printf("method rows of 200 methods: %.1f us  goal <= 200 us\n", methodRowsMicroseconds());
    return 0;
}
