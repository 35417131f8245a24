// The economic calendar over a full device calendar, as the trader sees it: the app's tab shell
// in a phone window (offscreen, painted as the app paints) on the home tab, against the broker
// simulator on a thread of its own giving each day 1,000 releases, with 2,000 events in the app's
// calendar of the device's calendar file. Figures are the main thread's CPU time (the simulator's
// work is on its own thread): the calendar opened by its route to its day's list painted, its
// records marked against the device events (the first open, and the median and slowest of the
// later ones); and a return to the app, which reads the calendar file of 2,000 events again and
// marks the shown records anew, to what changed painted. Goals: the calendar within 150 ms warm;
// a return within 50 ms.
//
//   build/bench/bench_calendar [--opens N]
#include "home/calendar/BVHomeCalendarViewController.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "kit/scroll/ScrollView.h"
#include "support/AppBench.h"
#include "sys/CalendarStore.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdio>

namespace {

constexpr int kReleasesPerDay = 1'000;
constexpr int kDeviceEvents = 2'000;

// The device events in the app's calendar, ten minutes apart from an hour ago on, each the
// reminder of a release.
bool fillDeviceCalendar() {
    sys::CalendarStore::setAccess(sys::CalendarStore::Access::granted);
    const auto own = BVCalendarManager::shared().appCalendar();
    if (!own) return false;
    QList<sys::CalendarStore::Event> events;
    const qint64 from = QDateTime::currentSecsSinceEpoch() - 3600;
    for (int i = 0; i < kDeviceEvents; ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(from + qint64(i) * 600, QTimeZone::utc());
        events.append({reminderUid(qint64(i * 3 + 1)), QStringLiteral("United States Indicator %1").arg(i * 3), at, at, own->identifier});
    }
    return sys::CalendarStore::shared().saveEvents(events);
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "calendar", 0);
    if (!app.ok()) return 1;
    app.simulator().onServer([](SimServer* server) { server->state().calendarReleasesPerDay = kReleasesPerDay; });
    if (!app.showTabs()) return 1;
    if (!fillDeviceCalendar()) {
        app.fail("the device calendar could not be filled");
        return 1;
    }
    BVCalendarManager::shared().appDidBecomeActive();
    std::printf("economic calendar, %d releases a day, %d device events; ms of main-thread CPU\n", kReleasesPerDay, kDeviceEvents);
    bench::printOpensHeader("open");
    const std::vector<double> runs = app.timeOpens<BVHomeCalendarViewController>(
        QStringLiteral("bv://dev/screen?a=BVHomeCalendarViewController"), opens,
        [](BVHomeCalendarViewController* screen) {
            kit::ScrollView* list = screen->currentListView();
            return list && list->contentSize().height() > list->frame().height();
        },
        "the calendar showed no list of the day's releases");
    if (!bench::printOpens("calendar", runs, 150)) return 1;

    // Returns to the app: the calendar file read again, the marks made anew, what changed painted.
    std::vector<double> returns;
    for (int run = 0; run < opens; ++run) {
        bench::pauseFor(200);
        int told = 0;
        rx::DisposeBag bag;
        bag.insert(BVCalendarManager::shared().systemCalendarEvent().asObservable().skip(1).subscribe(
            [&told](const QList<BVCalendarManager::Event>&) { ++told; }));
        const double start = bench::threadCpuMs();
        BVCalendarManager::shared().appDidBecomeActive();
        if (!bench::runUntil([&told] { return told > 0; }, 2000)) {
            app.fail("a return to the app told the calendar no device events");
            return 1;
        }
        QCoreApplication::processEvents(); // the marks' chains, and the paints they ask for
        QCoreApplication::processEvents();
        returns.push_back(bench::threadCpuMs() - start);
    }
    if (!bench::printOpens("return", returns, 50)) return 1;
    return 0;
}
