#include "chart/indicators/KDJAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

std::pair<double, double> KDJIndicator::extremes(const ChartLineSwitches::KDJ& on) const {
    std::optional<std::pair<double, double>> range;
    const auto take = [&](bool open, double v) {
        if (!open) return;
        if (!range) range = std::pair{v, v};
        else range = std::pair{std::min(range->first, v), std::max(range->second, v)};
    };
    take(on.kIsOpen, k);
    take(on.dIsOpen, d);
    take(on.jIsOpen, j);
    return range.value_or(std::pair{0.0, 0.0});
}

void KDJAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [a = *this](auto prices, const auto& windows) {
        return [prices, &windows, a](std::size_t from, std::size_t to, State& state, SeriesStorage<KDJIndicator>& out) {
            if (a.period < 1 || a.kPeriod < 1 || a.dPeriod < 1) return;
            const double kKeep = 1.0 - 1.0 / a.kPeriod, kTake = 1.0 / a.kPeriod;
            const double dKeep = 1.0 - 1.0 / a.dPeriod, dTake = 1.0 / a.dPeriod;
            const std::size_t first = std::max(from, std::size_t(a.period) - 1);
            KDJIndicator* slot = series::appendSlots(out, from, to, first);
            double k = state.k, d = state.d;
            for (std::size_t i = first; i < to; ++i) {
                const double hhv = windows.highest(i), llv = windows.lowest(i);
                const double rsv = hhv == llv ? 0.0 : (prices.close(i) - llv) / (hhv - llv) * 100;
                k = kKeep * k + kTake * rsv;
                d = dKeep * d + dTake * k;
                *slot++ = {k, d, 3 * k - 2 * d};
            }
            state = {k, d};
        };
    };
    series::runWindowed(bars, period, resumeFrom, s, kernelOf);
}
