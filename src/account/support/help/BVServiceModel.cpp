#include "account/support/help/BVServiceModel.h"

#include "sys/JSON.h"

BVServiceModel::BVServiceModel(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()), account(json["account"].stringValue()), thumb(json["thumb"].stringValue()),
      status(json["status"].stringValue()), weigh(json["weigh"].stringValue()), url(json["url"].stringValue()), appurl(json["appurl"].stringValue()) {}
