#include "network/BVDomainLatencyChecker.h"

#include "network/BVConsole.h"
#include "rx/MainScheduler.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>
#include <vector>

namespace {

rx::SchedulerPtr orMain(rx::SchedulerPtr scheduler) { return scheduler ? scheduler : rx::MainScheduler::instance(); }

} // namespace

rx::Single<BVDomainLatencyResult> BVDomainLatencyChecker::probe(const QString& host, quint16 port, double timeoutSeconds,
                                                                rx::SchedulerPtr scheduler) {
    scheduler = orMain(std::move(scheduler));
    return rx::Single<BVDomainLatencyResult>::create([=](rx::SingleObserver<BVDomainLatencyResult> sink) {
        struct Probe {
            QPointer<QTcpSocket> socket;
            QElapsedTimer clock;
            rx::Disposable timeout;
            bool done = false;
        };
        auto p = std::make_shared<Probe>();
        const auto end = [p] {
            p->done = true;
            p->timeout.dispose();
            if (QTcpSocket* socket = p->socket) {
                socket->disconnect();
                socket->abort();
                socket->deleteLater();
            }
        };
        const auto blocked = [=] {
            if (p->done) return;
            end();
            BVConsole::print(host + QStringLiteral(" 被墙了"));
            sink.onSuccess({host, std::nullopt, true});
        };
        p->socket = new QTcpSocket;
        QObject::connect(p->socket, &QTcpSocket::connected, p->socket, [=] {
            if (p->done) return;
            const double latency = double(p->clock.nsecsElapsed()) / 1e6;
            end();
            BVConsole::print(host + QStringLiteral(" 没被墙"));
            sink.onSuccess({host, latency, false});
        });
        QObject::connect(p->socket, &QTcpSocket::errorOccurred, p->socket, [=] { blocked(); });
        p->timeout = scheduler->scheduleAfter(std::chrono::milliseconds(qint64(timeoutSeconds * 1000)), blocked);
        p->clock.start();
        p->socket->connectToHost(host, port == 0 ? 443 : port);
        return rx::Disposable::create(end);
    });
}

rx::Single<std::optional<QString>> BVDomainLatencyChecker::fastestDomain(const QStringList& urls, double timeoutSeconds,
                                                                         rx::SchedulerPtr scheduler) {
    struct Target {
        QString text;
        QString host;
        quint16 port;
    };
    std::vector<Target> targets;
    for (const QString& text : urls) {
        const QUrl url(text);
        if (url.isValid() && !url.host().isEmpty()) targets.push_back({text, url.host(), quint16(url.port(443))});
    }
    if (targets.empty()) return rx::Single<std::optional<QString>>::just(std::nullopt);
    scheduler = orMain(std::move(scheduler));
    return rx::Single<std::optional<QString>>::create([=](rx::SingleObserver<std::optional<QString>> sink) {
        struct Race {
            std::vector<std::optional<BVDomainLatencyResult>> results;
            size_t delivered = 0;
            rx::CompositeDisposable probes;
        };
        auto race = std::make_shared<Race>();
        race->results.resize(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            race->probes.add(probe(targets[i].host, targets[i].port, timeoutSeconds, scheduler).subscribe([=](const BVDomainLatencyResult& r) {
                race->results[i] = r;
                if (++race->delivered < targets.size()) return;
                std::optional<size_t> best;
                for (size_t k = 0; k < targets.size(); ++k) {
                    const auto& result = race->results[k];
                    if (result->isBlocked || !result->latencyMs) continue;
                    if (!best || *result->latencyMs < *race->results[*best]->latencyMs) best = k;
                }
                sink.onSuccess(best ? std::optional<QString>(targets[*best].text) : std::nullopt);
            }));
        }
        return race->probes.asDisposable();
    });
}
