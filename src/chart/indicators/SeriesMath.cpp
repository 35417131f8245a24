#include "chart/indicators/SeriesMath.h"

#include <deque>

namespace series {

std::vector<double> simpleMovingAverage(std::span<const double> values, int period) {
    const auto n = static_cast<long>(values.size());
    if (period < 1 || n < period) return {};
    std::vector<double> out;
    out.reserve(static_cast<size_t>(n - period + 1));
    double sum = 0;
    for (int i = 0; i < period; ++i) sum += values[i];
    out.push_back(sum / period);
    for (long i = 0; i < n - period; ++i) {
        sum = (sum - values[i]) + values[i + period];
        out.push_back(sum / period);
    }
    return out;
}

std::vector<double> exponentialMovingAverage(std::span<const double> values, int period) {
    const auto n = static_cast<long>(values.size());
    if (period < 1 || n < period) return {};
    const double multiplier = 2.0 / (period + 1);
    std::vector<double> out;
    out.reserve(static_cast<size_t>(n - period + 1));
    double e = 0;
    for (int i = 0; i < period; ++i) e += values[i];
    e /= period;
    out.push_back(e);
    for (long i = period; i < n; ++i) {
        e = e + multiplier * (values[i] - e);
        out.push_back(e);
    }
    return out;
}

namespace {

// Keeps the indices of candidates for the window's extreme; `better(a, b)` says a replaces b.
template <class Better>
std::vector<double> windowExtreme(std::span<const double> values, int period, Better better) {
    const auto n = static_cast<long>(values.size());
    if (period < 1 || n < period) return {};
    std::vector<double> out;
    out.reserve(static_cast<size_t>(n - period + 1));
    std::deque<long> candidates;
    for (long i = 0; i < n; ++i) {
        while (!candidates.empty() && !better(values[candidates.back()], values[i])) candidates.pop_back();
        candidates.push_back(i);
        if (candidates.front() <= i - period) candidates.pop_front();
        if (i >= period - 1) out.push_back(values[candidates.front()]);
    }
    return out;
}

} // namespace

std::vector<double> windowMaximum(std::span<const double> values, int period) {
    return windowExtreme(values, period, [](double kept, double next) { return kept > next; });
}

std::vector<double> windowMinimum(std::span<const double> values, int period) {
    return windowExtreme(values, period, [](double kept, double next) { return kept < next; });
}

} // namespace series
