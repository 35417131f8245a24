/*
 * Makes bar lists for chart tests from arithmetic alone: a seeded walk and a row of constant bars.
 * Equal arguments give equal lists, and a longer walk begins with the shorter one.
 */
#pragma once

#include "chart/model/KLineModelV2.h"

#include <cmath>
#include <cstdint>

namespace charttest {

// Bars with a reproducible random walk: close of bar i near `base`, volume varying.
inline QuoteList seededBars(int count, std::uint32_t seed = 7, double base = 1.1) {
    QuoteList bars;
    std::uint32_t state = seed;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits over 2^24 give a value from 0 up to but not including 1.
        return double(state >> 8) / double(1u << 24);
    };
    double close = base;
    for (int i = 0; i < count; ++i) {
        KLineModelV2 b;
        b.start = 1700000000 + i * 300;
        b.end = b.start + 299;
        b.date = ChartTimePoint(std::chrono::seconds(b.start));
        b.open = close;
        close = std::max(0.01, close + (next() - 0.5) * base * 0.01);
        b.close = b.last = close;
        // High and low start from the outer of open and close, so both prices lie between them.
        b.high = std::max(b.open, b.close) + next() * base * 0.003;
        b.low = std::min(b.open, b.close) - next() * base * 0.003;
        b.volume = std::round(100 + next() * 900);
        bars.push_back(b);
    }
    return bars;
}

inline QuoteList flatBars(int count, double price = 1, double volume = 10) {
    QuoteList bars(static_cast<size_t>(count));
    for (auto& b : bars) b.open = b.close = b.high = b.low = b.last = price, b.volume = volume;
    return bars;
}

} // namespace charttest
