// Decoding of the market stream's quotes, states, candles and envelopes, and of the user events.
#include "socket/SocketMessage.h"
#include "socket/StreamValueReader.h"
#include "socket/UserEventRecords.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// A text that does not parse, or is not an object, gives an empty object and no error, so a typing
// slip in a literal shows up as missing keys in the test that uses it.
QJsonObject object(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }
// Wraps the text in an array because a JSON document is parsed here from an object or an array,
// not from a bare value: "2" is parsed as "[2]" and its first element returned.
QJsonValue value(const char* json) { return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0); }

// A complete quote that mixes bare numbers with numbers in quotes. Its prices give a spread of
// 10.5 - 10.3 = 0.2, and its date is 86400 + 3600 + 60 + 1. Several tests start from this text and
// change one key, so a new value here alters their expected numbers too.
const char* kQuoteData = R"({"no":"EURUSD","d":90061,"l":"10.1","h":11,"o":9,"bp1":"10.5","sp1":10.3,"op":10,"q":"1200"})";

// Each row gives one JSON value and what it yields as a double, an integer and a text; nullopt
// means that the conversion refuses the value. Integers are cut toward zero, so 7.9 gives 7 and
// -3.7 gives -3. Quoted text comes back unchanged, spaces included, while a bare number is written
// anew: 12.0 becomes "12". 1e30 is a valid double but too large for 64 bits, so only its integer
// is refused; "1e400" is too large even for a double.
TEST(StreamValueReader, FlexibleFormsTable) {
    struct Case { const char* json; std::optional<double> d; std::optional<std::int64_t> i; std::optional<QString> s; };
    const Case cases[] = {
        {"2", 2.0, 2, QStringLiteral("2")},
        {"7.9", 7.9, 7, QStringLiteral("7.9")},
        {"-3.7", -3.7, -3, QStringLiteral("-3.7")},
        {"12.0", 12.0, 12, QStringLiteral("12")},
        {"0.25", 0.25, 0, QStringLiteral("0.25")},
        {R"("2.50")", 2.5, 2, QStringLiteral("2.50")},
        {R"(" 3.25\n")", 3.25, 3, QStringLiteral(" 3.25\n")},
        {R"("+15")", 15.0, 15, QStringLiteral("+15")},
        {R"("-0")", 0.0, 0, QStringLiteral("-0")},
        {R"("1e3")", 1000.0, 1000, QStringLiteral("1e3")},
        {R"("007")", 7.0, 7, QStringLiteral("007")},
        {R"("12abc")", std::nullopt, std::nullopt, QStringLiteral("12abc")},
        {R"("")", std::nullopt, std::nullopt, QString()},
        {R"("abc")", std::nullopt, std::nullopt, QStringLiteral("abc")},
        {R"("nan")", std::nullopt, std::nullopt, QStringLiteral("nan")},
        {R"("1e400")", std::nullopt, std::nullopt, QStringLiteral("1e400")},
        {"1e30", 1e30, std::nullopt, QStringLiteral("1e+30")},
        {"4294967296", 4294967296.0, 4294967296, QStringLiteral("4294967296")},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"{}", std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        StreamJsonReader reader{QByteArrayView(c.json)};
        const StreamJsonReader::Value v = reader.read();
        // A literal that the reader does not finish ends the whole test here, before its value is
        // converted, and the later rows do not run.
        ASSERT_TRUE(reader.finish());
        // Compares the doubles exactly, with no tolerance, so the parsed value has to be the same
        // double as the C++ literal in the row.
        EXPECT_EQ(StreamValueReader::flexibleDouble(v), c.d);
        EXPECT_EQ(StreamValueReader::flexibleInt(v), c.i);
        EXPECT_EQ(StreamValueReader::flexibleString(v), c.s);
    }
}

// Unlike flexibleString, which refuses a boolean, this conversion has a text for each kind tried:
// false becomes "false", and null, arrays and undefined become the empty text. A caller therefore
// cannot tell an absent value from an empty one.
TEST(StreamValueReader, LenientTextOfEveryJsonKind) {
    EXPECT_EQ(StreamValueReader::lenientText(value("2")), "2");
    EXPECT_EQ(StreamValueReader::lenientText(value("-12.5")), "-12.5");
    EXPECT_EQ(StreamValueReader::lenientText(value("false")), "false");
    EXPECT_EQ(StreamValueReader::lenientText(value(R"("x")")), "x");
    EXPECT_EQ(StreamValueReader::lenientText(value("null")), "");
    EXPECT_EQ(StreamValueReader::lenientText(value("[1]")), "");
    EXPECT_EQ(StreamValueReader::lenientText(QJsonValue(QJsonValue::Undefined)), "");
}

