// The simulator's alert check on one price step: 10,000 price alerts of one instrument, none of
// them reached, and the same with a market watch on the instrument. The target is under 200 µs a
// step.
#include "simulator/books/SimAlertBook.h"

#include <benchmark/benchmark.h>
#include "support/BenchMain.h"

namespace {

constexpr int kAlerts = 10'000;

SimAlertBook bookWithAlerts(bool withWatch) {
    SimAlertBook book;
    const SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    for (int i = 0; i < kAlerts; ++i) {
        // Half wait for a rise above 1.2, half for a fall below 0.9, across ten users.
        const double target = i % 2 ? 1.2 + i * 1e-6 : 0.9 - i * 1e-6;
        book.addAlert(QStringLiteral("u%1").arg(i % 10), euro, 1 + i % 2, QString::number(target, 'f', 6), target, 1 + i % 2, 1.0);
    }
    if (withWatch) {
        SimAlertBook::Watch watch;
        watch.userId = QStringLiteral("u0");
        watch.futureId = euro.id;
        watch.rapid = watch.extremes = true;
        watch.frequency = QStringLiteral("2");
        book.setWatch(watch);
    }
    return book;
}

void BM_AlertCheckOnATick(benchmark::State& state) {
    SimAlertBook book = bookWithAlerts(state.range(0) != 0);
    const SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    qint64 now = 1'700'000'000;
    int step = 0;
    for (auto _ : state) {
        const double buy = 1.0 + (step++ % 50) * 1e-5;
        benchmark::DoNotOptimize(book.priceMoved(euro, buy, buy - 0.0001, ++now));
    }
    state.SetLabel(state.range(0) ? "10,000 alerts and a watch" : "10,000 alerts");
}
BENCHMARK(BM_AlertCheckOnATick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
