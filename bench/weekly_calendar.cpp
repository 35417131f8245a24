// The weekly calendar's reminder marks: a week of 100 records over seven days marked again after a
// change of the device events, against 2,000 events (target under 100 µs), from the events
// themselves and from the reminder UIDs the view model keeps. Then the screen of a busy week of
// about 500 and 2,000 important records in a phone window, read from the broker simulator over REST a page of
// 20 at a time: made to its week painted (goal 100 ms of main-thread CPU at 500, and no faster
// growth than the records), and a scroll step of a screen height (goal 8 ms).
//
//   build/bench/bench_weekly_calendar [--benchmark_filter=NONE to skip the marks] [RELEASES A DAY...]
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/weekly/BVEconomicEventsViewController.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "support/SimulatorThread.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "support/BenchMain.h"

namespace {

constexpr int kWeekRecords = 100;
constexpr int kDeviceEvents = 2'000;

QList<BVCalendarManager::Event> weeklyBenchEvents() {
    QList<BVCalendarManager::Event> events;
    for (int i = 0; i < kDeviceEvents; ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1'760'000'000 + i * 600, QTimeZone::utc());
        events.append({reminderUid(qint64(i * 3)), QStringLiteral("United States Indicator %1").arg(i * 3), at, at, QStringLiteral("C")});
    }
    return events;
}

BVEconomicEventsWeek weeklyBenchWeek() {
    QList<BVCalendarDataModel> records(kWeekRecords);
    for (int i = 0; i < kWeekRecords; ++i) {
        records[i].id = i;
        records[i].type = i % 4 ? QStringLiteral("data") : QStringLiteral("event");
        records[i].datetime = QString::number(1'760'000'000 + i * 6000);
        records[i].title = QStringLiteral("United States Indicator %1").arg(i);
    }
    return BVEconomicEventsViewModel::groupByDay(records, QTimeZone::utc());
}

void BM_RemarkWeekAgainstDeviceEvents(benchmark::State& state) {
    const QList<BVCalendarManager::Event> events = weeklyBenchEvents();
    const BVEconomicEventsWeek week = weeklyBenchWeek();
    for (auto _ : state) {
        const BVEconomicEventsWeek marked = BVEconomicEventsViewModel::markReminders(week, events);
        benchmark::DoNotOptimize(marked.constData());
    }
}
BENCHMARK(BM_RemarkWeekAgainstDeviceEvents)->Unit(benchmark::kMicrosecond);

void BM_RemarkWeekAgainstUids(benchmark::State& state) {
    const QSet<QString> titles = BVCalendarManager::uidsOf(weeklyBenchEvents());
    const BVEconomicEventsWeek week = weeklyBenchWeek();
    for (auto _ : state) {
        const BVEconomicEventsWeek marked = BVEconomicEventsViewModel::markReminders(week, titles);
        benchmark::DoNotOptimize(marked.constData());
    }
}
BENCHMARK(BM_RemarkWeekAgainstUids)->Unit(benchmark::kMicrosecond);

// The weekly screen of a busy week in a phone window, painted, its pages of 20 read over REST
// from the simulator (on a thread of its own), which gives every day `releases` releases.
struct BusyWeekScreen {
    kit::Window window{kit::DeviceProfile::phone()};
    BVEconomicEventsViewController* screen = nullptr;
    double cpuMs = -1;  // main-thread CPU from the screen made to its week painted
    double wallMs = -1;

    BusyWeekScreen() {
        window.makeKeyAndVisible();
        QCoreApplication::processEvents();
        const double start = bench::threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        screen = new BVEconomicEventsViewController;
        screen->setViewModel(std::make_shared<BVEconomicEventsViewModel>(BVEconomicEventsViewModel::Services::live()));
        window.setRootViewController(new kit::NavigationController(screen));
        if (!bench::runUntil([this] { return !screen->list().isEmpty() && !screen->collectionView()->isHidden(); })) return;
        window.layoutIfNeeded();
        window.repaint();
        cpuMs = bench::threadCpuMs() - start;
        wallMs = double(wall.nsecsElapsed()) / 1e6;
    }
    int records() const {
        int n = 0;
        for (const auto& day : screen->list()) n += int(day.data.size() + day.event.size());
        return n;
    }
    // One screen height down a step, back to the top at the end: each step's main-thread CPU.
    std::vector<double> scrollThrough() {
        kit::CollectionView* list = screen->collectionView();
        const double height = list->frame().height();
        std::vector<double> steps;
        for (double y = height; y < list->contentSize().height() && steps.size() < 400; y += height) {
            const double start = bench::threadCpuMs();
            list->setContentOffset({0, std::min(y, std::max(0.0, list->contentSize().height() - height))});
            window.layoutIfNeeded();
            QCoreApplication::sendPostedEvents();
            window.repaint();
            steps.push_back(bench::threadCpuMs() - start);
        }
        return steps;
    }
};

struct Spread {
    double min = 0, median = 0, max = 0;
};
Spread spreadOf(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

// For each busy week: its screen opened four times (the first, which fills the process's caches,
// left out) and scrolled through; a table of main-thread CPU ms (and the opens' wall ms).
int runBusyWeeks(bench::SimulatorThread& simulator, const std::vector<int>& perDay) {
    std::printf("%-10s %8s %9s %9s %9s %10s %9s %9s  goals\n", "releases", "records", "data min", "data med", "data max",
                "data wall", "step med", "step max");
    double firstPerRecord = 0;
    for (int releases : perDay) {
        simulator.onServer([releases](SimServer* server) { server->state().calendarReleasesPerDay = releases; });
        std::vector<double> cpu, wall;
        int records = 0;
        for (int run = 0; run < 4; ++run) {
            BusyWeekScreen week;
            if (week.cpuMs < 0) {
                std::fprintf(stderr, "weekly_calendar: the week of %d releases a day did not show\n", releases);
                return 1;
            }
            records = week.records();
            if (run > 0) {
                cpu.push_back(week.cpuMs);
                wall.push_back(week.wallMs);
            }
        }
        BusyWeekScreen week;
        const Spread data = spreadOf(cpu);
        const Spread steps = spreadOf(week.scrollThrough());
        const double perRecord = data.median / std::max(1, records);
        if (firstPerRecord == 0) firstPerRecord = perRecord;
        std::printf("%-10d %8d %9.1f %9.1f %9.1f %10.1f %9.2f %9.2f  data <= 100 ms at 500 (%s), per record %.2f x the first line's; steps <= 8 ms (%s)\n",
                    releases * 7, records, data.min, data.median, data.max, spreadOf(wall).median, steps.median, steps.max,
                    records > 600 ? "n/a" : data.median <= 100 ? "met" : "missed", perRecord / firstPerRecord, steps.max <= 8 ? "met" : "missed");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto data = bench::temporaryDataFolder();
    BVConsole::setSink([](const QString&) {}); // the request log, which a terminal would make the figures of
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::SimulatorThread simulator;
    if (!simulator.isRunning()) {
        std::fprintf(stderr, "weekly_calendar: the simulator did not start\n");
        return 1;
    }
    // About 500 and 2,000 records a week (the days' few events come on top), or the releases a
    // day given.
    std::vector<int> perDay;
    for (int i = 1; i < argc; ++i) perDay.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (perDay.empty()) perDay = {71, 285};
    return runBusyWeeks(simulator, perDay);
}
