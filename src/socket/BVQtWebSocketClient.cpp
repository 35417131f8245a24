/*
 * Drives one QWebSocket and turns its signals into BVWebSocketEvent values, with a single-shot
 * timer limiting the opening handshake. Two flags decide how the end of a connection is reported:
 * m_open says that the handshake succeeded, and m_closeRequested makes the next disconnected
 * signal come out as cancelled and silences errors until then. A connect() clears both before it
 * opens the socket, so an attempt starts from a known state.
 */
#include "socket/BVQtWebSocketClient.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QWebSocket>

namespace {

// QtWebSockets reports a refused upgrade only in its error text ("... status code: 200 (OK)").
std::optional<int> upgradeStatusIn(const QString& text) {
    // Captures the three digits after the label, so the text "status code: 200 (OK)" gives 200.
    static const QRegularExpression pattern(QStringLiteral("status code: (\\d{3})"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

BVQtWebSocketClient::BVQtWebSocketClient(const QUrl& url, std::chrono::milliseconds timeout)
    : m_url(url), m_timeout(timeout), m_socket(std::make_unique<QWebSocket>()), m_handshakeTimer(new QTimer(this)) {
    m_handshakeTimer->setSingleShot(true);
    QObject::connect(m_handshakeTimer, &QTimer::timeout, this, &BVQtWebSocketClient::onHandshakeTimeout);
    QObject::connect(m_socket.get(), &QWebSocket::connected, this, &BVQtWebSocketClient::onConnected);
    QObject::connect(m_socket.get(), &QWebSocket::disconnected, this, &BVQtWebSocketClient::onDisconnected);
    // The overload is named because QWebSocket::error is both a getter and a signal.
    QObject::connect(m_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this](QAbstractSocket::SocketError) { onError(); });
    QObject::connect(m_socket.get(), &QWebSocket::textMessageReceived, this,
                     [this](const QString& text) { emitEvent(BVWebSocketEvent::textMessage(text)); });
    QObject::connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this,
                     [this](const QByteArray& data) { emitEvent(BVWebSocketEvent::binaryMessage(data)); });
    QObject::connect(m_socket.get(), &QWebSocket::pong, this, [this] { emitEvent(BVWebSocketEvent::pong()); });
}

BVQtWebSocketClient::~BVQtWebSocketClient() {
    // The signals are cut first: abort() can emit disconnected at once, and no event may leave a
    // client that is being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

void BVQtWebSocketClient::connect() {
    // A flag left by a forceClose() on an idle socket would otherwise make onError ignore the
    // failures of this attempt.
    m_closeRequested = false;
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        // A new attempt replaces one still under way.
        m_closeRequested = true;
        m_socket->abort();
        // Lowered again in case abort() emitted no disconnected signal to take it back.
        m_closeRequested = false;
    }
    m_open = false;
    m_handshakeTimer->start(m_timeout);
    m_socket->open(QNetworkRequest(m_url));
}

void BVQtWebSocketClient::disconnect(quint16 closeCode) {
    m_handshakeTimer->stop();
    // Leaves before the flag is raised, since an idle socket sends no disconnected signal that
    // would lower it.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) return;
    m_closeRequested = true;
    m_socket->close(static_cast<QWebSocketProtocol::CloseCode>(closeCode));
}

void BVQtWebSocketClient::forceClose() {
    m_handshakeTimer->stop();
    m_closeRequested = true;
    m_socket->abort();
}

void BVQtWebSocketClient::writeBinary(const QByteArray& data) {
    // Data written while the socket is not connected is dropped; nothing is queued for a later
    // connection.
    if (m_socket->state() == QAbstractSocket::ConnectedState) m_socket->sendBinaryMessage(data);
}

void BVQtWebSocketClient::writeText(const QString& text) {
    if (m_socket->state() == QAbstractSocket::ConnectedState) m_socket->sendTextMessage(text);
}

void BVQtWebSocketClient::onConnected() {
    m_handshakeTimer->stop();
    m_open = true;
    emitEvent(BVWebSocketEvent::connected());
}

void BVQtWebSocketClient::onDisconnected() {
    m_handshakeTimer->stop();
    // Reads and clears the flag in one step, so the next attempt cannot inherit it.
    const bool wasOpen = std::exchange(m_open, false);
    if (std::exchange(m_closeRequested, false)) {
        emitEvent(BVWebSocketEvent::cancelled());
        return;
    }
    // A failed opening attempt was already reported as an error; only a close of an open
    // connection is a disconnection.
    if (!wasOpen) return;
    const auto code = static_cast<quint16>(m_socket->closeCode());
    emitEvent(BVWebSocketEvent::disconnected(m_socket->closeReason(), code));
}

void BVQtWebSocketClient::onError() {
    // An error during a close requested here is a consequence of that close, not a failure to
    // report.
    if (m_closeRequested) return;
    m_handshakeTimer->stop();
    const QString text = m_socket->errorString();
    // The status is sought only before the connection opened, as a later error says nothing about
    // the upgrade.
    BVWebSocketError error{text, m_open ? std::nullopt : upgradeStatusIn(text), false};
    const bool wasOpen = std::exchange(m_open, false);
    // The error is the report of this drop; the disconnected signal that follows is not another.
    if (wasOpen) m_closeRequested = true;
    emitEvent(BVWebSocketEvent::failure(error));
}

void BVQtWebSocketClient::onHandshakeTimeout() {
    // Raised only around abort(), so onError ignores an error from it and the timeout itself is
    // the failure reported.
    m_closeRequested = true;
    m_socket->abort();
    m_closeRequested = false;
    emitEvent(BVWebSocketEvent::failure(BVWebSocketError{QStringLiteral("Opening handshake timed out"), {}, false}));
}

#include "moc_BVQtWebSocketClient.cpp"
