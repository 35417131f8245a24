#pragma once

#include "SimFaults.h"
#include "SimRouter.h"
#include "SimState.h"
#include "stream/SimStreamBackend.h"
#include "stream/StreamServer.h"

#include <QAbstractHttpServer>
#include <QUrl>
#include <expected>
#include <memory>

struct SimOptions {
    quint32 seed = 1;
    QString dataDir = QStringLiteral(":/sim/data");  // the compiled-in copy of simulator/data
    double quoteRate = 2;                           // stream quotes per second per instrument
};

// The local broker: serves the REST API under "/api/" and the fault controls under "/sim/",
// listening on 127.0.0.1 only. Runs on the thread that creates it; nothing blocks it, and nothing a
// client sends can crash it or change its data except through the routes.
class SimServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static std::expected<std::unique_ptr<SimServer>, QString> create(const SimOptions& options = {});

    // Listens on 127.0.0.1:port (0 picks a free port) and returns the API's base URL.
    std::expected<QUrl, QString> start(quint16 port = 0);
    QUrl baseUrl() const;
    quint16 port() const { return port_; }

    SimFaults& faults() { return faults_; }
    SimState& state() { return state_; }
    StreamServer& stream() { return *stream_; }
    int requestCount(const QString& path) const { return faults_.requestCount(path); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    SimServer(SimState state, const SimOptions& options);
    SimReply control(const SimRequest& request);
    SimReply streamControl(const QString& action, const SimRequest& request);
    void respond(QTcpSocket* socket, const SimReply& reply);

    SimState state_;
    SimFaults faults_;
    SimRouter router_;
    quint16 port_ = 0;
    SimStreamBackend streamBackend_{state_};
    std::unique_ptr<StreamServer> stream_;
};
