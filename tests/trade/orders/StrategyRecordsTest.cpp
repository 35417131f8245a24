// The AI strategy record, its display rules and the analyst strategy records.
#include "support/JsonText.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/analyst/BVHomeStrategyModel.h"
#include "trade/strategies/analyst/BVTradeDetailStrategyModel.h"

#include <QLocale>
#include <gtest/gtest.h>

using bvtest::json;

// The count of price digits falls back to 2 unless the whole text reads as an int. A JSON number
// and a leading plus sign are accepted, but a leading space, a trailing letter, a decimal point or
// a value too large for an int gives 2, not a partly read or clamped number.
TEST(StrategyRecords, DigitsReadOnlyAPlainWholeNumber) {
    struct Case { const char* body; int digits; };
    for (const Case c : {Case{R"({})", 2}, Case{R"({"jingdu":"3"})", 3}, Case{R"({"jingdu":5})", 5}, Case{R"({"jingdu":"+4"})", 4},
                         Case{R"({"jingdu":"3a"})", 2}, Case{R"({"jingdu":"2.5"})", 2}, Case{R"({"jingdu":" 3"})", 2},
                         Case{R"({"jingdu":"99999999999999999999"})", 2}, Case{R"({"jingdu":""})", 2}, Case{R"({"jingdu":null})", 2}})
        EXPECT_EQ(BVAIStrategyModel(json(c.body)).priceDigits, c.digits) << c.body;
}

TEST(StrategyRecords, FieldsTakeTheTextFormOfTheirKeys) {
    // One body mixes numbers, text, true, null and arrays, so that the checks below cover how each
    // JSON kind turns into a text field.
    const BVAIStrategyModel m(json(R"({"id":42,"futures_id":"101","entry_price":1.5,"trend":true,"analysis":null,
        "pattern":["x"],"times":[1720611480,"1720612380"],"analysis_type":"TRIPLE_BOTTOM","create_timestamp":"1720611480",
        "thread_data":["1720611480,1.2,1.0,1.1,1.15,1.15,300","1720612380,1.3,1.1,1.15,1.25,1.25,200"],"period":"15m"})"));
    EXPECT_EQ(m.id, "42");
    EXPECT_EQ(m.entryPrice, "1.5");
    EXPECT_EQ(m.trend, "true");
    // JSON true becomes the text "true", which does not count as a buy.
    EXPECT_FALSE(m.isBuy());
    EXPECT_EQ(m.analysis, "");
    // An array in place of a text gives an empty text, the same result as a null or missing key,
    // so an empty field does not tell which of the three arrived.
    EXPECT_EQ(m.pattern, "");
    EXPECT_EQ(m.takeProfit, "");
    EXPECT_EQ(m.times, QStringList({"1720611480", "1720612380"}));
    EXPECT_EQ(m.analysisType, BVAnalysisType::tripleBottom);
    // Each bar arrives as one comma-separated text whose first part is its start time. The size
    // has to hold before element 1 is read, hence ASSERT.
    ASSERT_EQ(m.threadData.size(), 2u);
    EXPECT_EQ(m.threadData[1].start, 1720612380);
    EXPECT_DOUBLE_EQ(m.threadData[1].close, 1.25);
    EXPECT_TRUE(BVAIStrategyModel(json(R"({})")).threadData.empty());
    EXPECT_EQ(makeAIStrategyModels(json(R"([{"id":"1"},{"id":"2"}])")).size(), 2);
    // A lone object is not taken as a list of one: anything to be read as a list has to arrive as
    // an array.
    EXPECT_TRUE(makeAIStrategyModels(json(R"({"id":"1"})")).isEmpty());
}

