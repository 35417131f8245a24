#pragma once

#include "chart/indicators/ChartLineSwitches.h"
#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

// One bar of the Bollinger bands.
struct BOLLIndicator {
    double lower = 0;
    double middle = 0;
    double upper = 0;

    // Range of the lines that are switched on; none when every line is off, so that hidden bands
    // never stretch the pane (an all-off band would otherwise count as 0 and pull the range to 0).
    std::optional<std::pair<double, double>> extremes(const ChartLineSwitches::Boll& on) const;
    // Extremes for the shared range rule: the switched-on lines, or a neutral pair (largest finite
    // value, lowest finite value) that neither lowers the minimum nor raises the maximum.
    double minValue(const ChartLineSwitches::Boll& on) const;
    double maxValue(const ChartLineSwitches::Boll& on) const;

    bool operator==(const BOLLIndicator&) const = default;
};

// Middle line = simple moving average of the close; upper and lower lines at `standardDeviationMultiplier`
// population standard deviations (divisor = period) from it.
struct BollingerBandsAlgorithm {
    using Element = BOLLIndicator;
    struct State {
        double sum = 0; // of the closes in the window
    };
    using Series = ResumableSeries<BOLLIndicator, State>;
    int period = 20;
    double standardDeviationMultiplier = 2;

    std::vector<BOLLIndicator> compute(std::span<const double> closes) const {
        return elementsOf(*this, PriceColumns::ofCloses(closes));
    }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<BOLLIndicator> process(const Bars& bars) const {
        return compute(PriceColumns::closesOf(bars));
    }
};
