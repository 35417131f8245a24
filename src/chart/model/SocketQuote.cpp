/*
 * Decodes candles from two JSON layouts, an object with letter keys and a positional array,
 * through one shared template. Each decode supplies a getter and a list of names, both indexed 0
 * to 6 as start, end, open, close, high, low, volume. The first field that fails ends the decode,
 * and its name opens the error text.
 */
#include "chart/model/SocketQuote.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

namespace {

std::expected<std::int64_t, QString> integerOf(const QJsonValue& v, const QString& name) {
    if (!v.isDouble()) return std::unexpected(QStringLiteral("%1: expected an integer").arg(name));
    const double d = v.toDouble();
    // The bound stays just under the int64 limit of about 9.22e18, so the cast below cannot
    // overflow.
    if (d != std::floor(d) || std::abs(d) > 9.2e18) return std::unexpected(QStringLiteral("%1: not an integer").arg(name));
    return std::int64_t(d);
}

std::expected<double, QString> decimalTextOf(const QJsonValue& v, const QString& name) {
    // Prices and volume must be JSON strings; a bare number such as 1.5 is an error.
    if (!v.isString()) return std::unexpected(QStringLiteral("%1: expected a decimal text").arg(name));
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    if (!ok) return std::unexpected(QStringLiteral("%1: not a decimal number").arg(name));
    return d;
}

ChartTimePoint fromMillis(std::int64_t ms) { return ChartTimePoint(std::chrono::milliseconds(ms)); }

// Reads start, end and the five numbers from whatever holds them, in the declared key order.
template <class Q, class Get>
std::expected<Q, QString> decodeFields(Get get, const char* const names[7]) {
    Q q;
    auto start = integerOf(get(0), QLatin1String(names[0]));
    if (!start) return std::unexpected(start.error());
    auto end = integerOf(get(1), QLatin1String(names[1]));
    if (!end) return std::unexpected(end.error());
    // This order must match entries 2 to 6 of the callers' lists; a swap would still decode, but
    // into the wrong fields.
    double* numbers[] = {&q.open, &q.close, &q.high, &q.low, &q.volume};
    for (int i = 0; i < 5; ++i) {
        auto n = decimalTextOf(get(i + 2), QLatin1String(names[i + 2]));
        if (!n) return std::unexpected(n.error());
        *numbers[i] = *n;
    }
    q.start = *start;
    q.end = *end;
    // The bar's date is its start, taken as Unix milliseconds.
    q.date = fromMillis(q.start);
    return q;
}

} // namespace

std::expected<SocketQuote, QString> SocketQuote::decode(const QJsonValue& json) {
    if (!json.isObject()) return std::unexpected(QStringLiteral("candle: expected an object"));
    // "t" and "T" are different keys, start and end; the lookup is case-sensitive.
    static const char* const keys[7] = {"t", "T", "o", "c", "h", "l", "v"};
    const QJsonObject o = json.toObject();
    return decodeFields<SocketQuote>([&](int i) { return o.value(QLatin1String(keys[i])); }, keys);
}

std::expected<BNQuote, QString> BNQuote::decode(const QJsonValue& json) {
    if (!json.isArray()) return std::unexpected(QStringLiteral("candle: expected an array"));
    const QJsonArray a = json.toArray();
    // Array positions of start, end, open, close, high, low, volume.
    static const int positions[7] = {0, 6, 1, 4, 2, 3, 5};
    // These names mirror the positions above and must change with them, or errors would point at
    // the wrong element.
    static const char* const names[7] = {"[0]", "[6]", "[1]", "[4]", "[2]", "[3]", "[5]"};
    // An array that is too short yields Undefined instead of an out-of-range read; with six
    // elements the result is "[6]: expected an integer".
    return decodeFields<BNQuote>(
        [&](int i) { return positions[i] < a.size() ? a.at(positions[i]) : QJsonValue(QJsonValue::Undefined); }, names);
}

std::expected<BNWrapper, QString> BNWrapper::decode(const QJsonValue& json) {
    if (!json.isObject()) return std::unexpected(QStringLiteral("candle envelope: expected an object"));
    // A missing "k" arrives as Undefined, so the error is the inner "candle: expected an object".
    auto k = SocketQuote::decode(json.toObject().value(QLatin1String("k")));
    if (!k) return std::unexpected(k.error());
    return BNWrapper{*k};
}
