#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/WindowSum.h"
#include "chart/model/Quote.h"

#include <span>
#include <vector>

// Moving average of the volume: bar k from `period` - 1 on holds the mean volume of the `period`
// bars ending with bar k. The chart's series starts there, so earlier bars are neither drawn nor
// captioned; `process` gives one value per bar, 0 for the earlier ones.
struct VolumeAlgorithm : WindowSum {
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const {
        if (period < 1 || bars.empty()) return {};
        std::vector<double> values = elementsOf(*this, PriceColumns::of(bars));
        values.insert(values.begin(), bars.size() - values.size(), 0.0);
        return values;
    }
};
