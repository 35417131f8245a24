// The connection's heartbeat, silence detection, reconnection budget, network and lifecycle
// handling, all in virtual time against a scripted client.
#include "FakeWebSocketClient.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using State = BVSocketManager::State;

class SocketManagerTest : public testing::Test {
protected:
    void SetUp() override { manager = make(BVSocketManager::Config{QStringLiteral("test")}); }

    std::shared_ptr<BVSocketManager> make(BVSocketManager::Config config) {
        auto m = BVSocketManager::create(
            config, [this]() -> std::optional<QUrl> { return url; }, {scheduler, scheduler, clients.factory()});
        m->onStateChange = [this](const State& s) { states.push_back(s); };
        m->onText = [this](const QString& t) { texts.push_back(t); };
        m->onPong = [this] { ++pongs; };
        return m;
    }

    void run() { scheduler->advanceBy(0ms); }
    void fire(const BVWebSocketEvent& e) {
        clients.last().fire(e);
        run();
    }
    void connectAndHandshake() {
        manager->connect();
        run();
        fire(BVWebSocketEvent::connected());
    }

    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    FakeClientFactory clients;
    std::optional<QUrl> url = QUrl(QStringLiteral("ws://127.0.0.1:9000"));
    std::shared_ptr<BVSocketManager> manager;
    std::vector<State> states;
    QStringList texts;
    int pongs = 0;
};

TEST_F(SocketManagerTest, ConnectsAndReportsEachState) {
    connectAndHandshake();
    EXPECT_EQ(states, (std::vector<State>{State::connecting(), State::connected()}));
    EXPECT_TRUE(manager->isConnected());
    EXPECT_EQ(clients.last().connects, 1);

    // Already connected: nothing is sent, nothing changes.
    manager->connect();
    run();
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(clients.last().connects, 1);
}

TEST_F(SocketManagerTest, ConnectWhileAttemptingStartsTheAttemptAgainOnTheSameClient) {
    manager->connect();
    run();
    manager->connect();
    run();
    EXPECT_EQ(states, (std::vector<State>{State::connecting(), State::connecting()}));
    EXPECT_EQ(clients.count(), 1u);
    EXPECT_EQ(clients.last().connects, 2);
}

TEST_F(SocketManagerTest, NoAddressMeansNoAttempt) {
    url.reset();
    manager->connect();
    run();
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(clients.count(), 0u);
}

TEST_F(SocketManagerTest, HeartbeatPingsAndShortTextsAnswerIt) {
    connectAndHandshake();
    scheduler->advanceBy(50s);
    EXPECT_EQ(clients.last().texts, QStringList{"ping"});

    scheduler->advanceBy(5s);
    fire(BVWebSocketEvent::textMessage(QStringLiteral("pong")));
    EXPECT_EQ(manager->lastPongTime(), 55s);
    EXPECT_EQ(pongs, 1);
    EXPECT_EQ(texts, QStringList{"pong"}); // also handed to the owner

    // Exactly ten characters is a message, not an answer; a pong frame is an answer.
    scheduler->advanceBy(5s);
    fire(BVWebSocketEvent::textMessage(QStringLiteral("0123456789")));
    EXPECT_EQ(manager->lastPongTime(), 55s);
    fire(BVWebSocketEvent::pong());
    EXPECT_EQ(manager->lastPongTime(), 60s);

    // Answered in time: the next tick pings again instead of dropping.
    scheduler->advanceBy(40s);
    EXPECT_EQ(clients.last().texts, (QStringList{"ping", "ping"}));
    EXPECT_TRUE(manager->isConnected());
}

