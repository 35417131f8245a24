// The simulator's AI strategies and analyst strategies, read back through the app's records.
#include "chart/model/KLineModelV2.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "sys/JSON.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/analyst/BVTradeDetailStrategyModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Each test builds its own state and router, so nothing one test does to them reaches another. The
// constructor registers the strategy routes, which has to happen before the first call.
struct StrategyRoutesFixture {
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    SimRouter router;
    QByteArray language;  // the request's "language" header, none when empty
    StrategyRoutesFixture() { addStrategyRoutes(router); }

    // The request goes straight to the router's dispatch, without a network. Since the header is
    // left out while language is empty, tests that never set it see the simulator's default
    // language.
    SimReply call(const char* path, const QJsonObject& body) {
        QHash<QByteArray, QByteArray> headers;
        if (!language.isEmpty()) headers.insert("language", language);
        SimRequest request{"POST", QLatin1String(path), headers, QJsonDocument(body).toJson(QJsonDocument::Compact), QStringLiteral("127.0.0.1")};
        return router.dispatch(request, state);
    }
    sys::JSON response(const char* path, const QJsonObject& body) {
        const SimReply reply = call(path, body);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns one. A wrong status is recorded and the body is parsed anyway.
        EXPECT_EQ(reply.status, 200) << path << reply.body.constData();
        return sys::JSON::parse(reply.body)["response"];
    }
    // Every page asks for 15 entries, the size the tests below count on.
    QList<BVAIStrategyModel> page(const char* path, const QString& typeId, int page) {
        return makeAIStrategyModels(response(path, {{"is_hot", "0"}, {"typeid", typeId}, {"page", page}, {"limit", 15}})["list"]);
    }
};

} // namespace

TEST(StrategySimRoutes, StrategiesFollowTheirPatternAndLevels) {
    StrategyRoutesFixture sim;
    // Both lists run through the same checks; ended tells apart what holds only once a strategy
    // has reached its outcome.
    for (const char* path : {"app.call_ai/getAnalyzingList", "app.call_ai/getHitPatternList"}) {
        const bool ended = QString::fromLatin1(path).contains(QStringLiteral("Hit"));
        const QList<BVAIStrategyModel> list = sim.page(path, "1", 1);
        ASSERT_EQ(list.size(), 15) << path;
        for (const BVAIStrategyModel& s : list) {
            // The simulator may send only pattern names the app's record recognises. An unknown
            // name would leave the kind unset.
            ASSERT_TRUE(s.analysisType.has_value());
            const double entry = s.entryPrice.toDouble(), tp = s.takeProfit.toDouble(), sl = s.stopLoss.toDouble();
            // A buy takes profit above its entry and stops below it; a sell is the mirror image.
            if (s.isBuy()) EXPECT_TRUE(tp > entry && sl < entry) << qPrintable(s.id);
            else EXPECT_TRUE(tp < entry && sl > entry) << qPrintable(s.id);
            // Sixty bars up to the signal; an ended strategy's bars run on to its outcome, the last
            // one at the time it ended, reaching the price that ended it.
            if (ended) {
                // ASSERT, since back() below needs at least one bar.
                ASSERT_GT(s.threadData.size(), 60u);
                const KLineModelV2& outcome = s.threadData.back();
                EXPECT_EQ(outcome.start, s.hitTime.toLongLong()) << qPrintable(s.id);
                EXPECT_TRUE(outcome.low <= s.hitPrice.toDouble() && s.hitPrice.toDouble() <= outcome.high) << qPrintable(s.id);
            } else {
                // A running strategy stops at its signal, so it has exactly the sixty bars and no
                // outcome.
                EXPECT_EQ(s.threadData.size(), 60u);
            }
            // Every pattern point is the start of a bar.
            for (const QString& t : s.times)
                EXPECT_TRUE(std::ranges::any_of(s.threadData, [&](const KLineModelV2& bar) { return bar.start == t.toLongLong(); }))
                    << qPrintable(s.id) << " " << qPrintable(t);
            // The hit price is filled exactly when the strategy has ended.
            EXPECT_EQ(s.hitPrice.isEmpty(), !ended);
            if (ended) {
                // The outcome comes in the request's language (English here), without Chinese.
                EXPECT_TRUE(s.hitAnalysis.startsWith(QStringLiteral("Take-profit reached")) || s.hitAnalysis.startsWith(QStringLiteral("Stop-loss reached")))
                    << qPrintable(s.hitAnalysis);
                EXPECT_FALSE(s.hitAnalysis.contains(QStringLiteral("触发")));
                // Prices are compared as texts, so the hit price has to repeat one of the two
                // levels digit for digit, not just be equal in value.
                EXPECT_TRUE(s.hitPrice == s.takeProfit || s.hitPrice == s.stopLoss);
                // Profit per lot is above zero exactly when the take-profit was hit; a stop-loss
                // has to leave it at zero or below.
                EXPECT_EQ(s.profitPerLot.toDouble() > 0, s.hitPrice == s.takeProfit) << qPrintable(s.id);
            }
            // The detail of a listed strategy is the same strategy.
            const BVAIStrategyModel detail(sim.response(ended ? "app.call_ai/getHitPatternDetail" : "app.call_ai/getAnalyzingDetail", {{"id", s.id}}));
            // The two detail routes answer with one object instead of a list. Its id and entry
            // price have to match the listed strategy, so the simulator must give the same answer
            // for the same id on every call.
            EXPECT_EQ(detail.id, s.id);
            EXPECT_EQ(detail.entryPrice, s.entryPrice);
        }
    }
}

