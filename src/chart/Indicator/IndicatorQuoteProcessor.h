#pragma once

#include "chart/Indicator/ReadonlyOffsetArray.h"
#include "chart/Model/KLineModelV2.h"

#include <optional>
#include <span>

// Pairs an indicator's configuration (its cache key) with its algorithm and aligns the
// algorithm's output to the bars: the last value always belongs to the last bar.
template <class KeyT, class Algorithm>
struct IndicatorQuoteProcessor {
    using Key = KeyT;
    using Element = typename Algorithm::Element;
    using Output = ReadonlyOffsetArray<Element>;

    std::optional<Key> identifier;
    Algorithm algorithm;

    Output process(const QuoteList& bars) const {
        auto out = algorithm.process(std::span<const KLineModelV2>(bars));
        const int offset = int(bars.size()) - int(out.size());
        return Output{offset, std::move(out)};
    }
};
