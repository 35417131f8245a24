#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One product a voucher is limited to.
struct BVDepositCouponsProductModel {
    QString name;
    QString id;

    BVDepositCouponsProductModel() = default;
    explicit BVDepositCouponsProductModel(const sys::JSON& json);

    friend bool operator==(const BVDepositCouponsProductModel&, const BVDepositCouponsProductModel&) = default;
};

// One voucher of the user: read by deposit, order entry and the activity screens alike. Every
// field is the key's text ("" when absent); vouchers are told apart by `id`.
struct BVDepositCouponsItemModel {
    QString id;
    QString name;
    QString description;
    QString money;
    QString label;
    QString validtime;
    QString minAmount;
    QString maxAmount;
    QString cateName;
    QString expiretime;   // seconds since 1970
    QString showPageid;
    QString tradeNums;    // lots an order must reach for the voucher to count
    QString useTime;
    QString orderId;
    QString ordersn;
    QString orderStatus;
    QList<BVDepositCouponsProductModel> product;

    BVDepositCouponsItemModel() = default;
    explicit BVDepositCouponsItemModel(const sys::JSON& json);

    // Every element of a JSON array, in order.
    static QList<BVDepositCouponsItemModel> list(const sys::JSON& array);

    friend bool operator==(const BVDepositCouponsItemModel&, const BVDepositCouponsItemModel&) = default;
};
