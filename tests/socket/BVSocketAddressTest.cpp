// The stream address from the server's socket configuration, and which addresses may carry the
// session token.
#include "network/BVResponseRecords.h"
#include "socket/BVSocketAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(SocketAddress, TokenTravelsOnlyEncryptedOrToThisMachine) {
    struct Case {
        const char *protocol, *ip, *port;
        const char* url; // "" when refused
    };
    const Case cases[] = {
        {"wss", "quotes.brisvale.example", "443", "wss://quotes.brisvale.example:443"},
        {"wss", "203.0.113.7", "8443", "wss://203.0.113.7:8443"},
        {"ws", "127.0.0.1", "9000", "ws://127.0.0.1:9000"},
        {"ws", "localhost", "9000", "ws://localhost:9000"},
        {"ws", "[::1]", "9000", "ws://[::1]:9000"},
        {"ws", "203.0.113.7", "9000", ""},
        {"ws", "quotes.brisvale.example", "80", ""},
        {"ws", "127.0.0.1.evil.example", "80", ""},
        {"http", "127.0.0.1", "80", ""},
        {"wss", "", "443", ""},
        {"wss", "bad host", "443", ""},
        {"wss", "quotes.brisvale.example", "port", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + "://" + c.ip + ":" + c.port);
        const auto url = socketURL(c.protocol, c.ip, c.port);
        if (*c.url)
            EXPECT_EQ(url, QUrl(QString::fromLatin1(c.url)));
        else
            EXPECT_FALSE(url.has_value());
    }
}

TEST(SocketAddress, ReadAnewAtEveryAttempt) {
    setSocketAddress(std::nullopt);
    EXPECT_FALSE(userSocketURL().has_value());
    BVSocketModel address;
    address.protocolType = "ws";
    address.ip = "127.0.0.1";
    address.port = "9000";
    setSocketAddress(address);
    EXPECT_EQ(userSocketURL(), QUrl("ws://127.0.0.1:9000"));
    address.port = "9001";
    setSocketAddress(address);
    EXPECT_EQ(userSocketURL(), QUrl("ws://127.0.0.1:9001"));
    setSocketAddress(std::nullopt);
}

} // namespace
