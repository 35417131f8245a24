#pragma once

#include <QString>

namespace sys {
class JSON;
}

class QJsonObject;

// Payloads of the user-event stream. Every field is the lenient text of its key (see
// StreamValueReader::lenientText); building a record never fails, an empty field means the key was
// missing or unusable.

// "trade": a position was opened or closed by the server.
struct BVMarketSocketTradeModel {
    QString ordersn, demoMode, ykprice, proName, nums, saleType, tradeUnit;
    explicit BVMarketSocketTradeModel(const QJsonObject& json);
    BVMarketSocketTradeModel() = default;
    friend bool operator==(const BVMarketSocketTradeModel&, const BVMarketSocketTradeModel&) = default;
};

// "position": a pending order was filled.
struct BVMarketSocketEntrustModel {
    QString ordersn, price, demoMode, proName, nums, orderType, tradeUnit;
    explicit BVMarketSocketEntrustModel(const QJsonObject& json);
    BVMarketSocketEntrustModel() = default;
    friend bool operator==(const BVMarketSocketEntrustModel&, const BVMarketSocketEntrustModel&) = default;
};

// Shared shape of the deposit and withdrawal results; the two stay distinct types.
struct BVMarketSocketFundsResult {
    QString amount, id, state;
    explicit BVMarketSocketFundsResult(const QJsonObject& json);
    BVMarketSocketFundsResult() = default;
    friend bool operator==(const BVMarketSocketFundsResult&, const BVMarketSocketFundsResult&) = default;
};

// "order_amount": a deposit result.
struct BVMarketSocketAmountModel : BVMarketSocketFundsResult {
    using BVMarketSocketFundsResult::BVMarketSocketFundsResult;
};

// "order_withdraw": a withdrawal result.
struct BVMarketSocketWithdrawModel : BVMarketSocketFundsResult {
    using BVMarketSocketFundsResult::BVMarketSocketFundsResult;
};

// "kickout": the server signs out the device `deviceUid`.
struct BVMarketSocketKickoutModel {
    QString deviceUid, title;
    explicit BVMarketSocketKickoutModel(const QJsonObject& json);
    BVMarketSocketKickoutModel() = default;
};

// The answer of the session check; only "1" means the session is still valid.
struct BVTokenStateModel {
    QString status, title;
    explicit BVTokenStateModel(const QJsonObject& json);
    explicit BVTokenStateModel(const sys::JSON& json);
    BVTokenStateModel() = default;
    bool isValid() const { return status == QLatin1String("1"); }
};
