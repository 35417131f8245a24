#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// What a WebSocket client reports when something goes wrong. `upgradeStatus` is set when the server
// answered the opening request with something other than a protocol upgrade.
struct BVWebSocketError {
    QString description;
    std::optional<int> upgradeStatus;
    bool upgradeHeadersEmpty = false;
};

// One event of a WebSocket client, in the order it happened.
struct BVWebSocketEvent {
    enum class Kind { Connected, Disconnected, Text, Binary, Pong, Ping, Error, Cancelled, PeerClosed };
    Kind kind = Kind::Cancelled;
    QString text;                     // Text; the close reason for Disconnected
    QByteArray data;                  // Binary
    std::optional<quint16> closeCode; // Disconnected
    std::optional<BVWebSocketError> error;

    static BVWebSocketEvent connected() { return {Kind::Connected}; }
    static BVWebSocketEvent disconnected(QString reason, std::optional<quint16> code) {
        return {Kind::Disconnected, std::move(reason), {}, code};
    }
    static BVWebSocketEvent textMessage(QString text) { return {Kind::Text, std::move(text)}; }
    static BVWebSocketEvent binaryMessage(QByteArray data) { return {Kind::Binary, {}, std::move(data)}; }
    static BVWebSocketEvent pong() { return {Kind::Pong}; }
    static BVWebSocketEvent failure(std::optional<BVWebSocketError> error) { return {Kind::Error, {}, {}, {}, std::move(error)}; }
    static BVWebSocketEvent cancelled() { return {Kind::Cancelled}; }
};

// The client side of one WebSocket address. The connection talks to it only through this
// interface, so tests hand in a scripted client. A client is reused for reconnections to the same
// address: `connect` may be called again after a close.
class BVWebSocketClient {
public:
    virtual ~BVWebSocketClient() = default;

    // The address the client was made for.
    virtual QUrl url() const = 0;
    virtual void connect() = 0;
    // Starts the closing handshake. A close that was asked for here is reported as Cancelled,
    // never as Disconnected.
    virtual void disconnect(quint16 closeCode) = 0;
    // Drops the connection at once, without a closing handshake.
    virtual void forceClose() = 0;
    virtual void writeBinary(const QByteArray& data) = 0;
    virtual void writeText(const QString& text) = 0;

    void setEventHandler(std::function<void(const BVWebSocketEvent&)> handler) { m_handler = std::move(handler); }

protected:
    void emitEvent(const BVWebSocketEvent& event) const {
        if (m_handler) m_handler(event);
    }

private:
    std::function<void(const BVWebSocketEvent&)> m_handler;
};
