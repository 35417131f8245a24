/*
 * Serves live prices and user events over WebSocket. Clients subscribe to codes or identify
 * themselves with a token; the quote timer then moves the price walk of every open instrument that
 * is subscribed or held, sends quotes to the subscribers and reports the price through onPrice. A
 * second timer watches for sessions opening or closing. The client map ties it together: whatever
 * is sent is addressed by the codes or the user stored there, and a socket leaves the map before
 * it is deleted later by the event loop. Timers run only between listen and close.
 */
#include "stream/StreamServer.h"

#include "stream/PriceWalk.h"
#include "stream/WebSocketConnection.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

StreamServer::StreamServer(const StreamBackend& backend, Options options, QObject* parent)
    : QObject(parent), m_backend(backend), m_options(std::move(options)),
      m_server(std::make_unique<WebSocketListener>(m_options.closeWaitMs)),
      m_quoteTimer(new QTimer(this)), m_sessionTimer(new QTimer(this)) {
    // Everything timed here goes through this clock, so a caller that supplies one controls
    // sessions, candles and quote times together.
    if (!m_options.clock) m_options.clock = [] { return QDateTime::currentSecsSinceEpoch(); };
    m_quoteTimer->setTimerType(Qt::PreciseTimer);
    setQuoteRate(m_options.quoteRate);
    connect(m_quoteTimer, &QTimer::timeout, this, &StreamServer::tick);
    m_sessionTimer->setInterval(1000);
    connect(m_sessionTimer, &QTimer::timeout, this, &StreamServer::checkSessions);
    connect(m_server.get(), &WebSocketListener::newConnection, this, &StreamServer::onNewConnection);
}

// The signals are disconnected before the abort because the disconnected handler erases from
// m_clients, which would invalidate the loop's iterator.
StreamServer::~StreamServer() {
    for (auto& [socket, client] : m_clients) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

// Binds to the local host only. The timers start after the bind succeeds, so a failed listen
// leaves no prices moving.
bool StreamServer::listen(quint16 port) {
    if (!m_server->listen(QHostAddress::LocalHost, port)) return false;
    m_quoteTimer->start();
    m_sessionTimer->start();
    return true;
}

quint16 StreamServer::port() const { return m_server->serverPort(); }

void StreamServer::close() {
    m_server->close();
    m_quoteTimer->stop();
    m_sessionTimer->stop();
    dropAllConnections();
}

// The interval is cut to whole milliseconds and the quotes per tick make up for it: a rate of 30
// gives 33 ms and 0.99 quotes a tick.
void StreamServer::setQuoteRate(double perInstrument) {
    // Up to 100 a second each quote has a tick of its own; above, ticks come every 10 ms with
    // several quotes each, as a timer of a millisecond neither keeps time nor leaves the thread
    // room to send.
    const double rate = std::clamp(perInstrument, 0.01, kMaxQuoteRate);
    const int interval = rate <= 100 ? std::max(1, int(1000.0 / rate)) : 10;
    m_quoteTimer->setInterval(interval);
    m_quotesPerTick = rate * interval / 1000.0;
    // A fraction saved up under the old rate must not spill into the new one.
    m_quotesOwed = 0;
}

// Counts distinct codes, so two clients on the same code add one.
int StreamServer::subscribedCount() const {
    QSet<QString> codes;
    for (const auto& [socket, client] : m_clients) codes.unite(client.symbols);
    return int(codes.size());
}

qint64 StreamServer::now() const { return m_options.clock(); }

void StreamServer::onNewConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (WebSocketConnection* socket = m_server->nextPendingConnection()) {
        // Registered before the signals are connected, since onMessage ignores a socket it does
        // not find in the map.
        m_clients.emplace(socket, Client{});
        ++m_accepted;
        connect(socket, &WebSocketConnection::textMessageReceived, this,
                [this, socket](const QString& text) { onMessage(socket, text.toUtf8()); });
        connect(socket, &WebSocketConnection::binaryMessageReceived, this,
                [this, socket](const QByteArray& data) { onMessage(socket, data); });
        // The socket is the sender of this signal and still in use while the handler runs, hence
        // deleteLater and not delete.
        connect(socket, &WebSocketConnection::disconnected, this, [this, socket] {
            m_clients.erase(socket);
            socket->deleteLater();
        });
    }
}

