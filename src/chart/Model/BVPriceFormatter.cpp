/*
 * Formats a price with grouping and a fixed number of decimals, using the default locale at each
 * call.
 */
#include "chart/Model/BVPriceFormatter.h"

#include "chart/Model/DecimalText.h"

#include <QLocale>

QString BVPriceFormatter::format(double value) const {
    auto options = DecimalText::localeOptions(QLocale());
    // Equal minimum and maximum keep trailing zeros; a negative setting counts as 0 decimals.
    options.minimumFractionDigits = options.maximumFractionDigits = std::max(0, significantDigits);
    options.grouping = true;
    return DecimalText::format(value, options);
}
