#pragma once

#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"

#include <QString>
#include <expected>
#include <variant>

class QByteArray;

// A payload the app does not interpret; reading it never fails.
struct RawJSON {
    friend bool operator==(const RawJSON&, const RawJSON&) = default;
};

// One decoded text of the market stream.
struct SocketMessage {
    struct Unknown {
        QString type;
        RawJSON payload;
        friend bool operator==(const Unknown&, const Unknown&) = default;
    };
    std::variant<BVMarketSocketModel, BVMarketSocketStateModel, Unknown> value;

    const BVMarketSocketModel* market() const { return std::get_if<BVMarketSocketModel>(&value); }
    const BVMarketSocketStateModel* state() const { return std::get_if<BVMarketSocketStateModel>(&value); }
    const Unknown* unknown() const { return std::get_if<Unknown>(&value); }

    // The envelope {"type": ..., "data": ...}: "quote" and "status" (exact case) decode their payload
    // strictly; any other type is logged and kept as unknown, but still needs its "data" key. A text
    // that is not one JSON object fails, with the error Qt's JSON parser gives for it.
    static std::expected<SocketMessage, SocketDecodeError> decode(const QByteArray& utf8);
};
