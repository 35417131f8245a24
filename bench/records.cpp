// The deposit records of a large account, as the trader sees them: the app's tab shell in a phone
// window (offscreen, painted as the app paints) with the funds details opened on their deposit
// records by the route, against the broker simulator on a thread of its own holding 10,000 past
// deposit orders of the demo user (an hour apart, one in three waiting for payment), read page by
// page over REST; payments settled by the simulator reach the list over the user stream. Figures
// are the main thread's CPU time (the simulator's work is on its own thread): the page opened (the
// route to its first page of days painted); a scroll step of a screen height (the offset set, the
// cards laid out, the window painted), from the top to the list's end and on as each next page
// comes, five pages deep; a next page (from the step that reached the end to its days shown and
// painted); and a live result (a waiting order of the open day paid at the simulator, to its
// card's new state painted). Whether the list's end loads the next page is said. Goals: the first
// page within 50 ms, a step within 8 ms, a live result within 2 ms.
//
// The payment is made as the payer's pay page makes it: the stream is told with its answer, as
// the simulator tells it after every request, and not at the next unrelated request or price
// move, whose wait would count the main thread's other work (quotes, timers) as the result's.
// BV_RECORDS_PAYMENTS=N takes N live results (5 unless set), with that many more waiting orders
// on the open day, a second apart, for a run long enough to profile. With
// BV_RECORDS_PERF="<control fifo>,<ack fifo>" (perf record -D -1 --control fifo:...) the profile
// holds the part BV_RECORDS_PERF_PART names: "live" (the default) or "steps".
//
//   build/bench/bench_records [ORDERS]
#include "account/records/lists/BVDepositRecordViewController.h"
#include "account/records/lists/BVDepositRecordViewModel.h"
#include "kit/collection/CollectionView.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "simulator/books/SimDepositBook.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/stream/StreamServer.h"
#include "support/AppBench.h"
#include "support/PerfControl.h"
#include "support/SimulatorSeeds.h"

#include <cstdio>