TEST_F(SocketManagerTest, SilentServerIsDroppedThenReconnectionsRunOutOfBudget) {
    connectAndHandshake();
    scheduler->advanceBy(50s);
    EXPECT_EQ(clients.last().texts, QStringList{"ping"});
    scheduler->advanceBy(50s); // 100 s: more than 60 s since the heartbeat started
    EXPECT_EQ(clients.last().texts, QStringList{"ping"});
    EXPECT_EQ(clients.last().closeCodes, std::vector<quint16>{1000});
    EXPECT_FALSE(manager->isConnected());
    EXPECT_EQ(states.back(), State::connected()); // the state waits for the next attempt

    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        scheduler->advanceBy(4999ms);
        EXPECT_EQ(clients.last().connects, attempt);
        scheduler->advanceBy(1ms);
        EXPECT_EQ(clients.last().connects, attempt + 1);
        EXPECT_EQ(states.back(), State::connecting());
        EXPECT_EQ(manager->reconnectAttempts(), attempt);
        fire(BVWebSocketEvent::failure(BVWebSocketError{QStringLiteral("refused")}));
    }
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("reconnect_exceeded:error")));
    scheduler->advanceBy(60s);
    EXPECT_EQ(clients.last().connects, 6);
    EXPECT_EQ(clients.count(), 1u); // every attempt reused the client of the unchanged address
}

// Setting the device's clock is no silence and hides none: the heartbeat measures on the
// monotonic clock, and its timer keeps its pace.
TEST_F(SocketManagerTest, ClockSetForwardOrBackDoesNotChangeTheHeartbeat) {
    for (const auto jump : {rx::Duration(23h), rx::Duration(-23h)}) {
        SCOPED_TRACE(jump.count());
        scheduler = rx::TestScheduler::make();
        manager = make(BVSocketManager::Config{QStringLiteral("test")});
        connectAndHandshake();
        const auto pings = [&] { return clients.last().texts.count(QStringLiteral("ping")); };

        scheduler->advanceBy(10s);
        scheduler->moveTimeOfDay(jump);
        scheduler->advanceBy(40s); // 50 s: the first ping, answered
        EXPECT_EQ(pings(), 1);
        fire(BVWebSocketEvent::pong());
        scheduler->advanceBy(50s); // 100 s: answered 50 s ago, so it pings again
        EXPECT_EQ(pings(), 2);
        EXPECT_TRUE(manager->isConnected());

        scheduler->advanceBy(50s); // 150 s: silent for 100 s, dropped
        EXPECT_EQ(pings(), 2);
        EXPECT_FALSE(manager->isConnected());
        EXPECT_EQ(clients.last().closeCodes, std::vector<quint16>{1000});
    }
}

// A new stream address reaches a connection that is down at once, with a fresh budget; one that is
// up, closed on request or never asked to connect stays as it is.
TEST_F(SocketManagerTest, ANewAddressIsTriedAtOnceByAConnectionThatIsDown) {
    int spent = 0;
    manager->onReconnectsSpent = [&] { ++spent; };
    manager->addressChanged(); // never asked to connect
    run();
    EXPECT_EQ(clients.count(), 0u);

    connectAndHandshake();
    url = QUrl(QStringLiteral("ws://127.0.0.1:9001"));
    manager->addressChanged(); // up: it stays on the old server until it drops
    run();
    EXPECT_EQ(clients.count(), 1u);

    url = QUrl(QStringLiteral("ws://127.0.0.1:9000"));
    for (int failure = 0; failure <= 5; ++failure) {
        fire(BVWebSocketEvent::failure(std::nullopt));
        scheduler->advanceBy(5s);
    }
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("reconnect_exceeded:error")));
    EXPECT_EQ(spent, 1);

    url = QUrl(QStringLiteral("ws://127.0.0.1:9001"));
    manager->addressChanged();
    run();
    ASSERT_EQ(clients.count(), 2u);
    EXPECT_EQ(clients.last().url(), *url);
    EXPECT_EQ(clients.last().connects, 1);
    EXPECT_EQ(states.back(), State::connecting());
    EXPECT_EQ(manager->reconnectAttempts(), 0);
    fire(BVWebSocketEvent::failure(std::nullopt)); // counted afresh: a retry, not the end
    EXPECT_EQ(manager->reconnectAttempts(), 1);

    manager->disconnect();
    run();
    url = QUrl(QStringLiteral("ws://127.0.0.1:9002"));
    manager->addressChanged();
    scheduler->advanceBy(10s);
    EXPECT_EQ(clients.count(), 2u);
}

