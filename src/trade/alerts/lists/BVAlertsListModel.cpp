/*
 * Reads price alerts from JSON, one by one in the constructor and as a whole array through list.
 */
#include "trade/alerts/lists/BVAlertsListModel.h"

#include "foundation/keys/BVJSONKey.h"
#include "sys/JSON.h"
#include "foundation/formatting/Rounding.h"

BVAlertsListModel::BVAlertsListModel(const sys::JSON& json)
    : id(json["id"].stringValue()), priceType(json["price_type"].stringValue()), price(json["price"].stringValue()),
      frequency(json["frequency"].stringValue()), futuresName(json["futures_name"].stringValue()),
      futuresId(json["futures_id"].stringValue()), priceDirection(json["price_direction"].stringValue()),
      priceDigits(int(strictInteger(json[BVJSONKey::priceDigits].stringValue()).value_or(2))) {}

QList<BVAlertsListModel> BVAlertsListModel::list(const QList<sys::JSON>& array) {
    QList<BVAlertsListModel> alerts;
    alerts.reserve(array.size());
    // Every element gives an alert, even with fields absent, so the result has the array's size
    // and order.
    for (const sys::JSON& json : array) alerts.append(BVAlertsListModel(json));
    return alerts;
}
