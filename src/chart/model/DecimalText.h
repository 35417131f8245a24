#pragma once

#include <QString>

class QLocale;

// Writes binary floating-point values as the decimal text a trader expects: the value is first
// taken at its shortest exact decimal form (1.005 stays 1.005, not 1.00499...), then rounded in
// decimal, so that ties round the way the rounding mode says.
namespace DecimalText {

enum class Rounding { HalfUp, HalfEven }; // half up = away from zero on a tie

struct Options {
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
    int significantDigits = 0; // > 0: round to this many significant digits instead
    bool grouping = false;
    Rounding rounding = Rounding::HalfUp;
    QString groupSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
    QString minusSign = QStringLiteral("-");
};

// Separators and minus sign of a locale, with "," and "." where the locale has none.
Options localeOptions(const QLocale& locale);
QString format(double value, const Options& options);

} // namespace DecimalText
