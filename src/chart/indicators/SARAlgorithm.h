#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <span>
#include <vector>

// One bar of the parabolic SAR, from bar `period` - 1 on.
struct SARIndicator {
    double sar = 0;
    bool isReversal = false; // the trend was (re)started at this bar
    bool isUp = false;       // the trend after this bar rises (the dot lies below the prices)

    double minValue() const { return sar; }
    double maxValue() const { return sar; }

    bool operator==(const SARIndicator&) const = default;
};

// Parabolic stop-and-reverse whose extreme points are the highest high / lowest low of the last
// `period` bars (not a running extreme) and whose reversals are tested against the close. The factor
// starts at `minAF`, grows by `minAF` on every bar that continues the trend and stops at `maxAF`.
struct SARAlgorithm {
    using Element = SARIndicator;
    struct State {
        double sar = 0;
        double ep = 0; // extreme point
        double af = 0; // acceleration factor
        bool up = false;
    };
    using Series = ResumableSeries<SARIndicator, State>;
    int period = 4;
    double minAF = 0.02;
    double maxAF = 0.2;

    std::vector<SARIndicator> compute(const PriceColumns& bars) const { return elementsOf(*this, bars); }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;
    // The first element (bar period - 1) takes its trend from the close of bar period.
    std::size_t firstResumableBar() const { return std::size_t(period < 0 ? 0 : period) + 1; }

    template <class Bars>
    std::vector<SARIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
