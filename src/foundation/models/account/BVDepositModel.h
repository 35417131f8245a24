#pragma once

#include "foundation/models/account/BVDepositCouponsItemModel.h"

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One amount preset of the deposit page, in US dollars as the server wrote it.
struct BVDepositItemModel {
    QString money;
    QString giveMoney;

    BVDepositItemModel() = default;
    explicit BVDepositItemModel(const sys::JSON& json);
    friend bool operator==(const BVDepositItemModel&, const BVDepositItemModel&) = default;
};

// The amount presets, in server order ("list"; empty when it is no array).
struct BVDepositModel {
    QList<BVDepositItemModel> list;

    BVDepositModel() = default;
    explicit BVDepositModel(const sys::JSON& json);
    friend bool operator==(const BVDepositModel&, const BVDepositModel&) = default;
};

// The vouchers answer of the deposit page: the user's own and those on offer for a deposit.
struct BVDepositCouponsModel {
    QList<BVDepositCouponsItemModel> user_coupon;
    QList<BVDepositCouponsItemModel> all_coupon;

    BVDepositCouponsModel() = default;
    explicit BVDepositCouponsModel(const sys::JSON& json);
};
