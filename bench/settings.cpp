// The settings screen's cache row sizes the caches folder on the main thread when the row first
// shows. Aim: a folder of 10,000 files in 100 folders under 50 ms.
#include "account/settings/BVCacheFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_SizeCachesFolder(benchmark::State& state) {
    QTemporaryDir folder;
    const int files = int(state.range(0));
    for (int i = 0; i < files; ++i) {
        const QString sub = folder.filePath(QStringLiteral("ImageCache/%1").arg(i % 100));
        if (i < 100) QDir().mkpath(sub);
        QFile file(sub + QStringLiteral("/%1").arg(i));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(512, 'x'));
    }
    for (auto _ : state) benchmark::DoNotOptimize(BVCacheFolder::sizeInBytes(folder.path()));
    state.counters["files"] = double(files);
}
BENCHMARK(BM_SizeCachesFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
