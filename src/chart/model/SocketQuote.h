#pragma once

#include "chart/model/Quote.h"

#include <QString>
#include <cstdint>
#include <expected>

class QJsonValue;

// A bar in the exchange-style candle format: {"t": ms, "T": ms, "o": "1.2", "c", "h", "l", "v"}.
struct SocketQuote {
    ChartTimePoint date{}; // start, to the millisecond
    std::int64_t start = 0; // milliseconds, as read
    std::int64_t end = 0;   // milliseconds, as read
    double low = 0;
    double high = 0;
    double open = 0;
    double close = 0;
    double volume = 0;

    // Fails when a key is missing, has another JSON type, or a price text is not a number.
    static std::expected<SocketQuote, QString> decode(const QJsonValue& json);
};

// The same bar read from a JSON array by position: [t, o, h, l, c, v, T, ...].
struct BNQuote {
    ChartTimePoint date{};
    std::int64_t start = 0;
    std::int64_t end = 0;
    double low = 0;
    double high = 0;
    double open = 0;
    double close = 0;
    double volume = 0;

    static std::expected<BNQuote, QString> decode(const QJsonValue& json);
};

// The envelope {"k": {...}} around a SocketQuote.
struct BNWrapper {
    SocketQuote k;
    static std::expected<BNWrapper, QString> decode(const QJsonValue& json);
};
