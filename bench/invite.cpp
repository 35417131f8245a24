// The invite poster's QR code: the code of a 60-character invite link with the app's logo in its
// middle, at the poster's size on a 3x screen. Aim: under 2 ms.
#include "base/share/BVQRCode.h"
#include "kit/image/Image.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_InvitePosterCode(benchmark::State& state) {
    const QString link = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K&lang=en&s=app");
    const QString sixty = link.leftJustified(60, QLatin1Char('x'), true);
    const kit::Image logo = kit::Image::named(QStringLiteral("app_logo"));
    for (auto _ : state) benchmark::DoNotOptimize(BVQRCode::encode(sixty).imageFitting(66 * 3, logo));
}
BENCHMARK(BM_InvitePosterCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
