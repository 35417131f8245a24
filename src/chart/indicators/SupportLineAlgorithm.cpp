#include "chart/indicators/SupportLineAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"
#include "chart/indicators/SeriesMath.h"
#include "chart/model/KLineModelV2.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

namespace {

using Side = SupportLineAlgorithm::Side;
using Line = SupportLineAlgorithm::Line;

// The pivot test as the definition states it: every other bar of the 2w + 1 bar window lies within
// eps below (highs) or above (lows) bar i. A NaN anywhere in the window fails it.
template <class Value>
bool isPivot(const Value& v, std::size_t i, std::size_t w, Side side, double eps) {
    const double bound = side == Side::high ? v(i) + eps : v(i) - eps;
    for (std::size_t j = i - w; j <= i + w; ++j) {
        if (j == i) continue;
        if (!(side == Side::high ? v(j) <= bound : v(j) >= bound)) return false;
    }
    return true;
}

template <class Value>
std::optional<Line> lineThrough(std::optional<std::pair<int, int>> pair, const Value& v, int n) {
    if (!pair) return std::nullopt;
    const auto [s, e] = *pair;
    if (s < 0 || e < 0 || s >= n || e >= n || s == e) return std::nullopt;
    const int a = std::min(s, e), b = std::max(s, e);
    return Line{a, v(a), (v(b) - v(a)) / (b - a)};
}

bool sameLine(const std::optional<Line>& a, const std::optional<Line>& b) {
    if (!a || !b) return !a && !b;
    return a->start == b->start && std::bit_cast<std::uint64_t>(a->price) == std::bit_cast<std::uint64_t>(b->price) &&
           std::bit_cast<std::uint64_t>(a->slope) == std::bit_cast<std::uint64_t>(b->slope);
}

// Bar k's element: each line from its start bar on.
SupportLineIndicator elementAt(int k, const std::optional<Line>& resistance, const std::optional<Line>& support) {
    SupportLineIndicator e;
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
    return e;
}

// Pivots of one side: the extreme of the w bars on each side of a candidate comes from one sliding
// pass (sides[j] covers bars j ... j + w - 1), which equals testing every neighbour when the window
// holds no NaN; a window with a NaN fails.
template <Side side>
std::vector<int> pivotsOf(std::span<const double> values, int w, double eps) {
    const int n = static_cast<int>(values.size());
    const auto sides = side == Side::high ? series::windowMaximum(values, w) : series::windowMinimum(values, w);
    const bool anyNaN = std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
    std::vector<int> found;
    long long lastNaN = -1;
    int scanned = 0;
    for (int i = w; i <= n - w - 1; ++i) {
        if (anyNaN) {
            for (; scanned <= i + w; ++scanned)
                if (std::isnan(values[scanned])) lastNaN = scanned;
            if (lastNaN >= i - w) continue;
        }
        const bool passes = side == Side::high ? std::max(sides[i - w], sides[i + 1]) <= values[i] + eps
                                               : std::min(sides[i - w], sides[i + 1]) >= values[i] - eps;
        if (passes) found.push_back(i);
    }
    return found;
}

// The pairing looks at the last pivot and the latest earlier one at least minPivotGap before it;
// pivots are distinct bars, so that one is among the last max(gap, 1) + 1.
std::size_t pivotsKept(int minPivotGap) { return std::size_t(std::max(minPivotGap, 1)) + 1; }

void keepLast(std::vector<int>& pivots, std::size_t count) {
    if (pivots.size() > count) pivots.erase(pivots.begin(), pivots.end() - std::ptrdiff_t(count));
}

} // namespace

