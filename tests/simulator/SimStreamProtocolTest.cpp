// The simulator's stream endpoint read with raw sockets: the opening handshake and the frames of
// RFC 6455 as strictly as a real broker's server takes them.
#include "SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// The RFC's own sample key and the answer it must get.
const QByteArray kSampleKey = "dGhlIHNhbXBsZSBub25jZQ==";
const QByteArray kSampleAccept = "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=";

QByteArray handshake(const QByteArray& method = "GET", const QByteArray& key = kSampleKey, const QByteArray& version = "13") {
    QByteArray text = method + " / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";
    if (!key.isNull()) text += "Sec-WebSocket-Key: " + key + "\r\n";
    return text + "Sec-WebSocket-Version: " + version + "\r\n\r\n";
}

// A client frame: FIN and opcode in the first byte (with whatever else `first` sets), masked
// unless told otherwise.
QByteArray clientFrame(quint8 first, const QByteArray& payload, bool masked = true) {
    QByteArray frame;
    frame.append(char(first));
    const QByteArray mask("\x12\x34\x56\x78", 4);
    if (payload.size() < 126) {
        frame.append(char((masked ? 0x80 : 0) | payload.size()));
    } else {
        frame.append(char((masked ? 0x80 : 0) | 126)).append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    }
    if (!masked) return frame + payload;
    frame += mask;
    for (qsizetype i = 0; i < payload.size(); ++i) frame.append(char(payload[i] ^ mask[i % 4]));
    return frame;
}

QByteArray closePayload(quint16 code, const QByteArray& reason = {}) {
    QByteArray payload;
    payload.append(char(code >> 8)).append(char(code & 0xFF));
    return payload + reason;
}

// A server frame as read off the wire.
struct ServerFrame {
    quint8 opcode = 0;
    QByteArray payload;
    quint16 closeCode() const { return payload.size() >= 2 ? quint16((quint8(payload[0]) << 8) | quint8(payload[1])) : 0; }
    QByteArray closeReason() const { return payload.mid(2); }
};

class SimStreamProtocolTest : public ::testing::Test {
protected:
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    QTcpSocket socket;
    QByteArray received;

    void SetUp() override { ASSERT_TRUE(server); }
    void connectAndSend(const QByteArray& bytes) {
        socket.connectToHost(QHostAddress::LocalHost, server->stream().port());
        ASSERT_TRUE(socket.waitForConnected(3000));
        socket.write(bytes);
    }
    // The HTTP answer to the handshake, head and body.
    QByteArray httpAnswer() {
        EXPECT_TRUE(bvtest::waitUntil([&] {
            received += socket.readAll();
            return received.contains("\r\n\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
        })) << "the server answered the handshake or closed";
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0) return std::exchange(received, {});
        const QByteArray head = received.left(end + 4);
        received.remove(0, end + 4);
        return head;
    }
    [[nodiscard]] bool open() {
        connectAndSend(handshake());
        const QByteArray head = httpAnswer();
        return head.startsWith("HTTP/1.1 101 ") && head.contains("Sec-WebSocket-Accept: " + kSampleAccept + "\r\n");
    }
    // The next frame the server sends; an empty one (opcode 0) when none came.
    ServerFrame nextFrame() {
        ServerFrame frame;
        EXPECT_TRUE(bvtest::waitUntil([&] {
            received += socket.readAll();
            if (received.size() < 2) return socket.state() == QAbstractSocket::UnconnectedState;
            const qsizetype length = quint8(received[1]) & 0x7F;  // the server's control frames and short texts
            return received.size() >= 2 + length || socket.state() == QAbstractSocket::UnconnectedState;
        })) << "the server sent a frame or closed";
        if (received.size() < 2) return frame;
        const qsizetype length = quint8(received[1]) & 0x7F;
        frame.opcode = quint8(received[0]) & 0x0F;
        frame.payload = received.mid(2, length);
        received.remove(0, 2 + length);
        return frame;
    }
    [[nodiscard]] bool closedByServer() {
        return bvtest::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
};

} // namespace

