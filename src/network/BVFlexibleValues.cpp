#include "network/BVFlexibleValues.h"

#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr double int64Bound = 9223372036854775808.0;  // 2^63

// Strips white space at both ends only when there is some at an end, as the server's padded
// numbers need; then the whole text must be a C-locale floating-point number.
std::optional<double> parseDouble(QString text) {
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace())) text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    const QByteArray bytes = text.toLatin1();
    if (bytes.contains('\0') || text.toLatin1() != text.toUtf8()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value)) return std::nullopt;
    // strtod also reads hexadecimal numbers, "inf" and "nan"; the server's numbers are decimal.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    return value;
}

std::optional<qint64> truncated(double value) {
    if (!std::isfinite(value) || value >= int64Bound || value < -int64Bound) return std::nullopt;
    return qint64(std::trunc(value));
}

bool isWhole(const QJsonValue& json) {
    const double d = json.toDouble();
    return json.isDouble() && std::trunc(d) == d && std::abs(d) < int64Bound;
}

} // namespace

std::expected<FlexibleDouble, BVDecodingError> FlexibleDouble::decode(const QJsonValue& json, const QString& path) {
    if (json.isDouble() && std::isfinite(json.toDouble())) return FlexibleDouble{json.toDouble()};
    if (json.isString())
        if (const auto d = parseDouble(json.toString())) return FlexibleDouble{*d};
    return std::unexpected(BVDecodingError{path, QStringLiteral("Expected Double/Int/String convertible to Double")});
}

std::expected<FlexibleInt, BVDecodingError> FlexibleInt::decode(const QJsonValue& json, const QString& path) {
    const BVDecodingError failure{path, QStringLiteral("Expected Int/Double/String convertible to Int")};
    if (json.isDouble()) {
        if (const auto i = truncated(json.toDouble())) return FlexibleInt{*i};
        return std::unexpected(failure);
    }
    if (!json.isString()) return std::unexpected(failure);
    QString text = json.toString();
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace())) text = text.trimmed();
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok) return FlexibleInt{value};
    }
    if (const auto d = parseDouble(text))
        if (const auto i = truncated(*d)) return FlexibleInt{*i};
    return std::unexpected(failure);
}

std::expected<FlexibleString, BVDecodingError> FlexibleString::decode(const QJsonValue& json, const QString& path) {
    if (json.isString()) return FlexibleString{json.toString()};
    if (isWhole(json)) return FlexibleString{QString::number(qint64(json.toDouble()))};
    if (json.isDouble() && std::isfinite(json.toDouble()))
        return FlexibleString{QString::number(json.toDouble(), 'g', QLocale::FloatingPointShortest)};
    return std::unexpected(BVDecodingError{path, QStringLiteral("Expected String/Number")});
}
