#include "chart/indicators/VolumeAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

void VolumeAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [period = period](auto volume) {
        return [volume, period](std::size_t from, std::size_t to, State& state, std::vector<double>& out) {
            if (period < 1) return;
            const std::size_t p = std::size_t(period);
            // Bar k's window is the p bars before it: the newest is added, then the one that left dropped.
            double sum = state.sum;
            for (double *slot = series::appendSlots(out, from, to, 0), *end = slot + (to - from); slot != end; ++from) {
                if (from > 0) sum += volume(from - 1);
                if (from > p) sum -= volume(from - p - 1);
                *slot++ = from >= p ? sum / period : 0.0;
            }
            state.sum = sum;
        };
    };
    series::runOver(bars, &PriceColumns::volume, &KLineModelV2::volume, resumeFrom, s, kernelOf);
}
