#pragma once

#include "simulator/SimHttp.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>

class QTcpSocket;
class QTimer;
class SimHttpConnection;

// Where the answer to one request goes. The connection sends the answers in the order their
// requests came, each once every answer before it is out; one given after the connection ended
// goes nowhere.
class SimAnswer {
public:
    void send(const SimReply& reply) const;
    // Ends the connection at once, without an answer, when this answer's turn comes.
    void drop() const;
    // Whether the connection is still there to take the answer.
    bool isLive() const { return !m_connection.isNull(); }

private:
    friend class SimHttpConnection;
    SimAnswer(SimHttpConnection* connection, quint64 sequence);
    QPointer<SimHttpConnection> m_connection;
    quint64 m_sequence;
};

// One client connection of the simulator's HTTP/1.1 server: reads the requests off the socket one
// after another and hands each, whole, to the server, which answers through a SimAnswer; answers go
// out in request order, each with its Date. Bytes that are not an HTTP/1.x request get 400 and the
// connection is closed, and so does an HTTP/1.1 request without one Host (or any with two); a method
// HTTP does not know gets 501. A body longer than kSimMaxBodyBytes gets 413 as soon as its length is
// read, and none of it is kept: the bytes the client goes on sending are passed over before the
// close, so that a client busy sending still reads the answer. A body is as long as its
// Content-Length, or it comes in chunks (Transfer-Encoding: chunked, its trailer fields passed over);
// another transfer coding gets 501, both framings at once 400. A client that asks
// `Expect: 100-continue` gets "100 Continue" before its body once the answers before it are out. The
// connection stays open after an answer unless the request asked for the close (`Connection: close`,
// or HTTP/1.0 without `Connection: keep-alive`): then nothing after that request is read, and the
// connection closes after its answer. Head lines may end in CRLF or a bare LF. A request left
// incomplete for `readTimeoutMs` (no byte of it for that long) gets 408 and the close, so that a
// client that stops half-way holds no connection for ever. HEAD is answered as GET without the
// body. Lives as a child of its socket.
class SimHttpConnection : public QObject {
public:
    using Handler = std::function<void(const SimRequest& request, const SimAnswer& answer)>;
    SimHttpConnection(QTcpSocket* socket, Handler handler, int readTimeoutMs = 10000);

private:
    friend class SimAnswer;
    void readAvailable();
    void readRequests();
    // Reads the head at the front of the buffer once it is complete; false when it refused it.
    bool readHead(qsizetype headEnd, qsizetype terminatorLength);
    // Answers (after the answers before) and closes; after `passOver` more bytes from the client, or at once.
    void refuse(int status, const QString& message, qint64 passOver = 0);
    enum class ChunkRead { more, done, malformed, tooLarge };
    // Decodes the chunks at the front of the buffer into m_body, as far as they have come.
    ChunkRead readChunks();
    // Hands the request whose body is whole to the server.
    void dispatch(SimRequest request, QByteArray body);
    // Takes the answer to the request of `sequence` (none: the connection is dropped in its turn).
    void answered(quint64 sequence, const std::optional<SimReply>& reply);
    // Sends the answers that are ready in their order; closes once the last one is out.
    void sendReady();
    // Sends "100 Continue" when the request being read asked for it and its turn has come.
    void sendContinueIfOwed();

    struct Answer {
        quint64 sequence = 0;
        bool keepAlive = true;
        bool headOnly = false;  // to HEAD: the head of a GET's answer
        bool ready = false;
        bool drop = false;
        QByteArray bytes;
    };

    QTcpSocket* m_socket;
    Handler m_handler;
    QByteArray m_buffer;
    std::optional<SimRequest> m_request;  // a head read, waiting for its body
    bool m_requestKeepAlive = true;       // whether the connection stays open after its answer
    bool m_continueOwed = false;          // it asked for "100 Continue", not sent yet
    qsizetype m_bodyLength = 0;
    // A chunked body: where its reading stands, the chunk's bytes still to come, what was decoded.
    enum class ChunkPart { none, size, data, dataEnd, trailer } m_chunkPart = ChunkPart::none;
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
    // No request after the last one read is read: it asked for the close, or it was refused.
    bool m_closing = false;
    qint64 m_passOver = 0;
    std::deque<Answer> m_answers;  // in request order, from the first not sent yet
    quint64 m_nextSequence = 0;
    QTimer* m_readTimer;  // runs while a request is incomplete
};
