// The broker simulator at the scale of a large account, as the screens' benches run it: on a
// thread of its own, the demo user signed in, its market grown to 2,000 instruments and the demo
// account holding 0, 1,000 and 5,000 open orders spread over them (two an instrument in turn);
// each instrument with orders is walked by the quote stream on every tick, subscribed or not, and
// its orders revalued. For each book: the simulator thread's CPU ms a second of streaming at the
// broker's rate (two quotes a second an instrument), which the app's main thread shares a core
// with in every bench pinned to one. Then the economic calendar's busy week (286 releases a day,
// 2,000 important entries) read page by page over loopback as the weekly calendar reads it, 20 a
// page: the simulator thread's CPU ms a page. Goals: the stream within 50 ms a second at 5,000
// orders; a page within 2 ms.
//
//   build/bench/bench_sim_scale [--seconds S]
#include "simulator/SimServer.h"
#include "support/BenchMain.h"
#include "support/SimulatorSeeds.h"
#include "support/SimulatorThread.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kInstruments = 2'000;
constexpr int kReleasesPerDay = 286;

double simulatorCpuMs(bench::SimulatorThread& simulator) {
    double ms = 0;
    simulator.onServer([&ms](SimServer*) { ms = bench::threadCpuMs(); });
    return ms;
}

// Every page of the busy week through the simulator's REST routes, `size` a page: the simulator
// thread's CPU ms a page; a negative figure when a page did not come.
double weekPageMs(bench::SimulatorThread& simulator, int size) {
    QUrl base;
    qint64 now = 0;
    simulator.onServer([&](SimServer* server) {
        server->state().calendarReleasesPerDay = kReleasesPerDay;
        base = server->baseUrl();
        now = server->state().loginBook().now();
    });
    const qint64 sunday = now - now % 86400 - ((now / 86400 + 4) % 7) * 86400;
    QNetworkAccessManager manager;
    const auto page = [&](int number) -> QJsonObject {
        QNetworkRequest request(base.resolved(QUrl(QStringLiteral("app.flash_news/finance"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const QJsonObject body{{"important", "1"}, {"start_time", sunday}, {"end_time", sunday + 7 * 86400 - 1}, {"page", number}, {"size", size}};
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        if (!bench::runUntil([reply] { return reply->isFinished(); }, 10000)) return {};
        const QJsonObject response = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response")).toObject();
        reply->deleteLater();
        return response;
    };
    const double start = simulatorCpuMs(simulator);
    const QJsonObject first = page(1);
    const int pages = first.value(QStringLiteral("last_page")).toString().toInt();
    if (pages < 1) return -1;
    for (int number = 2; number <= pages; ++number)
        if (page(number).value(QStringLiteral("list")).toArray().isEmpty()) return -1;
    std::printf("calendar week of %s important entries, %d pages of %d\n", qPrintable(first.value(QStringLiteral("total")).toString()), pages, size);
    return (simulatorCpuMs(simulator) - start) / pages;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--seconds") seconds = std::max(1.0, QByteArray(argv[i + 1]).toDouble());
    // Wednesday at 14:00 on the market's clock, when every market of the seed data trades, so that
    // each run walks the same instruments whatever day and hour it is.
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    QCoreApplication application(argc, argv);
    const auto data = bench::temporaryDataFolder();
    QTemporaryDir market;
    if (!bench::writeLargeMarketData(market.path(), kInstruments)) {
        std::fprintf(stderr, "sim_scale: the grown market could not be written\n");
        return 1;
    }
    SimOptions options;
    options.dataDir = market.path();
    options.seedBooks = false;
    bench::SimulatorThread simulator(options);
    if (!simulator.isRunning()) {
        std::fprintf(stderr, "sim_scale: the simulator did not start\n");
        return 1;
    }
    std::printf("stream of %d instruments; the simulator thread's CPU ms a second of streaming\n", kInstruments);
    std::printf("%10s %12s  %s\n", "orders", "cpu ms/s", "goal");
    int seeded = 0;
    for (int orders : {0, 1'000, 5'000}) {
        simulator.onServer([&](SimServer* server) { bench::seedOpenOrders(*server, simulator.userId(), orders - seeded); });
        seeded = orders;
        bench::pauseFor(1000); // the new orders' instruments join the walk
        const double start = simulatorCpuMs(simulator);
        bench::pauseFor(qint64(seconds * 1000));
        const double perSecond = (simulatorCpuMs(simulator) - start) / seconds;
        std::printf("%10d %12.1f  %s\n", orders, perSecond, orders == 5'000 ? (perSecond <= 50 ? "<= 50 ms (met)" : "<= 50 ms (missed)") : "");
        std::fflush(stdout);
    }
    const double page = weekPageMs(simulator, 20);
    if (page < 0) {
        std::fprintf(stderr, "sim_scale: a page of the week did not come\n");
        return 1;
    }
    std::printf("a page of the week: %.2f ms  goal <= 2 ms (%s)\n", page, page <= 2 ? "met" : "missed");
    return 0;
}
