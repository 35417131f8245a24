#pragma once

#include "socket/SocketDecodeError.h"

#include <QJsonObject>
#include <cstdint>
#include <expected>
#include <optional>

// One live candle with both sides of the market. `start` and `end` are the first and last second
// of the candle's window, derived from `date` and `period` (minutes).
class StreamJsonReader;

struct BVSocketKLineModel {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t period = 0;
    std::int64_t date = 0;
    double maxBuyPrice = 0;
    double minBuyPrice = 0;
    double maxSalePrice = 0;
    double minSalePrice = 0;
    double closeBuyPrice = 0;
    double closeSalePrice = 0;
    double openBuyPrice = 0;
    double openSalePrice = 0;
    double volume = 0;

    // Reads a candle standing on its own: "period", "date" and the nine price and volume keys, all
    // required.
    static std::expected<BVSocketKLineModel, SocketDecodeError> decode(const QJsonObject& object);
    static std::expected<BVSocketKLineModel, SocketDecodeError> decode(StreamJsonReader& reader);
    // The candle of a period with no data: zero prices, window starting at 0.
    static BVSocketKLineModel empty(std::int64_t period);

    // "period", "date" and the nine price and volume keys.
    QJsonObject toJson() const;
    // The nine price and volume keys and "date", as pushed inside "thread".
    QJsonObject toWireJson() const;

    friend bool operator==(const BVSocketKLineModel&, const BVSocketKLineModel&) = default;
};

// Candle and quote times are seconds since the epoch. The decoders refuse any outside the years 1
// to 9999 (as the chart's bars do), which keeps later arithmetic on them (milliseconds, window
// ends) far inside 64 bits.
constexpr std::int64_t kEarliestCandleTime = -62135596800;  // 0001-01-01 00:00:00 UTC
constexpr std::int64_t kLatestCandleTime = 253402300799;    // 9999-12-31 23:59:59 UTC
constexpr bool isCandleTime(std::int64_t seconds) { return seconds >= kEarliestCandleTime && seconds <= kLatestCandleTime; }

struct BVCandleWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The window of `periodMinutes` that holds `date`: floored to the window (toward zero for negative
// dates, as the server's arithmetic does); a period of zero or less gives the date itself. No value
// when the window does not lie within the candle times.
std::optional<BVCandleWindow> candleWindow(std::int64_t date, std::int64_t periodMinutes);
std::optional<BVCandleWindow> candleWindowSeconds(std::int64_t date, std::int64_t windowSeconds);
