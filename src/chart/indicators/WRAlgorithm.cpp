/*
 * Turns each bar's window extremes and close into a %R value, through a kernel run over the bars
 * from the resume point.
 */
#include "chart/indicators/WRAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

void WRAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [period = period](auto prices, const auto& windows) {
        return [prices, &windows, period](std::size_t from, std::size_t to, State&, SeriesStorage<double>& out) {
            // Must come before the subtraction below: a period of 0 would wrap to a huge unsigned
            // index.
            if (period < 1) return;
            const std::size_t first = std::max(from, std::size_t(period) - 1);
            double* slot = series::appendSlots(out, from, to, first);
            for (std::size_t i = first; i < to; ++i) {
                // High 110, low 90 and close 105 give 5 / 20 * 100 = 25.
                const double hh = windows.highest(i), ll = windows.lowest(i);
                *slot++ = hh > ll ? (hh - prices.close(i)) / (hh - ll) * 100 : 0.0;
            }
        };
    };
    series::runWindowed(bars, period, resumeFrom, s, kernelOf);
}