TEST(MarketQuote, DecodesMixedNumberFormsAndDerivesTheDayCandle) {
    auto quote = BVMarketSocketModel::decode(object(kQuoteData));
    ASSERT_TRUE(quote.has_value()) << quote.error().text().toStdString();
    EXPECT_EQ(quote->quoteCode, "EURUSD");
    EXPECT_DOUBLE_EQ(quote->buyPrice, 10.5);
    EXPECT_DOUBLE_EQ(quote->salePrice, 10.3);
    EXPECT_DOUBLE_EQ(quote->totalVolume, 1200);
    EXPECT_FALSE(quote->thread.has_value());

    // One day, one hour, one minute and one second after the epoch.
    ASSERT_TRUE(quote->today.has_value());
    const BVSocketKLineModel& day = *quote->today;
    // The day is cut from the date by its remainder: 90061 % 86400 = 3661, so it starts at 86400.
    // The end is the last second inside the window, not the first of the next one, hence 86399.
    // The period counts minutes, and date keeps the uncut time.
    EXPECT_EQ(day.start, 86400);
    EXPECT_EQ(day.end, 86400 + 86399);
    EXPECT_EQ(day.period, 1440);
    EXPECT_EQ(day.date, 90061);
    // The quote carries the day's prices for the buy side only; the sale side is each of them less
    // the spread of 0.2. The high is 11 - 0.2 = 10.8, the low 9 - 0.2 = 8.8 and the open 10 - 0.2
    // = 9.8. Note that the low comes from "o" and the open from "op". The subtraction is not exact
    // in binary, so these checks allow a tolerance.
    EXPECT_NEAR(day.maxSalePrice, 10.8, 1e-9);
    EXPECT_NEAR(day.minSalePrice, 8.8, 1e-9);
    EXPECT_NEAR(day.openSalePrice, 9.8, 1e-9);
    // Both closing prices are the quote's own bp1 and sp1; the 10.1 under "l" plays no part in
    // them.
    EXPECT_DOUBLE_EQ(day.closeBuyPrice, 10.5);
    EXPECT_DOUBLE_EQ(day.closeSalePrice, 10.3);
    EXPECT_DOUBLE_EQ(day.maxBuyPrice, 11);
    EXPECT_DOUBLE_EQ(day.openBuyPrice, 10);
}

TEST(MarketQuote, NumericInstrumentCodeBecomesText) {
    QJsonObject data = object(kQuoteData);
    data["no"] = 1001;
    EXPECT_EQ(BVMarketSocketModel::decode(data)->quoteCode, "1001");
}

TEST(MarketQuote, AnyMissingOrUnconvertibleKeyFailsTheQuote) {
    for (const char* key : {"no", "d", "l", "h", "o", "bp1", "sp1", "op", "q"}) {
        SCOPED_TRACE(key);
        // Starts from a full quote for each key, so that the key under test is the only thing
        // wrong and the reported path can be compared with it.
        QJsonObject data = object(kQuoteData);
        data.remove(QLatin1String(key));
        auto missing = BVMarketSocketModel::decode(data);
        ASSERT_FALSE(missing.has_value());
        EXPECT_EQ(missing.error().path, QLatin1String(key));
        // A boolean is neither a number nor a text, so it fits none of the nine keys, not even the
        // code, which accepts both of those.
        data[QLatin1String(key)] = QJsonValue(true);
        EXPECT_FALSE(BVMarketSocketModel::decode(data).has_value());
    }
}

