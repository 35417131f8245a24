#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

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
        return compute(PriceColumns::closesOf(bars));
    }
};

// RSI = 100 - 100 / (RS + 1), from 0 to 100. Closes that never moved over the whole smoothing history
// have no defined RS; they read as the neutral 50 so that the line, its caption and the pane range
// stay finite.
struct RSIAlgorithm {
    using Element = double;
    // The smoothed gain and loss after the bar; the sums of the changes so far until bar `period`.
    struct State {
        double gain = 0;
        double loss = 0;
    };
    using Series = ResumableSeries<double, State>;
    int period = 14;

    std::vector<double> compute(std::span<const double> closes) const {
        return elementsOf(*this, PriceColumns::ofCloses(closes));
    }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<double> process(const Bars& bars) const {
        return compute(PriceColumns::closesOf(bars));
    }
};
