// The app at the scale of a large account, against the broker simulator on a thread of its own
// with the demo user signed in and its books seeded large: the message centre scrolled to its end
// with 1,000 and with 5,000 messages, 16 points a frame (a brisk flick). A frame's time is the
// main thread's CPU time in one pass of the event loop (the offset set, the rows laid out and the
// window painted); a page's answer comes in passes of its own, timed alike. Each line prints its figures beside their
// goals (the whole scroll growing no faster than the messages, every frame at most 8 ms) and the
// process's memory after it (the simulator's books share the process). Then pages of 10,000
// deposit records through the app's request service, and the deposit records screen opened with
// 1,000 and with 10,000 records in the book (the newest an hour apart back from now): from the
// screen made to its first page shown and painted (goal: within 70 ms of the main thread, at any
// size of the book), with the wall time beside it.
//
//   build/bench/bench_scale [MESSAGES...]
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/records/lists/BVDepositRecordViewModel.h"
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/records/lists/BVDepositRecordViewController.h"
#include "account/records/BVRecordScreens.h"
#include "base/refresh/BVRefreshFooter.h"
#include "account/records/BVDepositRecordModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/messages/BVMessageViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshFooter.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "simulator/books/SimMessageBook.h"
#include "simulator/SimServer.h"
#include "support/BenchMain.h"
#include "support/SimulatorSeeds.h"
#include "support/SimulatorThread.h"
#include "sys/JSON.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double frameStep = 16;
constexpr double frameGoalMs = 8;
constexpr int kDepositRecords = 10'000;
constexpr int kRecordsPageSize = 20;
// A range that holds every seeded record, in Unix seconds.
constexpr double kRecordsFrom = 1.7e9, kRecordsTo = 1.8e9;

struct Scroll {
    int rows = 0;
    int frames = 0;
    double totalMs = 0;
    double medianMs = 0;
    double slowestMs = 0;
};

std::optional<Scroll> scrollToTheEnd(int count) {
    kit::Window window;
    auto* centre = new BVMessageViewController;
    window.setRootViewController(new kit::NavigationController(centre));
    window.makeKeyAndVisible();
    if (!bench::runUntil([&] { return !centre->list().isEmpty(); })) return std::nullopt;
    window.layoutIfNeeded();
    kit::TableView* table = centre->tableView();
    kit::RefreshFooter* footer = centre->refreshFooter();
    std::vector<double> frames;
    Scroll scroll;
    // One pass of the event loop: its CPU time, as the slowest frame counts it.
    const auto pass = [&scroll](QEventLoop::ProcessEventsFlags flags) {
        const double start = bench::threadCpuMs();
        QCoreApplication::processEvents(flags, 5);
        const double ms = bench::threadCpuMs() - start;
        scroll.totalMs += ms;
        scroll.slowestMs = std::max(scroll.slowestMs, ms);
        return ms;
    };
    QElapsedTimer waited;
    for (double y = table->contentOffset().y();; y += frameStep) {
        // The footer sits under the content, in the bottom inset: the end is where it shows.
        const double end = std::max(0.0, table->contentSize().height() - table->frame().height() + table->adjustedContentInset().bottom);
        if (y > end && centre->list().size() >= count) break;
        if (y > end + 10 * frameStep) return std::nullopt; // at the end, and no more came
        const double start = bench::threadCpuMs();
        table->setContentOffset({0, std::min(y, end)});
        const double offsetMs = bench::threadCpuMs() - start;
        scroll.totalMs += offsetMs;
        frames.push_back(offsetMs + pass(QEventLoop::AllEvents));
        scroll.slowestMs = std::max(scroll.slowestMs, frames.back());
        // A page asked for: the passes that bring its answer in.
        waited.start();
        while (footer->state() == kit::RefreshState::Refreshing)
            if (pass(QEventLoop::WaitForMoreEvents); waited.elapsed() > 20000) return std::nullopt;
    }
    scroll.rows = int(centre->list().size());
    scroll.frames = int(frames.size());
    std::sort(frames.begin(), frames.end());
    scroll.medianMs = frames.empty() ? 0 : frames[frames.size() / 2];
    return scroll;
}

