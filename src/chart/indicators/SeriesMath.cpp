#include "chart/indicators/SeriesMath.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace series {

namespace {

// The scan's comparison: `pick(kept, next)` keeps `kept` unless `next` is strictly beyond it.
struct Highest {
    static double pick(double kept, double next) { return std::max(kept, next); }
    static bool beyond(double next, double kept) { return kept < next; }
};
struct Lowest {
    static double pick(double kept, double next) { return std::min(kept, next); }
    static bool beyond(double next, double kept) { return next < kept; }
};

// Windows over values without NaN, in three passes without branches: within blocks of `period`
// values, the extreme of each value's block up to it (prefix) and from it on (suffix); a window
// is the suffix of its first value's block joined to the prefix of its last value's. Every join
// keeps the earlier side on a tie, as the scan does, so equal values (0 and -0) come out the same.
// Returns false, with `out` unfinished, when a NaN turns up.
template <class Order>
bool blockWindows(const double* v, std::size_t n, std::size_t p, double* out) {
    const auto prefix = std::make_unique_for_overwrite<double[]>(n), suffix = std::make_unique_for_overwrite<double[]>(n);
    bool nan = false;
    for (std::size_t b = 0; b < n; b += p) {
        const std::size_t e = std::min(b + p, n);
        double m = v[b];
        prefix[b] = m;
        for (std::size_t i = b + 1; i < e; ++i) {
            nan |= v[i] != v[i];
            prefix[i] = m = Order::pick(m, v[i]);
        }
        nan |= v[b] != v[b];
        m = v[e - 1];
        suffix[e - 1] = m;
        for (std::size_t i = e - 1; i-- > b;) suffix[i] = m = Order::pick(v[i], m);
    }
    if (nan) return false;
    for (std::size_t s = 0; s + p <= n; ++s) out[s] = Order::pick(suffix[s], prefix[s + p - 1]);
    return true;
}

// Windows over any values: the candidates for the extreme are the indices of values that no later
// value has beaten yet, oldest first, in a ring buffer; the oldest is the window's extreme. A value
// that only equals a candidate joins behind it, so the earliest of equal values leads. A NaN never
// becomes a candidate, since the scan passes over it, unless it opens the window.
template <class Order>
void queueWindows(const double* v, std::size_t n, std::size_t p, double* out) {
    // A window holds at most p candidates, plus the new value before the oldest leaves.
    const std::size_t capacity = std::bit_ceil(p + 1), mask = capacity - 1;
    std::vector<std::size_t> ring(capacity);
    std::size_t head = 0, tail = 0; // ring positions, counted on without wrapping
    for (std::size_t i = 0; i < n; ++i) {
        const double x = v[i];
        if (x == x) {
            while (tail != head && Order::beyond(x, v[ring[(tail - 1) & mask]])) --tail;
            ring[tail++ & mask] = i;
        }
        if (i + 1 < p) continue;
        const std::size_t first = i + 1 - p;
        if (head != tail && ring[head & mask] < first) ++head;
        const double opening = v[first];
        out[first] = opening == opening ? v[ring[head & mask]] : opening;
    }
}

template <class Order>
std::vector<double> windows(std::span<const double> values, int period) {
    const std::size_t n = values.size();
    if (period < 1 || n < std::size_t(period)) return {};
    const std::size_t p = std::size_t(period);
    std::vector<double> out(n - p + 1);
    if (!blockWindows<Order>(values.data(), n, p, out.data())) queueWindows<Order>(values.data(), n, p, out.data());
    return out;
}

} // namespace

std::vector<double> windowMaximum(std::span<const double> values, int period) { return windows<Highest>(values, period); }

std::vector<double> windowMinimum(std::span<const double> values, int period) { return windows<Lowest>(values, period); }

} // namespace series
