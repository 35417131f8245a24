#include "chart/indicators/RSIAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <cmath>

namespace {

typedef double Pair __attribute__((vector_size(16)));

// Closes that never moved give 0/0, an undefined RS and RSI; the series keeps it as NaN, and the
// line, its caption and the pane's range pass over it.
const auto strengthIndex = [](double rs) { return 100 - 100 / (rs + 1); };
const auto strength = [](double rs) { return rs; };

// `value(rs)` is what each bar gets.
auto kernelOf(int period, auto value) {
    return [period, value](auto close) {
        return [close, period, value](std::size_t from, std::size_t to, RSIAlgorithm::State& state,
                                      SeriesStorage<double>& out) {
            if (period < 1) return;
            const std::size_t n = std::size_t(period);
            double* slot = series::appendSlots(out, from, to, n);
            const Pair keep = {double(period - 1), double(period - 1)}, periods = {double(period), double(period)};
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
                    // Gain and loss side by side: one division for both, each still its own.
                    const Pair change = {previous <= current ? current - previous : 0,
                                         previous > current ? previous - current : 0};
                    const Pair averages = (keep * Pair{averageGain, averageLoss} + change) / periods;
                    averageGain = averages[0];
                    averageLoss = averages[1];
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
    return {s.storage.begin(), s.storage.end()};
}

void RSIAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf(period, strengthIndex));
}
