/*
 * Computes the SUPER trend in one pass: each bar updates the average true range, derives two bands
 * from it, and picks the band the line follows. The state carries average, bands and value between
 * runs.
 */
#include "chart/indicators/SUPERAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <cmath>

void SUPERAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& target) const {
    const auto kernelOf = [period = period, multiplier = multiplier](auto prices) {
        return [prices, period, multiplier](std::size_t from, std::size_t to, State& state,
                                            SeriesStorage<SUPERIndicator>& out) {
            if (period < 1) return;
            const std::size_t p = std::size_t(period);
            SUPERIndicator* slot = series::appendSlots(out, from, to, p);
            State s = state;
            // Bar 0 has no previous close, hence no true range here.
            for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
                const double h = prices.high(i), l = prices.low(i), c = prices.close(i);
                const double previousClose = prices.close(i - 1);
                const double trueRange = std::max({h - l, std::fabs(h - previousClose), std::fabs(l - previousClose)});
                // With period 10, the ranges of bars 1 to 10 are summed and bar 10 turns the sum
                // into the first average.
                if (i <= p) {
                    s.atr += trueRange;
                    if (i < p) continue;
                    s.atr /= period;
                } else {
                    // Period 10, average 2 and a new range of 4 give (9 * 2 + 4) / 10 = 2.2.
                    s.atr = ((period - 1) * s.atr + trueRange) / period;
                }
                const double mid = (h + l) * 0.5;
                const double basicUpper = mid + multiplier * s.atr;
                const double basicLower = mid - multiplier * s.atr;
                // The first value starts on the upper band; later ones stay on the band they were on
                // while the close does not cross it.
                bool onUpper = true;
                if (i == p) {
                    s.upper = basicUpper;
                    s.lower = basicLower;
                } else {
                    const double previousUpper = s.upper, previousLower = s.lower;
                    // Exact comparison works because the value was copied from one of the two
                    // bands, never recalculated.
                    onUpper = s.value == previousUpper;
                    // Both tests always run (no short cut), so that the choice needs no jump.
                    const bool lowersUpper = (basicUpper < previousUpper) | (previousClose > previousUpper);
                    // The lower band only rises and the upper only falls, unless the previous
                    // close had already crossed the band.
                    const bool raisesLower = (basicLower > previousLower) | (previousClose < previousLower);
                    s.upper = series::choose(lowersUpper, basicUpper, previousUpper);
                    s.lower = series::choose(raisesLower, basicLower, previousLower);
                }
                const bool stays = onUpper ? c <= s.upper : c >= s.lower;
                // Equal flags mean the upper band: on it and staying, or on the lower one and
                // leaving it. Unequal flags mean the lower.
                s.value = onUpper == stays ? s.upper : s.lower;
                const bool isUp = onUpper ? c > s.upper : c >= s.lower;
                *slot++ = {s.value, isUp};
            }
            state = s;
        };
    };
    series::run(bars, resumeFrom, target, kernelOf);
}
