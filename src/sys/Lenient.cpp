/*
 * Reads numbers, whole numbers and booleans from text and writes numbers back as text, keeping no
 * state. The whole-number and boolean readers first try an exact match of their own and then fall
 * back on number(), whose result goes through the clamping overload or a comparison with zero.
 */
#include "sys/Lenient.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace sys {

std::optional<double> Lenient::number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<qint64> Lenient::integer(const QString& text) {
    bool ok = false;
    // Tried before the double, which is exact only up to 2^53: through number(),
    // "9007199254740993" would come back as 9007199254740992.
    const qint64 exact = text.trimmed().toLongLong(&ok);
    if (ok) return exact;
    if (const auto value = number(text)) return integer(*value);
    return std::nullopt;
}

qint64 Lenient::integer(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<qint64>::max();
    // -2^63 itself fits, so only values below it clamp.
    if (value < -limit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString Lenient::text(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (value == std::trunc(value) && std::fabs(value) < exactIntegers)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<bool> Lenient::boolean(const QString& text) {
    const QString t = text.trimmed();
    for (const char* yes : {"true", "yes"})
        if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return true;
    for (const char* no : {"false", "no"})
        if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return false;
    if (const auto value = number(t)) return *value != 0;
    return std::nullopt;
}

} // namespace sys
