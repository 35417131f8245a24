#pragma once

#include <QString>

namespace sys { class JSON; }

// The texts an order record of the server carries under the same keys wherever it is sent: an open
// position, a pending order or the trade behind a transaction record. Each is the server's text
// ("" when missing).
struct BVOrderTexts {
    QString id;
    QString userid;
    QString ordersn;
    QString futureId;
    QString futureName;
    QString productCode;
    QString nums;        // lots
    QString stopProfit;  // "stop_profit"
    QString stoploss;
    QString tradingFee;   // "jiaoyi_fee"
    QString discount;    // the coupon deducted ("0" without one)
    QString marginAmount; // margin
    QString buytype;
    QString totalprice;
    QString type;
    QString snums;       // quantity per lot of the profit and loss
    QString points;
    QString money;
    QString rate;        // conversion factor of the profit and loss
    QString ykprice;
    QString btype;
    QString multi;       // the leverage
    QString overnightFees;  // overnight fees so far
    QString overnightRate;
    QString saletypeName;
    QString tradeStatus;
    QString status;
    QString tradeUnit;

    BVOrderTexts() = default;
    explicit BVOrderTexts(const sys::JSON& json);
};
