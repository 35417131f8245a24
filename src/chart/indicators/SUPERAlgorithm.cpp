#include "chart/indicators/SUPERAlgorithm.h"

#include <cmath>

std::vector<SUPERIndicator> SUPERAlgorithm::compute(const PriceColumns& bars) const {
    const int p = period;
    const size_t n = bars.size();
    if (p < 1 || n < static_cast<size_t>(p) + 1) return {};
    const auto& h = bars.high;
    const auto& l = bars.low;
    const auto& c = bars.close;
    const auto trueRange = [&](size_t i) {
        return std::max({h[i] - l[i], std::fabs(h[i] - c[i - 1]), std::fabs(l[i] - c[i - 1])});
    };

    double atr = 0;
    for (int i = 1; i <= p; ++i) atr += trueRange(i);
    atr /= p;

    std::vector<SUPERIndicator> out;
    out.reserve(n - p);
    double finalUpper = 0, finalLower = 0, value = 0;
    for (size_t i = p; i < n; ++i) {
        if (i > static_cast<size_t>(p)) atr = ((p - 1) * atr + trueRange(i)) / p;
        const double mid = (h[i] + l[i]) * 0.5;
        const double basicUpper = mid + multiplier * atr;
        const double basicLower = mid - multiplier * atr;
        bool isUp;
        if (i == static_cast<size_t>(p)) {
            finalUpper = basicUpper;
            finalLower = basicLower;
            value = c[i] <= basicUpper ? basicUpper : basicLower;
            isUp = c[i] > basicUpper;
        } else {
            const double previousUpper = finalUpper, previousLower = finalLower, previousValue = value;
            finalUpper = (basicUpper < previousUpper || c[i - 1] > previousUpper) ? basicUpper : previousUpper;
            finalLower = (basicLower > previousLower || c[i - 1] < previousLower) ? basicLower : previousLower;
            if (previousValue == previousUpper) {
                value = c[i] <= finalUpper ? finalUpper : finalLower;
                isUp = c[i] > finalUpper;
            } else {
                value = c[i] >= finalLower ? finalLower : finalUpper;
                isUp = c[i] >= finalLower;
            }
        }
        out.push_back({value, isUp});
    }
    return out;
}
