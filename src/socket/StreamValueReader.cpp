#include "socket/StreamValueReader.h"

#include "network/BVFlexibleValues.h"
#include "sys/JSON.h"

#include <QJsonValue>

namespace StreamValueReader {
namespace {

QString joined(const QString& prefix, const QString& key) {
    return prefix.isEmpty() ? key : prefix + QLatin1Char('.') + key;
}

} // namespace

// The forms and their order are those of the REST layer's flexible values; only the error differs.
std::optional<double> flexibleDouble(const QJsonValue& value) {
    auto decoded = FlexibleDouble::decode(value);
    return decoded ? std::optional(decoded->value) : std::nullopt;
}

std::optional<std::int64_t> flexibleInt(const QJsonValue& value) {
    auto decoded = FlexibleInt::decode(value);
    return decoded ? std::optional<std::int64_t>(decoded->value) : std::nullopt;
}

std::optional<QString> flexibleString(const QJsonValue& value) {
    auto decoded = FlexibleString::decode(value);
    return decoded ? std::optional(decoded->value) : std::nullopt;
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

QString StreamValueReader::lenientText(const QJsonValue& value) { return sys::JSON(value).stringValue(); }
