#pragma once

#include <QString>

namespace sys {
class JSON;
}

// The rebates area's records. Every field is the text the server sent ("" when missing).

// A rebate a friend's trade earned ("app.user/get_recom_log").
struct BVEarningsModel {
    explicit BVEarningsModel(const sys::JSON& json);
    QString id;
    QString userid;
    QString fromuid;  // the friend
    QString level;
    QString price;  // dollars
    QString createtime;
    QString nickname;
    QString createtimeText;
    QString status;  // "3" voided
};

// A commission transfer ("app.user/rec_amount_transfer_log"); its id opens its funds change.
struct BVCommissionDetailModel {
    explicit BVCommissionDetailModel(const sys::JSON& json);
    QString id;
    QString userid;
    QString amount;
    QString createTime;
};
