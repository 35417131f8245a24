#pragma once

#include "chart/Model/Quote.h"

#include <span>
#include <vector>

// Moving average of the volume with one value per bar: 0 for bars before `period`, then the
// mean volume of the `period` bars before bar k (the window ends one bar before the bar itself).
struct VolumeAlgorithm {
    using Element = double;
    int period = 1;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const {
        const size_t n = bars.size();
        if (period < 1 || n == 0) return {};
        const size_t p = size_t(period);
        std::vector<double> out(n, 0.0);
        double sum = 0;
        for (size_t k = 1; k < n; ++k) {
            sum += double(bars[k - 1].volume);
            if (k > p) sum -= double(bars[k - p - 1].volume);
            if (k >= p) out[k] = sum / period;
        }
        return out;
    }
};
