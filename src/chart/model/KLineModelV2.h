#pragma once

#include "chart/model/Quote.h"

#include <QList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

class QDateTime;
namespace sys {
class JSON;
}

// The bar record every chart of the app draws: one period of prices and volume.
struct KLineModelV2 {
    ChartTimePoint date{};
    double high = 0;
    double low = 0;
    double open = 0;
    double close = 0;
    double last = 0;
    double volume = 0;
    std::int64_t start = 0; // first second of the period, Unix time
    std::int64_t end = 0;   // last second of the period, Unix time

    // One line of a candle answer: "time,high,low,open,close,last,volume". Never fails: another
    // number of non-empty pieces gives the empty bar (now, all zero), an unreadable number gives 0,
    // and so does a time outside the years 1 to 9999.
    // The period length comes from the app-wide store's chart period at parse time.
    static KLineModelV2 fromText(QStringView text);
    static KLineModelV2 fromText(QStringView text, int periodMinutes);

    // The current bar from a live candle of the quote stream, on the buy or the sell side.
    // `Live` is the stream's candle record (period, date, max/min/open/close buy and sale prices,
    // volume); taken as a template so that the bar does not depend on the stream layer. None for
    // a candle no bar can stand for: a time outside the years 1 to 9999 or a period over a century.
    template <class Live>
    static std::optional<KLineModelV2> fromLiveQuote(const Live& q, bool isBuyPrice) {
        return fromLive(q.period, q.date, isBuyPrice ? q.maxBuyPrice : q.maxSalePrice,
                        isBuyPrice ? q.minBuyPrice : q.minSalePrice, isBuyPrice ? q.openBuyPrice : q.openSalePrice,
                        isBuyPrice ? q.closeBuyPrice : q.closeSalePrice, q.volume);
    }
    static std::optional<KLineModelV2> fromLive(std::int64_t periodMinutes, std::int64_t date, double high, double low, double open,
                                 double close, double volume);

    QDateTime dateTime() const;
    friend bool operator==(const KLineModelV2&, const KLineModelV2&) = default;
};

using QuoteList = std::vector<KLineModelV2>;

// The bars of a candle answer, one per text line of the array in its order (see fromText);
// anything but an array gives none.
QuoteList barsFromLines(const sys::JSON& answer);
QuoteList barsFromLines(const QList<sys::JSON>& lines);
