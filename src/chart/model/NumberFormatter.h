#pragma once

#include "chart/model/NumberFormatting.h"

// A general number formatter with its own settings, rounding ties to even. Made plainly it
// writes whole numbers without grouping; `fixedFractionDigits` gives the decimal style the hosts
// use for their panes.
class NumberFormatter : public NumberFormatting {
public:
    NumberFormatter() = default;
    static std::shared_ptr<NumberFormatter> fixedFractionDigits(int n);
    QString format(double value) const override;

    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
    bool usesGroupingSeparator = false;
};