// The same candle is placed under all five keys, so the results differ only by window. A window
// starts at date - date % (period * 60) and ends one second before the next. For 3725 and one
// minute the remainder is 5, giving 3720 to 3779; for the four longer periods it is 125, so they
// all start at 3600 and differ in their ends.
TEST(MarketQuote, ThreadCandlesWithTheirWindows) {
    QJsonObject data = object(kQuoteData);
    const QJsonObject candle = object(
        R"({"date":3725,"bp1":1,"max_bp1":"2","min_bp1":0.5,"last_bp1":1.5,"sp1":0.9,"max_sp1":1.9,"min_sp1":0.4,"last_sp1":1.4,"volume":7})");
    data["thread"] = QJsonObject{{"1m", candle}, {"5m", candle}, {"15m", candle}, {"30m", candle}, {"1h", candle}};
    auto quote = BVMarketSocketModel::decode(data);
    ASSERT_TRUE(quote.has_value()) << quote.error().text().toStdString();
    const struct { const char* key; std::int64_t start, end, period; } windows[] = {
        {"1m", 3720, 3779, 1}, {"5m", 3600, 3899, 5}, {"15m", 3600, 4499, 15},
        {"30m", 3600, 5399, 30}, {"1h", 3600, 7199, 60},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.key);
        const BVSocketKLineModel* c = quote->thread->candle(QLatin1String(w.key));
        // Looking a candle up by key gives a pointer, so the test has to stop on null before the
        // lines below read through it.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->start, w.start);
        EXPECT_EQ(c->end, w.end);
        EXPECT_EQ(c->period, w.period);
        EXPECT_DOUBLE_EQ(c->openBuyPrice, 1);
        EXPECT_DOUBLE_EQ(c->maxBuyPrice, 2);
        EXPECT_DOUBLE_EQ(c->closeSalePrice, 1.4);
        EXPECT_DOUBLE_EQ(c->volume, 7);
    }
}

// Within "thread", a period that is null and one that is missing are treated alike: both become an
// empty candle of that period. A period that is present but lacks a key is an error for the whole
// quote, not an empty candle.
TEST(MarketQuote, AbsentPeriodsAreEmptyCandlesAndAnIncompleteOneFailsTheQuote) {
    QJsonObject data = object(kQuoteData);
    QJsonObject candle = object(
        R"({"date":3725,"bp1":1,"max_bp1":2,"min_bp1":0.5,"last_bp1":1.5,"sp1":0.9,"max_sp1":1.9,"min_sp1":0.4,"last_sp1":1.4,"volume":7})");
    data["thread"] = QJsonObject{{"1m", candle}, {"5m", QJsonValue::Null}};
    auto quote = BVMarketSocketModel::decode(data);
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->thread->fiveMinutes, BVSocketKLineModel::empty(5));
    // An empty candle still has a window, the first one after the epoch, so its end is period * 60
    // - 1: 299 for five minutes and 3599 for sixty.
    EXPECT_EQ(quote->thread->fiveMinutes.end, 299);
    EXPECT_EQ(quote->thread->fifteenMinutes.end, 899);
    EXPECT_EQ(quote->thread->thirtyMinutes.end, 1799);
    EXPECT_EQ(quote->thread->sixtyMinutes.end, 3599);
    EXPECT_EQ(quote->thread->sixtyMinutes.period, 60);

    candle.remove("last_sp1");
    data["thread"] = QJsonObject{{"1m", candle}};
    auto broken = BVMarketSocketModel::decode(data);
    ASSERT_FALSE(broken.has_value());
    // The path names each level from the quote's data down to the missing key, joined by dots.
    EXPECT_EQ(broken.error().path, "thread.1m.last_sp1");

    // A null thread counts as no thread and the quote is still accepted, while a thread of another
    // kind, here a text, fails the quote.
    data["thread"] = QJsonValue::Null;
    EXPECT_FALSE(BVMarketSocketModel::decode(data)->thread.has_value());
    data["thread"] = "soon";
    EXPECT_FALSE(BVMarketSocketModel::decode(data).has_value());
}

TEST(MarketQuote, DatesAtTheEdgesOfTheRangeFailInsteadOfOverflowing) {
    QJsonObject data = object(kQuoteData);
    // Passed as a 64-bit integer, because a double cannot hold this value exactly.
    data["d"] = QJsonValue(qint64(INT64_MAX));
    EXPECT_FALSE(BVMarketSocketModel::decode(data).has_value());
    data["d"] = -90061; // the remainder keeps the sign of the date
    // The remainder in C++ is cut toward zero: -90061 % 86400 is -3661, and taking it away gives
    // -86400. Before the epoch the start is therefore later than the date itself.
    EXPECT_EQ(BVMarketSocketModel::decode(data)->today->start, -86400);
}

