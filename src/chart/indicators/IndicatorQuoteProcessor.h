#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/indicators/ReadonlyOffsetArray.h"
#include "chart/model/KLineModelV2.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

// Pairs an indicator's configuration (its cache key) with its algorithm and aligns the
// algorithm's output to the bars: the last value always belongs to the last bar.
//
// The algorithm's `run` computes a whole series from price columns, or carries a series on from its
// last or its next bar over the bar records, with a state it keeps in the series for that; a series
// it cannot carry on from a bar (an earlier bar changed) is computed anew.
template <class KeyT, class Algorithm>
struct IndicatorQuoteProcessor {
    using Key = KeyT;
    using Element = typename Algorithm::Element;
    using Output = ReadonlyOffsetArray<Element>;
    using Series = typename Algorithm::Series;

    std::optional<Key> identifier;
    Algorithm algorithm;

    Output process(const QuoteList& bars) const { return *compute(PriceColumns::of(bars)); }

    std::shared_ptr<Series> compute(const PriceColumns& bars) const {
        auto series = std::make_shared<Series>();
        algorithm.run({&bars, {}}, 0, *series);
        return series;
    }

    // The output for `bars` from `previous`, this processor's output for a bar list that agrees with
    // `bars` before `firstChanged`. A previous output nobody else holds is carried on in place.
    std::shared_ptr<const Output> update(const QuoteList& bars, const std::shared_ptr<const void>& previous,
                                         qsizetype firstChanged) const {
        if (!previous) return compute(PriceColumns::of(bars));
        const auto& old = static_cast<const Series&>(*static_cast<const Output*>(previous.get()));
        const std::size_t count = std::size_t(old.offset) + old.storage.size();
        const std::size_t n = bars.size();
        const std::size_t from = std::min(std::size_t(std::max<qsizetype>(firstChanged, 0)), count);
        if (from == count && n == count) return std::static_pointer_cast<const Output>(previous);
        if (from >= n || from + 1 < count || from < firstResumableBar()) return compute(PriceColumns::of(bars));
        // Every series is created mutable (compute above), so a sole owner's may be changed.
        std::shared_ptr<Series> series = previous.use_count() == 1
                                             ? std::shared_ptr<Series>(previous, const_cast<Series*>(&old))
                                             : std::make_shared<Series>(old);
        algorithm.run({nullptr, bars}, from, *series);
        return series;
    }

private:
    // The first bar from which the algorithm's elements of earlier bars are final (SAR's first
    // element looks one bar ahead).
    std::size_t firstResumableBar() const {
        if constexpr (requires { algorithm.firstResumableBar(); }) return algorithm.firstResumableBar();
        else return 0;
    }
};
