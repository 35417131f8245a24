#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/SeriesMath.h"
#include "chart/model/KLineModelV2.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

// Bar i's numbers as the algorithms' kernels read them: from the columns of a whole computation, or
// straight from the bar records for the few bars that a live update recomputes. A kernel written
// once against both reads the same numbers in the same order, so both give the same bits.

// One number of every bar.
struct ColumnValues {
    const double* data;
    double operator()(std::size_t i) const { return data[i]; }
};

struct RecordValues {
    const KLineModelV2* bars;
    double KLineModelV2::*field;
    double operator()(std::size_t i) const { return bars[i].*field; }
};

// The prices of every bar.
struct ColumnFields {
    explicit ColumnFields(const PriceColumns& c)
        : m_high(c.high.data()), m_low(c.low.data()), m_close(c.close.data()), m_size(c.size()) {}
    std::size_t size() const { return m_size; }
    double high(std::size_t i) const { return m_high[i]; }
    double low(std::size_t i) const { return m_low[i]; }
    double close(std::size_t i) const { return m_close[i]; }

private:
    const double *m_high, *m_low, *m_close;
    std::size_t m_size;
};

struct RecordFields {
    explicit RecordFields(std::span<const KLineModelV2> bars) : m_bars(bars.data()), m_size(bars.size()) {}
    std::size_t size() const { return m_size; }
    double high(std::size_t i) const { return m_bars[i].high; }
    double low(std::size_t i) const { return m_bars[i].low; }
    double close(std::size_t i) const { return m_bars[i].close; }

private:
    const KLineModelV2* m_bars;
    std::size_t m_size;
};

// The highest high and the lowest low of bars first ... last as a scan from the first bar finds them:
// std::max / std::min keep the value found so far unless the next one is strictly beyond it, so a NaN
// first bar gives NaN, a later NaN is passed over, and of equal values the earliest stays.
template <class Fields>
double highestHigh(const Fields& bars, std::size_t first, std::size_t last) {
    double m = bars.high(first);
    for (std::size_t i = first + 1; i <= last; ++i) m = std::max(m, bars.high(i));
    return m;
}

template <class Fields>
double lowestLow(const Fields& bars, std::size_t first, std::size_t last) {
    double m = bars.low(first);
    for (std::size_t i = first + 1; i <= last; ++i) m = std::min(m, bars.low(i));
    return m;
}

// The highest high and the lowest low of the `period` bars ending at bar i (from i = period - 1 on),
// as the scan above finds them. A whole computation looks them up in sliding-window extremes of the
// columns, or scans windows short enough to cost less than those; a live update scans its few windows.
class ColumnWindows {
public:
    static constexpr int longestScanned = 4;

    ColumnWindows(const PriceColumns& bars, int period)
        : m_fields(bars), m_period(std::size_t(period)), m_scans(period <= longestScanned) {
        if (m_scans) return;
        m_highestValues = series::windowMaximum(bars.high, period);
        m_lowestValues = series::windowMinimum(bars.low, period);
    }
    double highest(std::size_t i) const {
        return m_scans ? highestHigh(m_fields, i + 1 - m_period, i) : m_highestValues[i + 1 - m_period];
    }
    double lowest(std::size_t i) const {
        return m_scans ? lowestLow(m_fields, i + 1 - m_period, i) : m_lowestValues[i + 1 - m_period];
    }

private:
    ColumnFields m_fields;
    std::size_t m_period;
    bool m_scans;
    std::vector<double> m_highestValues, m_lowestValues; // by the window's first bar
};

struct ScannedWindows {
    RecordFields bars;
    std::size_t period;
    double highest(std::size_t i) const { return highestHigh(bars, i + 1 - period, i); }
    double lowest(std::size_t i) const { return lowestLow(bars, i + 1 - period, i); }
};
