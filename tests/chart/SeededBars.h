#pragma once

#include "chart/model/PriceColumns.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>

namespace chartseed {

// A reproducible random walk with the shapes that trouble indicators: runs of identical bars (flat
// windows) and price gaps between one close and the next bar's range.
inline PriceColumns seededColumns(int count, unsigned seed = 20240611) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-1.0, 1.0), spread(0.05, 1.5), unit(0.0, 1.0);
    PriceColumns bars;
    double close = 100;
    int flatLeft = 0;
    for (int i = 0; i < count; ++i) {
        if (flatLeft > 0) {
            --flatLeft;
            bars.high.push_back(close);
            bars.low.push_back(close);
            bars.close.push_back(close);
            continue;
        }
        const double roll = unit(random);
        if (roll < 0.03) flatLeft = 12;                            // a flat stretch longer than most periods
        const double gap = roll > 0.95 ? step(random) * 8 : 0.0;    // a jump between bars
        const double open = close + gap;
        close = open + step(random) * 2;
        bars.high.push_back(std::max(open, close) + spread(random));
        bars.low.push_back(std::min(open, close) - spread(random));
        bars.close.push_back(close);
    }
    return bars;
}

// Bars from (high, low, close) triples.
inline PriceColumns bars(std::initializer_list<std::array<double, 3>> hlc) {
    PriceColumns columns;
    for (const auto& [h, l, c] : hlc) {
        columns.high.push_back(h);
        columns.low.push_back(l);
        columns.close.push_back(c);
    }
    return columns;
}

inline PriceColumns closesOnly(std::vector<double> closes) {
    return PriceColumns{closes, closes, closes};
}

} // namespace chartseed
