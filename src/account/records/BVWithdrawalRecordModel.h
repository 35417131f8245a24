#pragma once

#include "account/funds/BVWithdrawalRecordWalletContent.h"

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One withdrawal order as the records list and its detail send it. Every field is the server's
// text ("" when missing); `audittime` and `auditTime` both read "audittime". `status`: "0" being
// paid, "1" paid out, "2" failed (`remark` says why), "-1" cancelled. The wallet is read only from
// an object under "wallet_content_arr" (five empty texts otherwise).
struct BVWithdrawalRecordModel {
    QString bankname;
    QString lockAdminId;
    QString price;
    QString audittime;
    QString createtime;
    QString remark;
    QString agentId;
    QString kind;
    QString ordersn;
    QString bankno;
    QString userid;
    QString bankid;
    QString getprice;
    QString auditTime;
    QString name;
    QString statusText;
    QString status;
    QString rmbprice;
    QString descrip;
    QString oldamount;
    QString mobile;
    QString sysuser;
    QString typeId;  // "typeid"
    QString cashpoint;
    QString bankzh;
    QString idcard;
    QString id;
    QString amount;
    QString walletTypeFlag;
    QString logoImgText;
    QString countRate;
    QString currencySymbol;
    QString afterAmount;
    QString precision;
    QString walletType;
    QString walletTypeName;
    BVWithdrawalRecordWalletContent walletContent;

    BVWithdrawalRecordModel() = default;
    explicit BVWithdrawalRecordModel(const sys::JSON& json);
    bool operator==(const BVWithdrawalRecordModel&) const = default;
};

// One day of withdrawal orders, as `BVDepositRecordSectionModel` is of deposits.
struct BVWithdrawalRecordSectionModel {
    bool isSelect = false;
    QString date;
    QList<BVWithdrawalRecordModel> list;

    BVWithdrawalRecordSectionModel() = default;
    explicit BVWithdrawalRecordSectionModel(const sys::JSON& json);
};
