/*
 * Takes the address and the country code from the answer, both as text.
 */
#include "foundation/models/account/BVIpInfoModel.h"

#include "sys/JSON.h"

BVIpInfoModel::BVIpInfoModel(const sys::JSON& json)
    : ip(json["ip"].stringValue()), country(json["country"].stringValue()) {}
