#pragma once

#include "socket/BVSocketKLineModel.h"
#include "socket/BVSocketThreadModel.h"

#include <QJsonObject>
#include <QString>
#include <expected>
#include <optional>

// One live quote of an instrument. The wire keys are short ("no", "d", "bp1", ...); `today` is the
// day candle derived from the quote while decoding.
struct BVMarketSocketModel {
    QString quoteCode;
    std::int64_t date = 0;
    double closePrice = 0;
    double maxPrice = 0;
    double minPrice = 0;
    double buyPrice = 0;
    double salePrice = 0;
    double openPrice = 0;
    double totalVolume = 0;
    std::optional<BVSocketThreadModel> thread;
    std::optional<BVSocketKLineModel> today;

    // All nine short keys are required; "thread" is optional but must be whole when present.
    static std::expected<BVMarketSocketModel, SocketDecodeError> decode(const QJsonObject& data);
    // The same for the object at the reader, read in one pass.
    static std::expected<BVMarketSocketModel, SocketDecodeError> decode(StreamJsonReader& reader);

    // The nine short keys; neither `thread` nor `today`.
    QJsonObject toJson() const;

    friend bool operator==(const BVMarketSocketModel&, const BVMarketSocketModel&) = default;
};

// The day candle of a quote: the UTC day of `date`; the sale side is the buy side shifted by the
// current spread.
std::optional<BVSocketKLineModel> dayCandle(const BVMarketSocketModel& quote);
