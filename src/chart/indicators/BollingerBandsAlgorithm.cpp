#include "chart/indicators/BollingerBandsAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

#include <cmath>
#include <limits>

std::optional<std::pair<double, double>> BOLLIndicator::extremes(const ChartLineSwitches::Boll& on) const {
    std::optional<std::pair<double, double>> range;
    const auto take = [&](bool open, double v) {
        if (!open) return;
        if (!range) range = std::pair{v, v};
        else range = std::pair{std::min(range->first, v), std::max(range->second, v)};
    };
    take(on.lowerIsOpen, lower);
    take(on.midIsOpen, middle);
    take(on.upperIsOpen, upper);
    return range;
}

double BOLLIndicator::minValue() const {
    const auto range = extremes(ChartLineSwitches::current().boll);
    return range ? range->first : std::numeric_limits<double>::max();
}

double BOLLIndicator::maxValue() const {
    const auto range = extremes(ChartLineSwitches::current().boll);
    return range ? range->second : std::numeric_limits<double>::lowest();
}

std::vector<BOLLIndicator> BollingerBandsAlgorithm::compute(std::span<const double> closes) const {
    const auto means = series::simpleMovingAverage(closes, period);
    std::vector<BOLLIndicator> out;
    out.reserve(means.size());
    for (size_t j = 0; j < means.size(); ++j) {
        const double mean = means[j];
        double squares = 0;
        for (int t = 0; t < period; ++t) {
            const double d = closes[j + t] - mean;
            squares += d * d;
        }
        const double sd = std::sqrt(squares / period);
        const double k = standardDeviationMultiplier;
        out.push_back({mean - k * sd, mean, mean + k * sd});
    }
    return out;
}
