/*
 * Builds the stored setting from a server JSON object, copying each key's text into its field
 * without checking it.
 */
#include "trade/alerts/page/BVWatchAlertsModel.h"

#include "sys/JSON.h"

BVWatchAlertsModel::BVWatchAlertsModel(const sys::JSON& json)
    : id(json["id"].stringValue()), futuresId(json["futures_id"].stringValue()), priceType(json["price_type"].stringValue()),
      tipType(json["tip_type"].stringValue()), frequency(json["frequency"].stringValue()),
      futuresName(json["futures_name"].stringValue()) {}