std::vector<int> SupportLineAlgorithm::pivots(std::span<const double> values, Side side) const {
    const int n = static_cast<int>(values.size());
    const int w = pivotWindow;
    if (w < 0 || 2L * w >= n) return {};
    if (w == 0) { // no other bar to test against
        std::vector<int> every(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) every[std::size_t(i)] = i;
        return every;
    }
    return side == Side::high ? pivotsOf<Side::high>(values, w, eps) : pivotsOf<Side::low>(values, w, eps);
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

using Series = SupportLineAlgorithm::Series;

void computeLines(const SupportLineAlgorithm& a, const PriceColumns& bars, Series& s) {
    const int n = static_cast<int>(bars.size());
    s.offset = 0;
    s.storage.clear();
    s.storage.reserve(std::size_t(n) + series::liveHeadroom);
    s.beforeLast = s.last = SupportLineAlgorithm::State{};
    if (n == 0) return;
    SupportLineAlgorithm::State& last = s.last;
    last.highs = a.pivots(bars.high, Side::high);
    last.lows = a.pivots(bars.low, Side::low);
    last.resistance = lineThrough(a.pair(last.highs, n), [&](int i) { return bars.high[std::size_t(i)]; }, n);
    last.support = lineThrough(a.pair(last.lows, n), [&](int i) { return bars.low[std::size_t(i)]; }, n);
    for (int k = 0; k < n; ++k) s.storage.push_back(elementAt(k, last.resistance, last.support));
    // Bar n - 1 confirms only the candidate n - 1 - w.
    s.beforeLast = last;
    for (auto* p : {&s.beforeLast.highs, &s.beforeLast.lows})
        if (!p->empty() && p->back() == n - 1 - a.pivotWindow) p->pop_back();
    for (SupportLineAlgorithm::State* state : {&s.beforeLast, &s.last}) {
        keepLast(state->highs, pivotsKept(a.minPivotGap));
        keepLast(state->lows, pivotsKept(a.minPivotGap));
    }
}

void carryLinesOn(const SupportLineAlgorithm& a, std::span<const KLineModelV2> bars, std::size_t from, Series& s) {
    const std::size_t count = std::size_t(s.offset) + s.storage.size();
    const std::size_t n = bars.size();
    SupportLineAlgorithm::State state = from == count ? s.last : s.beforeLast;
    const std::optional<Line> oldResistance = state.resistance, oldSupport = state.support;
    const auto high = [bars](std::size_t i) { return bars[i].high; };
    const auto low = [bars](std::size_t i) { return bars[i].low; };

    // Candidates from the first whose window reaches a changed bar; those before stay as they were.
    const std::size_t kept = pivotsKept(a.minPivotGap);
    const std::size_t w = std::size_t(std::max(a.pivotWindow, 0));
    std::size_t next = a.pivotWindow < 0 ? n : std::max(w, from >= w ? from - w : 0);
    const auto confirmUpTo = [&](std::size_t lastBar) {
        for (; next + w <= lastBar && lastBar < n; ++next) {
            if (isPivot(high, next, w, Side::high, a.eps)) state.highs.push_back(int(next));
            if (isPivot(low, next, w, Side::low, a.eps)) state.lows.push_back(int(next));
        }
        keepLast(state.highs, kept);
        keepLast(state.lows, kept);
    };
    if (n >= 2) confirmUpTo(n - 2);
    s.beforeLast = state;
    confirmUpTo(n - 1);

    const int barCount = int(n);
    state.resistance = lineThrough(a.pair(state.highs, barCount), [&](int i) { return high(std::size_t(i)); }, barCount);
    state.support = lineThrough(a.pair(state.lows, barCount), [&](int i) { return low(std::size_t(i)); }, barCount);
    s.beforeLast.resistance = state.resistance;
    s.beforeLast.support = state.support;

    // A line that stayed the same leaves the elements before `from` as they are; a changed one is
    // redrawn from the first bar either of its versions reaches.
    const auto startOf = [n](const std::optional<Line>& line) { return line ? std::size_t(line->start) : n; };
    const auto firstChanged = [&](const std::optional<Line>& before, const std::optional<Line>& after) {
        return sameLine(before, after) ? from : std::min({from, startOf(before), startOf(after)});
    };
    const std::size_t first =
        std::min(firstChanged(oldResistance, state.resistance), firstChanged(oldSupport, state.support));
    s.storage.resize(first);
    for (std::size_t k = first; k < n; ++k) s.storage.push_back(elementAt(int(k), state.resistance, state.support));
    s.last = std::move(state);
    s.offset = 0;
}

} // namespace

void SupportLineAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    if (bars.columns) computeLines(*this, *bars.columns, s);
    else carryLinesOn(*this, bars.records, resumeFrom, s);
}
