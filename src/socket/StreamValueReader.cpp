#include "socket/StreamValueReader.h"

#include <QJsonValue>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>

namespace StreamValueReader {
namespace {

bool holdsInteger(const QJsonValue& value) {
    const int type = value.toVariant().typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong;
}

// 2^63 as a double: the first value past the signed 64-bit range.
constexpr double kInt64Limit = 9223372036854775808.0;

std::optional<std::int64_t> truncated(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    if (t < -kInt64Limit || t >= kInt64Limit) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

// C-locale floating-point text that must be consumed whole; an optional leading "+".
std::optional<double> parseDouble(const QString& raw) {
    const QByteArray text = raw.trimmed().toLatin1();
    if (text.isEmpty()) return std::nullopt;
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') return std::nullopt;
    }
    double result = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, result);
    if (ec != std::errc() || ptr != end || !std::isfinite(result)) return std::nullopt;
    return result;
}

// An optional sign and one or more digits, nothing else, within range.
std::optional<std::int64_t> parseInteger(const QString& raw) {
    const QByteArray text = raw.trimmed().toLatin1();
    if (text.isEmpty()) return std::nullopt;
    const char* begin = text.constData();
    const char* end = begin + text.size();
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    if (begin == end) return std::nullopt;
    for (const char* c = begin; c != end; ++c)
        if (*c < '0' || *c > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, magnitude);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative && magnitude > maxPositive) return std::nullopt;
    if (negative && magnitude > maxPositive + 1) return std::nullopt;
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

QString joined(const QString& prefix, const QString& key) {
    return prefix.isEmpty() ? key : prefix + QLatin1Char('.') + key;
}

} // namespace

QString numberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kInt64Limit)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> flexibleDouble(const QJsonValue& value) {
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    if (value.isString()) return parseDouble(value.toString());
    return std::nullopt;
}

std::optional<std::int64_t> flexibleInt(const QJsonValue& value) {
    if (value.isDouble()) {
        if (holdsInteger(value)) return value.toInteger();
        return truncated(value.toDouble());
    }
    if (value.isString()) {
        if (auto whole = parseInteger(value.toString())) return whole;
        if (auto d = parseDouble(value.toString())) return truncated(*d);
    }
    return std::nullopt;
}

std::optional<QString> flexibleString(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) {
        if (holdsInteger(value)) return QString::number(value.toInteger());
        const double d = value.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return numberText(d);
    }
    return std::nullopt;
}

std::optional<QString> strictString(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    return std::nullopt;
}

std::expected<double, SocketDecodeError> requireDouble(const QJsonObject& object, const QString& key,
                                                       const QString& description, const QString& pathPrefix) {
    if (auto v = flexibleDouble(object.value(key))) return *v;
    return std::unexpected(SocketDecodeError{joined(pathPrefix, key), description});
}

std::expected<std::int64_t, SocketDecodeError> requireInt(const QJsonObject& object, const QString& key,
                                                          const QString& description, const QString& pathPrefix) {
    if (auto v = flexibleInt(object.value(key))) return *v;
    return std::unexpected(SocketDecodeError{joined(pathPrefix, key), description});
}

std::expected<QString, SocketDecodeError> requireString(const QJsonObject& object, const QString& key,
                                                        const QString& description, const QString& pathPrefix) {
    if (auto v = flexibleString(object.value(key))) return *v;
    return std::unexpected(SocketDecodeError{joined(pathPrefix, key), description});
}

} // namespace StreamValueReader

QString StreamValueReader::lenientText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble()) return flexibleString(value).value_or(QString());
    return {};
}
