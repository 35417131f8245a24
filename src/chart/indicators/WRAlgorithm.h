#pragma once

#include "chart/indicators/PriceColumns.h"

#include <vector>

// Williams %R on a positive scale: 0 with the close at the window's highest high, 100 at its lowest
// low; a flat window reads 0. The first value belongs to bar `period` - 1.
struct WRAlgorithm {
    using Element = double;
    int period = 14;

    std::vector<double> compute(const PriceColumns& bars) const;

    template <class Bars>
    std::vector<double> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
