#pragma once

#include <QString>
#include <optional>

namespace sys {

// The conversions that the lenient readers (settings store, JSON) share, so that "12", 12 and 12.0
// read alike everywhere.
class Lenient {
public:
    // A finite number from text such as " 12 ", "-3.5" or "1e3"; nothing for anything else.
    static std::optional<double> number(const QString& text);
    // A whole number from text; exact for 64-bit integers, else the number truncated toward zero.
    static std::optional<qint64> integer(const QString& text);
    // Truncates toward zero and clamps to the 64-bit range; not-a-number gives 0.
    static qint64 integer(double value);
    // The shortest text that reads back as the same number, never in exponent form: 1, 0.1, 1700000000000.
    static QString text(double value);
    // "true"/"yes" (any case) and non-zero numbers are true; "false"/"no" and zero are false.
    static std::optional<bool> boolean(const QString& text);
};

} // namespace sys
