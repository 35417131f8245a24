#pragma once

#include "chart/Model/Quote.h"

#include <span>
#include <vector>

// Exponential average of a value series, seeded with the simple average of its first `period`
// values so that the first value equals the simple moving average.
struct EMACaculator {
    int period = 1;
    double multiplier = 1;

    EMACaculator() = default;
    explicit EMACaculator(int p) : period(p), multiplier(2.0 / (p + 1)) {}

    std::vector<double> calculate(std::span<const double> values) const {
        const size_t n = values.size();
        if (period < 1 || n < size_t(period)) return {};
        const size_t p = size_t(period);
        std::vector<double> out;
        out.reserve(n - p + 1);
        double e = 0;
        for (size_t i = 0; i < p; ++i) e += values[i];
        e /= period;
        out.push_back(e);
        for (size_t i = p; i < n; ++i) {
            e = e + multiplier * (values[i] - e);
            out.push_back(e);
        }
        return out;
    }
};

struct ExponentialMovingAverageAlgorithm {
    using Element = double;
    EMACaculator calculator;

    template <Quote Q>
    std::vector<double> process(std::span<const Q> bars) const {
        if (calculator.period < 1 || bars.size() < size_t(calculator.period)) return {};
        std::vector<double> closes;
        closes.reserve(bars.size());
        for (const Q& q : bars) closes.push_back(double(q.close));
        return calculator.calculate(closes);
    }
};
