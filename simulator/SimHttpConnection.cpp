#include "simulator/SimHttpConnection.h"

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

// Where a request head ends: the first empty line, after CRLF or a bare LF. The index of the
// terminator's first LF and its length; -1 while it has not come.
qsizetype headTerminator(const QByteArray& bytes, qsizetype* length) {
    const qsizetype bare = bytes.indexOf("\n\n"), crlf = bytes.indexOf("\n\r\n");
    if (bare < 0 && crlf < 0) return -1;
    const bool bareFirst = crlf < 0 || (bare >= 0 && bare < crlf);
    *length = bareFirst ? 2 : 3;
    return bareFirst ? bare : crlf;
}

// The methods of HTTP (RFC 9110 §9 and PATCH); another gets 501.
bool isKnownMethod(QByteArrayView method) {
    for (const char* known : {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"})
        if (method == known) return true;
    return false;
}

// The tokens of a comma-separated header value, in lower case.
QList<QByteArray> headerTokens(const QByteArray& value) {
    QList<QByteArray> tokens;
    for (const QByteArray& token : value.split(',')) tokens << token.trimmed().toLower();
    return tokens;
}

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
        if (m_passOver == 0) sendReady();
        return;
    }
    while (!m_closing) {
        if (!m_request) {
            // Only as much as a head may take is kept before the head is whole.
            m_buffer += m_socket->read(std::max<qsizetype>(0, kMaxHeadBytes + 4 - m_buffer.size()));
            if (!canStartRequest(m_buffer)) return refuse(400, QStringLiteral("Not an HTTP request"));
            qsizetype terminatorLength = 0;
            const qsizetype headEnd = headTerminator(m_buffer, &terminatorLength);
            if (headEnd < 0) {
                if (m_buffer.size() > kMaxHeadBytes) return refuse(400, QStringLiteral("The request head is too long"));
                return;
            }
            if (!readHead(headEnd, terminatorLength)) return;
        }
        if (m_chunkPart != ChunkPart::none) {
            // Chunks are read as they come; what follows the last one belongs to the next request.
            m_buffer += m_socket->readAll();
            switch (readChunks()) {
            case ChunkRead::more: return sendContinueIfOwed();
            case ChunkRead::malformed: return refuse(400, QStringLiteral("Malformed chunked body"));
            case ChunkRead::tooLarge: return refuse(413, QStringLiteral("The request body is too large"));
            case ChunkRead::done: break;
            }
            m_chunkPart = ChunkPart::none;
            dispatch(std::move(*m_request), std::exchange(m_body, {}));
        } else {
            // The body is read up to its declared length; what follows belongs to the next request.
            if (m_buffer.size() < m_bodyLength) m_buffer += m_socket->read(m_bodyLength - m_buffer.size());
            if (m_buffer.size() < m_bodyLength) return sendContinueIfOwed();
            QByteArray body = m_buffer.left(m_bodyLength);
            m_buffer.remove(0, m_bodyLength);
            dispatch(std::move(*m_request), std::move(body));
        }
        if (m_buffer.isEmpty() && m_socket->bytesAvailable() == 0) return;
    }
    // After the last request: what the client still sends is not read as requests.
    if (m_socket->isOpen()) m_socket->readAll();
}

void SimHttpConnection::dispatch(SimRequest request, QByteArray body) {
    m_request.reset();
    m_continueOwed = false;
    request.body = std::move(body);
    Answer answer;
    answer.sequence = m_nextSequence++;
    answer.keepAlive = m_requestKeepAlive;
    answer.headOnly = request.method == "HEAD";
    if (answer.headOnly) request.method = "GET";
    if (!answer.keepAlive) m_closing = true;
    m_answers.push_back(answer);
    m_handler(request, SimAnswer(this, answer.sequence));
}

void SimHttpConnection::answered(quint64 sequence, const std::optional<SimReply>& reply) {
    const auto it = std::find_if(m_answers.begin(), m_answers.end(), [&](const Answer& a) { return a.sequence == sequence; });
    if (it == m_answers.end() || it->ready) return;
    it->ready = true;
    it->drop = !reply;
    if (reply) {
        it->bytes = reply->http(it->keepAlive);
        if (it->headOnly) it->bytes.truncate(it->bytes.indexOf("\r\n\r\n") + 4);
    }
    sendReady();
}

void SimHttpConnection::sendReady() {
    while (!m_answers.empty() && m_answers.front().ready) {
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        if (answer.drop) {
            m_closing = true;
            m_answers.clear();
            m_socket->abort();
            return;
        }
        m_socket->write(answer.bytes);
    }
    if (!m_answers.empty()) return;
    m_socket->flush();
    if (m_closing) {
        if (m_passOver == 0 && m_socket->state() == QAbstractSocket::ConnectedState) m_socket->disconnectFromHost();
        return;
    }
    sendContinueIfOwed();
}

void SimHttpConnection::sendContinueIfOwed() {
    if (!m_continueOwed || !m_answers.empty() || m_closing) return;
    m_continueOwed = false;
    m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    m_socket->flush();
}

SimAnswer::SimAnswer(SimHttpConnection* connection, quint64 sequence) : m_connection(connection), m_sequence(sequence) {}

void SimAnswer::send(const SimReply& reply) const {
    if (m_connection) m_connection->answered(m_sequence, reply);
}

void SimAnswer::drop() const {
    if (m_connection) m_connection->answered(m_sequence, std::nullopt);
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

bool SimHttpConnection::readHead(qsizetype headEnd, qsizetype terminatorLength) {
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    m_buffer.remove(0, headEnd + terminatorLength);

    const QList<QByteArray> requestLine = lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0).split(' ');
    if (requestLine.size() != 3 || requestLine[1].isEmpty() || (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0")) {
        refuse(400, QStringLiteral("Not an HTTP request"));
        return false;
    }
    if (!isKnownMethod(requestLine[0])) {
        refuse(501, QStringLiteral("Unknown method %1").arg(QString::fromLatin1(requestLine[0])));
        return false;
    }
    const bool http10 = requestLine[2] == "HTTP/1.0";
    SimRequest request;
    request.method = requestLine[0];
    const QUrl target(QString::fromLatin1(requestLine[1]));
    request.path = target.path();
    request.query = target.query(QUrl::FullyEncoded);
    request.remoteAddress = m_socket->peerAddress().toString();
    int hosts = 0;
    QList<QByteArray> connectionOptions;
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
        if (name == "host") ++hosts;
        if (name == "connection") connectionOptions += headerTokens(value);
        request.headers.insert(name, value);
    }
    // An HTTP/1.1 request names its host once; no request names two.
    if (hosts > 1 || (hosts == 0 && !http10)) {
        refuse(400, hosts ? QStringLiteral("More than one Host") : QStringLiteral("No Host"));
        return false;
    }
    m_requestKeepAlive = !connectionOptions.contains("close") && (!http10 || connectionOptions.contains("keep-alive"));
    // A client of HTTP/1.0 does not wait for a "100 Continue", and may not be sent one.
    m_continueOwed = !http10 && request.header("expect").toLower() == "100-continue";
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
    m_continueOwed = false;
    m_request.reset();
    m_buffer.clear();
    Answer answer;
    answer.sequence = m_nextSequence++;
    answer.keepAlive = false;
    answer.ready = true;
    answer.bytes = SimReply::fail(status, message).http(false);
    m_answers.push_back(answer);
    m_passOver = std::max<qint64>(passOver, 0);
    sendReady();
    if (m_passOver > 0) readAvailable();
}
