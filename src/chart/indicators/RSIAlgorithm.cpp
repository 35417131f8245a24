#include "chart/indicators/RSIAlgorithm.h"

#include <cmath>

std::vector<double> RSAlgorithm::compute(std::span<const double> closes) const {
    const int n = period;
    if (n < 1 || closes.size() < static_cast<size_t>(n) + 1) return {};
    double gains = 0, losses = 0;
    for (int i = 1; i <= n; ++i) {
        const double change = closes[i] - closes[i - 1];
        if (closes[i - 1] <= closes[i]) gains += change;
        else losses += -change;
    }
    double avgGain = gains / n, avgLoss = losses / n;
    std::vector<double> out;
    out.reserve(closes.size() - n);
    out.push_back(avgGain / avgLoss);
    for (size_t i = n + 1; i < closes.size(); ++i) {
        const double previous = closes[i - 1], current = closes[i];
        const double gain = previous <= current ? current - previous : 0;
        const double loss = previous > current ? previous - current : 0;
        avgGain = ((n - 1) * avgGain + gain) / n;
        avgLoss = ((n - 1) * avgLoss + loss) / n;
        out.push_back(avgGain / avgLoss);
    }
    return out;
}

std::vector<double> RSIAlgorithm::compute(std::span<const double> closes) const {
    auto values = RSAlgorithm{period}.compute(closes);
    for (double& rs : values) rs = std::isnan(rs) ? 50.0 : 100 - 100 / (rs + 1);
    return values;
}
