#pragma once

#include "socket/SocketDecodeError.h"

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <expected>
#include <optional>

class QJsonValue;

// Readers for the loosely typed numbers of the market stream: the server writes a price, a time or
// an instrument code sometimes as a JSON number and sometimes as a string. They are the REST
// layer's flexible values, with errors that name the failing key of a stream message.
namespace StreamValueReader {

// A number, or a string holding a whole C-locale floating-point number (spaces around it allowed).
std::optional<double> flexibleDouble(const QJsonValue& value);
// An integer; a floating-point number truncated toward zero; a string holding a decimal integer or,
// failing that, a floating-point number truncated toward zero. Out-of-range values are refused.
std::optional<std::int64_t> flexibleInt(const QJsonValue& value);
// A string as it is; an integer as its decimal text; a floating-point number as its shortest text
// (whole numbers without a fraction).
std::optional<QString> flexibleString(const QJsonValue& value);

// A string without stripping; no other form. Used for type tags.
std::optional<QString> strictString(const QJsonValue& value);

// Keyed forms that name the failing key in their error.
std::expected<double, SocketDecodeError> requireDouble(const QJsonObject& object, const QString& key,
                                                       const QString& description, const QString& pathPrefix = {});
std::expected<std::int64_t, SocketDecodeError> requireInt(const QJsonObject& object, const QString& key,
                                                          const QString& description, const QString& pathPrefix = {});
std::expected<QString, SocketDecodeError> requireString(const QJsonObject& object, const QString& key,
                                                        const QString& description, const QString& pathPrefix = {});

} // namespace StreamValueReader

namespace StreamValueReader {
// The lenient text of any JSON value: a string as it is, a number as its decimal text, true and
// false as words, anything else (absent, null, array, object) as the empty text.
QString lenientText(const QJsonValue& value);
} // namespace StreamValueReader
