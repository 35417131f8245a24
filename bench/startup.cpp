// Start-up to the first frame of the tab shell, against the broker simulator running in-process
// on a loopback port: the signed-out start-up load, storing its answers, building the root tab bar
// controller with its four stacks in a phone window and rendering it once.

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

void waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void BM_StartupToTabShell(benchmark::State& state) {
    auto server = SimServer::create();
    if (!server || !(*server)->start(0)) {
        state.SkipWithError("the broker simulator did not start");
        return;
    }
    BVBaseURLManager::shared().setBaseURLs({(*server)->baseUrl().toString()});
    BVStartupResults results(BVStartupResults::Stores::live(), {[] {}, [] {}});

    for (auto _ : state) {
        BVSplashViewModel viewModel(BVRequestService::app(), results, [] { return false; });
        rx::PublishRelay<rx::Unit> trigger;
        bool ready = false;
        rx::DisposeBag bag;
        bag.insert(viewModel.transform({trigger.asObservable()}).isReady.subscribe([&](bool) { ready = true; }));
        trigger.accept(rx::Unit{});
        waitFor([&] { return ready; });
        if (!ready) {
            state.SkipWithError("the start-up load did not finish");
            return;
        }
        kit::Window window;
        window.makeKey();
        window.setRootViewController(new BVTabBarViewController);
        benchmark::DoNotOptimize(kit::renderView(&window, 1));
    }
    BVBaseURLManager::shared().setBaseURLs({});
}
BENCHMARK(BM_StartupToTabShell)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, true, bench::temporaryDataFolder);
}
