#pragma once

#include <QString>
#include <cmath>
#include <optional>

// Money and price rounding: halves away from zero, on the value as it is.
inline double roundToCents(double x) { return std::round(x * 100) / 100; }
inline double roundToDecimals(double x, qint64 decimals) {
    const double f = std::pow(10.0, double(decimals));
    return std::round(x * f) / f;
}

// Optional sign and decimal digits only, within 64 bits; anything else fails.
std::optional<qint64> strictInteger(const QString& text);
// The same within the range of an int.
std::optional<int> strictInt(const QString& text);
