#include "account/funds/BVAmountAllModel.h"

#include "sys/JSON.h"

BVAmountAllModel::BVAmountAllModel(const sys::JSON& json) : totalChange(json["total_change"].stringValue()) {}
