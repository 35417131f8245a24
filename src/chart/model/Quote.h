#pragma once

#include <chrono>
#include <concepts>

// What the chart reads of a bar: its time, four prices and its volume. Algorithms are written
// against this concept so that any bar record can feed them.
using ChartTimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

template <class Q>
concept Quote = requires(const Q& q) {
    { q.date } -> std::convertible_to<ChartTimePoint>;
    { q.low } -> std::convertible_to<double>;
    { q.high } -> std::convertible_to<double>;
    { q.open } -> std::convertible_to<double>;
    { q.close } -> std::convertible_to<double>;
    { q.volume } -> std::convertible_to<double>;
};
