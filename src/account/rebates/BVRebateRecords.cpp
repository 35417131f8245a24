#include "account/rebates/BVRebateRecords.h"

#include "sys/JSON.h"

BVEarningsModel::BVEarningsModel(const sys::JSON& json)
    : id(json["id"].stringValue()), userid(json["userid"].stringValue()), fromuid(json["fromuid"].stringValue()), level(json["level"].stringValue()),
      price(json["price"].stringValue()), createtime(json["createtime"].stringValue()), nickname(json["nickname"].stringValue()),
      createtimeText(json["createtime_text"].stringValue()), status(json["status"].stringValue()) {}

BVCommissionDetailModel::BVCommissionDetailModel(const sys::JSON& json)
    : id(json["id"].stringValue()), userid(json["userid"].stringValue()), amount(json["amount"].stringValue()),
      createTime(json["createtime"].stringValue()) {}