namespace {

int shownOrders(const BVDepositSections& sections) {
    int n = 0;
    for (const auto& day : sections.deposits) n += int(day.list.size());
    return n;
}

// The state of order `id` on the page ("" when it is not shown).
QString shownState(const BVDepositSections& sections, const QString& id) {
    for (const auto& day : sections.deposits)
        for (const auto& order : day.list)
            if (order.id == id) return order.status;
    return {};
}

// Pays the waiting order `id` as its pay page does, and tells the user stream what the payment
// queued, as the simulator does with the page's answer.
void payAtSimulator(SimServer& server, const QString& id) {
    (void)server.deposits().payFromPage(id);
    for (const SimOrderBook::Event& event : server.book().takeEvents()) server.stream().publishUserEvent(event.userId, event.type, event.data);
}

// Whether `shown` holds and the watched page has painted since it first held: a paint of the
// page before the change came (a loading cover, an earlier frame) does not end the wait.
struct PaintedAfter {
    const bench::PaintCounter& counter;
    long long paintsWhenShown = -1;
    bool operator()(bool shown) {
        if (!shown) return false;
        if (paintsWhenShown < 0) paintsWhenShown = counter.watchedPaints;
        return counter.watchedPaints > paintsWhenShown;
    }
};

BVDepositRecordViewController* shownPage(kit::Window& window) {
    for (auto* page : window.findChildren<BVDepositRecordViewController*>())
        if (page->isViewLoaded() && page->view()->isVisible()) return page;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10'000;
    bench::AppBench app(argc, argv, "records", 3);
    if (!app.ok()) return 1;
    const int payments = qEnvironmentVariableIsSet("BV_RECORDS_PAYMENTS") ? std::max(1, qEnvironmentVariableIntValue("BV_RECORDS_PAYMENTS")) : 5;
    app.simulator().onServer([&app, count, payments](SimServer* server) {
        const qint64 now = server->state().loginBook().now();
        bench::seedDepositOrders(*server, app.simulator().userId(), count, now - 600);
        if (qEnvironmentVariableIsSet("BV_RECORDS_PAYMENTS")) bench::seedDepositOrders(*server, app.simulator().userId(), payments, now - 60, 1, 1);
    });
    if (!app.showTabs()) return 1;
    bench::PaintCounter counter;
    bench::closeLaunchPopups(app.window());

    // The page opened.
    const double openStart = bench::threadCpuMs();
    (void)BVCommandLineRoute::open(QStringLiteral("bv://account/transaction/details?a=2"));
    // The page paints before its first page comes (its loading cover): the open ends with the
    // first paint after the days came.
    BVDepositRecordViewController* page = nullptr;
    PaintedAfter daysPainted{counter};
    if (!app.waitFor([&] {
            page = page ? page : shownPage(app.window());
            const bool days = page && !page->sections().deposits.isEmpty();
            if (days && !counter.watched) counter.watched = page->view();
            return daysPainted(days);
        }, "the deposit records showed no day"))
        return 1;
    const double openMs = bench::threadCpuMs() - openStart;
    const int firstPage = shownOrders(page->sections());

    // Screen-height steps to the end of the list, and there the next page, five pages deep.
    kit::CollectionView* list = page->collectionView();
    bench::PerfControl perf{"BV_RECORDS_PERF"};
    const QByteArray profiledPart = qEnvironmentVariableIsSet("BV_RECORDS_PERF_PART") ? qgetenv("BV_RECORDS_PERF_PART") : QByteArray("live");
    const auto profile = [&perf, &profiledPart](const char* part, const char* command) {
        if (profiledPart == part) perf.send(command);
    };
    profile("steps", "enable");
    bench::ScrolledPages scrolled = bench::scrollThroughPages(app.window(), list, [page] { return shownOrders(page->sections()); }, 4);
    profile("steps", "disable");
    std::vector<double>& steps = scrolled.steps;
    const std::vector<double>& nextPages = scrolled.pages;
    const bool stalled = scrolled.stalled;
    const int shown = shownOrders(page->sections());
    list->setContentOffset({0, 0});
    app.window().layoutIfNeeded();
    bench::pauseFor(300);

    // Live results: waiting orders of the open first day paid at the simulator.
    std::vector<double> results;
    QStringList waiting;
    if (!page->sections().deposits.isEmpty())
        for (const auto& order : page->sections().deposits.first().list)
            if (order.status == QLatin1String("0")) waiting << order.id;
    profile("live", "enable");
    for (const QString& id : waiting.mid(0, payments)) {
        PaintedAfter resultPainted{counter};
        const double start = bench::threadCpuMs();
        app.simulator().onServer([&id](SimServer* server) { payAtSimulator(*server, id); });
        if (!bench::runUntil([&] { return resultPainted(shownState(page->sections(), id) != QLatin1String("0")); }, 3000)) {
            std::fprintf(stderr, "records: the payment of order %s did not reach its card\n", qPrintable(id));
            break;
        }
        results.push_back(bench::threadCpuMs() - start);
    }
    profile("live", "disable");

    std::sort(steps.begin(), steps.end());
    std::printf("deposit records, %d orders at the simulator; ms of main-thread CPU\n", count);
    std::printf("%10s %8s %10s %10s %7s %10s %10s %10s  %s\n", "open", "orders", "step med", "step max", "steps", "next pages",
                "page med", "live med", "goal");
    std::printf("%10.1f %8d %10.2f %10.2f %7d %10d %10.1f %10.2f  first page <= 50, step <= 8, live <= 2\n", openMs, firstPage,
                bench::medianOf(steps), steps.empty() ? 0.0 : steps.back(), int(steps.size()), int(nextPages.size()),
                bench::medianOf(nextPages), bench::medianOf(results));
    if (nextPages.empty()) std::printf("the list's end loaded no second page\n");
    else if (stalled) std::printf("the list stopped after %d orders: its end loaded no further page\n", shown);
    return 0;
}
