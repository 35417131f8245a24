#pragma once

#include "chart/indicators/ChartLineSwitches.h"
#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <optional>
#include <span>
#include <vector>

class QString;

// One bar of MACD, from the first bar that has a DIF value; DEA and the histogram follow once
// `deaPeriod` DIF values exist.
struct MACDIndicator {
    double diff = 0;
    std::optional<double> dea;
    std::optional<double> histogram;

    // Range over DIF (when shown), DEA (when shown and present) and the histogram (always, when
    // present); (0, 0) when nothing counts.
    std::pair<double, double> extremes(const ChartLineSwitches::MACD& on) const;
    double minValue(const ChartLineSwitches::MACD& on) const;
    double maxValue(const ChartLineSwitches::MACD& on) const;

    // "Diff: … DEA: … BAR: …" for diagnostics; absent values read NAN.
    QString description() const;

    bool operator==(const MACDIndicator&) const = default;
};

struct MACDAlgorithm {
    using Element = MACDIndicator;
    // The three averages after the bar; each holds the sum of its values so far until it is seeded.
    struct State {
        double fast = 0;
        double slow = 0;
        double dea = 0;
    };
    using Series = ResumableSeries<MACDIndicator, State>;
    int shorterPeriod = 12;
    int longerPeriod = 26;
    int deaPeriod = 9;

    // One element per DIF value, the first belonging to bar longerPeriod - 1. Periods below 1 or a
    // shorter period above the longer one have no defined alignment and give an empty series.
    std::vector<MACDIndicator> compute(std::span<const double> closes) const {
        return elementsOf(*this, PriceColumns::ofCloses(closes));
    }
    // The whole series over price columns, or a live update from bar `from` over the bar records.
    void run(const BarInput& bars, std::size_t from, Series& series) const;

    template <class Bars>
    std::vector<MACDIndicator> process(const Bars& bars) const {
        const auto closes = PriceColumns::closesOf(bars);
        return compute(closes);
    }
};
