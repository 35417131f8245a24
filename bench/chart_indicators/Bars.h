/*
 * Builds a repeatable series of price bars, either fresh at a given length or as one shared list
 * of 100,000.
 */
#pragma once
// The bars the chart's indicator benchmarks run over.
#include "chart/model/KLineModelV2.h"

#include <cstdint>
#include <random>
#include <utility>

namespace bench {

// A random walk of one-minute bars.
inline QuoteList quotes(int count) {
    // The fixed seed gives the same bars on each run, so timings stay comparable.
    std::mt19937 random(7);
    const auto between = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    QuoteList list(static_cast<size_t>(count));
    double close = 1000;
    for (size_t i = 0; i < list.size(); ++i) {
        KLineModelV2& bar = list[i];
        bar.start = 1'700'000'000 + 60 * std::int64_t(i);
        bar.date = ChartTimePoint(std::chrono::seconds(bar.start));
        // Opens at the previous close while moving close on: from 1000 with a step of 1.5, open is
        // 1000 and close 1001.5.
        bar.open = std::exchange(close, close + between(-2, 2));
        bar.close = bar.last = close;
        bar.high = std::max(bar.open, close) + between(0.05, 1.5);
        bar.low = std::min(bar.open, close) - between(0.05, 1.5);
        bar.volume = 100;
    }
    return list;
}

inline const QuoteList& longSeries() {
    // Built on the first call; later callers share it by reference.
    static const QuoteList list = quotes(100'000);
    return list;
}

} // namespace bench
