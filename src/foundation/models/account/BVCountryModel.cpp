#include "foundation/models/account/BVCountryModel.h"

#include "sys/JSON.h"

BVCountryModel::BVCountryModel(const sys::JSON& json)
    : countryCode(json["countryCode"].stringValue()),
      countryName(json["countryName"].stringValue()),
      dialingCode(json["dialingCode"].stringValue()) {}
