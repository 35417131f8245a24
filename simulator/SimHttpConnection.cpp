#include "SimHttpConnection.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// More head than any client of the simulator sends.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// How much of a refused body is passed over before the connection closes regardless.
constexpr qint64 kMaxPassOver = 64 * 1024 * 1024;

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
        // The body is read up to its declared length; what follows belongs to the next request.
        if (m_buffer.size() < m_bodyLength) m_buffer += m_socket->read(m_bodyLength - m_buffer.size());
        if (m_buffer.size() < m_bodyLength) return;
        SimRequest request = std::move(*m_request);
        m_request.reset();
        request.body = m_buffer.left(m_bodyLength);
        m_buffer.remove(0, m_bodyLength);
        m_handler(request, m_socket);
        if (m_buffer.isEmpty() && m_socket->bytesAvailable() == 0) return;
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
        refuse(411, QStringLiteral("A request body needs a Content-Length"));
        return false;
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
