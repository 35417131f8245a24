#pragma once

#include "stream/PriceWalk.h"
#include "stream/StreamBackend.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class QJsonObject;
class QTimer;
class WebSocketConnection;
class WebSocketListener;

// The simulator's WebSocket endpoint, serving both streams on one loopback port, as strict about the
// protocol as a real broker's server (see WebSocketConnection).
//
// Market stream: {"type":"sub","data":{"symbol":"A,B"}} replaces the connection's instruments;
// each open instrument then gets `quoteRate` quotes a second from a seeded random walk, with its
// period candles; "status" goes out when a session opens or closes. The text "ping" is answered
// with "pong".
//
// User stream: {"type":"user","data":{"token":...}} with a valid token binds the connection to
// that user, who then receives the events the broker publishes; an invalid token gets nothing.
class StreamServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        quint64 seed = 1;
        double quoteRate = 2; // quotes per second per instrument (up to kMaxQuoteRate)
        // How long a connection the server closed for a fault waits for the client's close.
        int closeWaitMs = 2000;
        // Wall clock in UTC seconds; tests may replace it.
        std::function<qint64()> clock;
    };

    StreamServer(const StreamBackend& backend, Options options, QObject* parent = nullptr);
    ~StreamServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // Stops listening and drops every connection, as a server that goes down; listen() again
    // resumes, with the instruments' prices where they were.
    void close();

    // Sends {"type": type, "data": data} to every connection signed in as `userId`.
    void publishUserEvent(const QString& userId, const QString& type, const QJsonObject& data);
    // The user signed in on `newDeviceUid`: every other device of the user still connected gets
    // "kickout" naming itself.
    void userSignedIn(const QString& userId, const QString& newDeviceUid, const QString& title);

    // The current prices of an instrument as the stream quotes them (buy, sale), for order fills.
    std::optional<std::pair<double, double>> currentPrices(const QString& code);
    // The instrument's current candle of `minutes` on one side, as the stream continues it.
    std::optional<PriceWalk::CurrentCandle> currentCandle(const QString& code, qint64 minutes, bool buySide);

    // Sets the instrument's buy price (the sale price keeps its spread below), sends the quote to
    // its subscribers and tells onPrice; false for an unknown code or a price not above 0.
    bool movePrice(const QString& code, double buy);

    // Faults for tests: drop every connection at once; stop or resume answering "ping".
    void dropAllConnections();
    void setAnswerPings(bool answer) { m_answerPings = answer; }
    bool answersPings() const { return m_answerPings; }

    // Quote codes walked whether or not a connection subscribed them (instruments with orders), and
    // a listener told every new price of a walked code (buy, sale).
    std::function<QSet<QString>()> heldCodes;
    std::function<void(const QString& code, double buy, double sale)> onPrice;

    // Changes the quotes a second of every open instrument from the next tick on. Above one a
    // millisecond an instrument gets several quotes a tick, so that a benchmark can stream far
    // faster than a broker does.
    void setQuoteRate(double perInstrument);
    static constexpr double kMaxQuoteRate = 100000;
    // The instruments some connection subscribed, and the quotes sent since the start.
    int subscribedCount() const;
    long long quotesSent() const { return m_quotesSent; }

    int connectionCount() const { return int(m_clients.size()); }
    int connectionsAccepted() const { return m_accepted; }

private:
    struct Client {
        QSet<QString> symbols;
        std::optional<StreamUser> user;
    };

    void onNewConnection();
    void onMessage(WebSocketConnection* socket, const QByteArray& message);
    void tick();
    void checkSessions();
    PriceWalk* walk(const QString& code); // null for a code the backend does not know
    void send(WebSocketConnection* socket, const QString& type, const QJsonObject& data);
    qint64 now() const;

    const StreamBackend& m_backend;
    Options m_options;
    std::unique_ptr<WebSocketListener> m_server;
    std::map<WebSocketConnection*, Client> m_clients;
    // By quote code; every tick looks up each code it walks.
    std::unordered_map<QString, std::unique_ptr<PriceWalk>> m_walks;
    QHash<QString, bool> m_sessionOpen;
    QTimer* m_quoteTimer;
    QTimer* m_sessionTimer;
    bool m_answerPings = true;
    int m_accepted = 0;
    double m_quotesPerTick = 1;
    double m_quotesOwed = 0;
    long long m_quotesSent = 0;
};
