#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One deposit order as the records list and its detail send it. Every field is the server's text
// ("" when missing) and stays a text: amounts are read as numbers only where they are shown or
// added. `orderImg` is the transfer voucher's address ("cert_img"). `status`: "0" waiting for
// payment, "1" credited, "2" failed, "-1" cancelled.
struct BVDepositRecordModel {
    QString payprice;
    QString bankno;
    QString mobile;
    QString receAmount;
    QString payno;
    QString paytypeText;
    QString price;
    QString bankname;
    QString currencySymbol;
    QString currencyName;
    QString discount;
    QString couponId;
    QString couponName;
    QString description;
    QString validtime;
    QString amount;
    QString paytime;
    QString oldamount;
    QString sysuser;
    QString idcard;
    QString bankid;
    QString bankcode;
    QString issys;
    QString remark;
    QString name;
    QString userid;
    QString paytype;
    QString agentId;
    QString ordersn;
    QString audittime;
    QString id;
    QString status;
    QString statusText;
    QString descrip;
    QString createtime;
    QString orderImg;
    QString network;
    QString logoImgText;
    QString precision;
    QString countRate;
    QString tag;
    QString beforeAmount;
    QString afterAmount;

    BVDepositRecordModel() = default;
    explicit BVDepositRecordModel(const sys::JSON& json);
    bool operator==(const BVDepositRecordModel&) const = default;
};

// One day of deposit orders: the day's label as the server writes it and its orders in the
// server's order. `isSelect` is the list's own (the day is expanded), never read from the answer.
struct BVDepositRecordSectionModel {
    bool isSelect = false;
    QString date;
    QList<BVDepositRecordModel> list;

    BVDepositRecordSectionModel() = default;
    explicit BVDepositRecordSectionModel(const sys::JSON& json);
};
