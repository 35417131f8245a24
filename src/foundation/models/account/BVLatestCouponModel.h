#pragma once

#include <QString>

namespace sys { class JSON; }

// The new-voucher notice: how many vouchers the user has and whether some are unseen ("1").
struct BVLatestCouponModel {
    QString nums;
    QString hasLatest;

    BVLatestCouponModel() = default;
    explicit BVLatestCouponModel(const sys::JSON& json);
};
