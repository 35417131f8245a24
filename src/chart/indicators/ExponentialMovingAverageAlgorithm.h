#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"
#include "chart/model/Quote.h"

#include <span>
#include <vector>

// Exponential average of a value series, seeded with the simple average of its first `period`
// values so that the first value equals the simple moving average.
struct EMACalculator {
    int period = 1;
    double multiplier = 1;

    EMACalculator() = default;
    explicit EMACalculator(int p) : period(p), multiplier(2.0 / (p + 1)) {}
};

struct ExponentialMovingAverageAlgorithm {
    using Element = double;
    // The average after the bar; before bar period - 1, the sum of the values so far.
    struct State {
        double average = 0;
    };
    using Series = ResumableSeries<double, State>;
    EMACalculator calculator;

    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const { return elementsOf(*this, PriceColumns::of(bars)); }
};
