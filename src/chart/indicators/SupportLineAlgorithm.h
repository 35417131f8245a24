#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

// One bar of the support and resistance lines; each line's fields are present from its start bar on.
struct SupportLineIndicator {
    std::optional<double> resistance;
    std::optional<double> support;
    std::optional<double> resistanceStartPrice;
    std::optional<double> supportStartPrice;
    std::optional<int> resistanceStartIndex;
    std::optional<int> supportStartIndex;

    // The present lines' range; a bar without lines gives (largest finite, lowest finite) so that it
    // neither narrows nor widens the pane's range.
    double minValue() const;
    double maxValue() const;

    bool operator==(const SupportLineIndicator&) const = default;
};

// A straight resistance line through two pivot highs and a support line through two pivot lows, both
// running on to the newest bar. One element per bar.
struct SupportLineAlgorithm {
    using Element = SupportLineIndicator;
    // A line from bar `start` on: price + slope x (bar - start).
    struct Line {
        int start = 0;
        double price = 0;
        double slope = 0;
    };
    // The last pivots that the bars up to the state's bar confirm (those the pairing can still pick)
    // and the lines the series is drawn with.
    struct State {
        std::vector<int> highs, lows;
        std::optional<Line> resistance, support;
    };
    using Series = ResumableSeries<SupportLineIndicator, State>;
    int pivotWindow = 5;
    int minPivotGap = 3;
    double eps = 1e-7;

    std::vector<SupportLineIndicator> compute(const PriceColumns& bars) const { return elementsOf(*this, bars); }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<SupportLineIndicator> process(const Bars& bars) const { return compute(PriceColumns::of(bars)); }

    // The steps, exposed for tests.
    enum class Side { high, low };
    std::vector<int> pivots(std::span<const double> values, Side side) const;
    std::optional<std::pair<int, int>> pair(const std::vector<int>& pivots, int count) const;
};
