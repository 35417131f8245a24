// The withdraw funds screen's amount keystrokes, as the trader types them: the app's tab shell in
// a phone window (offscreen, painted as the app paints) with the screen opened by its route
// against the broker simulator on a thread of its own (the demo user's balance, withdrawal
// accounts and rate read over REST). Keys typed into the real amount field, a trader's pace apart:
// "1234" and back again, over and over. For each key: the main thread's CPU time from the key to
// its frame (the amount rule, the view model, the received amount and the next button, the field
// painted with the new amount; the keyboard covers the received amount's card). Each key's row
// holds the amount rule's converted price at the simulator's rate; it replaced a row that timed
// the converted price alone over made-up figures. Goal: a keystroke within 4 ms (half a 120 Hz
// frame).
//
//   build/bench/bench_withdraw [--keys N]
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "support/AppBench.h"
#include "support/SimulatorSeeds.h"

#include <cstdio>

int main(int argc, char** argv) {
    const int keys = bench::intOption(argc, argv, "--keys", 200, 8);
    bench::AppBench app(argc, argv, "withdraw", 3);
    if (!app.ok()) return 1;
    // The trader has added the account to withdraw to.
    app.simulator().onServer([&app](SimServer* server) {
        bench::seedWithdrawalAccount(*server, app.simulator().userId(), server->state().loginBook().now());
    });
    if (!app.showTabs()) return 1;
    auto* screen = app.openRoute<BVWithdrawFundsViewController>(QStringLiteral("bv://account/withdraw/funds"), [](auto* screen) {
        return !screen->balanceLabel()->text().isEmpty() && !screen->methodNameLabel()->text().isEmpty();
    }, "the withdraw screen shows no balance or no chosen account");
    if (!screen) return 1;
    bench::pauseFor(500); // its other first answers
    const std::vector<double> typed = bench::typeKeys(screen->amountField(), screen->receivedLabel(), keys);
    if (int(typed.size()) < keys) return 1;
    std::printf("withdraw funds, %d keys into the amount; ms of main-thread CPU from a key to its frame\n", keys);
    bench::printKeys(typed, 4);
    return 0;
}
