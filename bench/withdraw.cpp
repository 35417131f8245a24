// The withdraw funds screen's amount keystrokes, as the trader types them: the app's tab shell in
// a phone window (offscreen, painted as the app paints) with the screen opened by its route
// against the broker simulator on a thread of its own (the demo user's balance, withdrawal
// accounts and rate read over REST). Keys typed into the real amount field, a trader's pace apart:
// "1234" and back again, over and over. For each key: the main thread's CPU time from the key to
// its frame (the amount rule, the view model, the received amount and the next button, the field
// painted with the new amount; the keyboard covers the received amount's card). Then the amount rule's converted price alone. Goals: a keystroke
// within 4 ms (half a 120 Hz frame); the converted price within 100 µs.
//
//   build/bench/bench_withdraw [--keys N]
#include "account/withdraw/BVWFAmountView.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "account/withdraw/BVWithdrawalReceivedView.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/text/Label.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "support/AppBench.h"
#include "support/SimulatorSeeds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void press(QWidget* editor, Qt::Key key, const QString& text) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &e);
    }
}

double convertedPriceMicroseconds() {
    constexpr int kCalls = 100'000;
    const double start = bench::threadCpuMs();
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(BVWithdrawRules::convertedPrice(QStringLiteral("70589.69"), QStringLiteral("19.80275")));
    return (bench::threadCpuMs() - start) * 1000 / kCalls;
}

} // namespace

int main(int argc, char** argv) {
    int keys = 200;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--keys") keys = std::max(8, QByteArray(argv[i + 1]).toInt());
    bench::prepareScreenBench();
    QApplication qapp(argc, argv);
    bench::AppBench app("withdraw", 3);
    if (!app.ok()) return 1;
    // The trader has added the account to withdraw to.
    app.simulator().onServer([&app](SimServer* server) {
        bench::seedWithdrawalAccount(*server, app.simulator().userId(), server->state().loginBook().now());
    });
    app.showTabs();
    bench::closeLaunchPopups(app.window());
    (void)BVCommandLineRoute::open(QStringLiteral("bv://account/withdraw/funds"));
    BVWithdrawFundsViewController* screen = nullptr;
    if (!app.waitFor([&] {
            auto* nav = qobject_cast<kit::NavigationController*>(app.tabs()->selectedViewController());
            screen = nav ? qobject_cast<BVWithdrawFundsViewController*>(nav->topViewController()) : nullptr;
            return screen && screen->isViewLoaded() && !screen->balanceLabel()->text().isEmpty()
                   && !screen->methodNameLabel()->text().isEmpty();
        }, "the withdraw screen shows no balance or no chosen account"))
        return 1;
    bench::pauseFor(500); // its other first answers
    kit::TextField* field = screen->amountField();
    auto* editor = field->findChild<QLineEdit*>();
    if (!editor) {
        app.fail("the amount field has no editor");
        return 1;
    }
    field->becomeFirstResponder();
    bench::PaintCounter counter;
    counter.watched = field; // the keyboard covers the received amount's card
    kit::Label* received = screen->receivedLabel();
    static const char* const kDigits = "1234";
    std::vector<double> typed;
    for (int k = 0; k < keys && app.ok(); ++k) {
        const int step = k % 8;  // four digits in, four out
        const QString before = received->text();
        const double start = bench::threadCpuMs();
        if (step < 4) press(editor, Qt::Key(Qt::Key_0 + (kDigits[step] - '0')), QString(QLatin1Char(kDigits[step])));
        else press(editor, Qt::Key_Backspace, QString());
        // The received amount computed, and the field painted with the new amount.
        const long long paints = counter.watchedPaints;
        if (!bench::runUntil([&] { return received->text() != before && counter.watchedPaints > paints; }, 2000)) {
            std::fprintf(stderr, "withdraw: key %d did not change the received amount (\"%s\", typed \"%s\")\n", k, qPrintable(before),
                         qPrintable(field->text()));
            return 1;
        }
        typed.push_back(bench::threadCpuMs() - start);
        bench::pauseFor(30); // a trader's pace
    }
    std::sort(typed.begin(), typed.end());
    std::printf("withdraw funds, %d keys into the amount; ms of main-thread CPU from a key to its frame\n", keys);
    std::printf("%12s %12s %12s  %s\n", "median", "90th", "slowest", "goal");
    std::printf("%12.3f %12.3f %12.3f  every key <= 4 ms (%s)\n", bench::medianOf(typed), typed[typed.size() * 9 / 10], typed.back(),
                typed.back() <= 4 ? "met" : "missed");
    std::printf("converted price: %.2f us  goal <= 100 us\n", convertedPriceMicroseconds());
    return 0;
}
