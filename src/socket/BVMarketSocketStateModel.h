#pragma once

#include "socket/SocketDecodeError.h"

#include <QJsonObject>
#include <QString>
#include <expected>

class StreamJsonReader;

// The trading state of one instrument, pushed when its session opens or closes.
struct BVMarketSocketStateModel {
    QString quoteCode;
    QString state;
    QString tradeStatus;

    // "prono" and "status" are required (text or number); "trade_status" is optional and gives the
    // empty text when absent or unusable.
    static std::expected<BVMarketSocketStateModel, SocketDecodeError> decode(const QJsonObject& data);
    // The same for the object at the reader.
    static std::expected<BVMarketSocketStateModel, SocketDecodeError> decode(StreamJsonReader& reader);
    QJsonObject toJson() const;

    friend bool operator==(const BVMarketSocketStateModel&, const BVMarketSocketStateModel&) = default;
};
