#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// One client of the stream server: the server side of RFC 6455, read as strictly as a real broker's
// server reads it. The opening handshake must be a GET over HTTP/1.1 with Host, Upgrade: websocket,
// Connection: Upgrade and a Sec-WebSocket-Key of 16 bytes in base64 (anything else gets 400, another
// Sec-WebSocket-Version than 13 gets 426). Client frames must be masked, with no reserved bit,
// a known opcode, lengths in their shortest form, control frames whole and at most 125 bytes,
// fragments in order, text in UTF-8 and close codes that may be sent; a frame that breaks a rule
// closes the connection with 1002 (1007 for text that is not UTF-8, 1009 for a message over 1 MB)
// and a reason that names the fault; the connection then reads on, passing over what comes, until
// the client's close frame (or the client's end of the connection) comes, or `closeWaitMs` passed,
// and only then ends, so that a client still sending reads the close rather than a reset. Pings get
// their pong; a close is answered with the same code and then the connection ends.
class WebSocketConnection : public QObject {
    Q_OBJECT
public:
    // Takes the socket (its parent becomes this connection) and reads its handshake.
    explicit WebSocketConnection(QTcpSocket* socket, QObject* parent = nullptr, int closeWaitMs = 2000);
    ~WebSocketConnection() override;

    bool isOpen() const { return m_state == State::open; }
    void sendTextMessage(const QString& text);
    // Drops the connection at once, without a closing handshake.
    void abort();

signals:
    // The handshake was accepted: messages may go both ways.
    void opened();
    void textMessageReceived(const QString& text);
    void binaryMessageReceived(const QByteArray& data);
    // The connection ended, however it ended; once.
    void disconnected();

private:
    enum class State { handshake, open, closing, closed };
    void readAvailable();
    void readHandshake();
    void readFrames();
    // Refuses the upgrade with an HTTP answer and ends the connection.
    void refuseHandshake(int status, const QByteArray& reason, const QByteArray& extraHeaders = {});
    // Sends a close with `code` and `reason` and waits for the client's close; the connection ends after it.
    void fail(quint16 code, const QString& reason);
    // After the server's close: passes over the client's frames until its close frame.
    void readUntilClose();
    void sendFrame(quint8 opcode, const QByteArray& payload);
    void handleClose(const QByteArray& payload);
    void finish();

    QTcpSocket* m_socket;
    QByteArray m_buffer;
    State m_state = State::handshake;
    // A fragmented message under way: its opcode (0 when none) and what has come of it.
    quint8 m_messageOpcode = 0;
    QByteArray m_message;
    bool m_finished = false;
    // While closing: the bytes of the frame being passed over still to come; whether the frames can
    // no longer be told apart (then only the client's end or the wait ends the connection).
    quint64 m_passOver = 0;
    bool m_framesLost = false;
    QTimer* m_closeWait;
};

// The stream server's listening socket: hands out each connection whose handshake was accepted.
class WebSocketListener : public QObject {
    Q_OBJECT
public:
    explicit WebSocketListener(int closeWaitMs = 2000, QObject* parent = nullptr);
    bool listen(const QHostAddress& address, quint16 port);
    quint16 serverPort() const { return m_server.serverPort(); }
    // Stops listening; connections already handed out stay with their owners.
    void close() { m_server.close(); }
    // The next open connection, now owned by the caller; null when none is waiting.
    WebSocketConnection* nextPendingConnection();

signals:
    void newConnection();

private:
    QTcpServer m_server;
    int m_closeWaitMs;
    QList<QPointer<WebSocketConnection>> m_pending;
};
