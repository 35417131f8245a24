#include "chart/indicators/KDJAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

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

double KDJIndicator::minValue() const { return extremes(ChartLineSwitches::current().kdj).first; }
double KDJIndicator::maxValue() const { return extremes(ChartLineSwitches::current().kdj).second; }

std::vector<KDJIndicator> KDJAlgorithm::compute(const PriceColumns& bars) const {
    if (period < 1 || kPeriod < 1 || dPeriod < 1 || bars.size() < static_cast<size_t>(period)) return {};
    const auto highest = series::windowMaximum(bars.high, period);
    const auto lowest = series::windowMinimum(bars.low, period);
    const double kKeep = 1.0 - 1.0 / kPeriod, kTake = 1.0 / kPeriod;
    const double dKeep = 1.0 - 1.0 / dPeriod, dTake = 1.0 / dPeriod;
    double k = 50, d = 50;
    std::vector<KDJIndicator> out;
    out.reserve(highest.size());
    for (size_t w = 0; w < highest.size(); ++w) {
        const double hhv = highest[w], llv = lowest[w];
        const double close = bars.close[w + period - 1];
        const double rsv = hhv == llv ? 0.0 : (close - llv) / (hhv - llv) * 100;
        k = kKeep * k + kTake * rsv;
        d = dKeep * d + dTake * k;
        out.push_back({k, d, 3 * k - 2 * d});
    }
    return out;
}
