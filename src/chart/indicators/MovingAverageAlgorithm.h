#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/WindowSum.h"
#include "chart/model/Quote.h"

#include <span>
#include <vector>

// Simple moving average of the close: value k is the mean of the `period` closes ending at bar
// k + period − 1. One running sum serves the whole series.
struct MovingAverageAlgorithm : WindowSum {
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;
    // The same mean over any one number of the bars (the volume's average uses it too).
    static void runMean(const BarInput& bars, std::size_t from, Series& series, int period,
                        const std::vector<double> PriceColumns::*column, double KLineModelV2::*field);

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const { return elementsOf(*this, PriceColumns::of(bars)); }
};
