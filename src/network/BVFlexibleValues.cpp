#include "network/BVFlexibleValues.h"

#include <QJsonValue>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double int64Bound = 9223372036854775808.0;  // 2^63

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAscii(QByteArrayView text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

QByteArrayView trimmedAscii(QByteArrayView text) {
    while (!text.isEmpty() && isAsciiSpace(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isAsciiSpace(text.back())) text = text.chopped(1);
    return text;
}

// Calls `parse` with the text trimmed of white space at both ends, as QString::trimmed does. Only
// trimming can make a text with bytes beyond ASCII into a number (the rest of a number is ASCII),
// so such a text takes the slower way through QString.
template <typename T, typename Parse>
std::optional<T> withTrimmedAscii(QByteArrayView utf8, Parse parse) {
    if (isAscii(utf8)) return parse(trimmedAscii(utf8));
    const QByteArray trimmed = QString::fromUtf8(utf8).trimmed().toUtf8();
    if (!isAscii(trimmed)) return std::nullopt;
    return parse(QByteArrayView(trimmed));
}

// [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? and nothing else: decimal only, no "inf", "nan" or hexadecimal.
bool isDecimal(QByteArrayView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(text[i])) ++i;
        return i - start;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < n && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == n;
}

std::optional<double> decimalValue(QByteArrayView text) {
    if (!isDecimal(text)) return std::nullopt;
    if (text.front() == '+') text = text.sliced(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports an underflow like an overflow; strtod reads it as (nearly) zero.
        const std::string copy(text.data(), size_t(text.size()));
        char* stop = nullptr;
        value = std::strtod(copy.c_str(), &stop);
        if (stop != copy.c_str() + copy.size()) return std::nullopt;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// [+-]?[0-9]+ within 64 bits.
std::optional<qint64> integerValue(QByteArrayView text) {
    const qsizetype sign = !text.isEmpty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    if (text.size() == sign) return std::nullopt;
    for (qsizetype i = sign; i < text.size(); ++i)
        if (!isDigit(text[i])) return std::nullopt;
    if (text.front() == '+') text = text.sliced(1);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

namespace FlexibleForms {

std::optional<double> doubleFromText(QByteArrayView utf8) { return withTrimmedAscii<double>(utf8, decimalValue); }

std::optional<qint64> intFromText(QByteArrayView utf8) {
    return withTrimmedAscii<qint64>(utf8, [](QByteArrayView text) -> std::optional<qint64> {
        if (const auto integer = integerValue(text)) return integer;
        if (const auto number = decimalValue(text)) return intFromNumber(*number);
        return std::nullopt;
    });
}

std::optional<QString> stringFromNumber(double number) {
    if (std::trunc(number) == number && std::abs(number) < int64Bound) return QString::number(qint64(number));
    if (std::isfinite(number)) return QString::number(number, 'g', QLocale::FloatingPointShortest);
    return std::nullopt;
}

} // namespace FlexibleForms

std::expected<FlexibleDouble, BVDecodingError> FlexibleDouble::decode(const QJsonValue& json, const QString& path) {
    const auto value = json.isDouble()   ? FlexibleForms::doubleFromNumber(json.toDouble())
                       : json.isString() ? FlexibleForms::doubleFromText(json.toString().toUtf8())
                                         : std::nullopt;
    if (value) return FlexibleDouble{*value};
    return std::unexpected(BVDecodingError{path, QStringLiteral("Expected Double/Int/String convertible to Double")});
}

std::expected<FlexibleInt, BVDecodingError> FlexibleInt::decode(const QJsonValue& json, const QString& path) {
    const auto value = json.isDouble()   ? FlexibleForms::intFromNumber(json.toDouble())
                       : json.isString() ? FlexibleForms::intFromText(json.toString().toUtf8())
                                         : std::nullopt;
    if (value) return FlexibleInt{*value};
    return std::unexpected(BVDecodingError{path, QStringLiteral("Expected Int/Double/String convertible to Int")});
}

std::expected<FlexibleString, BVDecodingError> FlexibleString::decode(const QJsonValue& json, const QString& path) {
    if (json.isString()) return FlexibleString{json.toString()};
    if (json.isDouble())
        if (auto text = FlexibleForms::stringFromNumber(json.toDouble())) return FlexibleString{*text};
    return std::unexpected(BVDecodingError{path, QStringLiteral("Expected String/Number")});
}
