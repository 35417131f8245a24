// The economic calendar's reminder marks and its device calendar file: 1,000 records marked
// against the UIDs of 2,000 device events (target at most 1 ms), and a calendar file of 2,000
// events read (target at most 50 ms).
#include "home/calendar/BVCalendarDataModel.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "sys/CalendarStore.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include "support/BenchMain.h"

namespace {

constexpr int kCalendarRecords = 1'000;
constexpr int kCalendarEvents = 2'000;

QList<sys::CalendarStore::Event> calendarBenchEvents() {
    QList<sys::CalendarStore::Event> events;
    for (int i = 0; i < kCalendarEvents; ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1'760'000'000 + i * 600, QTimeZone::utc());
        events.append({reminderUid(qint64(i * 3 + 1)), QStringLiteral("United States Indicator %1").arg(i * 3), at, at, QStringLiteral("C")});
    }
    return events;
}

void BM_MarkRecordsAgainstDeviceEvents(benchmark::State& state) {
    const QList<sys::CalendarStore::Event> events = calendarBenchEvents();
    QList<BVCalendarDataModel> records(kCalendarRecords);
    for (int i = 0; i < kCalendarRecords; ++i) {
        records[i].id = i + 1;
        records[i].title = QStringLiteral("United States Indicator %1").arg(i);
    }
    for (auto _ : state) {
        // What a list does on each change of the device events: the UIDs, then the marks.
        const QList<BVCalendarDataModel> marked = calendarMarked(records, BVCalendarManager::uidsOf(events));
        benchmark::DoNotOptimize(marked.constData());
    }
}
BENCHMARK(BM_MarkRecordsAgainstDeviceEvents)->Unit(benchmark::kMicrosecond);

void BM_LoadCalendarFileOf2000Events(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Calendars.ics"));
    {
        // One save writes the whole file: fill a store's calendar, then save the last event.
        sys::CalendarStore store(path);
        sys::CalendarStore::Calendar own{QString(), QStringLiteral("Brisvale"), sys::CalendarStore::CalendarType::local,
                                         store.sources().first().identifier};
        store.saveCalendar(own);
        QList<sys::CalendarStore::Event> events = calendarBenchEvents();
        for (sys::CalendarStore::Event& event : events) event.calendarIdentifier = own.identifier;
        store.saveEvents(events);
    }
    for (auto _ : state) {
        sys::CalendarStore store(path);
        store.reload();
        benchmark::DoNotOptimize(store.events(QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(4'000'000'000LL)).size());
    }
}
BENCHMARK(BM_LoadCalendarFileOf2000Events)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
