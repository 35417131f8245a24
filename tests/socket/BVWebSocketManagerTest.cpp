// The market-quote stream: subscriptions on set changes and after each handshake, and decoding of
// the texts into the latest quote and state.
#include "FakeWebSocketClient.h"
#include "rx/TestScheduler.h"
#include "socket/BVWebSocketManager.h"
#include "sys/BVServiceLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

QSet<QString> subscribed(const QByteArray& message) {
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    EXPECT_EQ(object["type"].toString(), "sub");
    const QStringList codes = object["data"].toObject()["symbol"].toString().split(',', Qt::SkipEmptyParts);
    return QSet<QString>(codes.begin(), codes.end());
}

// The decoding queue: on the test's clock, or, once `idle` is set, like a queue whose thread is
// waiting for work, so that each task it is given runs at once. Counts the tasks.
class DecodingQueue : public rx::Scheduler {
public:
    explicit DecodingQueue(std::shared_ptr<rx::TestScheduler> clock) : m_clock(std::move(clock)) {}
    rx::TimePoint now() const override { return m_clock->now(); }
    rx::TimePoint monotonicNow() const override { return m_clock->monotonicNow(); }
    rx::Disposable schedule(std::function<void()> action) override {
        ++tasks;
        if (!idle) return m_clock->schedule(std::move(action));
        action();
        return rx::Disposable::create();
    }
    rx::Disposable scheduleAfter(rx::Duration due, std::function<void()> action) override {
        ++tasks;
        return m_clock->scheduleAfter(due, std::move(action));
    }
    bool idle = false;
    int tasks = 0;

private:
    std::shared_ptr<rx::TestScheduler> m_clock;
};

QString quoteText(const QString& code) {
    return QStringLiteral(R"({"type":"quote","data":{"no":"%1","d":90061,"l":1,"h":2,"o":0.5,"bp1":1.2,"sp1":1.1,"op":1,"q":3}})")
        .arg(code);
}

class MarketStreamTest : public testing::Test {
protected:
    MarketStreamTest() : stream(services()) {}

    BVWebSocketManager::Services services() {
        BVWebSocketManager::Services s = BVWebSocketManager::Services::live();
        s.socket = {scheduler, scheduler, clients.factory()};
        s.makeURL = [] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:9000"))); };
        s.backgroundScheduler = decoder;
        return s;
    }

    void run() { scheduler->advanceBy(0ms); }
    void handshake() {
        stream.socketManager()->connect();
        run();
        clients.last().fire(BVWebSocketEvent::connected());
        run();
    }
    std::vector<QSet<QString>> sent() const {
        std::vector<QSet<QString>> result;
        if (clients.count() == 0) return result;
        for (const QByteArray& m : clients.last().binaries) result.push_back(subscribed(m));
        return result;
    }
    void receive(const QString& text) {
        clients.last().fire(BVWebSocketEvent::textMessage(text));
        run();
    }

    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    std::shared_ptr<DecodingQueue> decoder = std::make_shared<DecodingQueue>(scheduler);
    FakeClientFactory clients;
    BVWebSocketManager stream;
};

using Set = QSet<QString>;

TEST_F(MarketStreamTest, SendsTheUnionOnlyWhenItChanges) {
    handshake();
    stream.currentSymbols.onNext({"A"});
    run();
    stream.currentSymbols.onNext({"A"});
    run();
    EXPECT_EQ(sent(), (std::vector<Set>{{"A"}}));

    stream.positionSymbols.onNext({"A", "B"});
    stream.currentSymbols.onNext({});
    run();
    EXPECT_EQ(sent(), (std::vector<Set>{{"A"}, {"A", "B"}}));

    stream.positionSymbols.onNext({});
    run();
    EXPECT_EQ(sent().size(), 2u); // an empty union is never sent
    EXPECT_TRUE(stream.backgroundSymbols().isEmpty());
}

// A screen's claim outlasts the screen-in-front set being replaced beneath it, and claims add up.
TEST_F(MarketStreamTest, HeldSymbolsStayUntilTheirLastClaimEnds) {
    handshake();
    stream.currentSymbols.onNext({"A"});
    rx::Disposable first = stream.holdSymbols({"B"});
    rx::Disposable second = stream.holdSymbols({"B", "C"});
    run();
    stream.currentSymbols.onNext({"D"});
    run();
    EXPECT_EQ(sent().back(), (Set{"B", "C", "D"}));
    second.dispose();
    run();
    EXPECT_EQ(sent().back(), (Set{"B", "D"}));
    EXPECT_EQ(stream.heldSymbols(), Set{"B"});
    first.dispose();
    first.dispose();
    run();
    EXPECT_EQ(sent().back(), Set{"D"});
    EXPECT_TRUE(stream.heldSymbols().isEmpty());
}

