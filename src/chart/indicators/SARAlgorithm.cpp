/*
 * Computes the parabolic SAR bar by bar, carrying the trend in a state that lets a later run
 * resume.
 */
#include "chart/indicators/SARAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <algorithm>

void SARAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [a = *this](auto prices, const auto& windows) {
        return [prices, &windows, a](std::size_t from, std::size_t to, State& state, SeriesStorage<SARIndicator>& out) {
            const std::size_t p = std::size_t(a.period);
            // The first element needs the close after it: the bars must exceed the period.
            if (a.period < 1 || prices.size() <= p) return;
            SARIndicator* slot = series::appendSlots(out, from, to, p - 1);
            State trend = state;
            for (std::size_t i = std::max(from, p - 1); i < to; ++i) {
                bool starts = i + 1 == p;
                if (starts) {
                    // With period 4 the first element is bar 3, and the close of bar 4 decides its
                    // direction.
                    trend.up = prices.close(i) <= prices.close(p);
                } else {
                    // Uses the previous bar's extreme and factor, so it must precede their
                    // updates: sar 10, ep 12 and af 0.02 give 10.04.
                    trend.sar = trend.sar + trend.af * (trend.ep - trend.sar);
                    const double close = prices.close(i);
                    starts = trend.up ? close < trend.sar : close > trend.sar; // a reversal starts a new trend
                    if (starts) trend.up = !trend.up;
                    else trend.af = std::min(trend.af + a.minAF, a.maxAF);
                }
                const double highest = windows.highest(i), lowest = windows.lowest(i);
                if (starts) {
                    // A new trend starts from the window's opposite extreme, replacing the value
                    // just stepped.
                    trend.sar = trend.up ? lowest : highest;
                    trend.af = a.minAF;
                }
                trend.ep = trend.up ? highest : lowest;
                *slot++ = {trend.sar, starts, trend.up};
            }
            // Written back only after the loop, for the next run to continue from.
            state = trend;
        };
    };
    series::runWindowed(bars, period, resumeFrom, s, kernelOf);
}
