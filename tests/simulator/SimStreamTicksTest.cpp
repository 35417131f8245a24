// The stream server's ticks: what they ask of the broker for the instruments they walk.
#include "simulator/SimMarketClock.h"
#include "simulator/SimServer.h"
#include "simulator/books/SimPanelSeeds.h"
#include "simulator/stream/SimStreamBackend.h"
#include "stream/PriceWalk.h"
#include "stream/StreamServer.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

// A broker of two instruments that counts how often the stream asks for each one's record.
class CountingBroker : public StreamBackend {
public:
    std::optional<StreamInstrument> instrument(const QString& code) const override {
        ++asked[code];
        if (code == "EURUSD") return StreamInstrument{code, 1.0850, 5, 0, 1.0790};
        if (code == "XAUUSD") return StreamInstrument{code, 2350.0, 2, 0};
        return std::nullopt;
    }
    bool isTradingOpen(const QString&, qint64) const override { return true; }
    std::optional<StreamUser> userForToken(const QString&) const override { return std::nullopt; }
    mutable QHash<QString, int> asked;
};

// The market's clock pinned for a test, its pins put back as they were when the test ends.
struct PinnedMarketClock {
    const QByteArray keptWeekday = qgetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    const QByteArray keptTime = qgetenv("BRISVALE_SIM_MARKET_TIME");
    ~PinnedMarketClock() { set(keptWeekday, keptTime); }
    static void set(const QByteArray& weekday, const QByteArray& time) {
        qputenv("BRISVALE_SIM_MARKET_WEEKDAY", weekday);
        qputenv("BRISVALE_SIM_MARKET_TIME", time);
    }
};

} // namespace

// An instrument's record is read once, when its walk starts; its later ticks, its prices and a
// moved price walk on from what the walk keeps.
TEST(SimStreamTicks, AWalkedInstrumentIsAskedOfTheBrokerOnce) {
    CountingBroker broker;
    StreamServer server(broker, StreamServer::Options{7, 100});
    server.heldCodes = [] { return QSet<QString>{"EURUSD", "XAUUSD", "NOPE"}; };
    QHash<QString, int> prices;
    QHash<QString, double> lastBuy;
    server.onPrice = [&](const QString& code, double buy, double) {
        ++prices[code];
        lastBuy[code] = buy;
    };
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(bvtest::waitUntil([&] { return prices.value("EURUSD") >= 5 && prices.value("XAUUSD") >= 5; }));
    server.close();
    EXPECT_FALSE(prices.contains("NOPE")) << "an instrument the broker does not list is never walked";
    const auto current = server.currentPrices("EURUSD");
    ASSERT_TRUE(current.has_value());
    EXPECT_DOUBLE_EQ(current->first, lastBuy.value("EURUSD")) << "the prices are the walk's, where its last tick left it";
    EXPECT_TRUE(server.movePrice("XAUUSD", 2400));
    EXPECT_DOUBLE_EQ(server.currentPrices("XAUUSD")->first, 2400);
    EXPECT_EQ(broker.asked.value("EURUSD"), 1);
    EXPECT_EQ(broker.asked.value("XAUUSD"), 1);
}

// Whether an instrument trades is asked on every tick of every instrument walked: it is what the
// instrument's record says, with the seeded states, and builds no record.
TEST(SimStreamTicks, TradingIsTheRecordsStatusWithoutBuildingTheRecord) {
    const QByteArray keptDay = qgetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    const QByteArray keptTime = qgetenv("BRISVALE_SIM_MARKET_TIME");
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3"); // a Wednesday afternoon, when most markets trade
    qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    auto created = SimServer::create();
    ASSERT_TRUE(created.has_value());
    const SimState& state = (*created)->state();
    const SimStreamBackend stream(state);
    int open = 0, closed = 0;
    for (const QJsonObject& inst : state.instruments()) {
        const QString code = inst.value("hq_prono").toString();
        if (state.instrumentByQuoteCode(code) != nullptr && *state.instrumentByQuoteCode(code) != inst) continue; // a second of a code
        QJsonObject record = state.productRecord(inst, {});
        SimPanelSeeds::adjustBasics(inst, state.tradingHours(inst.value("hours").toString()), record);
        const long long built = state.productRecordsBuilt();
        const bool trading = stream.isTradingOpen(code, 0);
        EXPECT_EQ(state.productRecordsBuilt(), built) << qPrintable(code);
        EXPECT_EQ(trading, record.value("status").toString() == "1") << qPrintable(code);
        ++(trading ? open : closed);
    }
    EXPECT_GT(open, 0);
    EXPECT_GE(closed, 3) << "the three held closed";
    EXPECT_FALSE(stream.isTradingOpen("NOPE", 0));
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", keptDay);
    qputenv("BRISVALE_SIM_MARKET_TIME", keptTime);
}

