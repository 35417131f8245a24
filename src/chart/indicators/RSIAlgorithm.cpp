#include "chart/indicators/RSIAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <cmath>

namespace {

const auto strengthIndex = [](double rs) { return std::isnan(rs) ? 50.0 : 100 - 100 / (rs + 1); };
const auto strength = [](double rs) { return rs; };

// `value(rs)` is what each bar gets.
auto kernelOf(int period, auto value) {
    return [period, value](auto close) {
        return [close, period, value](std::size_t from, std::size_t to, RSIAlgorithm::State& state, std::vector<double>& out) {
            if (period < 1) return;
            const std::size_t n = std::size_t(period);
            double* slot = series::appendSlots(out, from, to, n);
            double averageGain = state.gain, averageLoss = state.loss;
            for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
                const double previous = close(i - 1), current = close(i);
                if (i <= n) {
                    // The first changes are added up as they come (a NaN close counts as a loss here).
                    const double change = current - previous;
                    if (previous <= current) averageGain += change;
                    else averageLoss += -change;
                    if (i < n) continue;
                    averageGain /= period;
                    averageLoss /= period;
                } else {
                    const double gain = previous <= current ? current - previous : 0;
                    const double loss = previous > current ? previous - current : 0;
                    averageGain = ((period - 1) * averageGain + gain) / period;
                    averageLoss = ((period - 1) * averageLoss + loss) / period;
                }
                *slot++ = value(averageGain / averageLoss);
            }
            state = {averageGain, averageLoss};
        };
    };
}

} // namespace

std::vector<double> RSAlgorithm::compute(std::span<const double> closes) const {
    RSIAlgorithm::Series s;
    series::computeAll(s, closes.size(), kernelOf(period, strength)(ColumnValues{closes.data()}));
    return std::move(s.storage);
}

void RSIAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf(period, strengthIndex));
}
