#pragma once

#include <cstddef>
#include <vector>

// The price columns an indicator reads, one entry per bar, oldest first. Algorithms work on columns
// rather than on bar records so that they can be computed and tested over plain numbers.
struct PriceColumns {
    std::vector<double> high;
    std::vector<double> low;
    std::vector<double> close;

    std::size_t size() const { return close.size(); }

    // Columns of any bar list whose elements expose high, low and close.
    template <class Bars>
    static PriceColumns of(const Bars& bars) {
        PriceColumns columns;
        columns.high.reserve(bars.size());
        columns.low.reserve(bars.size());
        columns.close.reserve(bars.size());
        for (const auto& bar : bars) {
            columns.high.push_back(bar.high);
            columns.low.push_back(bar.low);
            columns.close.push_back(bar.close);
        }
        return columns;
    }

    template <class Bars>
    static std::vector<double> closesOf(const Bars& bars) {
        std::vector<double> closes;
        closes.reserve(bars.size());
        for (const auto& bar : bars) closes.push_back(bar.close);
        return closes;
    }
};
