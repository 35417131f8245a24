// Both streams against the simulator's stream server on a loopback port: real sockets, real
// time, waiting on events only.
#include "rx/BehaviorRelay.h"
#include "rx/MainScheduler.h"
#include "socket/BVWebSocketManager.h"
#include "stream/StreamServer.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <gtest/gtest.h>

namespace {

// The market stream's own services, decoding on the main thread.
BVWebSocketManager::Services marketStreamOnMainThread() {
    BVWebSocketManager::Services services = BVWebSocketManager::Services::live();
    services.backgroundScheduler = rx::MainScheduler::instance();
    return services;
}

class FakeBroker : public StreamBackend {
public:
    std::optional<StreamInstrument> instrument(const QString& code) const override {
        if (code == "EURUSD") return StreamInstrument{code, 1.0850, 5, 0, 1.0790};
        if (code == "XAUUSD") return StreamInstrument{code, 2350.0, 2, 0};
        return std::nullopt;
    }
    bool isTradingOpen(const QString& code, qint64) const override { return !closed.contains(code); }
    std::optional<StreamUser> userForToken(const QString& token) const override {
        if (token == "token-a") return StreamUser{"u1", "device-a"};
        if (token == "token-b") return StreamUser{"u1", "device-b"};
        return std::nullopt;
    }
    QSet<QString> closed;
};

class StreamEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<StreamServer>(broker, StreamServer::Options{7, 50});
        ASSERT_TRUE(server->listen());
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())); }

    FakeBroker broker;
    std::unique_ptr<StreamServer> server;
};

TEST_F(StreamEndToEnd, QuotesFlowAgainAfterTheServerDropsEveryConnection) {
    BVSocketManager::Config fast = BVWebSocketManager::config();
    fast.reconnectDelay = 0.05;
    BVWebSocketManager::Services services = marketStreamOnMainThread();
    services.makeURL = [this] { return std::optional(url()); };
    services.config = fast;
    BVWebSocketManager stream(services);

    std::atomic<int> quotes{0};
    std::mutex mutex;
    std::optional<BVMarketSocketModel> last;
    auto subscription = stream.quoteSubject.subscribe([&](const std::optional<BVMarketSocketModel>& q) {
        if (!q) return;
        std::lock_guard lock(mutex);
        last = q;
        ++quotes;
    });

    stream.currentSymbols.onNext({"EURUSD", "NOPE"});
    stream.socketManager()->connect();
    ASSERT_TRUE(bvtest::waitUntil([&] { return quotes >= 3; }));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(last->quoteCode, "EURUSD");
        EXPECT_GT(last->buyPrice, last->salePrice); // a real spread, buy side above sale side
        EXPECT_NEAR(last->buyPrice, 1.085, 0.01);
        EXPECT_DOUBLE_EQ(last->closePrice, 1.0790) << "the day's change counts from the last session's close";
        ASSERT_TRUE(last->thread.has_value());
        EXPECT_EQ(last->thread->oneMinute.period, 1);
        EXPECT_GE(last->thread->sixtyMinutes.maxBuyPrice, last->thread->sixtyMinutes.minBuyPrice);
    }

    server->dropAllConnections();
    const int before = quotes;
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->connectionsAccepted() == 2 && quotes >= before + 3; }));
    EXPECT_TRUE(stream.isConnected());
    EXPECT_EQ(server->connectionCount(), 1);
    subscription.dispose();
}

TEST_F(StreamEndToEnd, SessionChangesArriveAsStatusMessages) {
    BVWebSocketManager::Services services = marketStreamOnMainThread();
    services.makeURL = [this] { return std::optional(url()); };
    BVWebSocketManager stream(services);
    std::mutex mutex;
    QStringList states;
    auto subscription = stream.stateSubject.subscribe([&](const std::optional<BVMarketSocketStateModel>& s) {
        if (!s) return;
        std::lock_guard lock(mutex);
        states << s->quoteCode + "=" + s->state;
    });
    broker.closed = {"XAUUSD"};
    stream.tempSymbols.onNext({"XAUUSD"});
    stream.socketManager()->connect();
    ASSERT_TRUE(bvtest::waitUntil([&] { std::lock_guard lock(mutex); return states.contains("XAUUSD=0"); }));
    broker.closed.clear();
    ASSERT_TRUE(bvtest::waitUntil([&] { std::lock_guard lock(mutex); return states.contains("XAUUSD=1"); }));
    subscription.dispose();
}

