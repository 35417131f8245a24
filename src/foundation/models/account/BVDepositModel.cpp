#include "foundation/models/account/BVDepositModel.h"

#include "sys/JSON.h"

BVDepositItemModel::BVDepositItemModel(const sys::JSON& json)
    : money(json["money"].stringValue()), giveMoney(json["give_money"].stringValue()) {}

BVDepositModel::BVDepositModel(const sys::JSON& json) {
    const sys::JSON presets = json["list"];
    if (!presets.isArray()) return;
    for (const sys::JSON& element : presets.arrayValue()) list.append(BVDepositItemModel(element));
}

BVDepositCouponsModel::BVDepositCouponsModel(const sys::JSON& json)
    : user_coupon(BVDepositCouponsItemModel::list(json["user_coupon"])),
      all_coupon(BVDepositCouponsItemModel::list(json["all_coupon"])) {}
