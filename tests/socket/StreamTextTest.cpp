// The market stream's texts read in one pass agree with Qt's JSON parser: the same numbers and
// strings, the same last-of-repeated-keys, and Qt's own error for every text it refuses.
#include "socket/SocketMessage.h"
#include "socket/StreamJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

using Decoded = std::expected<SocketMessage, SocketDecodeError>;

// What the decoder must make of a text, worked out the long way: the error Qt's parser gives, or
// the decoding of Qt's own (plain) writing of the document it read.
Decoded throughQt(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) return std::unexpected(SocketDecodeError{{}, error.errorString()});
    if (!document.isObject()) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    return SocketMessage::decode(document.toJson(QJsonDocument::Compact));
}

std::string describe(const Decoded& decoded) {
    if (!decoded) return "error " + decoded.error().text().toStdString();
    if (const auto* quote = decoded->market())
        return "quote " + quote->quoteCode.toStdString() + " d=" + std::to_string(quote->date) + " bp1=" + std::to_string(quote->buyPrice);
    if (const auto* state = decoded->state()) return "status " + state->quoteCode.toStdString() + " " + state->state.toStdString();
    return "unknown " + decoded->unknown()->type.toStdString();
}

void expectAgreement(const QByteArray& text) {
    const Decoded direct = SocketMessage::decode(text);
    const Decoded reference = throughQt(text);
    const bool same = direct.has_value() == reference.has_value()
                      && (direct ? direct->value == reference->value : direct.error() == reference.error());
    EXPECT_TRUE(same) << "text: " << text.toPercentEncoding(" {}[]\":,.-+").toStdString() << "\n  read: " << describe(direct)
                      << "\n  Qt:   " << describe(reference);
}

// Quiets the "type:" lines of unknown messages while many texts go by.
struct QuietLog {
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ~QuietLog() { qInstallMessageHandler(previous); }
};

const QByteArray kCandle =
    R"({"bp1":1.0795500000000002,"date":1700000005,"last_bp1":1.08055,"last_sp1":"1.08043","max_bp1":1.0825,"max_sp1":1.0824300000000002,"min_bp1":1.07755,"min_sp1":1.07743,"sp1":1.07943,"volume":125})";
// As the server writes it: keys in order, so "data" before "type".
const QByteArray kQuote = R"({"data":{"bp1":"1.08055","d":1700000005,"h":1.0845500000000001,"l":"1.08055","no":"SYM5","o":1.07655,"op":1.079,"q":10005,"sp1":1.08043,"thread":{"15m":)"
                          + kCandle + R"(,"1h":)" + kCandle + R"(,"1m":)" + kCandle + R"(,"30m":)" + kCandle + R"(,"5m":null}},"type":"quote"})";
const QByteArray kQuoteMessage = R"({"no":"EURUSD","d":90061,"l":10.1,"h":11,"o":9,"bp1":"10.5","sp1":10.3,"op":10,"q":"1200"})";

QByteArray quoteWith(const char* member) {
    return R"({"type":"quote","data":{"no":"EURUSD","d":90061,"h":11,"o":9,"bp1":"10.5","sp1":10.3,"op":10,"q":"1200",)"
           + QByteArray(member) + "}}";
}