TEST_F(SocketManagerTest, HandshakeResetsTheBudget) {
    connectAndHandshake();
    for (int i = 0; i < 3; ++i) {
        fire(BVWebSocketEvent::failure(std::nullopt));
        scheduler->advanceBy(5s);
    }
    EXPECT_EQ(manager->reconnectAttempts(), 3);
    fire(BVWebSocketEvent::connected());
    EXPECT_EQ(manager->reconnectAttempts(), 0);
    for (int i = 0; i < 5; ++i) {
        fire(BVWebSocketEvent::failure(std::nullopt));
        scheduler->advanceBy(5s);
    }
    EXPECT_EQ(states.back(), State::connecting());
    fire(BVWebSocketEvent::failure(std::nullopt));
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("reconnect_exceeded:error")));
}

TEST_F(SocketManagerTest, ServerCloseIsReportedThenReconnected) {
    QString closedReason;
    manager->onDisconnected = [&](const QString& reason, std::optional<quint16>) { closedReason = reason; };
    connectAndHandshake();
    fire(BVWebSocketEvent::disconnected(QStringLiteral("going away"), 1001));
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("going away"), 1001));
    EXPECT_EQ(closedReason, "going away");
    scheduler->advanceBy(5s);
    EXPECT_EQ(states.back(), State::connecting());
    EXPECT_EQ(clients.last().connects, 2);
}

TEST_F(SocketManagerTest, RequestedCloseStaysClosed) {
    connectAndHandshake();
    fire(BVWebSocketEvent::failure(std::nullopt)); // a reconnection is pending
    manager->disconnect();
    run();
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("manual"), 1000));
    EXPECT_EQ(manager->reconnectAttempts(), 0);
    // Even a client that reports the close it was asked for does not reopen the connection.
    fire(BVWebSocketEvent::disconnected(QString(), 1000));
    scheduler->advanceBy(60s);
    EXPECT_EQ(clients.last().connects, 1);

    manager->connect();
    run();
    EXPECT_EQ(clients.last().connects, 2);
}

// The Qt client reports a close it was asked for as cancelled, not as a disconnection: the next
// connect (signing in again, coming back from the background) still opens the connection.
TEST_F(SocketManagerTest, AConnectAfterARequestedCloseReportedAsCancelledOpensAgain) {
    connectAndHandshake();
    manager->disconnect();
    run();
    fire(BVWebSocketEvent::cancelled());
    EXPECT_FALSE(manager->isConnected());
    manager->connect();
    run();
    EXPECT_EQ(clients.last().connects, 2);
    EXPECT_EQ(states.back(), State::connecting());
    fire(BVWebSocketEvent::connected());
    EXPECT_EQ(states.back(), State::connected());

    manager->appDidEnterBackground();
    run();
    fire(BVWebSocketEvent::cancelled());
    manager->appDidBecomeActive();
    run();
    EXPECT_EQ(clients.last().connects, 3);
}

TEST_F(SocketManagerTest, BackgroundClosesAndNothingReconnectsUntilActiveAgain) {
    connectAndHandshake();
    manager->appDidEnterBackground();
    run();
    EXPECT_EQ(states.back(), State::disconnected(QStringLiteral("manual"), 1000));
    fire(BVWebSocketEvent::disconnected(QString(), 1000));
    fire(BVWebSocketEvent::failure(std::nullopt));
    scheduler->advanceBy(120s);
    EXPECT_EQ(clients.last().connects, 1);

    manager->appDidBecomeActive();
    run();
    EXPECT_EQ(clients.last().connects, 2);
    EXPECT_EQ(states.back(), State::connecting());
}

