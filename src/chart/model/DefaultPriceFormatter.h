#pragma once

#include "chart/model/NumberFormatting.h"

// Prices with a bounded number of significant digits; large values keep at least
// `minimumFractionDigits` decimals. Trailing zeros are not shown.
class DefaultPriceFormatter : public NumberFormatting {
public:
    DefaultPriceFormatter(int significantDigits, int minimumFractionDigits)
        : significantDigits(significantDigits), minimumFractionDigits(minimumFractionDigits) {}
    QString format(double value) const override;
    int significantDigits;
    int minimumFractionDigits;
};