TEST(MarketQuote, TimesOutsideTheYearsOneTo9999AreMalformedOnEveryPath) {
    const qint64 earliest = -62135596800;  // 0001-01-01 00:00:00 UTC
    const qint64 latest = 253402300799;    // 9999-12-31 23:59:59 UTC
    const char* candle =
        R"({"date":3725,"bp1":1,"max_bp1":2,"min_bp1":0.5,"last_bp1":1.5,"sp1":0.9,"max_sp1":1.9,"min_sp1":0.4,"last_sp1":1.4,"volume":7})";
    struct Case { const char* path; QJsonValue date; bool accepted; };
    // Both limits are themselves accepted and one second beyond either is refused. 1e16 is tried
    // as text and as a double; it fits in 64 bits, so it is the range of years and not the
    // conversion that refuses it. The rows for thread dates hold the candles to the same upper
    // limit.
    const Case cases[] = {
        {"d", latest, true},           {"d", earliest, true},
        {"d", latest + 1, false},      {"d", earliest - 1, false},
        {"d", "10000000000000000", false}, {"d", 1e16, false},
        {"thread.1m.date", latest, true}, {"thread.1m.date", latest + 1, false},
        {"thread.1h.date", "10000000000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QJsonObject data = object(kQuoteData);
        if (QByteArray(c.path) == "d") {
            data["d"] = c.date;
        } else {
            QJsonObject period = object(candle);
            period["date"] = c.date;
            // Takes the middle part of the path as the period's key: "thread.1h.date" gives "1h".
            // A new row for a candle therefore needs exactly this form.
            data["thread"] = QJsonObject{{QString::fromLatin1(c.path).section('.', 1, 1), period}};
        }
        auto quote = BVMarketSocketModel::decode(data);
        EXPECT_EQ(quote.has_value(), c.accepted);
        if (!quote) {
            EXPECT_EQ(quote.error().path, QLatin1String(c.path));
        }
        // Sends the same data through the envelope as JSON text. Both ways have to agree on
        // acceptance, and the envelope puts "data." in front of the path that the quote reports.
        auto message = SocketMessage::decode(QJsonDocument(QJsonObject{{"type", "quote"}, {"data", data}}).toJson());
        EXPECT_EQ(message.has_value(), c.accepted);
        if (!message) {
            EXPECT_EQ(message.error().path, QLatin1String("data.") + QLatin1String(c.path));
        }
    }

    // A candle on its own: its date, and the end of its window.
    QJsonObject standalone = object(candle);
    // A candle decoded by itself carries its period as a key, whereas inside a thread the period
    // follows from the key it stands under.
    standalone["period"] = 5;
    standalone["date"] = "10000000000000000";
    EXPECT_EQ(BVSocketKLineModel::decode(standalone).error(), (SocketDecodeError{"date", "Expect Int-like value"}));
    standalone["date"] = latest - 60;
    standalone["period"] = 1;
    // This date is the last second of its minute, with a remainder of 59, so the window ends on
    // the date itself and stays within the range.
    EXPECT_EQ(BVSocketKLineModel::decode(standalone)->end, latest - 60 - ((latest - 60) % 60) + 59);
    // The date was accepted just above, so the window's end is what fails. The period is 6e13
    // seconds, longer than the date, so the window would start at 0 and end at 59999999999999,
    // past the latest allowed time. The error is reported under "date", not under "period".
    standalone["period"] = qint64(1'000'000'000'000);
    EXPECT_EQ(BVSocketKLineModel::decode(standalone).error(), (SocketDecodeError{"date", "Expect Int-like value"}));
}

TEST(MarketQuote, WritesTheNineShortKeys) {
    auto quote = BVMarketSocketModel::decode(object(kQuoteData));
    const QJsonObject json = quote->toJson();
    // Decoding needs nine keys and nine are written, which leaves no room for the derived day
    // candle. It has to come out the same when the text is decoded again, or the comparison at the
    // end fails.
    EXPECT_EQ(json.keys().size(), 9);
    EXPECT_EQ(json["no"].toString(), "EURUSD");
    EXPECT_EQ(json["d"].toInteger(), 90061);
    // The price arrived as the text "10.5" and is written as a number, so the output does not keep
    // the form of the input.
    EXPECT_EQ(json["bp1"].toDouble(), 10.5);
    auto again = BVMarketSocketModel::decode(json);
    EXPECT_EQ(again, quote);
}

TEST(StandaloneCandle, IntLikeAndDoubleLikeRules) {
    const char* base =
        R"({"period":5,"date":3725,"bp1":1,"max_bp1":2,"min_bp1":0.5,"last_bp1":1.5,"sp1":0.9,"max_sp1":1.9,"min_sp1":0.4,"last_sp1":1.4,"volume":7})";
    // Spaces around the text are ignored and fractions cut, not rounded: " 15.7 " and 15.9 both
    // give 15. The window is then 900 seconds long, and 3725 - 125 = 3600 is its start.
    for (const QJsonValue& period : {QJsonValue("15"), QJsonValue(" 15.7 "), QJsonValue(15.9)}) {
        QJsonObject json = object(base);
        json["period"] = period;
        auto candle = BVSocketKLineModel::decode(json);
        ASSERT_TRUE(candle.has_value());
        EXPECT_EQ(candle->period, 15);
        EXPECT_EQ(candle->start, 3600);
        EXPECT_EQ(candle->end, 4499);
    }
    QJsonObject json = object(base);
    json["max_sp1"] = "  2.75\n";
    EXPECT_DOUBLE_EQ(BVSocketKLineModel::decode(json)->maxSalePrice, 2.75);

    // The object still holds the padded max_sp1 from above, which is valid, so min_sp1 is the one
    // key that can be reported.
    json["min_sp1"] = "cheap";
    auto failed = BVSocketKLineModel::decode(json);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), (SocketDecodeError{"min_sp1", "Expect Double-like value"}));

    json = object(base);
    json["date"] = QJsonValue::Null;
    EXPECT_EQ(BVSocketKLineModel::decode(json).error(), (SocketDecodeError{"date", "Expect Int-like value"}));

    json = object(base);
    // A window of zero length has no remainder to take, so both ends are the date itself and the
    // candle is still accepted.
    json["period"] = 0;
    auto zero = BVSocketKLineModel::decode(json);
    EXPECT_EQ(zero->start, 3725);
    EXPECT_EQ(zero->end, 3725);

    json = object(base);
    // The number fits in 64 bits, but sixty times as many seconds do not, so the candle has to be
    // refused before a window is computed from it.
    json["period"] = "9223372036854775807";
    EXPECT_FALSE(BVSocketKLineModel::decode(json).has_value());

    auto written = BVSocketKLineModel::decode(object(base))->toJson();
    // As many keys as the base text has. Start and end are not among those of the base; decoding
    // derives them from date and period, which is why the candle read back can equal the first
    // one.
    EXPECT_EQ(written.keys().size(), 11);
    EXPECT_EQ(BVSocketKLineModel::decode(written), BVSocketKLineModel::decode(object(base)));
}

