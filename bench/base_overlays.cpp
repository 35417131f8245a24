// Costs on the paths every layout and every request takes: scaling a design length, making a
// font, counting a tracked request, and a toast's reading time.
#include "base/ActivityIndicator.h"
#include "base/AppFont.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "kit/window/Window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void ScaledToWidth(benchmark::State& state) {
    double sum = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sum += scaledToWidth(16));
}
BENCHMARK(ScaledToWidth);

static void AppFontMedium(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(appFont(scaledToWidth(14), kit::FontWeight::Medium));
}
BENCHMARK(AppFontMedium);

static void TrackedRequest(benchmark::State& state) {
    ActivityIndicator indicator;
    auto request = rx::just(1);
    for (auto _ : state) trackActivity(request, indicator).subscribe([](int) {});
}
BENCHMARK(TrackedRequest);

static void ToastDuration(benchmark::State& state) {
    const QString text = QStringLiteral("The order was submitted 👍🏽");
    for (auto _ : state) benchmark::DoNotOptimize(BVProgressHUD::toastDuration(text, QStringLiteral("en")));
}
BENCHMARK(ToastDuration);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::Window window;
    window.makeKey();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
