#pragma once

#include "simulator/books/SimCalendarBook.h"
#include "simulator/books/SimDepositBook.h"
#include "simulator/books/SimMessageBook.h"
#include "simulator/SimFaults.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "simulator/books/SimWithdrawBook.h"
#include "stream/SimStreamBackend.h"
#include "stream/StreamServer.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <expected>
#include <functional>
#include <memory>

class QTcpSocket;
class SimAnswer;

struct SimOptions {
    quint32 seed = 1;
    QString dataDir = QStringLiteral(":/sim/data");  // the compiled-in copy of simulator/data
    double quoteRate = 2;                           // stream quotes per second per instrument
    bool seedBooks = true;                          // the demo and the verified user start with orders
    int readTimeoutMs = 10000;                      // a request left incomplete this long gets 408 and the close
    int streamCloseWaitMs = 2000;                   // a stream closed for a fault waits this long for the client's close
};

// The local broker: serves the REST API under "/api/" and the fault controls under "/sim/",
// listening on 127.0.0.1 only. Runs on the thread that creates it; nothing blocks it, and nothing a
// client sends can crash it or change its data except through the routes.
class SimServer : public QObject {
public:
    static std::expected<std::unique_ptr<SimServer>, QString> create(const SimOptions& options = {});

    // Listens on 127.0.0.1:port for the API and on streamPort for the streams (0 picks a free
    // port) and returns the API's base URL.
    std::expected<QUrl, QString> start(quint16 port = 0, quint16 streamPort = 0);
    // Goes down as a broker's servers do: stops listening and drops every open connection, HTTP
    // and stream. Its data stays, the sessions with it, so that start() again (on the same ports
    // when given them: port(), streamPort()) brings back the same broker.
    void stop();
    QUrl baseUrl() const;
    quint16 port() const { return m_port; }
    quint16 streamPort() const { return m_streamPort; }

    SimFaults& faults() { return m_faults; }
    SimState& state() { return m_state; }
    StreamServer& stream() { return *m_stream; }
    SimOrderBook& book() { return *m_book; }
    SimDepositBook& deposits() { return *m_deposits; }
    SimWithdrawBook& withdrawals() { return *m_withdrawals; }
    SimMessageBook& messages() { return *m_messages; }
    SimCalendarBook& calendar() { return *m_calendar; }
    int requestCount(const QString& path) const { return m_faults.requestCount(path); }

private:
    SimServer(SimState state, const SimOptions& options);
    void acceptConnections();
    void handle(SimRequest request, const SimAnswer& answer);
    // Answers as the fault says: after its delay, with its status, or by dropping the connection;
    // else with `reply`.
    void answerAfterFault(const SimFault& fault, const SimAnswer& answer, std::function<SimReply()> reply);
    SimReply control(const SimRequest& request);
    SimReply streamControl(const QString& action, const SimRequest& request);
    // Sends what the order book has queued for the user stream.
    void publishBookEvents();

    SimState m_state;
    SimFaults m_faults;
    SimRouter m_router;
    QTcpServer m_listener;
    quint16 m_port = 0;
    quint16 m_streamPort = 0;
    int m_readTimeoutMs = 10000;
    SimStreamBackend m_streamBackend{m_state};
    std::unique_ptr<StreamServer> m_stream;
    std::unique_ptr<SimOrderBook> m_book;
    std::unique_ptr<SimDepositBook> m_deposits;
    std::unique_ptr<SimWithdrawBook> m_withdrawals;
    // Messages and announcements.
    std::unique_ptr<SimMessageBook> m_messages;
    // The economic calendar's days.
    std::unique_ptr<SimCalendarBook> m_calendar = std::make_unique<SimCalendarBook>();
    // Decides identity checks that have waited their review time on the simulator's clock.
    QTimer m_kycReview;
};