// A server that ran on answers whether each instrument trades as a server made at that moment
// does, however its market's clock moves: to another minute and back, to a weekend, and back.
TEST(SimStreamTicks, TradingFollowsTheMarketsClockAsAServerMadeThenAnswers) {
    const PinnedMarketClock clock;
    const auto answers = [](const SimState& state) {
        const SimStreamBackend stream(state);
        std::map<std::string, bool> open;
        for (const QJsonObject& inst : state.instruments()) {
            const QString code = inst.value("hq_prono").toString();
            open[code.toStdString()] = stream.isTradingOpen(code, 0);
        }
        return open;
    };
    PinnedMarketClock::set("3", "14:00");
    auto running = SimServer::create();
    ASSERT_TRUE(running.has_value());
    std::set<std::map<std::string, bool>> seen;
    const std::pair<const char*, const char*> moments[] = {{"3", "14:00"}, {"6", "12:00"}, {"5", "21:59"}, {"5", "22:01"}, {"3", "14:00"}};
    for (const auto& [weekday, time] : moments) {
        PinnedMarketClock::set(weekday, time);
        const auto answered = answers((*running)->state());
        auto made = SimServer::create();
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(answered, answers((*made)->state())) << weekday << " " << time;
        seen.insert(answered);
    }
    EXPECT_GE(seen.size(), 2u) << "the moments differ in what trades";
}

// Most instruments a large book holds are walked with no connection watching: they move without a
// quote written. A walk moved so quotes, whenever a connection comes to watch it, exactly what a
// walk that wrote every step's quote does: its prices, the day's figures and every candle.
TEST(SimStreamTicks, AWalkMovedWithoutQuotesQuotesAsOneThatWroteEveryStep) {
    const StreamInstrument euro{"EURUSD", 1.0850, 5, 0, 1.0790};
    const qint64 start = 1'767'225'300; // 23:55 UTC, five minutes before a new day
    PriceWalk written(euro, 7, start), silent(euro, 7, start);
    struct Step {
        qint64 at;
        double volume;
        bool move;
        bool watched; // a connection reads the silent walk's quote at this step
    };
    const Step steps[] = {
        {start, 3, true, false},       {start + 20, 1, true, false},  {start + 40, 2, false, true}, // a moved price, no step
        {start + 70, 4, true, false},  {start + 130, 1, true, true},                                  // new one-minute candles
        {start + 301, 5, true, false}, {start + 302, 2, true, false}, {start + 320, 1, true, true},   // a new day and five minutes
        {start + 4000, 6, true, true},                                                                // a new hour
    };
    for (const Step& step : steps) {
        const std::string quoted = QJsonDocument(written.step(step.at, step.volume, step.move)).toJson(QJsonDocument::Compact).toStdString();
        silent.advance(step.at, step.volume, step.move);
        if (step.watched) {
            EXPECT_EQ(QJsonDocument(silent.quote()).toJson(QJsonDocument::Compact).toStdString(), quoted) << "at " << step.at - start;
        }
        EXPECT_DOUBLE_EQ(silent.buyPrice(), written.buyPrice());
        EXPECT_DOUBLE_EQ(silent.salePrice(), written.salePrice());
    }
    for (qint64 minutes : {1, 5, 60, 1440}) {
        const auto a = written.currentCandle(minutes, start + 4000, true), b = silent.currentCandle(minutes, start + 4000, true);
        EXPECT_EQ(std::tie(a.start, a.open, a.high, a.low, a.close, a.volume), std::tie(b.start, b.open, b.high, b.low, b.close, b.volume))
            << minutes << " minutes";
    }
}

// The market's clock takes the pins of the moment it is read, whenever they change: a weekday of
// the current week and a time of day, each left aside when it is no such thing.
TEST(SimStreamTicks, TheMarketClockFollowsItsPinsAsTheyChange) {
    const QByteArray keptDay = qgetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    const QByteArray keptTime = qgetenv("BRISVALE_SIM_MARKET_TIME");
    const auto readWith = [](const char* weekday, const char* time) {
        qputenv("BRISVALE_SIM_MARKET_WEEKDAY", weekday);
        qputenv("BRISVALE_SIM_MARKET_TIME", time);
        return SimMarketClock::now();
    };
    const QDateTime wednesday = readWith("3", "14:00");
    struct Case {
        const char* weekday;
        const char* time;
        qint64 secondsAhead; // of the Wednesday at 14:00
    };
    const Case cases[] = {
        {"6", "03:30", 3 * 86400 - 37800}, // Saturday 03:30
        {"1", "14:00", -2 * 86400},        // Monday
        {"3", "23:59", 35940},
        {"3", "14:00", 0},                 // back as it was
    };
    for (const Case& c : cases) {
        const qint64 ahead = wednesday.secsTo(readWith(c.weekday, c.time));
        EXPECT_NEAR(double(ahead), double(c.secondsAhead), 60) << c.weekday << " " << c.time;
    }
    // A pin that names no weekday or no time reads as that pin left out.
    const std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>> alike[] = {
        {{"6", "25:00"}, {"6", ""}}, {{"9", "14:00"}, {"", "14:00"}}, {{"0", "7"}, {"", ""}}};
    for (const auto& [pins, without] : alike) {
        const QDateTime pinned = readWith(pins.first, pins.second);
        EXPECT_NEAR(double(pinned.secsTo(readWith(without.first, without.second))), 0, 60) << pins.first << " " << pins.second;
    }
    qunsetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    qunsetenv("BRISVALE_SIM_MARKET_TIME");
    EXPECT_NEAR(double(QDateTime::currentDateTimeUtc().secsTo(SimMarketClock::now())), 0, 60) << "no pins: the real time";
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", keptDay);
    qputenv("BRISVALE_SIM_MARKET_TIME", keptTime);
}
