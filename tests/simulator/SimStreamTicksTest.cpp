// The stream server's ticks: what they ask of the broker for the instruments they walk.
#include "simulator/SimServer.h"
#include "simulator/books/SimPanelSeeds.h"
#include "simulator/stream/SimStreamBackend.h"
#include "stream/StreamServer.h"
#include "support/TestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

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
