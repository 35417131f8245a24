/*
 * Picks the candle a chart follows out of a quote and folds it into the chart's newest bar.
 * mergeLiveQuote chains the two steps, and no result from either means the chart stays as it is.
 */
#include "chart/host/BVCandleFeed.h"

#include "socket/BVMarketSocketModel.h"

namespace BVCandleFeed {

std::optional<BVSocketKLineModel> pushedCandle(const BVMarketSocketModel& quote, const QString& period) {
    if (!quote.thread) return std::nullopt;
    if (period == QLatin1String("1d")) return quote.today;
    if (const BVSocketKLineModel* candle = quote.thread->candle(period)) return *candle;
    return quote.thread->fiveMinutes;
}

std::optional<LiveBar> mergeLiveCandle(const KLineModelV2& newest, const BVSocketKLineModel& candle, bool isBuyPrice) {
    if (candle.start < newest.start) return std::nullopt;
    // The end is exclusive: for a bar from 10:00 to 10:05, a candle starting at 10:04 updates it
    // and one starting at 10:05 opens the next.
    if (candle.start < newest.end) {
        KLineModelV2 bar = newest;
        // The candle's prices and volume replace the bar's outright; highs and lows are not
        // combined with the earlier ones.
        bar.high = isBuyPrice ? candle.maxBuyPrice : candle.maxSalePrice;
        bar.low = isBuyPrice ? candle.minBuyPrice : candle.minSalePrice;
        bar.open = isBuyPrice ? candle.openBuyPrice : candle.openSalePrice;
        bar.close = bar.last = isBuyPrice ? candle.closeBuyPrice : candle.closeSalePrice;
        bar.volume = candle.volume;
        return LiveBar{bar, false};
    }
    const auto bar = KLineModelV2::fromLiveQuote(candle, isBuyPrice);
    if (!bar) return std::nullopt;
    return LiveBar{*bar, true};
}

std::optional<LiveBar> mergeLiveQuote(const KLineModelV2& newest, const BVMarketSocketModel& quote, const QString& period,
                                      bool isBuyPrice) {
    const auto candle = pushedCandle(quote, period);
    if (!candle) return std::nullopt;
    return mergeLiveCandle(newest, *candle, isBuyPrice);
}

} // namespace BVCandleFeed
