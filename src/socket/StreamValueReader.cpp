#include "socket/StreamValueReader.h"

#include "network/BVFlexibleValues.h"
#include "sys/JSON.h"

#include <QJsonValue>

namespace StreamValueReader {

// The forms and their order are those of the REST layer's flexible values; only the error differs.
std::optional<double> flexibleDouble(const Value& value) {
    QByteArray buffer;
    if (value.kind == StreamJsonReader::Kind::number) return FlexibleForms::doubleFromNumber(value.number);
    if (value.kind == StreamJsonReader::Kind::string) return FlexibleForms::doubleFromText(value.utf8(buffer));
    return std::nullopt;
}

std::optional<std::int64_t> flexibleInt(const Value& value) {
    QByteArray buffer;
    if (value.kind == StreamJsonReader::Kind::number) return FlexibleForms::intFromNumber(value.number);
    if (value.kind == StreamJsonReader::Kind::string) return FlexibleForms::intFromText(value.utf8(buffer));
    return std::nullopt;
}

std::optional<QString> flexibleString(const Value& value) {
    if (value.kind == StreamJsonReader::Kind::number) return FlexibleForms::stringFromNumber(value.number);
    if (value.kind == StreamJsonReader::Kind::string) return value.text();
    return std::nullopt;
}

SocketDecodeError inMember(QLatin1StringView key, SocketDecodeError error) {
    error.path = error.path.isEmpty() ? QString(key) : key + QLatin1Char('.') + error.path;
    return error;
}

std::expected<double, SocketDecodeError> requireDouble(const Value& value, QLatin1StringView key, const QString& description) {
    if (auto v = flexibleDouble(value)) return *v;
    return std::unexpected(SocketDecodeError{key, description});
}

std::expected<std::int64_t, SocketDecodeError> requireInt(const Value& value, QLatin1StringView key,
                                                          const QString& description) {
    if (auto v = flexibleInt(value)) return *v;
    return std::unexpected(SocketDecodeError{key, description});
}

std::expected<QString, SocketDecodeError> requireString(const Value& value, QLatin1StringView key, const QString& description) {
    if (auto v = flexibleString(value)) return *v;
    return std::unexpected(SocketDecodeError{key, description});
}

QString lenientText(const QJsonValue& value) { return sys::JSON(value).stringValue(); }

} // namespace StreamValueReader
