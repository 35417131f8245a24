#include "chart/indicators/SupportLineAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

#include <algorithm>
#include <limits>

double SupportLineIndicator::minValue() const {
    if (support && resistance) return std::min(*support, *resistance);
    if (support) return *support;
    if (resistance) return *resistance;
    return std::numeric_limits<double>::max();
}

double SupportLineIndicator::maxValue() const {
    if (support && resistance) return std::max(*support, *resistance);
    if (support) return *support;
    if (resistance) return *resistance;
    return std::numeric_limits<double>::lowest();
}

std::vector<int> SupportLineAlgorithm::pivots(std::span<const double> values, Side side) const {
    const int n = static_cast<int>(values.size());
    const int w = pivotWindow;
    if (w < 0 || 2L * w >= n) return {};
    // A candidate passes when the extreme of its 2w + 1 bar window lies within eps of it; that is the
    // same as testing every neighbour, with one monotonic queue pass instead of a scan per candidate.
    const auto extremes = side == Side::high ? series::windowMaximum(values, 2 * w + 1)
                                             : series::windowMinimum(values, 2 * w + 1);
    std::vector<int> found;
    for (int i = w; i <= n - w - 1; ++i) {
        const double extreme = extremes[i - w];
        const bool passes = side == Side::high ? extreme <= values[i] + eps : extreme >= values[i] - eps;
        if (passes) found.push_back(i);
    }
    return found;
}

std::optional<std::pair<int, int>> SupportLineAlgorithm::pair(const std::vector<int>& p, int n) const {
    const int g = minPivotGap;
    if (n < 2) return std::nullopt;
    if (p.size() >= 2) {
        const int end = p.back();
        for (auto k = static_cast<long>(p.size()) - 2; k >= 0; --k)
            if (end - p[k] >= g) return std::pair{p[k], end};
        return std::pair{p[p.size() - 2], end};
    }
    int start, end;
    if (p.empty()) {
        end = n - 1;
        start = g < n ? n - 1 - g : 0;
    } else {
        const int c = p.front();
        end = c;
        const int s0 = std::max(c - g, 0);
        start = s0 != c ? s0 : (c >= 2 ? c - 1 : 0);
    }
    if (start == end) start = n - 2;
    return std::pair{start, end};
}

namespace {

struct Line {
    int start = 0;
    double price = 0;
    double slope = 0;
};

std::optional<Line> lineThrough(std::optional<std::pair<int, int>> pair, std::span<const double> v) {
    const int n = static_cast<int>(v.size());
    if (!pair) return std::nullopt;
    const auto [s, e] = *pair;
    if (s < 0 || e < 0 || s >= n || e >= n || s == e) return std::nullopt;
    const int a = std::min(s, e), b = std::max(s, e);
    return Line{a, v[a], (v[b] - v[a]) / (b - a)};
}

} // namespace

std::vector<SupportLineIndicator> SupportLineAlgorithm::compute(const PriceColumns& bars) const {
    const int n = static_cast<int>(bars.size());
    if (n == 0) return {};
    const auto resistance = lineThrough(pair(pivots(bars.high, Side::high), n), bars.high);
    const auto support = lineThrough(pair(pivots(bars.low, Side::low), n), bars.low);
    std::vector<SupportLineIndicator> out(n);
    for (int k = 0; k < n; ++k) {
        auto& e = out[k];
        if (resistance && k >= resistance->start) {
            e.resistance = resistance->price + resistance->slope * (k - resistance->start);
            e.resistanceStartPrice = resistance->price;
            e.resistanceStartIndex = resistance->start;
        }
        if (support && k >= support->start) {
            e.support = support->price + support->slope * (k - support->start);
            e.supportStartPrice = support->price;
            e.supportStartIndex = support->start;
        }
    }
    return out;
}