TEST(InstrumentState, StringOrNumberTexts) {
    auto one = BVMarketSocketStateModel::decode(object(R"({"prono":"XAU","status":1})"));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->state, "1");
    EXPECT_EQ(one->tradeStatus, "");
    EXPECT_EQ(BVMarketSocketStateModel::decode(object(R"({"prono":7,"status":2.5,"trade_status":"3"})"))->state, "2.5");
    EXPECT_EQ(BVMarketSocketStateModel::decode(object(R"({"prono":7,"status":2.5,"trade_status":"3"})"))->quoteCode, "7");
    EXPECT_EQ(BVMarketSocketStateModel::decode(object(R"({"prono":"X","status":"0","trade_status":[1]})"))->tradeStatus, "");
    auto boolean = BVMarketSocketStateModel::decode(object(R"({"prono":"XAU","status":true})"));
    ASSERT_FALSE(boolean.has_value());
    EXPECT_EQ(boolean.error(), (SocketDecodeError{"status", "Expect String/Number"}));
}

TEST(SocketMessageEnvelope, DecodesEachKind) {
    auto quote = SocketMessage::decode(QByteArray(R"({"type":"quote","data":)") + kQuoteData + "}");
    ASSERT_TRUE(quote.has_value());
    ASSERT_NE(quote->market(), nullptr);
    EXPECT_EQ(quote->market()->quoteCode, "EURUSD");

    auto state = SocketMessage::decode(QByteArray(R"({"type":"status","data":{"prono":"XAU","status":"1"}})"));
    ASSERT_NE(state->state(), nullptr);
    EXPECT_EQ(state->state()->quoteCode, "XAU");

    // A type that is not known is a successful result of its own kind, and its data is not
    // examined: null passes. Types are matched by exact case, so "Quote" is unknown, and its data,
    // which lacks most of a quote's keys, does no harm.
    for (const char* text : {R"({"type":"notice","data":null})", R"({"type":"Quote","data":{"no":1}})"}) {
        auto unknown = SocketMessage::decode(QByteArray(text));
        ASSERT_TRUE(unknown.has_value()) << text;
        ASSERT_NE(unknown->unknown(), nullptr);
    }
    EXPECT_EQ(SocketMessage::decode(QByteArray(R"({"type":"Quote","data":1})"))->unknown()->type, "Quote");
}

