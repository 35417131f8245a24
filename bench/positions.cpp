// The positions tab at the scale of a large book, in a phone window painted as the app paints it,
// against the broker simulator on a thread of its own: the demo user's demo account seeded with
// 100, 1,000 and 5,000 open orders over the simulator's 40 instruments, bought and sold (80
// groups), read by the app's start-up load over REST, with live quotes over the market stream.
// For each book: the tab opened (made, its list shown with the book and painted), a scroll step of
// a screen height with every group folded and with every group unfolded (the offset set, the cards
// and their order rows laid out, the window painted), and a second of the live stream on the
// unfolded list. Figures are the main thread's CPU time (the simulator's work is on its own
// thread): the opens' and the steps' median and slowest, and the stream's per second. Goals: a
// step within 8 ms at any number of orders.
//
//   build/bench/bench_positions [ORDERS...]
// With BV_POSITIONS_PERF=<control fifo>,<ack fifo> (perf record -D -1 --control
// fifo:<control>,<ack>), perf records only what BV_POSITIONS_PERF_PART names: "open" the tab's
// opens that the figures count (the default), "first open" the process's first (which loads the
// fonts and makes the caches, and is not counted), "steps" every scroll step, "step N" the
// process's Nth scroll step alone (counted from 1 over every book and pass).
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "positions/list/BVPSPositionsItemCell.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/Rx.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/startup/BVSplashViewModel.h"
#include "simulator/SimServer.h"
#include "support/AppSteps.h"
#include "support/BenchMain.h"
#include "support/PerfControl.h"
#include "support/SimulatorSeeds.h"
#include "support/SimulatorThread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kStepGoalMs = 8;

// What a profile holds (see BV_POSITIONS_PERF above).
struct Profiled {
    bench::PerfControl perf{"BV_POSITIONS_PERF"};
    QByteArray part = qEnvironmentVariableIsSet("BV_POSITIONS_PERF_PART") ? qgetenv("BV_POSITIONS_PERF_PART") : QByteArray("open");
    int opens = 0;
    int steps = 0;

    // Runs `work` with the profiler recording when `name` is the part asked for.
    template <typename Work>
    auto record(const char* name, Work work) {
        const bool on = perf.isOn() && part == name;
        if (on) perf.send("enable");
        const auto result = work();
        if (on) perf.send("disable");
        return result;
    }
};
Profiled& profiled() {
    static Profiled p;
    return p;
}

struct Figures {
    double median = 0;
    double slowest = 0;
};

