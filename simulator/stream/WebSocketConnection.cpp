/*
 * Turns the bytes of a TCP socket into WebSocket messages and back, on the server's side. Bytes
 * gather in one buffer, and the state decides who reads it: the handshake parser, then the frame
 * parser, then, after a fault, a reader that only looks for the client's close. Each parser takes
 * whole units off the front and leaves an unfinished one for the next read. The state moves
 * forward only, and the socket's own disconnected signal is what reports the end. The listener
 * keeps each new connection as its child until the handshake is accepted and a caller takes it.
 */
#include "stream/WebSocketConnection.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>

namespace {

// More handshake than any client sends.
constexpr qsizetype kMaxHandshakeBytes = 16 * 1024;
// The largest message the stream takes.
constexpr quint64 kMaxMessageBytes = 1024 * 1024;

// Bit 0x8 divides the opcodes: close, ping and pong have it, the data frames do not. readFrames
// tells control frames by that bit alone.
enum Opcode : quint8 { continuation = 0x0, text = 0x1, binary = 0x2, closeFrame = 0x8, ping = 0x9, pong = 0xA };

// The close codes an endpoint may send (RFC 6455 §7.4, the IANA registry): 1004-1006 and 1015
// are reserved, the rest below 3000 unassigned; 3000-4999 are for libraries and applications.
bool isSendableCloseCode(quint16 code) {
    // So 1000 passes, while 1005, 1015, 2000 and 5000 do not.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

bool isUtf8(const QByteArray& bytes) {
    // Stateless, as the bytes are a whole text: no later call will bring the rest of a character
    // cut off at the end.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result becomes a QString, so this otherwise unused string is
    // what makes hasError() meaningful.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// The comma-separated tokens of a header value, in lower case.
QList<QByteArray> headerTokens(const QByteArray& value) {
    QList<QByteArray> tokens;
    // "keep-alive, Upgrade" gives "keep-alive" and "upgrade", so a caller can look for one token
    // whatever its case or place.
    for (const QByteArray& token : value.split(',')) tokens << token.trimmed().toLower();
    return tokens;
}

quint64 bigEndian(const QByteArray& bytes, qsizetype from, int count) {
    quint64 value = 0;
    // The cast to quint8 keeps a byte above 0x7F from being sign-extended over the whole value.
    // The bytes 01 2C give 300.
    for (int i = 0; i < count; ++i) value = (value << 8) | quint8(bytes[from + i]);
    return value;
}

// The payload length that a frame's head gives, and where the bytes after the length start; false
// while the head has not all come.
bool frameLength(const QByteArray& buffer, quint64& length, qsizetype& at) {
    // The caller must have two bytes in the buffer already. The low seven bits are the length
    // itself up to 125; 126 and 127 say that 2 or 8 length bytes follow. `at` thus ends as 2, 4 or
    // 10, from which readFrames also tells which form was used.
    length = quint8(buffer[1]) & 0x7F;
    at = 2;
    if (length == 126) {
        if (buffer.size() < 4) return false;
        length = bigEndian(buffer, 2, 2);
        at = 4;
    } else if (length == 127) {
        if (buffer.size() < 10) return false;
        length = bigEndian(buffer, 2, 8);
        at = 10;
    }
    return true;
}

} // namespace

WebSocketConnection::WebSocketConnection(QTcpSocket* socket, QObject* parent, int closeWaitMs)
    : QObject(parent), m_socket(socket), m_closeWait(new QTimer(this)) {
    socket->setParent(this);
    m_closeWait->setSingleShot(true);
    // A wait of zero or less becomes one millisecond.
    m_closeWait->setInterval(std::max(closeWaitMs, 1));
    connect(m_closeWait, &QTimer::timeout, this, &WebSocketConnection::finish);
    connect(socket, &QTcpSocket::readyRead, this, &WebSocketConnection::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        m_state = State::closed;
        m_closeWait->stop();
        // Keeps disconnected() to a single emission.
        if (m_finished) return;
        m_finished = true;
        emit disconnected();
    });
    // Bytes that came before readyRead was connected raise no new signal, so they are read here.
    // The handshake may therefore be accepted, and opened() emitted, before the caller can connect
    // to it: check isOpen() after constructing.
    readAvailable();
}

// Deleting a connection emits no disconnected(): the socket, deleted as its child, can no longer
// reach it.
WebSocketConnection::~WebSocketConnection() { m_socket->disconnect(this); }

void WebSocketConnection::sendTextMessage(const QString& message) {
    if (isOpen()) sendFrame(text, message.toUtf8());
}

void WebSocketConnection::abort() {
    // The state changes first, so that a message handler calling this from within readFrames stops
    // its loop.
    m_state = State::closed;
    m_socket->abort();
}

void WebSocketConnection::readAvailable() {
    if (m_state == State::closed) {
        m_socket->readAll();  // after the close nothing more is read
        return;
    }
    m_buffer += m_socket->readAll();
    // The state is tested anew at each step, so frames that came along with the handshake are read
    // in the same pass.
    if (m_state == State::closing) return readUntilClose();
    if (m_state == State::handshake) readHandshake();
    if (m_state == State::open) readFrames();
}

void WebSocketConnection::readHandshake() {
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > kMaxHandshakeBytes) refuseHandshake(400, "The handshake is too long");
        return;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    // What follows the blank line belongs to the first frames and stays in the buffer.
    m_buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[2] != "HTTP/1.1") return refuseHandshake(400, "Not an HTTP/1.1 request");
    if (requestLine[0] != "GET") return refuseHandshake(400, "A WebSocket handshake is a GET");
    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Catches both a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0) return refuseHandshake(400, "Malformed header line");
        const QByteArray name = line.left(colon).trimmed().toLower(), value = line.mid(colon + 1).trimmed();
        // A repeated header becomes one comma-separated list. A second Sec-WebSocket-Key is
        // thereby refused, since the comma is not base64.
        headers[name] = headers.contains(name) ? headers[name] + ", " + value : value;
    }
    if (headers.value("host").isEmpty()) return refuseHandshake(400, "No Host");
    if (!headerTokens(headers.value("upgrade")).contains("websocket")) return refuseHandshake(400, "No Upgrade: websocket");
    if (!headerTokens(headers.value("connection")).contains("upgrade")) return refuseHandshake(400, "No Connection: Upgrade");
    const QByteArray key = headers.value("sec-websocket-key");
    const auto decodedKey = QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    if (key.isEmpty() || !decodedKey || decodedKey.decoded.size() != 16) return refuseHandshake(400, "No Sec-WebSocket-Key of 16 bytes");
    if (headers.value("sec-websocket-version") != "13")
        return refuseHandshake(426, "Sec-WebSocket-Version must be 13", "Sec-WebSocket-Version: 13\r\n");

    // The hash runs over the key's base64 text, not over the 16 decoded bytes.
    const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    m_socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + accept + "\r\n\r\n");
    // Set before the signal, because sendTextMessage drops whatever is sent while the connection
    // is not open.
    m_state = State::open;
    emit opened();
}

