// A simulator page (the AI pattern introduction) in a web view on the web engine, from load to the
// navigation's end: cold (the first web view of the process, which starts the engine once the view
// has been drawn, as in the app), warm (a new web view once the engine runs) and again in a view
// that has shown a page, and the resident memory the first web view adds, in this process and in
// the engine's own processes. Goals: warm at most 100 ms, cold at most 800 ms. A warm view opens a
// second after the last one, as a user would.
#include "kit/layout/ConstraintMaker.h"
#include "kit/web/WebEngine.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"
#include "simulator/SimServer.h"
#include "support/BenchMain.h"
#include "sys/DataFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

QUrl benchPage;

// Resident kilobytes of a process (from /proc/<pid>/status).
double residentKb(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// This process's resident memory and that of all the processes it started (the engine's).
std::pair<double, double> residentMb() {
    QHash<QString, QString> parents;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) parents.insert(pid, QString::fromLatin1(fields[1]));
    }
    const QString self = QString::number(getpid());
    double children = 0;
    for (auto it = parents.begin(); it != parents.end(); ++it) {
        QString up = it.value();
        for (int depth = 0; depth < 8 && !up.isEmpty() && up != self; ++depth) up = parents.value(up);
        if (up == self) children += residentKb(it.key());
    }
    return {residentKb(self) / 1024, children / 1024};
}

// Makes a web view in a window and loads the page to its end; the milliseconds it took, or -1.
double loadOnce(kit::Window& window) {
    QElapsedTimer timer;
    timer.start();
    auto* web = new kit::WebView;
    window.contentView()->addSubview(web);
    web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    window.layoutIfNeeded();
    bool ended = false, finished = false;
    web->didFinishNavigation = [&] { ended = finished = true; };
    web->didFailNavigation = [&](const kit::WebError&) { ended = true; };
    web->load(benchPage);
    while (!ended && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = finished ? double(timer.nsecsElapsed()) / 1e6 : -1;
    delete web;
    return ms;
}

void BM_WebViewColdLoad(benchmark::State& state) {
    kit::Window window;
    window.setContentView(new kit::View);
    window.makeKeyAndVisible();
    const auto [selfBefore, childrenBefore] = residentMb();
    double ms = 0;
    for (auto _ : state) {
        if (kit::WebEngine::isStarted()) {
            state.SkipWithError("the engine had started before the first web view");
            return;
        }
        ms = loadOnce(window);
        state.SetIterationTime(ms / 1000);
    }
    if (ms < 0) {
        state.SkipWithError("the page did not load");
        return;
    }
    const auto [selfAfter, childrenAfter] = residentMb();
    state.counters["load_ms"] = ms;
    state.counters["rss_added_app_MB"] = selfAfter - selfBefore;
    state.counters["rss_added_engine_processes_MB"] = childrenAfter - childrenBefore;
}
BENCHMARK(BM_WebViewColdLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The engine gets on with its own work for a while, as between two web screens a user opens.
void idle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void BM_WebViewWarmLoad(benchmark::State& state) {
    kit::Window window;
    window.setContentView(new kit::View);
    window.makeKeyAndVisible();
    loadOnce(window); // the engine runs (when this runs alone)
    for (auto _ : state) {
        idle(1000);
        const double ms = loadOnce(window);
        if (ms < 0) {
            state.SkipWithError("the page did not load");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_WebViewWarmLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same page loaded again in a web view that has shown one (the page's own navigations).
void BM_WebViewReloadInSameView(benchmark::State& state) {
    kit::Window window;
    window.setContentView(new kit::View);
    window.makeKeyAndVisible();
    auto* web = new kit::WebView;
    window.contentView()->addSubview(web);
    web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    bool ended = false, finished = false;
    web->didFinishNavigation = [&] { ended = finished = true; };
    web->didFailNavigation = [&](const kit::WebError&) { ended = true; };
    const auto loadAndWait = [&] {
        ended = finished = false;
        QElapsedTimer timer;
        timer.start();
        web->load(benchPage);
        while (!ended && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return finished ? double(timer.nsecsElapsed()) / 1e6 : -1;
    };
    loadAndWait();
    for (auto _ : state) {
        const double ms = loadAndWait();
        if (ms < 0) {
            state.SkipWithError("the page did not load");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_WebViewReloadInSameView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return bench::run(argc, argv, true, [] {
        std::shared_ptr<void> data = bench::temporaryDataFolder();
        kit::WebEngine::install();
        std::shared_ptr<SimServer> server(SimServer::create().value_or(nullptr).release());
        if (server && server->start(0)) benchPage = server->baseUrl().resolved(QUrl("/pages/ai-pattern/?theme=dark&lang=en"));
        return std::static_pointer_cast<void>(std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<SimServer>>>(data, server));
    });
}
