// The feedback history's layout pass: the card sizes of 150 entries, each with a text and a reply of
// 200 characters, half of them expanded and a third with pictures. Aim: under 2 ms a pass.
#include "account/support/feedback/BVFeedbackHistoryModel.h"
#include "account/support/feedback/BVFeedbackHistoryViewController.h"

#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

QList<BVFeedbackHistoryModel> historyEntries() {
    QList<BVFeedbackHistoryModel> entries;
    const QString sentence = QStringLiteral("The chart should keep its zoom when I switch instruments and come back. ");
    for (int i = 0; i < 150; ++i) {
        BVFeedbackHistoryModel entry;
        entry.content = (sentence.repeated(3) + QString::number(i)).left(200);
        entry.reply = (sentence.repeated(3) + QStringLiteral("Thanks, noted. ")).left(200);
        entry.isOn = i % 2 == 0;
        if (i % 3 == 0) entry.images = {QStringLiteral("https://img.example/a.png")};
        entries.append(entry);
    }
    return entries;
}

// A pass over texts measured before (the list laid out again: a flip, a scroll, a new page).
void BM_FeedbackHistoryItemSizes(benchmark::State& state) {
    const QList<BVFeedbackHistoryModel> entries = historyEntries();
    for (auto _ : state) {
        double total = 0;
        for (const BVFeedbackHistoryModel& entry : entries) total += BVFeedbackHistoryViewController::itemSize(entry).height();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FeedbackHistoryItemSizes)->Unit(benchmark::kMicrosecond);

// The first pass over texts never measured: each entry's own words.
void BM_FeedbackHistoryItemSizesFirstPass(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<BVFeedbackHistoryModel> entries = historyEntries();
        for (BVFeedbackHistoryModel& entry : entries) entry.content += QString::number(++round);
        state.ResumeTiming();
        double total = 0;
        for (const BVFeedbackHistoryModel& entry : entries) total += BVFeedbackHistoryViewController::itemSize(entry).height();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FeedbackHistoryItemSizesFirstPass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
