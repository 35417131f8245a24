#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <span>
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
    struct State {
        double atr = 0; // the sum of the true ranges so far until bar `period`
        double upper = 0;
        double lower = 0;
        double value = 0;
    };
    using Series = ResumableSeries<SUPERIndicator, State>;
    int period = 10;
    double multiplier = 3;

    std::vector<SUPERIndicator> compute(const PriceColumns& bars) const { return elementsOf(*this, bars); }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<SUPERIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
