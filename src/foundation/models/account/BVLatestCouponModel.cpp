/*
 * Takes the voucher count and the unseen mark as text, with no conversion to numbers.
 */
#include "foundation/models/account/BVLatestCouponModel.h"

#include "sys/JSON.h"

BVLatestCouponModel::BVLatestCouponModel(const sys::JSON& json)
    : nums(json["nums"].stringValue()), hasLatest(json["has_latest"].stringValue()) {}