TEST(StrategyRecords, PatternKindsMatchExactlyAndNumberTheirIcons) {
    struct Case { const char* raw; const char* icon; };
    // ai_icon1 is both the icon of DOUBLE_BOTTOM and the fallback, so lower case, unknown and
    // empty names all end there. BEARISH_FLAG takes the tenth icon.
    for (const Case c : {Case{"DOUBLE_BOTTOM", "ai_icon1"}, Case{"BEARISH_FLAG", "ai_icon10"}, Case{"double_bottom", "ai_icon1"},
                         Case{"WEDGE", "ai_icon1"}, Case{"", "ai_icon1"}, Case{"BULLISH_PENNANT", "ai_icon7"}}) {
        // The name goes through a whole JSON record, so the check covers decoding and icon choice
        // together.
        const BVAIStrategyModel m(json(QStringLiteral(R"({"analysis_type":"%1"})").arg(c.raw).toUtf8().constData()));
        EXPECT_EQ(BVAIStrategyDisplay::patternIconName(m.analysisType), c.icon) << c.raw;
    }
    EXPECT_EQ(BVAnalysisTypes::allCases().size(), 10);
    EXPECT_EQ(BVAnalysisTypes::introductionKey(BVAnalysisType::bullishPennant), "看涨三角旗行介绍");
    EXPECT_EQ(BVAnalysisTypes::introductionKey(BVAnalysisType::bullishFlag), "看涨旗形介绍");
    // A pattern kind whose raw text does not read back to itself would be lost when a record is
    // decoded.
    for (BVAnalysisType t : BVAnalysisTypes::allCases()) EXPECT_EQ(BVAnalysisTypes::fromRawValue(BVAnalysisTypes::rawValue(t)), t);
}

TEST(StrategyRecords, DisplayRules) {
    // The expected texts hold English grouping and decimal marks, as in 1,234.50, so locale and
    // language are set before the first text is made.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    sys::Localization::setLanguage(QStringLiteral("en"));
    using namespace BVAIStrategyDisplay;
    // The trend is compared as text, not as a number: "01" stays green although it equals 1.
    for (const char* trend : {"0", "01", "true", "", "2"}) EXPECT_EQ(directionArrowImage(trend), "direction_green") << trend;
    EXPECT_EQ(directionArrowImage("1"), "direction_red");
    EXPECT_EQ(periodText("1h"), "1h");
    EXPECT_EQ(periodText("15m"), "15" + sys::localized("分"));
    EXPECT_EQ(priceText("1234.5", 2), "1,234.50");
    EXPECT_EQ(priceText("1.5", 3), "1.500");
    // A price that does not read shows nothing rather than 0.00, while the profit text below keeps
    // its "$ " in front of the gap.
    EXPECT_EQ(priceText("", 2), "");
    EXPECT_EQ(priceText("abc", 2), "");
    EXPECT_EQ(profitPerLotText("1234.5"), "$ 1,234.50");
    EXPECT_EQ(profitPerLotText("n/a"), "$ ");
    EXPECT_EQ(timeText("later"), "");
    EXPECT_FALSE(timeText("1720611480").isEmpty());
    // The pattern number arrives as text. "10" picks the last introduction, and text that is no
    // number falls back to the first.
    EXPECT_EQ(patternIntroduction("x"), sys::localized("双底介绍"));
    EXPECT_EQ(patternIntroduction("10"), sys::localized("看跌旗形介绍"));
}

TEST(StrategyRecords, OutcomePhrasePrefersTakeProfitAndTheFirstOccurrence) {
    using BVAIStrategyDisplay::outcomeHighlight;
    const QString both = QStringLiteral("先触发止损后触发止盈");
    // The pair is start and length in QString units. The stop-loss phrase stands at 1 and the
    // take-profit phrase at 6, yet the later one wins because take-profit is looked for first.
    EXPECT_EQ(outcomeHighlight(both), std::pair(6, 4));
    EXPECT_EQ(outcomeHighlight(QStringLiteral("a触发止损b触发止损")), std::pair(1, 4));
    EXPECT_EQ(outcomeHighlight(QStringLiteral("plain")), std::nullopt);
}

TEST(StrategyRecords, ExplanationPutsThePriceInBeforeThePattern) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    // A key the table lacks is its own format: no placeholder, so only the prices change.
    EXPECT_EQ(BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("at 66 then 66"), QStringLiteral("P66"), QStringLiteral("1.10")),
              "at 1.10 then 1.10");
    // The order shows here: "%1 hits 66" first becomes "%1 hits 2.5", then the pattern goes in.
    // Filling the pattern first would turn its own 66 into a price, giving "Flag 2.5 hits 2.5".
    EXPECT_EQ(BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("%1 hits 66"), QStringLiteral("Flag 66"), QStringLiteral("2.5")),
              "Flag 66 hits 2.5");
    EXPECT_EQ(BVAIStrategyDisplay::outOfRangeExplanation(QStringLiteral("%1 hits 66"), QStringLiteral("Flag"), QString()), "Flag hits ");
}