// Pages of 20 of the user's 10,000 deposit records, as the records screen asks for them: the
// first, one in the middle and the last, each through the app's request service and read into
// its day sections. The main thread's CPU time per page (one step of the list; goal 8 ms) and the
// wall time until it is read (the simulator's part included).
struct RecordsPage {
    int page = 0;
    int days = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

std::optional<RecordsPage> depositRecordsPage(int page) {
    RecordsPage result{page};
    QElapsedTimer wall;
    wall.start();
    const double start = bench::threadCpuMs();
    std::optional<BVPageModel> answer;
    rx::DisposeBag bag;
    bag.insert(BVRequestService::app()
                   ->requestPage(BVEndpoint::depositRecord(kRecordsFrom, kRecordsTo, QString(), page, kRecordsPageSize))
                   .asObservable()
                   .subscribe([&answer](const BVPageModel& model) { answer = model; }, [](const rx::Error& e) { std::fprintf(stderr, "scale: %s\n", qPrintable(e.message)); }));
    if (!bench::runUntil([&answer] { return answer.has_value(); })) return std::nullopt;
    QList<BVDepositRecordSectionModel> days;
    for (const sys::JSON& day : answer->data) days.append(BVDepositRecordSectionModel(day));
    result.days = int(days.size());
    result.cpuMs = bench::threadCpuMs() - start;
    result.wallMs = double(wall.nsecsElapsed()) / 1e6;
    return result;
}

// The deposit records screen in a phone window until its first page is shown and painted: the
// main thread's CPU ms and the wall ms, or nothing when it did not show.
std::optional<std::pair<double, double>> openDepositRecords() {
    kit::Window window;
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    QCoreApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    const double start = bench::threadCpuMs();
    auto* details = new BVTransactionDetailsViewController;
    details->selectIndex = 2;
    navigation->pushViewController(details, false);
    window.layoutIfNeeded();
    auto* page = qobject_cast<BVDepositRecordViewController*>(details->madePage(2));
    if (!page || !bench::runUntil([page] { return !page->sections().deposits.isEmpty() && !page->collectionView()->visibleCells().empty(); }))
        return std::nullopt;
    window.layoutIfNeeded();
    window.repaint();
    return std::pair{bench::threadCpuMs() - start, double(wall.nsecsElapsed()) / 1e6};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto data = bench::temporaryDataFolder();
    BVConsole::setSink([](const QString&) {}); // the request log, which a terminal would make the figures of
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.empty()) counts = {1000, 5000};
    bench::SimulatorThread simulator;
    if (!simulator.isRunning()) {
        std::fprintf(stderr, "scale: the simulator did not start or the demo user cannot sign in\n");
        return 1;
    }
    BVAppStores::session().userModel().accept(BVUserModel());
    std::printf("%-22s %6s %7s %10s %8s %8s %8s %7s  goals\n", "step", "rows", "frames", "total ms", "ms/row", "median", "slowest", "RSS MB");
    double firstPerRow = 0;
    for (int count : counts) {
        simulator.onServer([&](SimServer* server) { bench::seedMessages(*server, simulator.userId(), count); });
        const std::optional<Scroll> scroll = scrollToTheEnd(count);
        if (!scroll) {
            std::fprintf(stderr, "scale: the scroll to the end of %d messages did not finish\n", count);
            return 1;
        }
        const double perRow = scroll->totalMs / std::max(1, scroll->rows);
        if (firstPerRow == 0) firstPerRow = perRow;
        const QString step = QStringLiteral("messages, %1 to end").arg(count);
        std::printf("%-22s %6d %7d %10.1f %8.3f %8.2f %8.2f %7.1f  linear: ms/row <= 1.25 x the first line's (%.2f x); every frame <= %.0f ms (%s)\n",
                    qPrintable(step), scroll->rows, scroll->frames, scroll->totalMs, perRow, scroll->medianMs, scroll->slowestMs,
                    bench::Memory::now().residentMB, perRow / firstPerRow, frameGoalMs, scroll->slowestMs <= frameGoalMs ? "met" : "missed");
        std::fflush(stdout);
    }
    // The records screen over a book of 1,000 and of 10,000 recent orders: the median of three
    // opens after a first.
    BVFundsScreens::registerScreens();
    BVRecordScreens::registerScreens();
    int seeded = 0;
    for (int book : {1'000, 10'000}) {
        simulator.onServer([&simulator, &seeded, book](SimServer* server) {
            const qint64 newest = server->state().loginBook().now() - 600 - qint64(seeded) * 3'600;
            bench::seedDepositOrders(*server, simulator.userId(), book - seeded, newest);
        });
        seeded = book;
        std::vector<double> cpu, wall;
        for (int run = 0; run < 4; ++run) {
            const auto opened = openDepositRecords();
            if (!opened) {
                std::fprintf(stderr, "scale: the deposit records did not show over %d orders\n", book);
                return 1;
            }
            if (run == 0) continue;
            cpu.push_back(opened->first);
            wall.push_back(opened->second);
        }
        std::sort(cpu.begin(), cpu.end());
        std::sort(wall.begin(), wall.end());
        const QString step = QStringLiteral("records screen, %1").arg(book);
        std::printf("%-22s %6s %7s %10.1f %8s %8.2f %8.2f %7.1f  data shown <= 70 ms of the main thread (%s); %.1f ms wall (median)\n",
                    qPrintable(step), "", "", cpu[1], "", cpu[1], cpu.back(), bench::Memory::now().residentMB,
                    cpu[1] <= 70 ? "met" : "missed", wall[1]);
        std::fflush(stdout);
    }
    simulator.onServer([&simulator](SimServer* server) { bench::seedDepositOrders(*server, simulator.userId(), kDepositRecords); });
    for (int page : {1, kDepositRecords / kRecordsPageSize / 2, kDepositRecords / kRecordsPageSize}) {
        const std::optional<RecordsPage> read = depositRecordsPage(page);
        if (!read || read->days == 0) {
            std::fprintf(stderr, "scale: page %d of the deposit records did not come\n", page);
            return 1;
        }
        const QString step = QStringLiteral("records page %1 of %2").arg(page).arg(kDepositRecords / kRecordsPageSize);
        std::printf("%-22s %6d %7s %10.1f %8s %8s %8.2f %7.1f  every page <= %.0f ms of the main thread (%s); %.1f ms until read, in %d days\n",
                    qPrintable(step), kRecordsPageSize, "", read->cpuMs, "", "", read->cpuMs, bench::Memory::now().residentMB, frameGoalMs,
                    read->cpuMs <= frameGoalMs ? "met" : "missed", read->wallMs, read->days);
        std::fflush(stdout);
    }
    return 0;
}