void WebSocketConnection::refuseHandshake(int status, const QByteArray& reason, const QByteArray& extraHeaders) {
    const QByteArray phrase = status == 426 ? "Upgrade Required" : "Bad Request";
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + phrase + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                    QByteArray::number(reason.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + reason);
    // From here readAvailable discards input, while disconnectFromHost lets the answer written
    // above go out first.
    m_state = State::closed;
    m_socket->disconnectFromHost();
}

void WebSocketConnection::readFrames() {
    while (m_state == State::open && m_buffer.size() >= 2) {
        const quint8 first = quint8(m_buffer[0]), second = quint8(m_buffer[1]);
        const bool fin = first & 0x80;
        const quint8 opcode = first & 0x0F;
        const bool control = opcode & 0x08;
        // The frame's head is judged before its payload is waited for.
        if (first & 0x70) return fail(1002, QStringLiteral("Reserved bits set without an extension"));
        if (!(second & 0x80)) return fail(1002, QStringLiteral("The client sent an unmasked frame"));
        if (opcode != continuation && opcode != text && opcode != binary && opcode != closeFrame && opcode != ping && opcode != pong)
            return fail(1002, QStringLiteral("Unknown opcode %1").arg(opcode));
        if (control && !fin) return fail(1002, QStringLiteral("A fragmented control frame"));
        quint64 length = 0;
        qsizetype at = 0;
        // Nothing has been taken off the buffer yet, so the next read starts again at this frame's
        // head.
        if (!frameLength(m_buffer, length, at)) return;
        if (at == 4 && length < 126) return fail(1002, QStringLiteral("A frame length not in its shortest form"));
        if (at == 10) {
            if (length >> 63) return fail(1002, QStringLiteral("A frame length with its highest bit set"));
            if (length <= 0xFFFF) return fail(1002, QStringLiteral("A frame length not in its shortest form"));
        }
        if (control && length > 125) return fail(1002, QStringLiteral("A control frame longer than 125 bytes"));
        // Counts the fragments already held: with 1,000,000 bytes in m_message, a frame may bring
        // at most 48,576 more. The subtraction cannot wrap, as m_message never grows past the
        // limit.
        if (!control && length > kMaxMessageBytes - quint64(m_message.size())) return fail(1009, QStringLiteral("A message larger than 1 MB"));
        // The 4 is the mask. The length is at most 1 MB by now, so neither this sum nor the casts
        // below can overflow.
        if (quint64(m_buffer.size()) < quint64(at) + 4 + length) return;
        const QByteArray mask = m_buffer.mid(at, 4);
        QByteArray payload = m_buffer.mid(at + 4, qsizetype(length));
        m_buffer.remove(0, at + 4 + qsizetype(length));
        for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(payload[i] ^ mask[i % 4]);

        // Control frames leave the switch by continue or return and never touch m_messageOpcode or
        // m_message, so a ping between two fragments does not disturb the message.
        switch (opcode) {
        case continuation:
            if (!m_messageOpcode) return fail(1002, QStringLiteral("A continuation frame with no message under way"));
            m_message += payload;
            break;
        case text:
        case binary:
            // The opcode, not the text gathered, marks a message under way, since a first fragment
            // may be empty.
            if (m_messageOpcode) return fail(1002, QStringLiteral("A new message before the end of the last one"));
            m_messageOpcode = opcode;
            m_message = payload;
            break;
        case closeFrame: return handleClose(payload);
        case ping: sendFrame(pong, payload); continue;
        case pong: continue;
        }
        if (!fin) continue;
        // Both fields are reset before the signal goes out, so the next message starts from
        // nothing.
        const quint8 kind = std::exchange(m_messageOpcode, quint8(0));
        const QByteArray message = std::exchange(m_message, {});
        if (kind == text) {
            if (!isUtf8(message)) return fail(1007, QStringLiteral("A text message that is not UTF-8"));
            emit textMessageReceived(QString::fromUtf8(message));
        } else {
            emit binaryMessageReceived(message);
        }
    }
}

