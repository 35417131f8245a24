#include "SimHttpConnection.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// More head than any client of the simulator sends.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// How much of a refused body is passed over before the connection closes regardless.
constexpr qint64 kMaxPassOver = 64 * 1024 * 1024;
// A chunk-size line (size and extensions) or a trailer field longer than this is refused.
constexpr qsizetype kMaxChunkLine = 4096;

bool isMethodByte(char c) { return c >= 'A' && c <= 'Z'; }

// Whether the bytes so far can still begin a request: a method is capital letters and a space.
bool canStartRequest(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == ' ') return i > 0;
        if (!isMethodByte(bytes[i]) || i >= 16) return false;
    }
    return true;
}

// A header name is an HTTP token.
bool isToken(QByteArrayView name) {
    if (name.isEmpty()) return false;
    for (char c : name)
        if (c <= ' ' || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c)) return false;
    return true;
}

// Stands in for the client's socket while a HEAD request is answered as a GET: the answer's head
// goes on to the client, the body (which an answer to HEAD never carries) is dropped.
class SimHeadAnswer : public QTcpSocket {
public:
    SimHeadAnswer(QTcpSocket* client, QObject* parent) : QTcpSocket(parent), m_client(client) { setOpenMode(QIODevice::WriteOnly); }

protected:
    qint64 writeData(const char* data, qint64 size) override {
        if (m_headSent || !m_client) return size;
        m_head.append(data, size);
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end >= 0) {
            m_client->write(m_head.left(end + 4));
            m_client->flush();
            m_headSent = true;
            m_head.clear();
            deleteLater();
        }
        return size;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    QPointer<QTcpSocket> m_client;
    QByteArray m_head;
    bool m_headSent = false;
};

// A chunk size: hexadecimal digits only, no more than a 64-bit count holds.
std::optional<qint64> chunkSize(QByteArrayView text) {
    if (text.isEmpty() || text.size() > 15) return std::nullopt;
    qint64 size = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        size = size * 16 + digit;
    }
    return size;
}

} // namespace

SimHttpConnection::SimHttpConnection(QTcpSocket* socket, Handler handler, int readTimeoutMs)
    : QObject(socket), m_socket(socket), m_handler(std::move(handler)), m_readTimer(new QTimer(this)) {
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(std::max(readTimeoutMs, 1));
    connect(m_readTimer, &QTimer::timeout, this, [this] {
        if (!m_closing) refuse(408, QStringLiteral("The request was not completed in time"));
    });
    connect(socket, &QTcpSocket::readyRead, this, &SimHttpConnection::readAvailable);
}

void SimHttpConnection::readAvailable() {
    readRequests();
    // Each byte of an incomplete request starts the wait anew; a whole one (or none) stops it.
    if (!m_closing && (m_request || !m_buffer.isEmpty())) m_readTimer->start();
    else m_readTimer->stop();
}

void SimHttpConnection::readRequests() {
    if (m_passOver > 0) {
        m_passOver -= m_socket->skip(m_passOver);
        if (m_passOver == 0) m_socket->disconnectFromHost();
        return;
    }
    while (!m_closing) {
        if (!m_request) {
            // Only as much as a head may take is kept before the head is whole.
            m_buffer += m_socket->read(std::max<qsizetype>(0, kMaxHeadBytes + 4 - m_buffer.size()));
            if (!canStartRequest(m_buffer)) return refuse(400, QStringLiteral("Not an HTTP request"));
            if (!m_buffer.contains("\r\n\r\n")) {
                if (m_buffer.size() > kMaxHeadBytes) return refuse(400, QStringLiteral("The request head is too long"));
                return;
            }
            if (!readHead()) return;
        }
        if (m_chunkPart != ChunkPart::none) {
            // Chunks are read as they come; what follows the last one belongs to the next request.
            m_buffer += m_socket->readAll();
            switch (readChunks()) {
            case ChunkRead::more: return;
            case ChunkRead::malformed: return refuse(400, QStringLiteral("Malformed chunked body"));
            case ChunkRead::tooLarge: return refuse(413, QStringLiteral("The request body is too large"));
            case ChunkRead::done: break;
            }
            m_chunkPart = ChunkPart::none;
            dispatch(std::move(*m_request), std::exchange(m_body, {}));
        } else {
            // The body is read up to its declared length; what follows belongs to the next request.
            if (m_buffer.size() < m_bodyLength) m_buffer += m_socket->read(m_bodyLength - m_buffer.size());
            if (m_buffer.size() < m_bodyLength) return;
            QByteArray body = m_buffer.left(m_bodyLength);
            m_buffer.remove(0, m_bodyLength);
            dispatch(std::move(*m_request), std::move(body));
        }
        if (m_buffer.isEmpty() && m_socket->bytesAvailable() == 0) return;
    }
}

void SimHttpConnection::dispatch(SimRequest request, QByteArray body) {
    m_request.reset();
    request.body = std::move(body);
    if (request.method != "HEAD") {
        m_handler(request, m_socket);
        return;
    }
    request.method = "GET";
    m_handler(request, new SimHeadAnswer(m_socket, this));
}