void StreamServer::onMessage(WebSocketConnection* socket, const QByteArray& message) {
    const auto found = m_clients.find(socket);
    if (found == m_clients.end()) return;
    // The ping is bare text, not a JSON envelope, so it is handled before parsing.
    if (message == "ping") {
        if (m_answerPings) socket->sendTextMessage(QStringLiteral("pong"));
        return;
    }
    // Malformed JSON, or JSON that is no object, yields an empty object; its type then matches
    // neither branch and the message is ignored.
    const QJsonObject envelope = QJsonDocument::fromJson(message).object();
    const QString type = envelope.value(QStringLiteral("type")).toString();
    const QJsonObject data = envelope.value(QStringLiteral("data")).toObject();
    if (type == QLatin1String("sub")) {
        QSet<QString> symbols;
        for (const QString& code : data.value(QStringLiteral("symbol")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (m_backend.instrument(code.trimmed())) symbols.insert(code.trimmed());
        // Replaces the earlier subscription instead of adding to it. Codes unknown to the backend
        // were left out above, so an empty list, or one of unknown codes only, unsubscribes the
        // client from everything.
        found->second.symbols = symbols;
        // A new subscriber learns each instrument's state at once.
        for (const QString& code : symbols) {
            const bool open = m_backend.isTradingOpen(code, now());
            // Gives checkSessions the state to compare with, so that it reports later changes
            // only.
            m_sessionOpen.insert(code, open);
            const QString flag = open ? QStringLiteral("1") : QStringLiteral("0");
            send(socket, QStringLiteral("status"), {{"prono", code}, {"status", flag}, {"trade_status", flag}});
        }
    } else if (type == QLatin1String("user")) {
        // An unknown token clears any user set earlier, and the connection stops receiving user
        // events.
        found->second.user = m_backend.userForToken(data.value(QStringLiteral("token")).toString());
    }
}

// The instrument's walk, started from the backend's record of it the first time it is asked
// for and kept from then on: a tick asks the backend nothing more of an instrument it walks.
PriceWalk* StreamServer::walk(const QString& code) {
    if (const auto found = m_walks.find(code); found != m_walks.end()) return found->second.get();
    const auto instrument = m_backend.instrument(code);
    if (!instrument) return nullptr;
    // Mixing the code into the seed gives instruments different paths under one seed. The map owns
    // each walk through a unique_ptr, so returned pointers stay valid as more walks are added.
    return m_walks.emplace(code, std::make_unique<PriceWalk>(*instrument, m_options.seed ^ qHash(code), now())).first->second.get();
}

void StreamServer::tick() {
    QSet<QString> wanted;
    for (const auto& [socket, client] : m_clients) wanted.unite(client.symbols);
    // Codes with no subscriber still have to move when they are held, as onPrice is how their
    // prices are reported.
    if (heldCodes) wanted.unite(heldCodes());
    const qint64 seconds = now();
    // A rate that is no whole number a tick carries its fraction over to the next ticks.
    m_quotesOwed += m_quotesPerTick;
    // At 1.5 quotes a tick the debt runs 1.5, 2.0, 1.5, so ticks send 1, 2, 1 quotes. The minimum
    // of one covers slow rates, where 0.99 would truncate to 0; the next line then keeps the debt
    // from going negative.
    const int quotes = std::max(1, int(m_quotesOwed));
    m_quotesOwed = std::max(0.0, m_quotesOwed - quotes);
    std::vector<WebSocketConnection*> subscribers;
    for (const QString& code : wanted) {
        // While the session is closed the price stands still: no step, no quote and no onPrice
        // call.
        if (!m_backend.isTradingOpen(code, seconds)) continue;
        PriceWalk* walked = walk(code);
        if (!walked) continue;
        PriceWalk& moving = *walked;
        // Most codes of a large book are walked for its orders alone: no connection reads their
        // quotes, so none is written.
        subscribers.clear();
        for (const auto& [socket, client] : m_clients)
            if (client.symbols.contains(code)) subscribers.push_back(socket);
        for (int n = 0; n < quotes; ++n) {
            // The volume is between 1 and 9 and depends on the second alone, so all steps within
            // one tick trade the same amount.
            moving.advance(seconds, 1 + (qHash(seconds) % 9));
            if (subscribers.empty()) continue;
            const QJsonObject quote = moving.quote();
            for (WebSocketConnection* socket : subscribers) {
                send(socket, QStringLiteral("quote"), quote);
                ++m_quotesSent;
            }
        }
        // Called once after all steps of the tick, so the listener sees the last price, not those
        // in between.
        if (onPrice) onPrice(code, moving.buyPrice(), moving.salePrice());
    }
}

// Returns false for an unknown code or a price that is not above zero. The trading session is not
// consulted, so a price can be set while the instrument is closed.
bool StreamServer::movePrice(const QString& code, double buy) {
    PriceWalk* walked = buy > 0 ? walk(code) : nullptr;
    if (!walked) return false;
    PriceWalk& w = *walked;
    const qint64 seconds = now();
    w.moveTo(buy);
    // A step without random movement or volume records the new price in the day's range and the
    // candles; moveTo alone would change only the mid.
    const QJsonObject quote = w.step(seconds, 0, false);
    for (const auto& [socket, client] : m_clients)
        if (client.symbols.contains(code)) send(socket, QStringLiteral("quote"), quote);
    if (onPrice) onPrice(code, w.buyPrice(), w.salePrice());
    return true;
}

void StreamServer::checkSessions() {
    const qint64 seconds = now();
    // Covers codes that were subscribed at some time; they stay in the map after their last
    // subscriber leaves.
    for (auto it = m_sessionOpen.begin(); it != m_sessionOpen.end(); ++it) {
        const bool open = m_backend.isTradingOpen(it.key(), seconds);
        if (open == it.value()) continue;
        it.value() = open;
        const QString flag = open ? QStringLiteral("1") : QStringLiteral("0");
        for (const auto& [socket, client] : m_clients)
            if (client.symbols.contains(it.key()))
                send(socket, QStringLiteral("status"), {{"prono", it.key()}, {"status", flag}, {"trade_status", flag}});
    }
}

// Not a pure lookup: the first request for a code creates its walk, and later ticks go on from the
// prices returned here.
std::optional<std::pair<double, double>> StreamServer::currentPrices(const QString& code) {
    const PriceWalk* w = walk(code);
    if (!w) return std::nullopt;
    return std::pair{w->buyPrice(), w->salePrice()};
}

std::optional<PriceWalk::CurrentCandle> StreamServer::currentCandle(const QString& code, qint64 minutes, bool buySide) {
    PriceWalk* w = walk(code);
    if (!w) return std::nullopt;
    return w->currentCandle(minutes, now(), buySide);
}

// Outgoing messages use the same type and data envelope that onMessage reads.
void StreamServer::send(WebSocketConnection* socket, const QString& type, const QJsonObject& data) {
    socket->sendTextMessage(QString::fromUtf8(
        QJsonDocument(QJsonObject{{"type", type}, {"data", data}}).toJson(QJsonDocument::Compact)));
}

// Each connection identified as this user gets the event, so a user on two devices receives it
// twice, once on each.
void StreamServer::publishUserEvent(const QString& userId, const QString& type, const QJsonObject& data) {
    for (const auto& [socket, client] : m_clients)
        if (client.user && client.user->userId == userId) send(socket, type, data);
}

// Tells the user's connections on other devices that they were replaced. It only sends the
// message; the connection stays open and keeps its subscriptions. Connections with no user set are
// passed over.
void StreamServer::userSignedIn(const QString& userId, const QString& newDeviceUid, const QString& title) {
    for (const auto& [socket, client] : m_clients) {
        if (!client.user || client.user->userId != userId || client.user->deviceUid == newDeviceUid) continue;
        send(socket, QStringLiteral("kickout"), {{"device_uid", client.user->deviceUid}, {"title", title}});
    }
}

void StreamServer::dropAllConnections() {
    // Abort rather than close: the client sees the connection vanish, as with a failed network.
    std::vector<WebSocketConnection*> sockets;
    // The sockets are copied out and the map is emptied first, so nothing walks m_clients while
    // connections are torn down. The listener, timers and walks are untouched, so clients can
    // reconnect and find prices carried on.
    for (const auto& [socket, client] : m_clients) sockets.push_back(socket);
    m_clients.clear();
    for (WebSocketConnection* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

#include "moc_StreamServer.cpp"
