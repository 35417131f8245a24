#pragma once

#include <QString>

namespace sys {
class JSON;
}

// An order the server has just accepted (the answer of `tradeOrder`). Every member is the text of
// its key ("" when missing, null, an array or an object) except `priceDigits`, a whole number (0 when
// unreadable). Never fails.
struct BVTradeConfigModel {
    QString userid;
    QString ordersn;
    QString createTime;
    QString futureId;
    QString futureName;
    QString productCode;
    QString snums;
    QString nums;
    QString stoploss;
    QString stopProfit;
    QString price;
    QString tradingFee;
    QString discount;
    QString marginAmount;
    QString buyType;    // "1": opened at the market price
    QString orderType;  // "1": buy
    QString totalprice;
    QString type;
    QString points;
    QString money;
    QString rate;
    QString btype;
    QString account;
    QString descrip;
    QString agentId;
    QString overnightRate;
    QString geye;
    QString multi;
    QString tradingId;
    QString beforeAmount;
    QString afterAmount;
    QString orderid;
    int priceDigits = 0;
    QString tradeUnit;
    QString demoMode;       // "1": the demo account

    BVTradeConfigModel() = default;
    explicit BVTradeConfigModel(const sys::JSON& json);
    friend bool operator==(const BVTradeConfigModel&, const BVTradeConfigModel&) = default;
};
