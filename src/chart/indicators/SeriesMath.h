#pragma once

#include <span>
#include <vector>

// Building blocks shared by the indicator algorithms. Every result is right-aligned: its last value
// belongs to the last input value, and a series shorter than the period gives an empty result.
namespace series {

// Mean of each window of `period` values from one running sum (subtract the oldest, then add).
std::vector<double> simpleMovingAverage(std::span<const double> values, int period);

// Exponential average seeded with the mean of the first `period` values, multiplier 2 / (period + 1).
std::vector<double> exponentialMovingAverage(std::span<const double> values, int period);

// Highest / lowest value of each closed window of `period` values ending at index period - 1 ... n - 1,
// in amortised constant time per value (a monotonic queue instead of rescanning each window).
std::vector<double> windowMaximum(std::span<const double> values, int period);
std::vector<double> windowMinimum(std::span<const double> values, int period);

} // namespace series
