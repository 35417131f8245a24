#include "chart/indicators/SupportLineAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"
#include "chart/model/KLineModelV2.h"

#include <algorithm>
#include <bit>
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
// eps below (highs) or above (lows) bar i. A NaN anywhere in the window fails it. The nearest
// neighbours are tested first, which in a trend fail at once.
template <class Value>
bool isPivot(const Value& v, std::size_t i, std::size_t w, Side side, double eps) {
    const double bound = side == Side::high ? v(i) + eps : v(i) - eps;
    const auto within = [&](double x) { return side == Side::high ? x <= bound : x >= bound; };
    for (std::size_t d = 1; d <= w; ++d)
        if (!within(v(i - d)) || !within(v(i + d))) return false;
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

// The last `count` pivots of one side (all of them for SIZE_MAX), oldest first: the candidates from
// the newest back, each tested on its own, so that a whole computation, which draws the lines
// through the last pivots only, reads the few bars at the end and not every bar.
template <class Value>
std::vector<int> lastPivots(const Value& v, int n, int w, Side side, double eps, std::size_t count) {
    std::vector<int> found;
    if (w < 0) return found;
    for (int i = n - 1 - w; i >= w && found.size() < count; --i)
        if (isPivot(v, std::size_t(i), std::size_t(w), side, eps)) found.push_back(i);
    std::reverse(found.begin(), found.end());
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
    const auto value = [values](std::size_t i) { return values[i]; };
    return lastPivots(value, int(values.size()), pivotWindow, side, eps, SIZE_MAX);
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
    // The pivots the states keep, and the one before them, which bar n - 1 may have confirmed.
    const std::size_t wanted = pivotsKept(a.minPivotGap) + 1;
    const auto high = [&](std::size_t i) { return bars.high[i]; };
    const auto low = [&](std::size_t i) { return bars.low[i]; };
    last.highs = lastPivots(high, n, a.pivotWindow, Side::high, a.eps, wanted);
    last.lows = lastPivots(low, n, a.pivotWindow, Side::low, a.eps, wanted);
    last.resistance = lineThrough(a.pair(last.highs, n), [&](int i) { return bars.high[std::size_t(i)]; }, n);
    last.support = lineThrough(a.pair(last.lows, n), [&](int i) { return bars.low[std::size_t(i)]; }, n);
    SupportLineIndicator* element = series::appendSlots(s.storage, 0, std::size_t(n), 0);
    for (int k = 0; k < n; ++k) element[k] = elementAt(k, last.resistance, last.support);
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
