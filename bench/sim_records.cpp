// The simulator's deposit records for a large book: the demo user with 10,000 orders asks for the
// first and the second page of 20 over loopback, as the records screen does. The time is the
// round trip of one page (goal: a few milliseconds, so that a long list pages on at once).
#include "simulator/SimServer.h"
#include "support/BenchMain.h"
#include "support/SimulatorSeeds.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace {

constexpr int kOrders = 10'000;

struct RecordsServer {
    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    QNetworkAccessManager manager;

    RecordsServer() {
        server = std::move(*SimServer::create());
        base = *server->start(0);
        token = post("app.user/two_step_login", {{"email", "demo@brisvale.example"}, {"mobile", ""}, {"password", "Demo1234!"},
                                                  {"device_uuid", "B1"}})
                    .value(QStringLiteral("response")).toObject().value(QStringLiteral("token")).toString().toUtf8();
        const QString user = *server->state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
        bench::seedDepositOrders(*server, user, kOrders);
    }
    QJsonObject post(const QString& path, const QJsonObject& body) {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty()) request.setRawHeader("token", token);
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }
};

void BM_DepositRecordsPageOf10000(benchmark::State& state) {
    static RecordsServer records;
    const int page = int(state.range(0));
    for (auto _ : state) {
        const QJsonObject answer = records.post("app.user/get_chongzhi_order", {{"page", page}, {"size", 20}, {"status", ""}, {"timezone", "UTC"}});
        benchmark::DoNotOptimize(answer);
    }
    state.SetLabel(page == 1 ? "first page; goal: a few ms" : "second page; goal: a few ms");
}
BENCHMARK(BM_DepositRecordsPageOf10000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
