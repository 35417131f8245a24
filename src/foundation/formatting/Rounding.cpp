#include "foundation/formatting/Rounding.h"

#include <charconv>
#include <limits>

std::optional<qint64> strictInteger(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty() || QString::fromLatin1(bytes) != text) return std::nullopt;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // from_chars reads a minus but no plus, so a plus is passed over here, once and not before a minus.
    if (*begin == '+' && ++begin != end && *begin == '-') return std::nullopt;
    qint64 value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<int> strictInt(const QString& text) {
    const std::optional<qint64> value = strictInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*value);
}
