// The weekly calendar of a busy week of about 500 and 2,000 important records in a phone window,
// read from the broker simulator over REST a page of 20 at a time: made to its week painted (goal
// 100 ms of main-thread CPU at 500, and no faster growth than the records), a scroll step of a
// screen height (goal 8 ms; the steps over it are counted; the idle moment after each, when the
// cards make rows ahead, measured apart), and the week marked again and painted
// when the app becomes active with 2,000 of its reminders in the data folder's calendar, one of
// them added or removed meanwhile (as another device's change or the user's own in the calendar
// application would be).
//
//   build/bench/bench_weekly_calendar [RELEASES A DAY...]
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "kit/app/Application.h"
#include "sys/NotificationCenter.h"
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
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "support/BenchMain.h"

namespace {

constexpr int kDeviceReminders = 2'000;

// The app's calendar with 2,000 upcoming reminders, every fourth record of the week among them:
// what the app reads again each time it becomes active.
// The week's records in the order the screen lists them, day by day: releases, then events.
QList<BVCalendarDataModel> recordsOf(const BVEconomicEventsWeek& week) {
    QList<BVCalendarDataModel> records;
    for (const auto& day : week) records << day.data << day.event;
    return records;
}

// Record `n` of the week in that order, read where it stands: the wait for a changed mark looks at
// one record rather than copying the week's.
BVCalendarDataModel recordOf(const BVEconomicEventsWeek& week, qsizetype n) {
    for (const auto& day : week)
        for (const QList<BVCalendarDataModel>* list : {&day.data, &day.event}) {
            if (n < list->size()) return list->at(n);
            n -= list->size();
        }
    return {};
}

void fillReminders(const BVEconomicEventsWeek& week) {
    BVCalendarManager& manager = BVCalendarManager::shared();
    const std::optional<sys::CalendarStore::Calendar> calendar = manager.appCalendar();
    if (!calendar) return;
    QList<sys::CalendarStore::Event> events;
    const QList<BVCalendarDataModel> records = recordsOf(week);
    for (int i = 0; i < records.size() && events.size() < kDeviceReminders; i += 4)
        events.append({reminderUid(records[i].id), records[i].title, {}, {}, calendar->identifier});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; events.size() < kDeviceReminders; ++i)
        events.append({reminderUid(qint64(900'000'000 + i)), QStringLiteral("Reminder %1").arg(i), {}, {}, calendar->identifier});
    for (int i = 0; i < events.size(); ++i) {
        events[i].startDate = now.addSecs(3600 + i * 600);
        events[i].endDate = events[i].startDate.addSecs(600);
    }
    manager.eventStore().saveEvents(events);
}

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
    double idleMaxMs = 0; // the most main-thread CPU an idle moment took (after the open or a step)

    // One screen height down a step, back to the top at the end: each step's main-thread CPU. After
    // each step the main thread runs what waits for it, as between a swipe's frames (the day cards
    // make their rows ahead then), measured apart.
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
            idle();
        }
        return steps;
    }
    // The main thread runs what waits for it, as when the user looks at the screen.
    void idle() {
        const double start = bench::threadCpuMs();
        QCoreApplication::processEvents();
        idleMaxMs = std::max(idleMaxMs, bench::threadCpuMs() - start);
    }
    // The week's second record, which has no reminder among the 2,000, gets one in the calendar,
    // or loses the one it got the time before; the app becomes active: the main-thread CPU until the
    // week shows the change, painted.
    double becomeActiveAfterAChange(bool add) {
        const auto second = [this] { return recordOf(screen->list(), 1); };
        const BVCalendarDataModel record = second();
        sys::CalendarStore& store = BVCalendarManager::shared().eventStore();
        if (add) {
            const QDateTime at = QDateTime::currentDateTimeUtc().addSecs(1800);
            sys::CalendarStore::Event event{reminderUid(record.id), record.title, at, at.addSecs(600), BVCalendarManager::shared().appCalendar()->identifier};
            store.saveEvent(event);
        } else {
            store.removeEvent(reminderUid(record.id));
        }
        const double start = bench::threadCpuMs();
        sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification);
        if (!bench::runUntil([&] { return second().isAdd == add; })) return -1;
        window.layoutIfNeeded();
        window.repaint();
        return bench::threadCpuMs() - start;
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
    std::printf("%-10s %8s %9s %9s %9s %10s %9s %9s %9s %23s  goals\n", "releases", "records", "data min", "data med", "data max",
                "data wall", "step med", "step max", "idle max", "active min/med/max");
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
        // The opens above had no reminders; the shown week now gets its 2,000, then comes back
        // from the background seven times with one of them added or removed.
        BusyWeekScreen week;
        week.idle();
        fillReminders(week.screen->list());
        std::vector<double> active;
        for (int run = 0; run < 8; ++run) {
            const double ms = week.becomeActiveAfterAChange(run % 2 == 0);
            if (ms < 0) {
                std::fprintf(stderr, "weekly_calendar: the week did not show a changed reminder\n");
                return 1;
            }
            if (run > 0) active.push_back(ms);
        }
        const Spread data = spreadOf(cpu);
        const Spread marks = spreadOf(active);
        const std::vector<double> stepMs = week.scrollThrough();
        const Spread steps = spreadOf(stepMs);
        const auto slowSteps = std::count_if(stepMs.begin(), stepMs.end(), [](double ms) { return ms > 8; });
        const double perRecord = data.median / std::max(1, records);
        if (firstPerRecord == 0) firstPerRecord = perRecord;
        std::printf("%-10d %8d %9.1f %9.1f %9.1f %10.1f %9.2f %9.2f %9.2f %7.1f/%7.1f/%7.1f  data <= 100 ms at 500 (%s), per record %.2f x the first line's; steps <= 8 ms (%s: %td of %zu over)\n",
                    releases * 7, records, data.min, data.median, data.max, spreadOf(wall).median, steps.median, steps.max, week.idleMaxMs, marks.min,
                    marks.median, marks.max,
                    records > 600 ? "n/a" : data.median <= 100 ? "met" : "missed", perRecord / firstPerRecord, steps.max <= 8 ? "met" : "missed",
                    slowSteps, stepMs.size());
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