TEST(StreamText, FormsOnlyQtTakesAndMalformedTextsAgreeWithQt) {
    QuietLog quiet;
    // Qt takes 1024 levels, envelope and data included, and refuses more.
    const QByteArray deep = QByteArray(1022, '[') + QByteArray(1022, ']');
    const QByteArray tooDeep = QByteArray(1023, '[') + QByteArray(1023, ']');
    const QByteArray texts[] = {
        kQuote,
        "{\"type\":\"quote\",\"data\":" + kQuoteMessage + "}",
        R"({"type":"status","data":{"prono":"XAU","status":1}})",
        R"({"data":{"prono":"XAU","status":1},"type":"status"})",
        R"({"type":"notice","data":null})",
        R"({"type":"notice"})",
        " \t\r\n{ \"type\" : \"quote\" , \"data\" : " + kQuoteMessage + " } \n",
        // numbers
        quoteWith(R"("l":1.)"), quoteWith(R"("l":.5)"), quoteWith(R"("l":-0)"), quoteWith(R"("l":-0.0)"),
        quoteWith(R"("l":1e400)"), quoteWith(R"("l":2e-324)"), quoteWith(R"("l":1e-320)"), quoteWith(R"("l":0e-400)"),
        quoteWith(R"("l":123456789012345678901234)"), quoteWith(R"("l":9223372036854775807)"),
        quoteWith(R"("l":-9223372036854775808)"), quoteWith(R"("l":1E+2)"), quoteWith(R"("l":01)"), quoteWith(R"("l":+1)"),
        quoteWith(R"("l":1e)"), quoteWith(R"("l":-)"), quoteWith(R"("l":0.30000000000000004)"),
        quoteWith(R"("l":"1e-400")"), quoteWith(R"("l":"1e400")"), quoteWith(R"("l":"\u00a01.5\u3000")"),
        quoteWith(R"("l":"1.5\u00e9")"), quoteWith(R"("l":"\u0031.5")"), quoteWith(R"("l":"0x10")"),
        // strings
        quoteWith(R"("l":1,"no":"\ud800")"), quoteWith(R"("l":1,"no":"\ud83d\ude00")"), quoteWith(R"("l":1,"no":"\udc00x")"),
        quoteWith(R"("l":1,"no":"a\"\\\/\b\f\n\r\t")"), quoteWith(R"("l":1,"no":"\x")"), quoteWith("\"l\":1,\"no\":\"\x01\x7f\""),
        quoteWith("\"l\":1,\"no\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbf\""), quoteWith("\"l\":1,\"no\":\"\xc0\x80\""),
        quoteWith("\"l\":1,\"no\":\"\xed\xa0\x80\""), quoteWith("\"l\":1,\"no\":\"\xf4\x90\x80\x80\""), quoteWith("\"l\":1,\"no\":\"\xe2\x82\""),
        quoteWith(R"("l":1,"no":"\u12")"), quoteWith(R"("l":1,"no":"\uZZZZ")"), "\xef\xbb\xbf" + quoteWith(R"("l":1)"),
        // keys and structure
        quoteWith(R"("l":1,"d":5,"d":"7")"), quoteWith(R"("\u006c":2)"), quoteWith(R"("l":1,"thread":{"1m":)" + kCandle + R"(,"1m":null})"),
        quoteWith(R"("l":1,"x":)" + deep), quoteWith(R"("l":1,"x":)" + tooDeep), quoteWith(R"("l":1,)"),
        R"({"type":"quote","type":"status","data":{"prono":"A","status":"1"}})",
        R"({"type":"status","data":{"prono":"A","status":"1"},"type":"quote"})",
        "{\"data\":" + kQuoteMessage + ",\"data\":null,\"type\":\"quote\"}", "{\"data\":null,\"data\":" + kQuoteMessage + ",\"type\":\"quote\"}",
        R"({"type":"qu\u006fte","data":)" + kQuoteMessage + "}",
        "", " ", "[]", "[1,]", "42", "\"quote\"", "null", "{}", "{} x", QByteArray("{}\0", 3), "{\"a\":1}\x0b", "{", "{\"type\"",
        R"({"type":5,"data":{}})", R"({"type":"quote","data":[]})", R"({"type":"quote","data":{"no":"A","d":1)",
        R"({,"type":"quote"})", R"({"type":"quote" "data":{}})", R"({"type":"quote","data":tru})", "\xff\xfe{}",
    };
    for (const QByteArray& text : texts) expectAgreement(text);
}

TEST(StreamText, DamagedMessagesAgreeWithQt) {
    QuietLog quiet;
    const QByteArray bases[] = {
        kQuote,
        "{\"type\":\"quote\",\"data\":" + kQuoteMessage + "}",
        R"({"data":{"prono":"XAU","status":"1","trade_status":2},"type":"status"})",
        R"({"data":{"a":[1,{"b":"\u00e9"}]},"type":"notice"})",
    };
    const char replacements[] = "\"\\{}[],:.eE+-0159 xnt\x00\x01\x7f\x80\xbf\xc3\xe2\xed\xf0\xff";
    std::mt19937 random(20240611);
    const auto below = [&](qsizetype n) { return qsizetype(random() % quint32(n)); };
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = bases[round % std::size(bases)];
        for (int damage = 0, count = 1 + below(3); damage < count && !text.isEmpty(); ++damage) {
            const char byte = replacements[below(sizeof replacements - 1)];
            const qsizetype at = below(text.size());
            switch (below(4)) {
            case 0: text[at] = byte; break;
            case 1: text.remove(at, 1); break;
            case 2: text.insert(at, byte); break;
            default: text.truncate(at); break;
            }
        }
        expectAgreement(text);
    }
}

TEST(StreamText, NumbersReadAsQtReadsThem) {
    std::mt19937_64 random(7);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += char('0' + random() % 10);
        return text;
    };
    std::vector<std::string> numbers = {"0", "-0", "0.0", "-0.0", "1", "5e-324", "2.2250738585072014e-308", "1.7976931348623157e308",
                                        "9007199254740993", "18446744073709551616", "0.1", "123456789012345.6"};
    for (int i = 0; i < 4000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const std::string whole = digits(1 + int(random() % 20));
        text += whole.size() > 1 && whole[0] == '0' ? whole.substr(1) : whole;
        if (random() % 3) text += "." + digits(1 + int(random() % 20));
        if (random() % 4 == 0) text += (random() % 2 ? "e" : "E") + std::string(random() % 2 ? "-" : "+") + std::to_string(random() % 340);
        numbers.push_back(text);
        char shortest[32];
        double value = 0;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            std::snprintf(shortest, sizeof shortest, random() % 2 ? "%.17g" : "%.15g", value);
            numbers.push_back(shortest);
        }
    }
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        const QByteArray text = QByteArray::fromStdString(number);
        StreamJsonReader reader(text);
        const StreamJsonReader::Value read = reader.read();
        const bool readIt = reader.finish() && read.kind == StreamJsonReader::Kind::number;
        QJsonParseError error;
        const QJsonValue qt = QJsonDocument::fromJson("[" + text + "]", &error).array().at(0);
        ASSERT_EQ(readIt, error.error == QJsonParseError::NoError);
        if (!readIt) continue;
        const double expected = qt.toDouble();
        EXPECT_EQ(std::memcmp(&read.number, &expected, sizeof expected), 0) << read.number << " vs " << expected;
    }
}

} // namespace
