// The country picker, as the trader opens it to bind a phone: the app's tab shell in a phone window
// (offscreen, painted as the app paints) on the Me tab, the phone binding opened by its route
// against the broker simulator on a thread of its own (its ~250 countries read over REST into the
// country store by the start-up load), and the picker opened by a tap on the binding's country:
// the countries grouped into lettered sections in the interface language, the list painted. Then
// search keys typed into the picker's real search field, a trader's pace apart ("1234" and back
// again), each filtering the countries by dialling code or name. Figures are the main thread's CPU
// time (the simulator's work is on its own thread): the picker from the tap to its sections painted
// (the first open, and the median and slowest of the later ones), each key to its frame, and then
// the grouping alone of the store's countries in three languages, as the picker groups them each
// time the store's list arrives. Goals: the picker within 50 ms warm; a key within 4 ms; a
// grouping within 5 ms.
//
//   build/bench/bench_account_countries [--opens N] [--keys N]
#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVCountryViewModel.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "foundation/stores/BVCountryStore.h"
#include "rx/BehaviorRelay.h"
#include "support/AppBench.h"
#include "sys/IndexedCollation.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Main-thread ms of grouping `countries` in `language`, its collation made once as the picker makes it.
double groupingMs(const QList<BVCountryModel>& countries, const char* language) {
    const sys::IndexedCollation collation(QString::fromLatin1(language));
    constexpr int kRuns = 50;
    const double start = bench::threadCpuMs();
    for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(groupCountries(countries, collation));
    return (bench::threadCpuMs() - start) / kRuns;
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    const int keys = bench::intOption(argc, argv, "--keys", 80, 8);
    bench::AppBench app(argc, argv, "account_countries", 3);
    if (!app.showTabs()) return 1;
    const QList<BVCountryModel> countries = BVCountryStore::shared().countryList().value();
    if (countries.isEmpty()) {
        app.fail("the start-up load brought no countries");
        return 1;
    }
    auto* bind = app.openRoute<BVBindMobileViewController>(QStringLiteral("bv://dev/screen?a=BVBindMobileViewController"), nullptr,
                                                           "the phone binding did not open");
    if (!bind) return 1;
    bench::pauseFor(500); // its first answers

    std::printf("country picker over %d countries; ms of main-thread CPU from the tap on the country to the sections painted\n",
                int(countries.size()));
    bench::printOpensHeader("open");
    const auto sectionsShown = [](BVCountryListViewController* picker) { return !picker->tableView()->visibleCells().empty(); };
    const std::vector<double> runs = app.timePresents<BVCountryListViewController>(
        [bind] { return bind->phoneNumberView()->phoneSelectView(); }, opens, sectionsShown, "the country's tap showed no picker with its sections");
    if (!bench::printOpens("picker", runs, 50)) return 1;

    bench::closeLaunchPopups(app.window());
    bench::tap(app.window(), bind->phoneNumberView()->phoneSelectView());
    BVCountryListViewController* picker = nullptr;
    if (!app.waitFor([&] { return (picker = app.topScreen<BVCountryListViewController>()) && sectionsShown(picker); },
                     "the country's tap showed no picker to search"))
        return 1;
    bench::pauseFor(500); // the sheet's slide settles
    const std::vector<double> typed = bench::typeKeys(picker->searchField(), nullptr, keys);
    if (int(typed.size()) < keys) return 1;
    std::printf("country search, %d keys; ms of main-thread CPU from a key to its frame\n", keys);
    bench::printKeys(typed, 4);

    for (const char* language : {"en", "zh-Hans", "ar"})
        std::printf("grouping in %-7s %.2f ms  goal <= 5 ms\n", language, groupingMs(countries, language));
    return 0;
}
