#include "chart/indicators/SARAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

#include <algorithm>

std::vector<SARIndicator> SARAlgorithm::compute(const PriceColumns& bars) const {
    const int p = period;
    if (p < 1 || bars.size() <= static_cast<size_t>(p)) return {};
    // highest[i - p + 1] and lowest[i - p + 1] are HH(i) and LL(i).
    const auto highest = series::windowMaximum(bars.high, p);
    const auto lowest = series::windowMinimum(bars.low, p);
    const auto hh = [&](size_t i) { return highest[i - p + 1]; };
    const auto ll = [&](size_t i) { return lowest[i - p + 1]; };

    const size_t first = p - 1;
    bool up = bars.close[first] <= bars.close[first + 1];
    double sar = up ? ll(first) : hh(first);
    double ep = up ? hh(first) : ll(first);
    double af = minAF;

    std::vector<SARIndicator> out;
    out.reserve(bars.size() - first);
    out.push_back({sar, true, up});
    for (size_t i = p; i < bars.size(); ++i) {
        sar = sar + af * (ep - sar);
        const double close = bars.close[i];
        const bool reverses = up ? close < sar : close > sar;
        if (!reverses) {
            af = std::min(af + minAF, maxAF);
            ep = up ? hh(i) : ll(i);
            out.push_back({sar, false, up});
        } else {
            up = !up;
            sar = up ? ll(i) : hh(i);
            ep = up ? hh(i) : ll(i);
            af = minAF;
            out.push_back({sar, true, up});
        }
    }
    return out;
}
