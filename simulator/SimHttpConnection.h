#pragma once

#include "SimHttp.h"

#include <QObject>
#include <functional>
#include <optional>

class QTcpSocket;
class QTimer;

// One client connection of the simulator's HTTP/1.1 server: reads the requests off the socket one
// after another and hands each, whole, to the server, which answers on the socket. Bytes that are
// not an HTTP/1.x request get 400 and the connection is closed; a body longer than
// kSimMaxBodyBytes gets 413 as soon as its length is read, and none of it is kept: the bytes the
// client goes on sending are passed over before the close, so that a client busy sending still
// reads the answer. A body is as long as its Content-Length, or it comes in chunks
// (Transfer-Encoding: chunked, its trailer fields passed over); another transfer coding gets 501,
// both framings at once 400. A request left incomplete for `readTimeoutMs` (no byte of it for that
// long) gets 408 and the close, so that a client that stops half-way holds no connection for ever.
// HEAD is answered as GET without the body: the server answers a GET into a stand-in socket that
// passes the head on. Lives as a child of its socket.
class SimHttpConnection : public QObject {
public:
    using Handler = std::function<void(const SimRequest& request, QTcpSocket* socket)>;
    SimHttpConnection(QTcpSocket* socket, Handler handler, int readTimeoutMs = 10000);

private:
    void readAvailable();
    void readRequests();
    // Reads the head at the front of the buffer once it is complete; false when it answered and closed.
    bool readHead();
    // Answers and closes; after `passOver` more bytes from the client, or at once.
    void refuse(int status, const QString& message, qint64 passOver = 0);
    enum class ChunkRead { more, done, malformed, tooLarge };
    // Decodes the chunks at the front of the buffer into m_body, as far as they have come.
    ChunkRead readChunks();
    // Hands the request whose body is whole to the server.
    void dispatch(SimRequest request, QByteArray body);

    QTcpSocket* m_socket;
    Handler m_handler;
    QByteArray m_buffer;
    std::optional<SimRequest> m_request;  // a head read, waiting for its body
    qsizetype m_bodyLength = 0;
    // A chunked body: where its reading stands, the chunk's bytes still to come, what was decoded.
    enum class ChunkPart { none, size, data, dataEnd, trailer } m_chunkPart = ChunkPart::none;
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
    bool m_closing = false;
    qint64 m_passOver = 0;
    QTimer* m_readTimer;  // runs while a request is incomplete
};
