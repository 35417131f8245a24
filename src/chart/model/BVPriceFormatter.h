#pragma once

#include "chart/model/NumberFormatting.h"

// Prices with a fixed number of decimals (held in `significantDigits`), rounded half up, grouped.
class BVPriceFormatter : public NumberFormatting {
public:
    explicit BVPriceFormatter(int decimals) : significantDigits(decimals) {}
    QString format(double value) const override;
    int significantDigits;
};
