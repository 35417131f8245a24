#pragma once

#include "chart/indicators/ChartLineSwitches.h"
#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <span>
#include <utility>
#include <vector>

// One bar of KDJ, from bar `period` - 1 on.
struct KDJIndicator {
    double k = 0;
    double d = 0;
    double j = 0;

    // Range over the lines that are shown; (0, 0) when none is.
    std::pair<double, double> extremes(const ChartLineSwitches::KDJ& on) const;
    double minValue(const ChartLineSwitches::KDJ& on) const { return extremes(on).first; }
    double maxValue(const ChartLineSwitches::KDJ& on) const { return extremes(on).second; }

    bool operator==(const KDJIndicator&) const = default;
};

// Stochastic K, D and J, smoothed from a start value of 50; a flat window has an RSV of 0.
struct KDJAlgorithm {
    using Element = KDJIndicator;
    struct State {
        double k = 50;
        double d = 50;
    };
    using Series = ResumableSeries<KDJIndicator, State>;
    int period = 9;
    int kPeriod = 3;
    int dPeriod = 3;

    std::vector<KDJIndicator> compute(const PriceColumns& bars) const { return elementsOf(*this, bars); }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<KDJIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
