// The country picker, as the trader opens it to bind a phone: the app's tab shell in a phone window
// (offscreen, painted as the app paints) on the Me tab, the phone binding opened by its route
// against the broker simulator on a thread of its own (its ~250 countries read over REST into the
// country store by the start-up load), and the picker opened by a tap on the binding's country:
// the countries grouped into lettered sections in the interface language, the list painted. Then
// search keys typed into the picker's real search field, a trader's pace apart ("1234" and back
// again), each filtering the countries by dialling code or name. Then, with the picker open in
// English, Chinese and Arabic in turn, the country list arriving as the app takes it: asked of the
// simulator over REST, decoded into the store's records and put in the store, whose new list the
// open picker groups into its sections in that language and paints. Figures are the main thread's
// CPU time (the simulator's work is on its own thread): the picker from the tap to its sections
// painted (the first open, and the median and slowest of the later ones), each key to its frame,
// and each arrival from the request to the picker's list painted anew (median, 90th percentile
// and slowest). Goals: the picker within 50 ms warm; a key within 4 ms; an arrival within a 60 Hz
// frame (16 ms).
//
//   build/bench/bench_account_countries [--opens N] [--keys N] [--arrivals N]
#include "account/bindings/BVBindContactViewController.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVCountryViewModel.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "support/AppBench.h"
#include "sys/JSON.h"

#include <cstdio>

namespace {

// `count` arrivals of the country list at the open `picker`, a short pause apart: for each, the
// main thread's CPU ms from the request to the frame that paints the picker's list grouped from
// the list that came. Empty when one did not come.
std::vector<double> timeArrivals(bench::AppBench& app, BVCountryListViewController* picker, int count) {
    std::vector<double> runs;
    bench::PaintCounter counter;
    counter.watched = picker->tableView();
    bool arrived = false, painted = false;
    counter.onWatchedPaint = [&] { painted = painted || arrived; };
    rx::DisposeBag bag;
    for (int run = 0; run < count; ++run) {
        arrived = painted = false;
        const double start = bench::threadCpuMs();
        bag.insert(BVRequestService::app()->requestList(BVEndpoint::countrys()).subscribe([&arrived](const QList<sys::JSON>& list) {
            QList<BVCountryModel> countries;
            countries.reserve(list.size());
            for (const sys::JSON& json : list) countries.append(BVCountryModel(json));
            BVCountryStore::shared().countryList().accept(countries);
            arrived = true;
        }));
        if (!app.waitFor([&] { return painted; }, "the country list came but the picker painted no new sections")) return {};
        runs.push_back(bench::threadCpuMs() - start);
        bench::pauseFor(100);
    }
    return runs;
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    const int keys = bench::intOption(argc, argv, "--keys", 80, 8);
    const int arrivals = bench::intOption(argc, argv, "--arrivals", 30, 4);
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

    picker->dismiss(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString language = BVLanguageManager::shared().currentLanguage();
    std::printf("the country list arriving over REST at the open picker, %d times a language; ms of main-thread CPU from the request to "
                "the picker's sections painted\n", arrivals);
    for (const char* code : {"en", "zh-Hans", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(code));
        bench::pauseFor(300); // the window laid out in the language's direction
        bench::closeLaunchPopups(app.window());
        bench::tap(app.window(), bind->phoneNumberView()->phoneSelectView());
        if (!app.waitFor([&] { return (picker = app.topScreen<BVCountryListViewController>()) && sectionsShown(picker); },
                         "the country's tap showed no picker for the country list to reach"))
            return 1;
        bench::pauseFor(500); // the sheet's slide settles
        const std::vector<double> came = timeArrivals(app, picker, arrivals);
        if (int(came.size()) < arrivals) return 1;
        std::printf("in %s:\n", code);
        bench::printKeys(came, 16, "arrival");
        picker->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    BVLanguageManager::shared().setLanguage(language);
    return app.ok() ? 0 : 1;
}
