// Start-up to the first frame of the tab shell against the broker simulator: the signed-out
// start-up load (twelve requests at once), storing the answers, building the tab shell in a phone
// window and rendering it once. The simulator runs as its own process on a free loopback port.
#include "foundation/BVGlobalDataManager.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/startup/BVStartupResults.h"
#include "shell/ui/BVTabShellView.h"
#include "sys/DataFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString simulatorPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../simulator/brisvale-sim");
}

void waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void BM_StartupToTabShell(benchmark::State& state) {
    QProcess simulator;
    simulator.start(simulatorPath(), {QStringLiteral("--port"), QStringLiteral("0")});
    if (!simulator.waitForReadyRead(10000)) {
        state.SkipWithError("the broker simulator did not start");
        return;
    }
    const QString base = QString::fromUtf8(simulator.readLine()).trimmed();
    BVBaseURLManager::shared().setBaseURLs({base});
    BVStartupResults results(BVGlobalDataManager::shared(), {[] {}, [] {}});

    for (auto _ : state) {
        BVSplashViewModel viewModel(BVSplashViewModel::Requests::apiManager(), results, [] { return false; });
        rx::PublishRelay<rx::Unit> trigger;
        bool ready = false;
        rx::DisposeBag bag;
        bag.insert(viewModel.transform({trigger.asObservable()}).isReady.subscribe([&](bool) { ready = true; }));
        trigger.accept(rx::Unit{});
        waitFor([&] { return ready; });
        kit::Window window;
        window.makeKey();
        auto* shell = new BVTabShellView;
        window.setContentView(shell);
        benchmark::DoNotOptimize(kit::renderView(&window, 1));
    }
    simulator.kill();
    simulator.waitForFinished();
}
BENCHMARK(BM_StartupToTabShell)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir data;
    sys::DataFolder::setPath(data.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
