#pragma once

#include "socket/BVWebSocketClient.h"

#include <QObject>
#include <chrono>
#include <memory>

class QTimer;
class QWebSocket;

// The WebSocket client over QtWebSockets. TLS peers are verified (self-signed certificates are
// refused), no message compression, and an opening handshake that takes longer than `timeout` is
// abandoned and reported as an error. Lives on the thread that created it.
class BVQtWebSocketClient final : public QObject, public BVWebSocketClient {
    Q_OBJECT
public:
    BVQtWebSocketClient(const QUrl& url, std::chrono::milliseconds timeout);
    ~BVQtWebSocketClient() override;

    QUrl url() const override { return m_url; }
    void connect() override;
    void disconnect(quint16 closeCode) override;
    void forceClose() override;
    void writeBinary(const QByteArray& data) override;
    void writeText(const QString& text) override;

private:
    void onConnected();
    void onDisconnected();
    void onError();
    void onHandshakeTimeout();

    QUrl m_url;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<QWebSocket> m_socket;
    QTimer* m_handshakeTimer;
    bool m_open = false;
    bool m_closeRequested = false;
};
