#pragma once

#include <QString>
#include <optional>

namespace sys { class JSON; }

// The trade behind a transaction record. Every field is the server's text ("" when missing).
// `ordertype` "1" is a buy; `discount` the coupon deducted ("0" without one); `multi` the leverage.
struct BVOrderModel {
    QString id;
    QString userid;
    QString ordersn;
    QString qhid;
    QString qhname;
    QString prono;
    QString nums;
    QString stoploss;
    QString price;
    QString jiaoyiFee;
    QString discount;
    QString baozhengjin;
    QString buytype;
    QString totalprice;
    QString ordertype;
    QString saleprice;
    QString ykprice;
    QString saletime;
    QString type;
    QString snums;
    QString errmsg;
    QString errormsg;
    QString points;
    QString money;
    QString rate;
    QString account;
    QString saletype;
    QString stopProfit;
    QString tradeStatus;
    QString orderOpen;
    QString orderZhiying;
    QString orderZhisun;
    QString orderPingcang;
    QString localStatus;
    QString pingcangStatus;
    QString descrip;
    QString status;
    QString endtime;
    QString createtime;
    QString btype;
    QString agentId;
    QString geyeprice;
    QString geyeAmount;
    QString geyeNums;
    QString geyeRate;
    QString geye;
    QString threeRate;
    QString geyePaytime;
    QString multi;
    QString geye6;
    QString geye7;
    QString saletypeName;
    QString tradeUnit;
    QString fromCouponId;

    BVOrderModel() = default;
    explicit BVOrderModel(const sys::JSON& json);
};

// One row of the transaction records: a margin or profit-and-loss change of a trade, or a change
// that belongs to no trade. Every field is the server's text; `typeName` "1" is profit and loss;
// `chicangType` "1" means the position has closed. `order` is there only for a non-empty object
// or array under "order".
struct BVTransactionRecordModel {
    QString id;
    QString userid;
    QString ordersn;
    QString amount;
    QString description;
    QString paytype;
    QString typeId;  // "typeid"
    QString beforeAmount;
    QString afterAmount;
    QString status;
    QString adminid;
    QString updatetime;
    QString createtime;
    QString logtype;
    QString typeName;
    QString chicangType;
    std::optional<BVOrderModel> order;

    BVTransactionRecordModel() = default;
    explicit BVTransactionRecordModel(const sys::JSON& json);
};