// The texts fail at different depths: not JSON at all, JSON that is no object, an envelope with a
// missing or wrong type or data, and a quote or status whose data is unusable. {"type":"notice"}
// fails although the same type with null data is accepted, so the data key has to be present even
// for an unknown type. The last two are a text cut off midway and one that starts with bytes that
// are not UTF-8.
TEST(SocketMessageEnvelope, MalformedTextsFailWithoutACrash) {
    const char* texts[] = {
        "", "not json", "[1,2]", "42", R"({"data":{}})", R"({"type":5,"data":{}})",
        R"({"type":"notice"})", R"({"type":"quote","data":[]})", R"({"type":"quote","data":{"no":"A"}})",
        R"({"type":"status","data":"x"})", R"({"type":"quote","data":{"no":"A","d":1)", "\xff\xfe{}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SocketMessage::decode(QByteArray(text)).has_value());
    }
}

// These records are built by constructors and have no error to return: a number or a boolean
// becomes its text, and a missing key such as the trade unit becomes the empty text.
TEST(UserEventRecords, TextsFromEveryJsonKind) {
    const BVMarketSocketTradeModel trade(object(R"({"nums":2,"ykprice":-12.5,"moni":false,"pro_name":"Gold","saletype":"1"})"));
    EXPECT_EQ(trade.nums, "2");
    EXPECT_EQ(trade.ykprice, "-12.5");
    EXPECT_EQ(trade.demoMode, "false");
    EXPECT_EQ(trade.proName, "Gold");
    EXPECT_EQ(trade.saleType, "1");
    EXPECT_EQ(trade.tradeUnit, "");

    const QJsonObject funds = object(R"({"amount":"100.5","id":9,"state":"2"})");
    const BVMarketSocketAmountModel deposit(funds);
    const BVMarketSocketWithdrawModel withdrawal(funds);
    EXPECT_EQ(deposit.amount, withdrawal.amount);
    EXPECT_EQ(deposit.id, "9");
    EXPECT_EQ(withdrawal.state, "2");
    // Deposits and withdrawals are read from the same keys but have to stay separate types, so
    // that one cannot be passed for the other; merging them into an alias stops the build here.
    static_assert(!std::is_same_v<BVMarketSocketAmountModel, BVMarketSocketWithdrawModel>);

    const BVMarketSocketEntrustModel empty{QJsonObject{}};
    // An object without keys gives the same record as default construction, so the record alone
    // does not show whether anything was received.
    EXPECT_EQ(empty, BVMarketSocketEntrustModel{});

    EXPECT_EQ(BVMarketSocketKickoutModel(object(R"({"device_uid":"D-1","title":"bye"})")).deviceUid, "D-1");
    // A missing status counts as not valid, just like 0, so an incomplete answer is not taken for
    // a valid token.
    EXPECT_FALSE(BVTokenStateModel(object(R"({"title":"x"})")).isValid());
    EXPECT_FALSE(BVTokenStateModel(object(R"({"status":0})")).isValid());
    EXPECT_TRUE(BVTokenStateModel(object(R"({"status":1})")).isValid());
}

} // namespace
