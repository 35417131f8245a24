#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct KLineModelV2;

// The price columns an indicator reads, one entry per bar, oldest first. Algorithms work on columns
// rather than on bar records so that they read contiguous numbers, and so that they can be computed
// and tested over plain numbers. One set of columns serves every indicator of a bar list.
struct PriceColumns {
    std::vector<double> high;
    std::vector<double> low;
    std::vector<double> close;
    std::vector<double> volume; // empty when the bars have none

    std::size_t size() const { return close.size(); }

    // Columns of any bar list whose elements expose high, low and close (and volume, when they do).
    template <class Bars>
    static PriceColumns of(const Bars& bars) {
        PriceColumns columns;
        const std::size_t n = bars.size();
        columns.high.resize(n);
        columns.low.resize(n);
        columns.close.resize(n);
        constexpr bool hasVolume = requires { bars.begin()->volume; };
        if constexpr (hasVolume) columns.volume.resize(n);
        std::size_t i = 0;
        for (const auto& bar : bars) {
            columns.high[i] = bar.high;
            columns.low[i] = bar.low;
            columns.close[i] = bar.close;
            if constexpr (hasVolume) columns.volume[i] = bar.volume;
            ++i;
        }
        return columns;
    }

    // Columns of closes alone, for the indicators that read nothing else.
    static PriceColumns ofCloses(std::span<const double> closes) { return {{}, {}, {closes.begin(), closes.end()}, {}}; }

    template <class Bars>
    static std::vector<double> closesOf(const Bars& bars) {
        std::vector<double> closes(bars.size());
        std::size_t i = 0;
        for (const auto& bar : bars) closes[i++] = bar.close;
        return closes;
    }
};

// What a computation reads: the columns of every bar for a whole computation, or the bar records
// for the few bars that a live update recomputes.
struct BarInput {
    const PriceColumns* columns = nullptr;
    std::span<const KLineModelV2> records;
};