// A bare client of the user stream: logs in with a token and collects what arrives.
struct UserClient {
    QWebSocket socket;
    QStringList received;
    explicit UserClient(const QUrl& url) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) { received << t; });
        socket.open(url);
    }
    [[nodiscard]] bool login(const QString& token) {
        if (!bvtest::waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; })) return false;
        socket.sendTextMessage(QStringLiteral("{\n    \"type\": \"user\",\n    \"data\": {\n        \"token\": \"%1\"\n    }\n}").arg(token));
        socket.sendTextMessage("ping");
        return bvtest::waitUntil([this] { return received.contains("pong"); });
    }
};

TEST_F(StreamEndToEnd, UserEventsReachOnlyThatUsersValidSessions) {
    UserClient signedIn(url()), stranger(url());
    ASSERT_TRUE(signedIn.login("token-a"));
    ASSERT_TRUE(stranger.login("forged"));

    server->publishUserEvent("u1", "message", QJsonObject{{"unread_nums", 3}});
    ASSERT_TRUE(bvtest::waitUntil([&] { return signedIn.received.size() == 2; }));
    const QJsonObject event = QJsonDocument::fromJson(signedIn.received.last().toUtf8()).object();
    EXPECT_EQ(event["type"].toString(), "message");
    EXPECT_EQ(event["data"].toObject()["unread_nums"].toInt(), 3);

    // The same user signs in on another device: only the first device is told to leave.
    UserClient other(url());
    ASSERT_TRUE(other.login("token-b"));
    server->userSignedIn("u1", "device-b", "Signed in elsewhere");
    ASSERT_TRUE(bvtest::waitUntil([&] { return signedIn.received.size() == 3; }));
    const QJsonObject kickout = QJsonDocument::fromJson(signedIn.received.last().toUtf8()).object();
    EXPECT_EQ(kickout["type"].toString(), "kickout");
    EXPECT_EQ(kickout["data"].toObject()["device_uid"].toString(), "device-a");

    // Ping answers can be switched off to make a silent server.
    server->setAnswerPings(false);
    other.socket.sendTextMessage("ping");
    other.socket.sendTextMessage(R"({"type":"sub","data":{"symbol":"EURUSD"}})");
    ASSERT_TRUE(bvtest::waitUntil([&] { return other.received.filter("quote").size() > 0; }));
    EXPECT_EQ(other.received.count("pong"), 1);
    EXPECT_EQ(stranger.received, QStringList{"pong"});
    EXPECT_EQ(other.received.filter("kickout").size(), 0);
}

} // namespace

#include "SimServer.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVStreamAddressFollower.h"
#include "socket/BVUserSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "sys/JSON.h"

namespace {

// The whole simulator: the address its socket configuration hands out, a signed-in user's events,
// and the notice when the same user signs in on another device.
TEST(SimulatorStreams, UserStreamFollowsTheBrokerAndLeavesWhenSignedInElsewhere) {
    auto server = SimServer::create({});
    ASSERT_TRUE(server.has_value());
    ASSERT_TRUE((*server)->start().has_value());
    SimState& broker = (*server)->state();
    const auto token = broker.login("demo@brisvale.example", "", "Demo1234!");
    ASSERT_TRUE(token.has_value());
    broker.signedInOn(*token, "DEVICE-1");

    setSocketAddress(BVSocketModel(sys::JSON(broker.socketConfig())));
    bvtest::TestStores stores{rx::MainScheduler::instance()};
    BVSessionStore& session = stores.session;
    session.userModel().accept(BVUserModel{});
    int notices = 0;
    BVUserSocketManager::Services env = BVUserSocketManager::Services::live();
    env.session = &stores.session;
    env.account = &stores.account;
    env.positions = &stores.positions;
    env.funds = &stores.funds;
    env.instruments = &stores.instruments;
    env.token = [&] { return *token; };
    env.makeURL = BVUserSocketManager::signedInURL(env.token);
    env.deviceIdentifier = [] { return QStringLiteral("DEVICE-1"); };
    // The session is valid; the trade lists give nothing (a failed list request completes empty).
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers[BVCase::tokenCheck] = sys::JSON(QJsonObject{{"status", "1"}});
    for (const BVAPI::Case list : {BVCase::positionList, BVCase::entrustOrderList, BVCase::userBill})
        requests->fail(list);
    env.requests = requests;
    env.presenter.presentRemoteLogin = [&](std::function<void()>, std::function<void()>) { ++notices; };
    BVSocketManager::Config fast = BVUserSocketManager::config();
    fast.reconnectDelay = 0.05;
    env.config = fast;
    BVUserSocketManager stream(env);
    stream.socketManager()->connect();
    ASSERT_TRUE(bvtest::waitUntil([&] { return stream.socketManager()->isConnected(); }));

    // The broker only knows the connection as the user once the login message has arrived.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        (*server)->stream().publishUserEvent("10086", "message", QJsonObject{{"unread_nums", 5}});
        return session.userModel().value()->msgNums == "5";
    }));

    // The broker goes down and comes back on the same ports: the stream reconnects by itself and
    // its session is still known there.
    const quint16 port = (*server)->port(), streamPort = (*server)->streamPort();
    const int accepted = (*server)->stream().connectionsAccepted();
    (*server)->stop();
    ASSERT_TRUE((*server)->start(port, streamPort).has_value());
    EXPECT_EQ((*server)->streamPort(), streamPort);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        (*server)->stream().publishUserEvent("10086", "message", QJsonObject{{"unread_nums", 7}});
        return session.userModel().value()->msgNums == "7";
    }));
    EXPECT_GT((*server)->stream().connectionsAccepted(), accepted);

    const auto second = broker.login("demo@brisvale.example", "", "Demo1234!");
    broker.signedInOn(*second, "DEVICE-2");
    ASSERT_TRUE(bvtest::waitUntil([&] { return notices == 1; }));
    setSocketAddress(std::nullopt);
}

