#pragma once

#include "chart/indicators/PriceColumns.h"
#include "chart/indicators/WindowSum.h"
#include "chart/model/Quote.h"

#include <span>
#include <vector>

// Moving average of the volume with one value per bar: 0 for bars before `period`, then the
// mean volume of the `period` bars before bar k (the window ends one bar before the bar itself).
struct VolumeAlgorithm : WindowSum {
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const { return elementsOf(*this, PriceColumns::of(bars)); }
};