// In Chinese the outcome opens with the phrase the app highlights.
TEST(StrategySimRoutes, OutcomesFollowTheLanguageOfTheRequest) {
    StrategyRoutesFixture sim;
    for (const char* language : {"zh-Hans", "zh-Hant", "en"}) {
        // Adds the language to each failure message, as the same checks run three times.
        SCOPED_TRACE(language);
        // Set before the page is asked for, because call reads it when it builds the headers.
        sim.language = language;
        for (const BVAIStrategyModel& s : sim.page("app.call_ai/getHitPatternList", "1", 1)) {
            // The outcome is judged from the prices alone and the sentence is then held against
            // it, so a sentence in the right language with the wrong outcome fails too.
            const bool profit = s.hitPrice == s.takeProfit;
            const QString expected = sim.language == "zh-Hans" ? (profit ? QStringLiteral("触发止盈") : QStringLiteral("触发止损"))
                                     : sim.language == "zh-Hant" ? (profit ? QStringLiteral("觸發止盈") : QStringLiteral("觸發止損"))
                                                                  : (profit ? QStringLiteral("Take-profit reached") : QStringLiteral("Stop-loss reached"));
            EXPECT_TRUE(s.hitAnalysis.startsWith(expected)) << qPrintable(s.hitAnalysis);
        }
    }
}

TEST(StrategySimRoutes, CategoriesPageAndTheFirstStandsForAll) {
    StrategyRoutesFixture sim;
    const auto all = sim.response("app.call_ai/getHitPatternList", {{"typeid", "1"}, {"page", 1}, {"limit", 15}});
    const auto metals = sim.response("app.call_ai/getHitPatternList", {{"typeid", "3"}, {"page", 1}, {"limit", 15}});
    // The total counts the whole category and not the page: three ended strategies for each
    // instrument.
    EXPECT_EQ(all["total"].intValue(), 3 * int(sim.state.instruments().size()));
    EXPECT_EQ(metals["total"].intValue(), 15);  // five metals, three each
    // Fifteen entries fill the first page exactly, so the second is empty. Asking past the end
    // still answers 200 with an empty list, not an error.
    EXPECT_TRUE(sim.page("app.call_ai/getHitPatternList", "3", 2).isEmpty());
    const QList<BVAIStrategyModel> second = sim.page("app.call_ai/getHitPatternList", "1", 2);
    // A full second page needs at least thirty strategies, that is ten or more instruments at
    // three each.
    EXPECT_EQ(second.size(), 15);
    // Different first ids show that the page number moves the window instead of repeating the
    // first page.
    EXPECT_NE(second.first().id, sim.page("app.call_ai/getHitPatternList", "1", 1).first().id);
}

TEST(StrategySimRoutes, UnknownStrategiesAnswerNotFound) {
    StrategyRoutesFixture sim;
    const QString ended = sim.page("app.call_ai/getHitPatternList", "1", 1).first().id;
    // The id is taken from the ended list, so it exists, and only the choice of route makes it
    // unknown.
    EXPECT_EQ(sim.call("app.call_ai/getAnalyzingDetail", {{"id", ended}}).status, 404);  // an ended one is not running
    EXPECT_EQ(sim.call("app.call_ai/getHitPatternDetail", {{"id", "99999"}}).status, 404);
    // An id that is not a number is answered like an unknown one, not as a bad request.
    EXPECT_EQ(sim.call("app.call_ai/getHitPatternDetail", {{"id", "abc"}}).status, 404);
}

TEST(StrategySimRoutes, InstrumentStrategiesAndAnalystHorizons) {
    StrategyRoutesFixture sim;
    int withStrategies = 0;
    for (const QJsonObject& inst : sim.state.instruments()) {
        const QString id = inst.value("id").toString();
        const QList<BVAIStrategyModel> list = makeAIStrategyModels(sim.response("app.call_ai/getAnalyzingProductList", {{"id", id}}));
        // An instrument has at most two running strategies and may have none.
        EXPECT_LE(list.size(), 2);
        withStrategies += list.isEmpty() ? 0 : 1;
        for (const BVAIStrategyModel& s : list) EXPECT_EQ(s.futuresId, id);
    }
    // Without this count the loop would also pass if every list came back empty.
    EXPECT_GT(withStrategies, 0);
    const BVTradeDetailStrategyModel analyst(sim.response("app.future/get_futures_strategy", {{"futures_id", "109"}}));
    // The three horizons are optional and are read through below, so the test has to stop here if
    // one is missing.
    ASSERT_TRUE(analyst.INTRADAY && analyst.ST && analyst.MT);
    EXPECT_FALSE(analyst.INTRADAY->description.isEmpty());
    EXPECT_TRUE(analyst.MT->direction == "up" || analyst.MT->direction == "down");
    // An unknown instrument gives 400 here, unlike the 404 of an unknown strategy above.
    EXPECT_EQ(sim.call("app.future/get_futures_strategy", {{"futures_id", "999"}}).status, 400);
}
