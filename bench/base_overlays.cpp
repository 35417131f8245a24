// Costs on the paths every layout and every request takes: scaling a design length, making a
// font, counting a tracked request, a toast's reading time, and drawing one frame of the logo
// animation that loading overlays and pulled lists play at every screen refresh.
#include "base/model/ActivityIndicator.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/lottie/LottieAnimation.h"
#include "kit/controller/Window.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include "support/BenchMain.h"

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

// A 35-point logo on a 2x screen, stepping through the frames as playback does.
static void LogoFrame(benchmark::State& state) {
    const auto logo = kit::LottieAnimation::named(QStringLiteral("logo-loading"));
    if (!logo) return state.SkipWithError("logo-loading is missing");
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logo->render(frame, QSize(70, 70)));
        frame = (frame + 1) % logo->totalFrames();
    }
}
BENCHMARK(LogoFrame);

int main(int argc, char** argv) {
    return bench::run(argc, argv, true, [] {
        auto window = std::make_shared<kit::Window>();
        window->makeKey();
        return std::shared_ptr<void>(window);
    });
}