TEST_F(MarketStreamTest, SetsChangedWhileDisconnectedGoOutOnceAfterTheHandshake) {
    stream.currentSymbols.onNext({"A"});
    stream.entrustOrderSymbols.onNext({"C"});
    stream.tempSymbols.onNext({"D"});
    run();
    handshake();
    EXPECT_EQ(sent(), (std::vector<Set>{{"A", "C", "D"}}));
    EXPECT_TRUE(stream.isConnected());

    // The server closes: the stream stops sending until the next handshake, which resends.
    clients.last().fire(BVWebSocketEvent::disconnected(QStringLiteral("bye"), 1001));
    run();
    EXPECT_FALSE(stream.isConnected());
    stream.tempSymbols.onNext({});
    run();
    EXPECT_EQ(sent().size(), 1u);
    scheduler->advanceBy(5s);
    clients.last().fire(BVWebSocketEvent::connected());
    run();
    EXPECT_EQ(sent(), (std::vector<Set>{{"A", "C", "D"}, {"A", "C"}}));
}

TEST_F(MarketStreamTest, SubscriptionMessageIsCompactJson) {
    EXPECT_EQ(BVWebSocketManager::subscriptionMessage({"EURUSD"}), R"({"data":{"symbol":"EURUSD"},"type":"sub"})");
}

TEST_F(MarketStreamTest, PublishesQuotesAndStatesAndIgnoresEverythingElse) {
    handshake();
    std::vector<QString> quotes;
    auto subscription = stream.quoteSubject.subscribe([&](const std::optional<BVMarketSocketModel>& q) {
        if (q) quotes.push_back(q->quoteCode);
    });

    receive(QStringLiteral("pong"));
    receive(QStringLiteral(R"({"data":{}})"));
    receive(QStringLiteral("this is not json at all"));
    receive(QStringLiteral(R"({"type":"notice","data":null})"));
    receive(QStringLiteral(R"({"type":"quote","data":{"no":"A","d":1}})"));
    EXPECT_TRUE(quotes.empty());
    EXPECT_FALSE(stream.stateSubject.value().has_value());

    receive(QStringLiteral(R"({"type":"status","data":{"prono":"A","status":0}})"));
    ASSERT_TRUE(stream.stateSubject.value().has_value());
    EXPECT_EQ(stream.stateSubject.value()->state, "0");
    EXPECT_TRUE(quotes.empty());

    const QString quote = QStringLiteral(
        R"({"type":"quote","data":{"no":"%1","d":90061,"l":1,"h":2,"o":0.5,"bp1":1.2,"sp1":1.1,"op":1,"q":3}})");
    receive(quote.arg("A"));
    receive(quote.arg("B"));
    EXPECT_EQ(quotes, (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(stream.stateSubject.value()->quoteCode, "A");
    subscription.dispose();
}

// Texts that arrive together are handed to the decoding queue in one task, also while the queue
// would start on the first at once; they are decoded in arrival order, and the latest of them is
// the quote the stream holds. A text after them is the next task.
TEST_F(MarketStreamTest, TextsArrivingTogetherAreDecodedInOneTaskInArrivalOrder) {
    handshake();
    decoder->idle = true;
    std::vector<QString> quotes;
    auto subscription = stream.quoteSubject.subscribe([&](const std::optional<BVMarketSocketModel>& q) {
        if (q) quotes.push_back(q->quoteCode);
    });
    const int before = decoder->tasks;

    for (const char* code : {"C", "A", "B", "A"}) clients.last().fire(BVWebSocketEvent::textMessage(quoteText(code)));
    run();
    EXPECT_EQ(quotes, (std::vector<QString>{"C", "A", "B", "A"}));
    EXPECT_EQ(decoder->tasks - before, 1);

    receive(quoteText("D"));
    EXPECT_EQ(quotes, (std::vector<QString>{"C", "A", "B", "A", "D"}));
    EXPECT_EQ(stream.quoteSubject.value()->quoteCode, "D");
    EXPECT_EQ(decoder->tasks - before, 2);
    subscription.dispose();
}

// A connection error is written to the crash log; an error event without an error value is not.
TEST_F(MarketStreamTest, ConnectionErrorsGoToTheCrashLog) {
    handshake();
    BVServiceLog::clear();
    clients.last().fire(BVWebSocketEvent::failure(BVWebSocketError{QStringLiteral("Connection refused")}));
    clients.last().fire(BVWebSocketEvent::failure(std::nullopt));
    run();
    EXPECT_EQ(BVServiceLog::calls("crash"),
              (QList<BVServiceLog::Call>{{"crash", "log", {QStringLiteral("BVWebSocketManager error: Connection refused")}}}));
}

} // namespace
