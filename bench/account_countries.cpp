// The country picker's work: grouping the broker's ~250 countries into lettered sections in the
// interface language (each time the store's list arrives), and one search keystroke.
// Aims: grouping under 5 ms; a keystroke under 100 µs.
#include "account/login/BVCountryViewModel.h"
#include "sys/IndexedCollation.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const QList<BVCountryModel>& benchCountries() {
    static const QList<BVCountryModel> countries = [] {
        QList<BVCountryModel> list;
        QFile file(QStringLiteral(":/sim/data/countries.json"));
        if (file.open(QIODevice::ReadOnly))
            for (const sys::JSON& c : sys::JSON::parse(file.readAll()).arrayValue()) list.append(BVCountryModel(c));
        return list;
    }();
    return countries;
}

void BM_GroupCountries(benchmark::State& state, const char* language) {
    const sys::IndexedCollation collation(QString::fromLatin1(language));
    const QList<BVCountryModel>& countries = benchCountries();
    for (auto _ : state) benchmark::DoNotOptimize(groupCountries(countries, collation));
    state.counters["countries"] = double(countries.size());
}
BENCHMARK_CAPTURE(BM_GroupCountries, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GroupCountries, zh_Hans, "zh-Hans")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GroupCountries, ar, "ar")->Unit(benchmark::kMillisecond);

// The collation itself is built once per picker.
void BM_BuildCollation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sys::IndexedCollation(QStringLiteral("en")).sectionTitles().size());
}
BENCHMARK(BM_BuildCollation)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
    const QList<BVCountryModel>& countries = benchCountries();
    const QString queries[] = {QStringLiteral("u"), QStringLiteral("un"), QStringLiteral("+4"), QStringLiteral("king")};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(searchCountries(countries, queries[i++ & 3]));
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
