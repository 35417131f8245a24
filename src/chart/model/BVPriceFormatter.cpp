/*
 * Formats in the default locale with equal minimum and maximum decimals, so trailing zeros stay; a
 * negative count becomes 0.
 */
#include "chart/model/BVPriceFormatter.h"

#include "chart/model/DecimalText.h"

#include <QLocale>

QString BVPriceFormatter::format(double value) const {
    auto options = DecimalText::localeOptions(QLocale());
    options.minimumFractionDigits = options.maximumFractionDigits = std::max(0, significantDigits);
    options.grouping = true;
    return DecimalText::format(value, options);
}
