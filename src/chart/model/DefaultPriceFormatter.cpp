/*
 * Allows enough significant digits for the integer part plus minimumFractionDigits. With settings
 * 5 and 2, 123456.789 has 6 integer digits, so max(5, 8, 1) keeps 8 and gives 123,456.79 with
 * comma grouping.
 */
#include "chart/model/DefaultPriceFormatter.h"

#include "chart/model/DecimalText.h"

#include <QLocale>
#include <cmath>

QString DefaultPriceFormatter::format(double value) const {
    const double integer = std::trunc(std::fabs(value));
    const int integerDigits = integer < 1 ? 0 : int(std::floor(std::log10(integer))) + 1;
    auto options = DecimalText::localeOptions(QLocale());
    options.grouping = true;
    options.significantDigits = std::max({significantDigits, minimumFractionDigits + integerDigits, 1});
    return DecimalText::format(value, options);
}
