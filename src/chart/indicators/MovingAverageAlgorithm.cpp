/*
 * Computes a moving mean with one running sum kept in the series state, so a resumed run picks up
 * the sum where the last one ended.
 */
#include "chart/indicators/MovingAverageAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

void MovingAverageAlgorithm::runMean(const BarInput& bars, std::size_t resumeFrom, Series& s, int period,
                                     const std::vector<double> PriceColumns::*column, double KLineModelV2::*field) {
    // Written over a value accessor, so columns and bar records go through the same arithmetic.
    const auto kernelOf = [period](auto value) {
        return [value, period](std::size_t from, std::size_t to, State& state, SeriesStorage<double>& out) {
            if (period < 1) return;
            const std::size_t p = std::size_t(period);
            series::makeRoom(out, from, to, p - 1);
            double sum = state.sum;
            for (std::size_t i = from; i < to; ++i) {
                sum = series::slideWindowSum(sum, value, p, i);
                // Nothing is stored until the window is full: period 3 gives its first mean at bar
                // 2.
                if (i + 1 >= p) out.push_back(sum / period);
            }
            state.sum = sum;
        };
    };
    series::runOver(bars, column, field, resumeFrom, s, kernelOf);
}

void MovingAverageAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    runMean(bars, resumeFrom, s, period, &PriceColumns::close, &KLineModelV2::close);
}
