#include "chart/indicators/BollingerBandsAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

double BOLLIndicator::minValue(const ChartLineSwitches::Boll& on) const {
    const auto range = extremes(on);
    return range ? range->first : std::numeric_limits<double>::max();
}

double BOLLIndicator::maxValue(const ChartLineSwitches::Boll& on) const {
    const auto range = extremes(on);
    return range ? range->second : std::numeric_limits<double>::lowest();
}

namespace {

// Two doubles side by side: the deviations of several windows are summed at once, each window's
// squares still added in its own order (first bar to last) and each band finished with the same
// operations, so every window gets the same bits as alone, while the processor works on eight
// sums instead of waiting on one.
typedef double Pair __attribute__((vector_size(16)));

Pair squareRoot(Pair x) {
#if defined(__SSE2__)
    return _mm_sqrt_pd(x);
#else
    return Pair{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

// Values i and i + 1 of a column.
template <class Value>
Pair pairAt(const Value& value, std::size_t i) {
    if constexpr (std::is_same_v<Value, ColumnValues>) {
        Pair p;
        std::memcpy(&p, value.data + i, sizeof p);
        return p;
    } else {
        return Pair{value(i), value(i + 1)};
    }
}

#ifdef BV_SERIES_FOUR_WIDE
// Four doubles side by side, on processors with 256-bit vectors (checked at run time): the same
// arithmetic as the pairs below, lane by lane, on twice the windows at once.
typedef double Quad __attribute__((vector_size(32)));

__attribute__((target("avx"), always_inline)) inline Quad quadAt(const double* values) {
    Quad x;
    __builtin_memcpy(&x, values, sizeof x);
    return x;
}

// The bands of the whole computation over the close column in blocks of 16, as the pairs make them
// in blocks of 8, with the running sum (in `sum`, due next at bar `next`) kept a block ahead in the
// bands' middles. Returns the number of bands made, a multiple of 16.
__attribute__((target("avx"))) std::size_t bandsFourWide(const double* close, std::size_t p, double k,
                                                         std::size_t first, std::size_t to, double& runningSum,
                                                         std::size_t& nextBar, BOLLIndicator* bands) {
    const std::size_t count = to - first, start = first + 1 - p;
    // Held here, not through the references, which the bands' stores might alias.
    double sum = runningSum;
    std::size_t next = nextBar;
    const auto sumUntil = [&](std::size_t bar) {
        for (; next < bar; ++next) {
            sum = next < p ? sum + close[next] : (sum - close[next - p]) + close[next];
            if (next >= first) bands[next - first].middle = sum;
        }
    };
    const double period = double(p);
    const Quad periods = {period, period, period, period}, ks = {k, k, k, k};
    std::size_t j = 0;
    sumUntil(std::min(to, first + 16));
    for (; j + 16 <= count; j += 16) {
        sumUntil(std::min(to, first + j + 32));
        Quad m[4];
        for (std::size_t l = 0; l < 4; ++l) {
            const BOLLIndicator* b = bands + j + 4 * l;
            m[l] = Quad{b[0].middle, b[1].middle, b[2].middle, b[3].middle} / periods;
        }
        // Four sums held apart, so that they stay in registers.
        Quad s0 = {}, s1 = {}, s2 = {}, s3 = {};
        for (std::size_t i = start + j, end = i + p; i < end; ++i) {
            const Quad d0 = quadAt(close + i) - m[0], d1 = quadAt(close + i + 4) - m[1];
            const Quad d2 = quadAt(close + i + 8) - m[2], d3 = quadAt(close + i + 12) - m[3];
            s0 += d0 * d0;
            s1 += d1 * d1;
            s2 += d2 * d2;
            s3 += d3 * d3;
        }
        const Quad squares[4] = {s0, s1, s2, s3};
        for (std::size_t l = 0; l < 4; ++l) {
            const Quad sd = __builtin_ia32_sqrtpd256(squares[l] / periods), lower = m[l] - ks * sd, upper = m[l] + ks * sd;
            for (std::size_t q = 0; q < 4; ++q) bands[j + 4 * l + q] = {lower[q], m[l][q], upper[q]};
        }
    }
    runningSum = sum;
    nextBar = next;
    return j;
}
#endif

} // namespace

void BollingerBandsAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [period = period, k = standardDeviationMultiplier](auto close) {
        return [close, period, k](std::size_t from, std::size_t to, State& state,
                                  SeriesStorage<BOLLIndicator>& out) {
            if (period < 1) return;
            const std::size_t p = std::size_t(period);
            BOLLIndicator* const bands = series::appendSlots(out, from, to, p - 1);
            const std::size_t first = std::max(from, p - 1), count = to > first ? to - first : 0;
            // Band j belongs to bar first + j, whose window starts at bar start + j. The running sum
            // (one long chain of additions) stays a block ahead of the deviations, so that the
            // processor works on both at once; a band holds its window's sum until its mean is taken.
            double sum = state.sum;
            std::size_t next = from; // the next bar whose sum is due
            const auto sumUntil = [&](std::size_t bar) {
                for (; next < bar; ++next) {
                    sum = series::slideWindowSum(sum, close, p, next);
                    if (next >= first) bands[next - first].middle = sum;
                }
            };
            const std::size_t start = first + 1 - p;
            const Pair periods = {double(period), double(period)}, ks = {k, k};
            const auto finish = [&](std::size_t j, Pair means, Pair squares) {
                const Pair sd = squareRoot(squares / periods), lower = means - ks * sd, upper = means + ks * sd;
                bands[j] = {lower[0], means[0], upper[0]};
                bands[j + 1] = {lower[1], means[1], upper[1]};
            };
            std::size_t j = 0;
#ifdef BV_SERIES_FOUR_WIDE
            if constexpr (std::is_same_v<decltype(close), ColumnValues>)
                if (count > 0 && series::hasFourWideVectors()) j = bandsFourWide(close.data, p, k, first, to, sum, next, bands);
#endif
            sumUntil(std::min(to, first + j + 8));
            for (; j + 8 <= count; j += 8) {
                sumUntil(std::min(to, first + j + 16));
                Pair m[4], s0 = {}, s1 = {}, s2 = {}, s3 = {};
                for (std::size_t l = 0; l < 4; ++l)
                    m[l] = Pair{bands[j + 2 * l].middle, bands[j + 2 * l + 1].middle} / periods;
                for (std::size_t i = start + j, end = i + p; i < end; ++i) {
                    const Pair d0 = pairAt(close, i) - m[0], d1 = pairAt(close, i + 2) - m[1];
                    const Pair d2 = pairAt(close, i + 4) - m[2], d3 = pairAt(close, i + 6) - m[3];
                    s0 += d0 * d0;
                    s1 += d1 * d1;
                    s2 += d2 * d2;
                    s3 += d3 * d3;
                }
                finish(j, m[0], s0);
                finish(j + 2, m[1], s1);
                finish(j + 4, m[2], s2);
                finish(j + 6, m[3], s3);
            }
            sumUntil(to);
            state.sum = sum;
            for (; j < count; ++j) {
                const double mean = bands[j].middle / period;
                double squares = 0;
                for (std::size_t i = start + j, end = i + p; i < end; ++i) {
                    const double d = close(i) - mean;
                    squares += d * d;
                }
                const double sd = std::sqrt(squares / period);
                bands[j] = {mean - k * sd, mean, mean + k * sd};
            }
        };
    };
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf);
}
