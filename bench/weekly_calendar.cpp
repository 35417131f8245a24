// The weekly calendar's reminder marks: a week of 100 records over seven days marked again after a
// change of the device events, against 2,000 events (target under 100 µs), from the events
// themselves and from the reminder UIDs the view model keeps. Then the screen of a busy week of
// 500 records in a phone window: made to laid out with its week (goal 100 ms), and a scroll step of
// a screen height (goal 8 ms).
#include "home/calendar/BVCalendarManager.h"
#include "home/calendar/BVCalendarMarks.h"
#include "home/weekly/BVEconomicEventsViewController.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <memory>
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

// The weekly screen of a busy week: 500 records, served 20 a page at once, in a phone window.
constexpr int kBusyWeek = 500;

BVEconomicEventsViewModel::Services busyWeekServices() {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->respond = [](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        const QJsonObject body = *api.body();
        const int page = int(body.value("page").toInteger());
        const qint64 start = body.value("start_time").toInteger();
        QJsonArray list;
        for (int i = (page - 1) * BVEconomicEventsViewModel::pageSize; i < std::min(kBusyWeek, page * BVEconomicEventsViewModel::pageSize); ++i)
            list.append(QJsonObject{{"id", i}, {"type", i % 5 ? "data" : "event"}, {"title", QStringLiteral("United States Indicator %1").arg(i)},
                                    {"countryCode", i % 3 ? "US" : "EMU"}, {"impactLevel", "3"},
                                    {"datetime", QString::number(start + qint64(i) * (7 * 86400 / kBusyWeek))}});
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"list", list}}));
    };
    static rx::BehaviorRelay<QList<BVCalendarManager::Event>> noReminders{{}};
    return {requests, noReminders.asObservable(), std::make_shared<bvtest::FakeClock>(QDateTime::currentDateTime()), QTimeZone::utc()};
}

struct BusyWeekScreen {
    kit::Window window{kit::DeviceProfile::phone()};
    BVEconomicEventsViewController* screen = new BVEconomicEventsViewController;
    BusyWeekScreen() {
        screen->setViewModel(std::make_shared<BVEconomicEventsViewModel>(busyWeekServices()));
        window.setRootViewController(new kit::NavigationController(screen));
        window.makeKeyAndVisible();
        QElapsedTimer timer;
        timer.start();
        while ((screen->list().isEmpty() || screen->collectionView()->isHidden()) && timer.elapsed() < 10'000) QCoreApplication::processEvents();
        window.layoutIfNeeded();
    }
};

// From the screen made to its week laid out on screen (goal: within 100 ms).
void BM_BusyWeekToDataShown(benchmark::State& state) {
    for (auto _ : state) {
        auto week = std::make_unique<BusyWeekScreen>();
        benchmark::DoNotOptimize(week->screen->list().size());
        state.PauseTiming(); // the screen's end is no part of its showing
        week.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel("goal: within 100 ms");
}
BENCHMARK(BM_BusyWeekToDataShown)->Unit(benchmark::kMillisecond);

// One screen height down the busy week a step, back to the top at the end (goal: within 8 ms).
void BM_BusyWeekScrollStep(benchmark::State& state) {
    BusyWeekScreen week;
    kit::CollectionView* list = week.screen->collectionView();
    const double step = list->frame().height();
    for (auto _ : state) {
        const double next = list->contentOffset().y() + step;
        list->setContentOffset({0, next + step > list->contentSize().height() ? 0 : next});
        week.window.layoutIfNeeded();
        QCoreApplication::sendPostedEvents();
    }
    state.SetLabel("goal: within 8 ms");
}
BENCHMARK(BM_BusyWeekScrollStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
