// The feedback history of a trader who writes often, as they read it: the app's tab shell in a
// phone window (offscreen, painted as the app paints) on the Me tab, against the broker simulator
// on a thread of its own holding 150 suggestions of the demo user's (the simulator's 17, most
// answered and a few with pictures, and 133 more of 200 characters sent through the app's request
// layer), read 15 a page over REST. Figures are the main thread's CPU time (the simulator's work
// is on its own thread): the history opened by its route to its first page painted (the first
// open, and the median and slowest of the later ones); a scroll step of a screen height (the
// offset set, the cards sized and laid out, the window painted) from the top to the end and on as
// each next page comes, to the 150th card; a next page (from the step that reached the end to its
// cards shown and painted); and the steps of a pass over all 150 cards once they are in. Goals: the
// first page within 50 ms warm, a step within 8 ms.
//
//   build/bench/bench_feedback [--opens N]
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/support/feedback/BVFeedbackHistoryViewController.h"
#include "kit/collection/CollectionView.h"
#include "network/BVRequestService.h"
#include "support/AppBench.h"
#include "sys/JSON.h"

#include <cstdio>

namespace {

constexpr int kEntries = 150;
constexpr int kSeeded = 17; // the simulator's own

// `count` suggestions of 200 characters sent as the feedback form sends them; whether all went.
bool sendSuggestions(int count) {
    const QString sentence = QStringLiteral("The chart should keep its zoom when I switch instruments and come back. ");
    int answered = 0, failed = 0;
    rx::DisposeBag bag;
    for (int i = 0; i < count; ++i)
        bag.insert(BVRequestService::app()
                       ->requestJSON(BVEndpoint::submitFeedback((sentence.repeated(3) + QString::number(i)).left(200), QString()))
                       .subscribe([&answered](const sys::JSON&) { ++answered; }, [&failed](const rx::Error&) { ++failed; }));
    return bench::runUntil([&] { return answered + failed == count; }) && failed == 0;
}

std::pair<double, double> medianAndSlowest(std::vector<double> v) {
    if (v.empty()) return {0, 0};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "feedback", 3);
    if (!app.showTabs()) return 1;
    // The history's first look makes the simulator's own suggestions; the trader's come on top.
    if (!sendSuggestions(kEntries - kSeeded)) {
        app.fail("the suggestions could not be sent");
        return 1;
    }
    std::printf("feedback history, %d suggestions; ms of main-thread CPU\n", kEntries);
    bench::printOpensHeader("open");
    const std::vector<double> runs = app.timeOpens<BVFeedbackHistoryViewController>(QStringLiteral("bv://account/feedback/history"), opens,
        [](BVFeedbackHistoryViewController* screen) { return !screen->list().isEmpty(); }, "the feedback history showed no card");
    if (!bench::printOpens("history", runs, 50)) return 1;
    auto* screen = app.topScreen<BVFeedbackHistoryViewController>();
    kit::CollectionView* list = screen->collectionView();
    const bench::ScrolledPages paged =
        bench::scrollThroughPages(app.window(), list, [screen] { return int(screen->list().size()); }, (kEntries + 14) / 15 - 1);
    std::vector<double> pass;
    (void)bench::scrollStep(app.window(), list, 0);
    for (double y = list->frame().height(); pass.size() < 400; y += list->frame().height()) {
        const double end = list->maximumContentOffset().y();
        pass.push_back(bench::scrollStep(app.window(), list, std::min(y, end)));
        if (y >= end) break;
    }
    const auto [stepMedian, stepSlowest] = medianAndSlowest(paged.steps);
    const auto [pageMedian, pageSlowest] = medianAndSlowest(paged.pages);
    const auto [passMedian, passSlowest] = medianAndSlowest(pass);
    std::printf("%8s %10s %10s %7s %10s %10s %10s %10s  %s\n", "cards", "step med", "step max", "pages", "page med", "page max", "pass med",
                "pass max", "goal");
    std::printf("%8d %10.2f %10.2f %7d %10.2f %10.2f %10.2f %10.2f  every step <= 8 ms (%s)\n", int(screen->list().size()), stepMedian,
                stepSlowest, int(paged.pages.size()), pageMedian, pageSlowest, passMedian, passSlowest,
                std::max(stepSlowest, passSlowest) <= 8 ? "met" : "missed");
    if (paged.stalled) std::printf("the history stopped at %d cards: its end loaded no further page\n", int(screen->list().size()));
    return 0;
}