// The broker goes down and comes back at the backup address with a new stream port: once the
// stream has spent its reconnections on the old port, it asks the broker in use (REST fails over
// to the backup) for the stream address and the quotes flow again.
TEST(SimulatorStreams, StreamsFollowTheBrokerToTheBackupAddress) {
    SimOptions options;
    options.quoteRate = 20;
    auto server = SimServer::create(options);
    ASSERT_TRUE(server.has_value());
    ASSERT_TRUE((*server)->start().has_value());
    const QString mainAddress = (*server)->baseUrl().toString();
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    urls.setBaseURLs({mainAddress});
    setSocketAddress(BVSocketModel(sys::JSON((*server)->state().socketConfig())));

    BVStreamAddressFollower follower(BVRequestService::app());
    BVSocketManager::Config fast = BVWebSocketManager::config();
    fast.reconnectDelay = 0.05;
    BVWebSocketManager::Services services = marketStreamOnMainThread();
    services.config = fast;
    BVWebSocketManager stream(services);
    follower.follow(stream.socketManager());
    std::atomic<int> quotes{0};
    auto subscription = stream.quoteSubject.subscribe([&](const std::optional<BVMarketSocketModel>& q) {
        if (q) ++quotes;
    });
    stream.currentSymbols.onNext({"BTCUSD"});
    stream.socketManager()->connect();
    ASSERT_TRUE(bvtest::waitUntil([&] { return quotes >= 2; }));

    const quint16 oldStreamPort = (*server)->streamPort();
    (*server)->stop();
    // The backup address is a port the system hands out now (one probed earlier and let go could be
    // taken by another process meanwhile); the app's address list names it before the stream gives up.
    ASSERT_TRUE((*server)->start().has_value());
    ASSERT_NE((*server)->baseUrl().toString(), mainAddress);
    urls.setBaseURLs({mainAddress, (*server)->baseUrl().toString()});
    ASSERT_NE((*server)->streamPort(), oldStreamPort);
    const int before = quotes;
    EXPECT_TRUE(bvtest::waitUntil([&] { return quotes >= before + 2; }, 15000));
    EXPECT_TRUE(stream.isConnected());
    EXPECT_EQ(urls.currentIndex(), 1);
    EXPECT_EQ(socketAddress()->port, QString::number((*server)->streamPort()));

    subscription.dispose();
    urls.setBaseURLs({});
    setSocketAddress(std::nullopt);
}

// A stream that spent its reconnections has the address asked for again at a later turn of the main
// thread, never inside the call that tells of it.
TEST(StreamAddressFollower, ASpentStreamHasTheAddressAskedForAtALaterTurn) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    BVStreamAddressFollower follower(requests);
    BVWebSocketManager stream(marketStreamOnMainThread());
    follower.follow(stream.socketManager());
    stream.socketManager()->onReconnectsSpent();
    EXPECT_EQ(requests->count(BVCase::socketConfig), 0) << "not inline";
    ASSERT_TRUE(bvtest::waitUntil([&] { return requests->count(BVCase::socketConfig) == 1; }));
}

} // namespace
