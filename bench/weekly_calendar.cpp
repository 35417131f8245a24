// The weekly calendar's reminder marks: a week of 100 records over seven days marked again after a
// change of the device events, against 2,000 events (target under 100 µs), from the events
// themselves and from the reminder UIDs the view model keeps.
#include "home/calendar/BVCalendarManager.h"
#include "home/calendar/BVCalendarMarks.h"
#include "home/weekly/BVEconomicEventsViewModel.h"

#include <QDateTime>
#include <QTimeZone>
#include <benchmark/benchmark.h>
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

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
