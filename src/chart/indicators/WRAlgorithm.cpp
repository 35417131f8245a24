#include "chart/indicators/WRAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

std::vector<double> WRAlgorithm::compute(const PriceColumns& bars) const {
    if (period < 1 || bars.size() < static_cast<size_t>(period)) return {};
    const auto highest = series::windowMaximum(bars.high, period);
    const auto lowest = series::windowMinimum(bars.low, period);
    std::vector<double> out(highest.size());
    for (size_t w = 0; w < highest.size(); ++w) {
        const double hh = highest[w], ll = lowest[w];
        const double close = bars.close[w + period - 1];
        out[w] = hh > ll ? (hh - close) / (hh - ll) * 100 : 0.0;
    }
    return out;
}
