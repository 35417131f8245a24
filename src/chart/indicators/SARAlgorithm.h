#pragma once

#include "chart/indicators/PriceColumns.h"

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
    int period = 4;
    double minAF = 0.02;
    double maxAF = 0.2;

    std::vector<SARIndicator> compute(const PriceColumns& bars) const;

    template <class Bars>
    std::vector<SARIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }
};
