#pragma once

#include "account/funds/BVMoneyLogModel.h"
#include "foundation/models/trade/BVOrderTexts.h"

#include <QString>
#include <optional>

namespace sys { class JSON; }

// The trade behind a transaction record. Every field is the server's text ("" when missing).
// `ordertype` "1" is a buy; `discount` the coupon deducted ("0" without one); `multi` the leverage.
struct BVOrderModel : BVOrderTexts {
    QString price;
    QString ordertype;
    QString saleprice;
    QString saletime;
    QString errmsg;
    QString errormsg;
    QString account;
    QString saletype;
    QString orderOpen;
    QString orderTakeProfit;
    QString orderStopLoss;
    QString orderClose;
    QString localStatus;
    QString closeStatus;
    QString descrip;
    QString endtime;
    QString createtime;
    QString agentId;
    QString geyeprice;
    QString geyeNums;
    QString geye;
    QString threeRate;
    QString overnightPayTime;
    QString geye6;
    QString geye7;
    QString fromCouponId;

    BVOrderModel() = default;
    explicit BVOrderModel(const sys::JSON& json);
};

// One row of the transaction records: a margin or profit-and-loss change of a trade, or a change
// that belongs to no trade. `typeName` "1" is profit and loss. `order` is there only for a
// non-empty object or array under "order".
struct BVTransactionRecordModel : BVMoneyLogModel {
    std::optional<BVOrderModel> order;

    BVTransactionRecordModel() = default;
    explicit BVTransactionRecordModel(const sys::JSON& json);
};
