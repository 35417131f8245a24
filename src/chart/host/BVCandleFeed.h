#pragma once

#include "chart/model/KLineModelV2.h"

#include <QString>
#include <optional>

struct BVMarketSocketModel;
struct BVSocketKLineModel;

// How live quotes continue a chart's bars. Every chart host (instrument page, landscape screen,
// order, position and pending charts) merges the quote stream into its newest bar with these.
namespace BVCandleFeed {

// The pushed candle a chart of `period` follows, from a quote that carries period candles: its candle of that period, the day candle
// for "1d", the five-minute candle for any other period. None without one.
std::optional<BVSocketKLineModel> pushedCandle(const BVMarketSocketModel& quote, const QString& period);

struct LiveBar {
    KLineModelV2 bar;
    bool appended = false; // a new bar after the newest; otherwise the newest bar's replacement
};

// The newest bar after a quote, from the chosen side's prices. A candle inside the newest bar's
// span updates it (its time and span stay); one at or after the bar's end opens a new bar; one
// that starts before the newest bar (a late quote) changes nothing.
std::optional<LiveBar> mergeLiveQuote(const KLineModelV2& newest, const BVMarketSocketModel& quote, const QString& period,
                                      bool isBuyPrice);
std::optional<LiveBar> mergeLiveCandle(const KLineModelV2& newest, const BVSocketKLineModel& candle, bool isBuyPrice);

} // namespace BVCandleFeed