TEST(AnalystStrategyRecords, HomeListDecodesStrictly) {
    // The unknown key "extra" has to be ignored, and it also marks the place where the cases below
    // put a size.
    const QByteArray good = R"({"resultList":[{"description":"d","id":"3120840","darkImage":"","period":"INTRADAY","symbol":"UKOIL",
        "link":"","symbolName":"Brent","time":"1720611480","title":"t","image":"","dailyChangeInPercentage":"-0.64","direction":"down",
        "extra":1}]})";
    const auto decoded = BVHomeStrategyResponseData::decode(good);
    ASSERT_TRUE(decoded.has_value()) << qPrintable(decoded.error());
    ASSERT_EQ(decoded->resultList.size(), 1);
    EXPECT_EQ(decoded->resultList[0].symbol, "UKOIL");
    EXPECT_FALSE(decoded->resultList[0].size.has_value());
    // What encode writes has to pass the strict decoder again, with the absent size still absent.
    EXPECT_EQ(BVHomeStrategyResponseData::decode(decoded->encode()), decoded);

    struct Case { QByteArray from, to; bool ok; };
    // Required fields have to be present and be texts. Only size may be missing or null; otherwise
    // it needs at least two numbers, and further ones are ignored.
    for (const Case& c : {Case{R"("time":"1720611480")", R"("time":1720611480)", false},
                          Case{R"("title":"t",)", "", false},
                          Case{R"("title":"t")", R"("title":null)", false},
                          Case{R"("extra":1)", R"("size":[343,480,1])", true},
                          Case{R"("extra":1)", R"("size":null)", true},
                          Case{R"("extra":1)", R"("size":[343])", false},
                          Case{R"("extra":1)", R"("size":["343",480])", false}}) {
        QByteArray text = good;
        // Cutting the title together with its comma keeps the JSON well formed, so that case fails
        // for the missing key and not for syntax.
        text.replace(c.from, c.to);
        const auto result = BVHomeStrategyResponseData::decode(text);
        EXPECT_EQ(result.has_value(), c.ok) << text.constData();
        // The open bracket in the prefix leaves out the null case, which decodes but has no size
        // to compare.
        if (result && c.to.startsWith(R"("size":[)")) {
            EXPECT_EQ(result->resultList[0].size, QSizeF(343, 480));
        }
    }
    EXPECT_FALSE(BVHomeStrategyResponseData::decode(R"({"list":[]})").has_value());
    // One entry that is not an object fails the whole list; it is not skipped.
    EXPECT_FALSE(BVHomeStrategyResponseData::decode(R"({"resultList":[1]})").has_value());
}

TEST(AnalystStrategyRecords, ShippedFileDecodes) {
    const auto shipped = BVHomeStrategyResponseData::shipped();
    ASSERT_TRUE(shipped.has_value()) << qPrintable(shipped.error());
    EXPECT_GE(shipped->resultList.size(), 2);
}

TEST(AnalystStrategyRecords, InstrumentStrategyReadsLeniently) {
    const BVTradeDetailStrategyModel m(json(R"({"INTRADAY":null,"MT":{"time":1720611480,"direction":true,"title":"x","image":[1]}})"));
    ASSERT_TRUE(m.INTRADAY.has_value());
    // A null INTRADAY still gives a value with default fields, while the absent ST gives none: the
    // presence of the key decides.
    EXPECT_EQ(*m.INTRADAY, BVTradeDetailStrategyDetailModel());
    EXPECT_FALSE(m.ST.has_value());
    ASSERT_TRUE(m.MT.has_value());
    EXPECT_EQ(m.MT->time, "1720611480");
    EXPECT_EQ(m.MT->direction, "true");
    EXPECT_EQ(m.MT->image, "");
    const BVTradeDetailStrategyModel fromArray(json(R"([{"INTRADAY":{}}])"));
    // An array at the top level has no such keys, so all three horizons stay unset.
    EXPECT_FALSE(fromArray.INTRADAY || fromArray.ST || fromArray.MT);
}