// The body is empty, or two bytes of code followed by a reason; a single byte can be neither.
void WebSocketConnection::handleClose(const QByteArray& payload) {
    if (payload.size() == 1) return fail(1002, QStringLiteral("A close frame with a one-byte body"));
    if (payload.isEmpty()) {
        sendFrame(closeFrame, {});
        finish();
        return;
    }
    const quint16 code = quint16(bigEndian(payload, 0, 2));
    if (!isSendableCloseCode(code)) return fail(1002, QStringLiteral("Invalid close code %1").arg(code));
    if (!isUtf8(payload.mid(2))) return fail(1007, QStringLiteral("A close reason that is not UTF-8"));
    sendFrame(closeFrame, payload.left(2));  // the client's code back
    finish();
}

void WebSocketConnection::fail(quint16 code, const QString& reason) {
    QByteArray payload;
    // A control frame holds at most 125 bytes, and the code takes two of them.
    payload.append(char(code >> 8)).append(char(code & 0xFF)).append(reason.toUtf8().left(123));
    sendFrame(closeFrame, payload);
    // Closing now, with the client's bytes still coming, would reset the connection, and the
    // close frame with it: the client's close is waited for first.
    m_state = State::closing;
    m_messageOpcode = 0;
    m_message.clear();
    m_closeWait->start();
    // The client's close may be in the buffer already. The buffer starts at a frame boundary
    // either way: a frame refused by its head is still there whole, one refused later has been
    // removed.
    readUntilClose();
}