// A GET upgrade with a key of 16 bytes gets 101 and the accept value the RFC gives for its key;
// a POST, a missing or short key, or no upgrade at all get 400 and a close; another version 426.
TEST_F(SimStreamProtocolTest, TheHandshakeIsAnsweredOrRefusedAsTheRfcSays) {
    EXPECT_TRUE(open());
    socket.abort();
    struct Case {
        QByteArray request;
        const char* status;
    };
    const Case cases[] = {
        {handshake("POST"), "HTTP/1.1 400 "},
        {handshake("GET", QByteArray()), "HTTP/1.1 400 "},
        {handshake("GET", "c2hvcnQ="), "HTTP/1.1 400 "},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400 "},
        {"GET / HTTP/1.0\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + kSampleKey + "\r\nSec-WebSocket-Version: 13\r\n\r\n",
         "HTTP/1.1 400 "},
        {handshake("GET", kSampleKey, "8"), "HTTP/1.1 426 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.left(60).toStdString());
        received.clear();
        connectAndSend(c.request);
        const QByteArray head = httpAnswer();
        EXPECT_TRUE(head.startsWith(c.status)) << head.left(60).toStdString();
        if (QByteArray(c.status).contains("426")) { EXPECT_TRUE(head.contains("Sec-WebSocket-Version: 13\r\n")); }
        EXPECT_TRUE(closedByServer());
        socket.abort();
    }
    EXPECT_EQ(server->stream().connectionCount(), 0);
}

// Each frame that breaks a rule of the protocol closes the connection with its code and a reason
// that names the fault: unmasked frames, an invalid close code (999 is named as 999), reserved
// bits, unknown opcodes, broken control frames and fragments, text that is not UTF-8.
TEST_F(SimStreamProtocolTest, AFaultyFrameClosesWithItsCodeAndReason) {
    struct Case {
        QByteArray frames;
        quint16 code;
        const char* reason;
    };
    const Case cases[] = {
        {clientFrame(0x81, "ping", false), 1002, "The client sent an unmasked frame"},
        {clientFrame(0x88, closePayload(999)), 1002, "Invalid close code 999"},
        {clientFrame(0x88, closePayload(1005)), 1002, "Invalid close code 1005"},
        {clientFrame(0x88, QByteArray(1, 'x')), 1002, "A close frame with a one-byte body"},
        {clientFrame(0x88, closePayload(1000, "\xff\xfe")), 1007, "A close reason that is not UTF-8"},
        {clientFrame(0xC1, "ping"), 1002, "Reserved bits set without an extension"},
        {clientFrame(0x83, "x"), 1002, "Unknown opcode 3"},
        {clientFrame(0x09, "x"), 1002, "A fragmented control frame"},
        {clientFrame(0x89, QByteArray(126, 'x')), 1002, "A control frame longer than 125 bytes"},
        {clientFrame(0x80, "x"), 1002, "A continuation frame with no message under way"},
        {clientFrame(0x01, "pi") + clientFrame(0x81, "ng"), 1002, "A new message before the end of the last one"},
        {clientFrame(0x81, "\xc3\x28"), 1007, "A text message that is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        received.clear();
        ASSERT_TRUE(open());
        socket.write(c.frames);
        const ServerFrame close = nextFrame();
        EXPECT_EQ(close.opcode, 0x8);
        EXPECT_EQ(close.closeCode(), c.code);
        EXPECT_EQ(close.closeReason(), QByteArray(c.reason));
        // The client's close ends it, as a client's does.
        socket.write(clientFrame(0x88, closePayload(c.code)));
        EXPECT_TRUE(closedByServer());
        socket.abort();
    }
}

// A client still sending when its message went over the limit reads the 1009 in full: the server
// passes over the rest and closes once the client's close comes, not before (a close with unread
// bytes would reset the connection and lose the close frame).
TEST_F(SimStreamProtocolTest, AClientStillSendingAfterAnOversizedMessageReadsItsClose) {
    ASSERT_TRUE(open());
    const quint64 length = 3 * 1024 * 1024;
    QByteArray head;
    head.append(char(0x81)).append(char(0x80 | 127));
    for (int shift = 56; shift >= 0; shift -= 8) head.append(char((length >> shift) & 0xFF));
    head.append("\x12\x34\x56\x78", 4);
    socket.write(head);
    // The whole message goes out before anything is read back.
    const QByteArray chunk(256 * 1024, 'x');
    for (quint64 sent = 0; sent < length; sent += quint64(chunk.size())) socket.write(chunk);
    ASSERT_TRUE(bvtest::waitUntil([&] { return socket.bytesToWrite() == 0 || socket.state() != QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState) << socket.errorString().toStdString();
    socket.write(clientFrame(0x81, "ping"));
    const ServerFrame close = nextFrame();
    EXPECT_EQ(close.opcode, 0x8);
    EXPECT_EQ(close.closeCode(), 1009);
    EXPECT_EQ(close.closeReason(), QByteArray("A message larger than 1 MB"));
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState) << "closed before the client's close";
    socket.write(clientFrame(0x88, closePayload(1009)));
    EXPECT_TRUE(closedByServer());
    EXPECT_TRUE(received.isEmpty()) << "nothing after the close";
}

// A client that never sends its close is closed once the server's wait for it has passed.
TEST(SimStreamClosing, AClientThatNeverClosesIsClosedAfterTheWait) {
    SimOptions options;
    options.streamCloseWaitMs = 100;
    const std::unique_ptr<SimServer> server = bvtest::startSimulator(options);
    ASSERT_TRUE(server);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->stream().port());
    ASSERT_TRUE(socket.waitForConnected(3000));
    socket.write(handshake());
    socket.write(clientFrame(0x83, "x"));
    QByteArray got;
    EXPECT_TRUE(bvtest::waitUntil([&] {
        got += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }));
    got += socket.readAll();
    EXPECT_TRUE(got.startsWith("HTTP/1.1 101 ")) << got.left(40).toStdString();
    EXPECT_TRUE(got.contains("Unknown opcode 3"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return server->stream().connectionCount() == 0; }));
}

// What a well-behaved client sends is served: a masked "ping" text in fragments gets "pong", a
// ping frame its pong with the same payload, and a close its code back before the connection ends.
TEST_F(SimStreamProtocolTest, AWellFormedExchangeIsServedAndClosedCleanly) {
    ASSERT_TRUE(open());
    socket.write(clientFrame(0x01, "pi") + clientFrame(0x89, "beat") + clientFrame(0x80, "ng"));
    const ServerFrame pong = nextFrame();
    EXPECT_EQ(pong.opcode, 0xA);
    EXPECT_EQ(pong.payload, "beat");
    const ServerFrame answer = nextFrame();
    EXPECT_EQ(answer.opcode, 0x1);
    EXPECT_EQ(answer.payload, "pong");
    socket.write(clientFrame(0x88, closePayload(1000, "bye")));
    const ServerFrame close = nextFrame();
    EXPECT_EQ(close.opcode, 0x8);
    EXPECT_EQ(close.closeCode(), 1000);
    EXPECT_TRUE(closedByServer());
}
