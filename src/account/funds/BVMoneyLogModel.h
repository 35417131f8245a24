#pragma once

#include <QString>

namespace sys { class JSON; }

// The fields every row of the account's money log carries, the funds changes and the transaction
// records alike: the server's texts ("" when missing). `positionStatus` "1" means the position behind
// the row has closed.
struct BVMoneyLogModel {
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
    QString positionStatus;

    BVMoneyLogModel() = default;
    explicit BVMoneyLogModel(const sys::JSON& json);
};
