#pragma once

#include "chart/Model/Quote.h"

#include <span>
#include <vector>

// Simple moving average of the close: value k is the mean of the `period` closes ending at bar
// k + period − 1. One running sum serves the whole series.
struct MovingAverageAlgorithm {
    using Element = double;
    int period = 1;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const {
        const size_t n = bars.size();
        if (period < 1 || n < size_t(period)) return {};
        const size_t p = size_t(period);
        std::vector<double> out;
        out.reserve(n - p + 1);
        double sum = 0;
        for (size_t i = 0; i < p; ++i) sum += double(bars[i].close);
        out.push_back(sum / period);
        for (size_t i = 0; i + p < n; ++i) {
            sum = (sum - double(bars[i].close)) + double(bars[i + p].close);
            out.push_back(sum / period);
        }
        return out;
    }
};
