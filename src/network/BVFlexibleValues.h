#pragma once

#include <QByteArrayView>
#include <QString>
#include <cmath>
#include <expected>
#include <optional>

class QJsonValue;

// Why a flexible value could not be decoded: the coding path of the field and what was expected.
struct BVDecodingError {
    QString codingPath;
    QString description;
    friend bool operator==(const BVDecodingError&, const BVDecodingError&) = default;
};

// Fields the server writes sometimes as a number and sometimes as text; each type accepts the
// forms in a fixed order and normalises them. Non-finite numbers and whole numbers beyond 64 bits
// are refused.
struct FlexibleDouble {
    double value = 0;
    static std::expected<FlexibleDouble, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};

struct FlexibleInt {
    qint64 value = 0;
    static std::expected<FlexibleInt, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};

struct FlexibleString {
    QString value;
    static std::expected<FlexibleString, BVDecodingError> decode(const QJsonValue& json, const QString& codingPath = {});
};

// The same forms, for decoders that read the JSON text themselves: a JSON number's value, or the
// UTF-8 content of a JSON string with its escapes resolved. The types above are built on these.
namespace FlexibleForms {

inline std::optional<double> doubleFromNumber(double number) {
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}
// A whole C-locale decimal floating-point number; white space around it is allowed.
std::optional<double> doubleFromText(QByteArrayView utf8);
// Truncated toward zero; none beyond 64 bits.
inline std::optional<qint64> intFromNumber(double number) {
    constexpr double bound = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(number) || number >= bound || number < -bound) return std::nullopt;
    return qint64(std::trunc(number));
}
// A decimal integer or, failing that, a decimal floating-point number truncated toward zero.
std::optional<qint64> intFromText(QByteArrayView utf8);
// Whole numbers without a fraction, others in their shortest form.
std::optional<QString> stringFromNumber(double number);

} // namespace FlexibleForms
