#include "chart/indicators/ExponentialMovingAverageAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

void ExponentialMovingAverageAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [c = calculator](auto value) {
        return [value, c](std::size_t from, std::size_t to, State& state, SeriesStorage<double>& out) {
            if (c.period < 1) return;
            const std::size_t p = std::size_t(c.period);
            series::makeRoom(out, from, to, p - 1);
            double average = state.average;
            for (std::size_t i = from; i < to; ++i) {
                average = series::seededAverage(average, i, p, c.multiplier, value(i));
                if (i + 1 >= p) out.push_back(average);
            }
            state.average = average;
        };
    };
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf);
}
