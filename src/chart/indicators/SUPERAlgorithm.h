#pragma once

#include "chart/indicators/PriceColumns.h"

#include <vector>

// One bar of the SUPER trend: the trailing line and whether it follows the lower band (rising trend).
struct SUPERIndicator {
    double value = 0;
    bool isUp = false;

    double minValue() const { return value; }
    double maxValue() const { return value; }

    bool operator==(const SUPERIndicator&) const = default;
};

// SUPER trend over a Wilder-smoothed average true range; the first value belongs to bar `period`.
// The trend is carried by whether the previous value sat on the previous upper band.
struct SUPERAlgorithm {
    using Element = SUPERIndicator;
    int period = 10;
    double multiplier = 3;

    std::vector<SUPERIndicator> compute(const PriceColumns& bars) const;

    template <class Bars>
    std::vector<SUPERIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
