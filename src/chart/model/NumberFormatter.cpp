/*
 * Passes its settings to DecimalText with the separators of the default locale, read anew on each
 * call.
 */
#include "chart/model/NumberFormatter.h"

#include "chart/model/DecimalText.h"

#include <QLocale>

std::shared_ptr<NumberFormatter> NumberFormatter::fixedFractionDigits(int n) {
    auto f = std::make_shared<NumberFormatter>();
    f->minimumFractionDigits = f->maximumFractionDigits = n;
    f->usesGroupingSeparator = true;
    return f;
}

QString NumberFormatter::format(double value) const {
    auto options = DecimalText::localeOptions(QLocale());
    options.minimumFractionDigits = minimumFractionDigits;
    // A maximum below the minimum is raised to it: with 2 and 0, 1.234 gives 1.23 instead of 1.00.
    options.maximumFractionDigits = std::max(minimumFractionDigits, maximumFractionDigits);
    options.grouping = usesGroupingSeparator;
    options.rounding = DecimalText::Rounding::HalfEven;
    return DecimalText::format(value, options);
}
