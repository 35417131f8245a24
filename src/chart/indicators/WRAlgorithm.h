#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <span>
#include <vector>

// Williams %R on a positive scale: 0 with the close at the window's highest high, 100 at its lowest
// low; a flat window reads 0. The first value belongs to bar `period` - 1.
struct WRAlgorithm {
    using Element = double;
    struct State {}; // each value depends on its window only
    using Series = ResumableSeries<double, State>;
    int period = 14;

    std::vector<double> compute(const PriceColumns& bars) const { return elementsOf(*this, bars); }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<double> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