Figures figuresOf(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

int orderCount(const QList<BVPSPositionModel>& groups) {
    int n = 0;
    for (const BVPSPositionModel& group : groups) n += int(group.list.size());
    return n;
}

// The positions tab in a phone window, on the positions list.
struct Tab {
    kit::Window window{kit::DeviceProfile::phone()};
    BVPositionsViewController* tab = nullptr;
    BVPSPositionsViewController* page() const { return tab ? tab->positionsPage() : nullptr; }

    Tab() {
        window.makeKeyAndVisible();
        QCoreApplication::processEvents();
    }
    // Main-thread CPU ms from the tab made to its list of `orders` orders painted; < 0 when it
    // did not show.
    double open(int orders) {
        return profiled().record(++profiled().opens == 1 ? "first open" : "open", [&] {
            const double start = bench::threadCpuMs();
            tab = new BVPositionsViewController;
            window.setRootViewController(new kit::NavigationController(tab));
            const bool shown = bench::runUntil([&] {
                window.layoutIfNeeded();
                return page() && orderCount(page()->dataList()) == orders && page()->collectionView()->visibleCells().size() > 0;
            });
            window.repaint();
            return shown ? bench::threadCpuMs() - start : -1;
        });
    }
    // One step: the offset set, the list laid out, the window painted.
    double step(double y) {
        const QByteArray nth = "step " + QByteArray::number(++profiled().steps);
        const auto scroll = [&] { return bench::scrollStep(window, page()->collectionView(), y); };
        return profiled().record(profiled().part == "steps" ? "steps" : nth.constData(), scroll);
    }
    // Screen-height steps from the top to the end of the list.
    std::vector<double> scrollThrough() {
        kit::CollectionView* list = page()->collectionView();
        std::vector<double> steps;
        const double height = list->frame().height();
        for (double y = height; y + height <= list->contentSize().height() + height && steps.size() < 200; y += height)
            steps.push_back(step(std::min(y, std::max(0.0, list->contentSize().height() - height))));
        step(0);
        return steps;
    }
    void unfoldAll() {
        const QList<BVPSPositionModel> groups = page()->dataList();
        for (int i = 0; i < groups.size(); ++i)
            if (groups[i].list.size() > 1 && !page()->isUnfolded(groups[i])) page()->selectCard(i);
        window.layoutIfNeeded();
        window.repaint();
    }
    // Order row views the list holds, shown or not.
    int rowViews() const { return int(page()->collectionView()->findChildren<BVPSPositionsItemCell*>().size()); }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A weekday and hour when every market is open, so that the groups trade and the stream ticks.
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    QApplication app(argc, argv);
    const auto data = bench::temporaryDataFolder();
    BVConsole::setSink([](const QString&) {}); // the request log, which a terminal would make the figures of
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.empty()) counts = {100, 1000, 5000};
    BVAppDelegate::didFinishLaunching(kit::Application::shared());
    bench::SimulatorThread simulator;
    if (!simulator.isRunning()) {
        std::fprintf(stderr, "positions: the simulator did not start or the demo user cannot sign in\n");
        return 1;
    }
    // The trader works on the demo account; its own seeded orders go, the bench's come.
    simulator.onServer([&simulator](SimServer* server) {
        server->state().setUserValue(simulator.userId(), QStringLiteral("moni"), QStringLiteral("1"));
        for (const SimOrderBook::Order& order : server->book().ordersIn(simulator.userId(), QStringLiteral("1"), SimOrderBook::State::Open))
            (void)server->book().closeOrder(simulator.userId(), QStringLiteral("1"), order.id);
    });
    std::printf("%-8s %7s %10s %10s %10s %10s %10s %10s %9s %11s  goal\n", "orders", "groups", "open ms", "fold med", "fold max",
                "open med", "open max", "rows", "steps", "stream ms/s");
    int seeded = 0;
    for (int count : counts) {
        simulator.onServer([&](SimServer* server) { bench::seedOpenOrders(*server, simulator.userId(), count - seeded); });
        seeded = count;
        if (!bench::startUpLoad() || orderCount(BVPositionsStore::shared().positionList().value()) != count) {
            std::fprintf(stderr, "positions: the start-up load did not bring the %d orders (%d)\n", count,
                         orderCount(BVPositionsStore::shared().positionList().value()));
            return 1;
        }
        std::vector<double> opens;
        for (int run = 0; run < 4; ++run) {
            Tab tab;
            const double ms = tab.open(count);
            if (ms < 0) {
                std::fprintf(stderr, "positions: the tab did not show %d orders\n", count);
                return 1;
            }
            if (run > 0) opens.push_back(ms); // the first open makes the process's caches
        }
        Tab tab;
        tab.open(count);
        const Figures folded = figuresOf(tab.scrollThrough());
        tab.unfoldAll();
        const std::vector<double> unfoldedSteps = tab.scrollThrough();
        const Figures unfolded = figuresOf(unfoldedSteps);
        const int rows = tab.rowViews();
        // A second of the live stream over the unfolded list at its top.
        // The loop sleeps between events (a time limit on processEvents would spin the core).
        QEventLoop loop;
        QTimer frames;
        QObject::connect(&frames, &QTimer::timeout, &tab.window, [&tab] { tab.window.repaint(); });
        frames.start(16);
        const double before = bench::threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        frames.stop();
        const double streamPerSecond = (bench::threadCpuMs() - before) * 1000.0 / double(wall.elapsed());
        std::printf("%-8d %7d %10.1f %10.2f %10.2f %10.2f %10.2f %10d %9d %11.1f  every step <= %.0f ms (%s)\n", count,
                    int(tab.page()->dataList().size()), figuresOf(opens).median, folded.median, folded.slowest, unfolded.median,
                    unfolded.slowest, rows, int(unfoldedSteps.size()), streamPerSecond, kStepGoalMs,
                    std::max(folded.slowest, unfolded.slowest) <= kStepGoalMs ? "met" : "missed");
        std::fflush(stdout);
    }
    return 0;
}
