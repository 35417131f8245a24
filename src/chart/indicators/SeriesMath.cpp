#include "chart/indicators/SeriesMath.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#ifdef BV_SERIES_FOUR_WIDE
#include <immintrin.h>
#endif

namespace series {

namespace {

// The scan's comparison: `pick(kept, next)` keeps `kept` unless `next` is strictly beyond it. The
// processor's max/min instructions (first operand if it is strictly beyond the second, else the
// second) are the same choice with `next` first, NaN and equal values included.
struct Highest {
    static double pick(double kept, double next) { return std::max(kept, next); }
    static bool beyond(double next, double kept) { return kept < next; }
#if defined(__SSE2__)
    static __m128d pick(__m128d kept, __m128d next) { return _mm_max_pd(next, kept); }
#endif
};
struct Lowest {
    static double pick(double kept, double next) { return std::min(kept, next); }
    static bool beyond(double next, double kept) { return next < kept; }
#if defined(__SSE2__)
    static __m128d pick(__m128d kept, __m128d next) { return _mm_min_pd(next, kept); }
#endif
};

// Windows this short are scanned outright, several windows side by side: the scan's own
// comparisons, with no pass to look for NaN and no scratch arrays.
constexpr std::size_t longestScannedWindow = 32;

#ifdef BV_SERIES_FOUR_WIDE

template <class Order>
__attribute__((target("avx"), always_inline)) inline __m256d pickFourWide(__m256d kept, __m256d next) {
    if constexpr (std::is_same_v<Order, Highest>) return _mm256_max_pd(next, kept);
    else return _mm256_min_pd(next, kept);
}

// Sixteen windows at a time, four to a vector; returns the number of windows made.
template <class Order>
__attribute__((target("avx"))) std::size_t scanWindowsFourWide(const double* v, std::size_t count, std::size_t p,
                                                               double* out) {
    std::size_t s = 0;
    for (; s + 16 <= count; s += 16) {
        const double* w = v + s;
        __m256d m0 = _mm256_loadu_pd(w), m1 = _mm256_loadu_pd(w + 4);
        __m256d m2 = _mm256_loadu_pd(w + 8), m3 = _mm256_loadu_pd(w + 12);
        for (std::size_t k = 1; k < p; ++k) {
            m0 = pickFourWide<Order>(m0, _mm256_loadu_pd(w + k));
            m1 = pickFourWide<Order>(m1, _mm256_loadu_pd(w + k + 4));
            m2 = pickFourWide<Order>(m2, _mm256_loadu_pd(w + k + 8));
            m3 = pickFourWide<Order>(m3, _mm256_loadu_pd(w + k + 12));
        }
        _mm256_storeu_pd(out + s, m0);
        _mm256_storeu_pd(out + s + 4, m1);
        _mm256_storeu_pd(out + s + 8, m2);
        _mm256_storeu_pd(out + s + 12, m3);
    }
    return s;
}
#endif

// The windows of `p` values from v[0], v[1], ... : `count` of them.
template <class Order>
void scanWindows(const double* v, std::size_t count, std::size_t p, double* out) {
    std::size_t s = 0;
#ifdef BV_SERIES_FOUR_WIDE
    if (hasFourWideVectors()) s = scanWindowsFourWide<Order>(v, count, p, out);
#endif
#if defined(__SSE2__)
    for (; s + 4 <= count; s += 4) {
        __m128d m0 = _mm_loadu_pd(v + s), m1 = _mm_loadu_pd(v + s + 2);
        for (std::size_t k = 1; k < p; ++k) {
            m0 = Order::pick(m0, _mm_loadu_pd(v + s + k));
            m1 = Order::pick(m1, _mm_loadu_pd(v + s + k + 2));
        }
        _mm_storeu_pd(out + s, m0);
        _mm_storeu_pd(out + s + 2, m1);
    }
#endif
    for (; s < count; ++s) {
        double m = v[s];
        for (std::size_t k = 1; k < p; ++k) m = Order::pick(m, v[s + k]);
        out[s] = m;
    }
}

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
    if (p <= longestScannedWindow) scanWindows<Order>(values.data(), out.size(), p, out.data());
    else if (!blockWindows<Order>(values.data(), n, p, out.data())) queueWindows<Order>(values.data(), n, p, out.data());
    return out;
}

} // namespace

#ifdef BV_SERIES_FOUR_WIDE
bool hasFourWideVectors() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}
#endif

std::vector<double> windowMaximum(std::span<const double> values, int period) { return windows<Highest>(values, period); }

std::vector<double> windowMinimum(std::span<const double> values, int period) { return windows<Lowest>(values, period); }

} // namespace series
