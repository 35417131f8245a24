// A running strategy under the live stream, as the trader sees it: the app's tab shell in a phone
// window (offscreen, painted as the app paints), the strategy opened by its route on the trade
// tab, against the broker simulator on a thread of its own: the strategy, its instrument's details,
// trade settings and prices read over REST, its quotes streamed by the simulator's market socket
// and decoded by the app's socket layer. Each tick of its instrument moves the order card's price,
// the take-profit and stop-loss validity, the margins and the expected results. For each stream
// rate: the ticks of the instrument a second, the main thread's CPU time per 60 Hz frame and per
// tick (the simulator's work is on its own thread), and the paint events of a frame in all and of
// the screen. Goal: at most 4 ms a frame at 1,000 quotes a second.
//
//   build/bench/bench_strategy_detail [--seconds S] [--rates 100,1000,...]
#include "support/AppBench.h"
#include "trade/strategies/order/BVAIStrategyDetailViewController.h"
#include "trade/strategies/order/BVAIStrategyNowDetailViewModel.h"

#include <cstdio>

namespace {

// The simulator's first running strategy of an instrument: its id times a hundred, plus one.
constexpr const char* kStrategy = "10101";

} // namespace

int main(int argc, char** argv) {
    const bench::StreamOptions options(argc, argv);
    bench::AppBench app(argc, argv, "strategy_detail", 1);
    if (!app.ok()) return 1;
    QString code;
    app.simulator().onServer([&code](SimServer* server) {
        if (const auto inst = server->state().instrument(QString::fromLatin1(kStrategy).chopped(2)))
            code = inst->value(QStringLiteral("hq_prono")).toString();
    });
    if (!app.showTabs()) return 1;
    auto* screen = app.openRoute<BVAIStrategyDetailViewController>(QStringLiteral("bv://trade/ai/strategy/detail?a=") + QLatin1String(kStrategy),
        [](auto* screen) { return !screen->viewModel().orderPrice().isEmpty(); }, "the strategy's route opened no strategy with an order price");
    if (!screen) return 1;
    bench::pauseFor(1000); // its other first answers
    bench::PaintCounter counter;
    counter.watched = screen->view();
    const bench::QuoteCount ticks({code});
    std::printf("running strategy %s on %s, %.1f s a run; ticks of its instrument and ms of main-thread CPU\n", kStrategy, qPrintable(code),
                options.seconds);
    bench::streamTable(app, counter, options, [&ticks] { return ticks.value(); }, "<= 4 ms a frame at 1k/s", 1000);
    return 0;
}
