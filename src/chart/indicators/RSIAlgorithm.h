#pragma once

#include "chart/indicators/PriceColumns.h"

#include <span>
#include <vector>

// Relative strength (average gain / average loss) with Wilder's smoothing; the first value belongs to
// bar `period`. A loss average of 0 gives an infinite RS, and 0 / 0 an undefined one.
struct RSAlgorithm {
    using Element = double;
    int period = 14;

    std::vector<double> compute(std::span<const double> closes) const;

    template <class Bars>
    std::vector<double> process(const Bars& bars) const {
        const auto closes = PriceColumns::closesOf(bars);
        return compute(closes);
    }
};

// RSI = 100 - 100 / (RS + 1), from 0 to 100. Closes that never moved over the whole smoothing history
// have no defined RS; they read as the neutral 50 so that the line, its caption and the pane range
// stay finite.
struct RSIAlgorithm {
    using Element = double;
    int period = 14;

    std::vector<double> compute(std::span<const double> closes) const;

    template <class Bars>
    std::vector<double> process(const Bars& bars) const {
        const auto closes = PriceColumns::closesOf(bars);
        return compute(closes);
    }
};