TEST_F(SocketManagerTest, BackgroundKeepsTheConnectionWhenConfiguredTo) {
    BVSocketManager::Config config{QStringLiteral("keep")};
    config.disconnectOnBackground = false;
    manager = make(config);
    connectAndHandshake();
    manager->appDidEnterBackground();
    run();
    EXPECT_TRUE(manager->isConnected());
    EXPECT_EQ(states.back(), State::connected());
}

TEST_F(SocketManagerTest, WaitsForTheNetworkAndStartsExactlyOneAttempt) {
    manager->networkPathChanged(false);
    manager->connect();
    run();
    EXPECT_EQ(clients.count(), 0u);
    manager->networkPathChanged(true);
    run();
    EXPECT_EQ(clients.last().connects, 1);
    manager->networkPathChanged(true);
    run();
    EXPECT_EQ(clients.last().connects, 1);
}

TEST_F(SocketManagerTest, ClientIsReplacedOnlyForANewAddressOrAnEmptyUpgradeAnswer) {
    struct Case {
        const char* name;
        BVWebSocketError error;
        bool newClient;
    };
    const Case cases[] = {
        {"200 without headers", {QStringLiteral("not upgraded"), 200, true}, true},
        {"200 with headers", {QStringLiteral("not upgraded"), 200, false}, false},
        {"404 without headers", {QStringLiteral("not upgraded"), 404, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clients = FakeClientFactory{};
        manager = make(BVSocketManager::Config{QStringLiteral("test")});
        manager->connect();
        run();
        fire(BVWebSocketEvent::failure(c.error));
        scheduler->advanceBy(5s);
        EXPECT_EQ(clients.count(), c.newClient ? 2u : 1u);
    }

    clients = FakeClientFactory{};
    manager = make(BVSocketManager::Config{QStringLiteral("test")});
    connectAndHandshake();
    fire(BVWebSocketEvent::failure(std::nullopt));
    url = QUrl(QStringLiteral("ws://127.0.0.1:9001"));
    scheduler->advanceBy(5s);
    ASSERT_EQ(clients.count(), 2u);
    EXPECT_EQ(clients.last().url().port(), 9001);
}

TEST_F(SocketManagerTest, SendWritesOneBinaryMessageToTheCurrentClient) {
    manager->send("lost"); // no client yet: nothing happens
    run();
    connectAndHandshake();
    manager->send(R"({"type":"sub"})");
    run();
    ASSERT_EQ(clients.last().binaries.size(), 1u);
    EXPECT_EQ(clients.last().binaries[0], R"({"type":"sub"})");
}

TEST(GraphemeCount, CountsUserPerceivedCharacters) {
    EXPECT_EQ(graphemeCount(QString(), 10), 0);
    EXPECT_EQ(graphemeCount(QStringLiteral("pong"), 10), 4);
    // Flags and accented letters are one character each though several code units.
    EXPECT_EQ(graphemeCount(QString::fromUtf8("🇬🇧🇫🇷e\u0301"), 10), 3);
    EXPECT_EQ(graphemeCount(QStringLiteral("0123456789abc"), 10), 10);
    EXPECT_EQ(graphemeCount(QStringLiteral("0123456789"), 10), 10);
    // A mark joins the plain letter before it, at the limit or under it.
    EXPECT_EQ(graphemeCount(QString::fromUtf8("abcdefghie\u0301"), 11), 10);
    EXPECT_EQ(graphemeCount(QString::fromUtf8("abcdefghie\u0301"), 10), 10);
    EXPECT_EQ(graphemeCount(QString::fromUtf8("abcdefghie\u0301"), 9), 9);
    EXPECT_EQ(graphemeCount(QString::fromUtf8("pong\r\n"), 10), 5);
}

} // namespace