void WebSocketConnection::readUntilClose() {
    while (!m_framesLost) {
        if (m_passOver > 0) {
            // Payloads are dropped as they come, not gathered. With 1000 bytes to pass over and
            // 300 in the buffer, 700 remain for later reads.
            const qsizetype take = qsizetype(std::min<quint64>(m_passOver, quint64(m_buffer.size())));
            m_buffer.remove(0, take);
            m_passOver -= quint64(take);
            if (m_passOver > 0) return;
        }
        if (m_buffer.size() < 2) return;
        const quint8 opcode = quint8(m_buffer[0]) & 0x0F, second = quint8(m_buffer[1]);
        quint64 length = 0;
        qsizetype at = 0;
        if (!frameLength(m_buffer, length, at)) return;
        if (at == 10 && (length >> 63)) break;
        // A mask is skipped if there is one; unmasked frames are passed over too, as the fault has
        // been reported already.
        if (second & 0x80) at += 4;
        if (m_buffer.size() < at) return;
        if (opcode == closeFrame) return finish();
        m_buffer.remove(0, at);
        m_passOver = length;
    }
    // With no believable length the next frame cannot be found. Later reads skip the loop and only
    // empty the buffer, so it does not grow.
    m_framesLost = true;
    m_buffer.clear();
}

// Reached by the client's close or the timer. disconnected() follows once the socket has really
// closed.
void WebSocketConnection::finish() {
    m_state = State::closed;
    m_closeWait->stop();
    m_buffer.clear();
    m_socket->disconnectFromHost();  // after what was written has gone
}

// Sends each message as one final, unmasked frame with the shortest length form: 300 bytes give
// 126, 01, 2C.
void WebSocketConnection::sendFrame(quint8 opcode, const QByteArray& payload) {
    QByteArray frame;
    frame.append(char(0x80 | opcode));
    const quint64 length = quint64(payload.size());
    if (length < 126) {
        frame.append(char(length));
    } else if (length <= 0xFFFF) {
        frame.append(char(126)).append(char(length >> 8)).append(char(length & 0xFF));
    } else {
        frame.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8) frame.append(char((length >> shift) & 0xFF));
    }
    m_socket->write(frame + payload);
}

WebSocketListener::WebSocketListener(int closeWaitMs, QObject* parent) : QObject(parent), m_closeWaitMs(closeWaitMs) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting sockets.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto* connection = new WebSocketConnection(socket, this, m_closeWaitMs);
            QPointer<WebSocketConnection> weak(connection);
            // One that ends before its handshake was accepted is nobody's.
            connect(connection, &WebSocketConnection::disconnected, this, [weak] {
                if (weak && !weak->isOpen() && weak->parent()) weak->deleteLater();
            });
            // The constructor may have accepted the handshake already, and then opened() will not
            // come again.
            if (connection->isOpen()) {
                m_pending << connection;
                emit newConnection();
            } else {
                connect(connection, &WebSocketConnection::opened, this, [this, weak] {
                    if (!weak) return;
                    m_pending << weak;
                    emit newConnection();
                });
            }
        }
    });
}

bool WebSocketListener::listen(const QHostAddress& address, quint16 port) { return m_server.listen(address, port); }

WebSocketConnection* WebSocketListener::nextPendingConnection() {
    while (!m_pending.isEmpty()) {
        QPointer<WebSocketConnection> next = m_pending.takeFirst();
        // Null when the connection ended and was deleted while it waited.
        if (!next) continue;
        // Without this the listener's handler would still run for a connection that now belongs to
        // the caller.
        next->disconnect(this);
        next->setParent(nullptr);
        return next;
    }
    return nullptr;
}

#include "moc_WebSocketConnection.cpp"
