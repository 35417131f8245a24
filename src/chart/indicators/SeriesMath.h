#pragma once

#include <span>
#include <vector>

// Building blocks shared by the indicator algorithms. Every result is right-aligned: its last value
// belongs to the last input value, and a series shorter than the period gives an empty result.
namespace series {

// Highest / lowest value of each closed window of `period` values ending at index period - 1 ... n - 1,
// equal to a scan of the window from its first value with std::max / std::min: a NaN first value
// gives that NaN, a NaN later in the window is passed over, and of equal values (0 and -0) the
// earliest counts. Windows of up to 32 values are scanned outright, several side by side; longer ones
// take constant time per value: block-wise prefix and suffix extremes for values without NaN, a ring
// buffer of candidates for the others.
std::vector<double> windowMaximum(std::span<const double> values, int period);
std::vector<double> windowMinimum(std::span<const double> values, int period);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BV_SERIES_FOUR_WIDE 1
// Whether the processor has 256-bit vectors (AVX), checked once at run time: code built for them
// runs only then, and otherwise the same arithmetic two values at a time or one by one.
bool hasFourWideVectors();
#endif

} // namespace series