SimHttpConnection::ChunkRead SimHttpConnection::readChunks() {
    while (true) {
        switch (m_chunkPart) {
        case ChunkPart::none: return ChunkRead::done;
        case ChunkPart::size: {
            const qsizetype end = m_buffer.indexOf("\r\n");
            if (end < 0) return m_buffer.size() > kMaxChunkLine ? ChunkRead::malformed : ChunkRead::more;
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            // chunk-size [ BWS ";" chunk-ext ]
            const qsizetype semicolon = line.indexOf(';');
            const QByteArray digits = semicolon < 0 ? line : line.left(semicolon);
            const auto size = chunkSize(semicolon < 0 ? QByteArrayView(digits) : QByteArrayView(digits.trimmed()));
            if (!size) return ChunkRead::malformed;
            if (*size == 0) {
                m_chunkPart = ChunkPart::trailer;
                break;
            }
            if (*size > kSimMaxBodyBytes - m_body.size()) return ChunkRead::tooLarge;
            m_chunkLeft = *size;
            m_chunkPart = ChunkPart::data;
            break;
        }
        case ChunkPart::data: {
            const qsizetype take = qsizetype(std::min<qint64>(m_chunkLeft, m_buffer.size()));
            m_body += m_buffer.left(take);
            m_buffer.remove(0, take);
            m_chunkLeft -= take;
            if (m_chunkLeft > 0) return ChunkRead::more;
            m_chunkPart = ChunkPart::dataEnd;
            break;
        }
        case ChunkPart::dataEnd:
            if (m_buffer.size() < 2) return ChunkRead::more;
            if (!m_buffer.startsWith("\r\n")) return ChunkRead::malformed;
            m_buffer.remove(0, 2);
            m_chunkPart = ChunkPart::size;
            break;
        case ChunkPart::trailer: {
            // Trailer fields are passed over; an empty line ends the body.
            const qsizetype end = m_buffer.indexOf("\r\n");
            if (end < 0) return m_buffer.size() > kMaxChunkLine ? ChunkRead::malformed : ChunkRead::more;
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            if (line.isEmpty()) {
                m_chunkPart = ChunkPart::none;
                return ChunkRead::done;
            }
            const qsizetype colon = line.indexOf(':');
            if (colon < 0 || !isToken(QByteArrayView(line).first(colon))) return ChunkRead::malformed;
            break;
        }
        }
    }
}

bool SimHttpConnection::readHead() {
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    m_buffer.remove(0, headEnd + 4);

    const QList<QByteArray> requestLine = lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0).split(' ');
    if (requestLine.size() != 3 || requestLine[1].isEmpty() || (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0")) {
        refuse(400, QStringLiteral("Not an HTTP request"));
        return false;
    }
    SimRequest request;
    request.method = requestLine[0];
    const QUrl target(QString::fromLatin1(requestLine[1]));
    request.path = target.path();
    request.query = target.query(QUrl::FullyEncoded);
    request.remoteAddress = m_socket->peerAddress().toString();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || !isToken(QByteArrayView(line).first(colon))) {
            refuse(400, QStringLiteral("Malformed header line"));
            return false;
        }
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (request.headers.contains(name) && name == "content-length" && request.headers.value(name) != value) {
            refuse(400, QStringLiteral("Conflicting Content-Length"));
            return false;
        }
        request.headers.insert(name, value);
    }
    if (request.headers.contains("transfer-encoding")) {
        // Only chunked is taken, and never with a Content-Length beside it (two framings of one
        // body are how requests get smuggled past a server).
        if (request.header("transfer-encoding").trimmed().toLower() != "chunked") {
            refuse(501, QStringLiteral("Only the chunked transfer coding is taken"));
            return false;
        }
        if (request.headers.contains("content-length")) {
            refuse(400, QStringLiteral("Both Transfer-Encoding and Content-Length"));
            return false;
        }
        request.headers.remove("transfer-encoding");
        m_chunkPart = ChunkPart::size;
        m_chunkLeft = 0;
        m_body.clear();
        m_bodyLength = 0;
        m_request = std::move(request);
        return true;
    }
    const QByteArray length = request.header("content-length");
    bool ok = true;
    const qlonglong declared = length.isEmpty() ? 0 : length.toLongLong(&ok);
    if (!ok || declared < 0 || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        refuse(400, QStringLiteral("Malformed Content-Length"));
        return false;
    }
    if (declared > kSimMaxBodyBytes) {
        refuse(413, QStringLiteral("The request body is too large"), std::min<qint64>(declared - m_buffer.size(), kMaxPassOver));
        return false;
    }
    m_bodyLength = qsizetype(declared);
    m_request = std::move(request);
    return true;
}

void SimHttpConnection::refuse(int status, const QString& message, qint64 passOver) {
    m_closing = true;
    m_buffer.clear();
    m_socket->write(SimReply::fail(status, message).http(false));
    m_passOver = std::max<qint64>(passOver, 0);
    if (m_passOver == 0) m_socket->disconnectFromHost();
    else readAvailable();
}
