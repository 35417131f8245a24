#include "chart/indicators/MovingAverageAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

void MovingAverageAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [period = period](auto close) {
        return [close, period](std::size_t from, std::size_t to, State& state, std::vector<double>& out) {
            if (period < 1) return;
            const std::size_t p = std::size_t(period);
            series::makeRoom(out, from, to, p - 1);
            double sum = state.sum;
            for (std::size_t i = from; i < to; ++i) {
                sum = series::slideWindowSum(sum, close, p, i);
                if (i + 1 >= p) out.push_back(sum / period);
            }
            state.sum = sum;
        };
    };
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf);
}
