#pragma once

#include "socket/BVSocketKLineModel.h"

#include <QJsonObject>
#include <expected>

// The current candle of each of the five chart periods that a quote carries under "thread".
struct BVSocketThreadModel {
    BVSocketKLineModel oneMinute = BVSocketKLineModel::empty(1);
    BVSocketKLineModel fiveMinutes = BVSocketKLineModel::empty(5);
    BVSocketKLineModel fifteenMinutes = BVSocketKLineModel::empty(15);
    BVSocketKLineModel thirtyMinutes = BVSocketKLineModel::empty(30);
    BVSocketKLineModel sixtyMinutes = BVSocketKLineModel::empty(60);

    // Reads the object at the reader. A period missing or null gives its empty candle; a present
    // period must carry all ten keys.
    static std::expected<BVSocketThreadModel, SocketDecodeError> decode(StreamJsonReader& reader);
    QJsonObject toJson() const;

    // The candle of a chart period key ("1m", "5m", "15m", "30m", "1h"); none for other keys.
    const BVSocketKLineModel* candle(const QString& periodKey) const;

    friend bool operator==(const BVSocketThreadModel&, const BVSocketThreadModel&) = default;
};
