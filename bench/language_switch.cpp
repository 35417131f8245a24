// A change of interface language from the language list, against the broker simulator running
// in-process on a loopback port, after the signed-out start-up load and with the tab shell shown
// in a phone window: the batch of language-dependent requests and its writes into the stores
// (Done to "changeSuccess"), then the rebuild of the whole interface under a new tab bar, rendered
// once. Aim: the rebuild itself within a frame or two of the start-up's own tab shell.
#include "account/settings/BVChooseLanguageViewController.h"
#include "account/settings/BVChooseLanguageViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/startup/BVStartupResults.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "simulator/SimServer.h"
#include "support/BenchMain.h"
#include "sys/DataFolder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

struct ShownShell {
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
};

// The simulator, the start-up load and the tab shell in a key window, as the app has them once
// start-up has settled.
std::optional<ShownShell> showShell(benchmark::State& state) {
    auto server = SimServer::create();
    if (!server || !(*server)->start(0)) {
        state.SkipWithError("the broker simulator did not start");
        return std::nullopt;
    }
    BVBaseURLManager::shared().setBaseURLs({(*server)->baseUrl().toString()});
    BVRouteScreens::add<BVTabBarViewController>(BVScreenName::tabBar);
    BVStartupResults results(BVStartupResults::Stores::live(), {[] {}, [] {}});
    BVSplashViewModel viewModel(BVRequestService::app(), results, [] { return false; });
    rx::PublishRelay<rx::Unit> trigger;
    bool ready = false;
    rx::DisposeBag bag;
    bag.insert(viewModel.transform({trigger.asObservable()}).isReady.subscribe([&](bool) { ready = true; }));
    trigger.accept(rx::Unit{});
    if (!waitFor([&] { return ready; })) {
        state.SkipWithError("the start-up load did not finish");
        return std::nullopt;
    }
    auto window = std::make_unique<kit::Window>();
    window->setLanguage(BVLanguageManager::shared().currentLanguage());
    window->makeKey();
    window->setRootViewController(new BVTabBarViewController);
    kit::renderView(window.get(), 1);
    return ShownShell{std::move(*server), std::move(window)};
}

// Done on the list: the batch of requests until "changeSuccess", each time to the other language.
void BM_LanguageBatch(benchmark::State& state) {
    auto shell = showShell(state);
    if (!shell) return;
    int round = 0;
    for (auto _ : state) {
        const int target = BVLanguageManager::shared().currentLanguage() == QLatin1String("en") ? 8 : 0;  // "de" or back to "en"
        auto model = std::make_shared<BVChooseLanguageViewModel>();
        rx::PublishRelay<int> select;
        rx::PublishRelay<rx::Unit> done;
        bool changed = false;
        rx::DisposeBag bag;
        bag.insert(model->transform({select.asObservable(), done.asObservable()}).changeSuccess.subscribe([&](const rx::Unit&) { changed = true; }));
        select.accept(target);
        done.accept(rx::Unit{});
        if (!waitFor([&] { return changed; })) {
            state.SkipWithError("the batch did not finish");
            break;
        }
        ++round;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    BVBaseURLManager::shared().setBaseURLs({});
}
BENCHMARK(BM_LanguageBatch)->Unit(benchmark::kMillisecond)->Iterations(10);

// The rebuild once the batch has delivered: the old interface goes, the new tab bar with its four
// stacks is made in the new language and the window is rendered once.
void BM_RebuildAfterLanguageChange(benchmark::State& state) {
    auto shell = showShell(state);
    if (!shell) return;
    for (auto _ : state) {
        const bool english = BVLanguageManager::shared().currentLanguage() == QLatin1String("en");
        BVLanguageManager::shared().setLanguage(english ? QStringLiteral("ar") : QStringLiteral("en"));
        rebuildRootAfterLanguageChange();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(kit::renderView(shell->window.get(), 1));
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    BVBaseURLManager::shared().setBaseURLs({});
}
BENCHMARK(BM_RebuildAfterLanguageChange)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, true, bench::temporaryDataFolder);
}
