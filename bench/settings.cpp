// The general settings screen over a full caches folder, as the trader opens it: the app's tab
// shell in a phone window (offscreen, painted as the app paints) on the Me tab, against the broker
// simulator on a thread of its own, the app's caches folder holding 1,000 and then 10,000 files in
// 100 folders. The screen opened by its route sizes the caches folder on the main thread for its
// cache row when the row first shows. For each folder: the main thread's CPU time from the route
// to the screen painted with its rows (the first open, and the median and slowest of the later
// ones; each open sizes the folder again). Goal: within 50 ms at either size.
//
//   build/bench/bench_settings [--opens N]
#include "account/settings/BVAccountSetViewController.h"
#include "support/AppBench.h"
#include "sys/DataFolder.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// The caches folder topped up to `files` files of 512 bytes in 100 folders.
void fillCaches(int from, int files) {
    const QString caches = sys::DataFolder::cachesPath();
    for (int i = from; i < files; ++i) {
        const QString sub = caches + QStringLiteral("/ImageCache/%1").arg(i % 100);
        if (i < 100) QDir().mkpath(sub);
        QFile file(sub + QStringLiteral("/%1").arg(i));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(512, 'x'));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 10, 2);
    bench::AppBench app(argc, argv, "settings", 3);
    if (!app.showTabs()) return 1;
    std::printf("general settings over the caches folder; ms of main-thread CPU from the route to the screen painted\n");
    bench::printOpensHeader("files");
    int filled = 0;
    for (int files : {1'000, 10'000}) {
        fillCaches(filled, files);
        filled = files;
        const std::vector<double> runs = app.timeOpens<BVAccountSetViewController>(QStringLiteral("bv://dev/screen?a=BVAccountSetViewController"),
                                                                                  opens, nullptr, "the general settings did not show");
        if (!bench::printOpens(qPrintable(QString::number(files)), runs, 50)) return 1;
    }
    return 0;
}
