#pragma once

#include "socket/SocketDecodeError.h"
#include "socket/StreamJsonReader.h"

#include <QString>
#include <cstdint>
#include <expected>
#include <optional>

class QJsonValue;

// Readers for the loosely typed numbers of the market stream: the server writes a price, a time or
// an instrument code sometimes as a JSON number and sometimes as a string. They are the REST
// layer's flexible values (FlexibleForms), applied to values read from the text, with errors that
// name the failing key of a stream message.
namespace StreamValueReader {

using Value = StreamJsonReader::Value;

// A number, or a string holding a whole C-locale floating-point number (spaces around it allowed).
std::optional<double> flexibleDouble(const Value& value);
// An integer; a floating-point number truncated toward zero; a string holding a decimal integer or,
// failing that, a floating-point number truncated toward zero. Out-of-range values are refused.
std::optional<std::int64_t> flexibleInt(const Value& value);
// A string as it is; an integer as its decimal text; a floating-point number as its shortest text
// (whole numbers without a fraction).
std::optional<QString> flexibleString(const Value& value);

// The same for the value of member `key`, with an error naming the key.
std::expected<double, SocketDecodeError> requireDouble(const Value& value, QLatin1StringView key, const QString& description);
std::expected<std::int64_t, SocketDecodeError> requireInt(const Value& value, QLatin1StringView key,
                                                          const QString& description);
std::expected<QString, SocketDecodeError> requireString(const Value& value, QLatin1StringView key, const QString& description);

// An error of a member's own value, seen from the object around it: its path goes under `key`.
SocketDecodeError inMember(QLatin1StringView key, SocketDecodeError error);

// The lenient text of any JSON value: a string as it is, a number as its decimal text, true and
// false as words, anything else (absent, null, array, object) as the empty text.
QString lenientText(const QJsonValue& value);

} // namespace StreamValueReader
