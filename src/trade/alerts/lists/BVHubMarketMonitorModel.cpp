/*
 * Turns the watch list's JSON into rows, one for each array element and in the same order. Nothing
 * is filtered out, so an element without its keys still gives a row, with empty texts.
 */
#include "trade/alerts/lists/BVHubMarketMonitorModel.h"

#include "sys/JSON.h"

BVHubMarketMonitorModel::BVHubMarketMonitorModel(const sys::JSON& json)
    : id(json["id"].stringValue()), futuresID(json["futures_id"].stringValue()), futuresName(json["futures_name"].stringValue()),
      priceType(json["price_type"].stringValue()), tipType(json["tip_type"].stringValue()),
      frequency(json["frequency"].stringValue()) {}

QList<BVHubMarketMonitorModel> BVHubMarketMonitorModel::list(const QList<sys::JSON>& array) {
    QList<BVHubMarketMonitorModel> watches;
    watches.reserve(array.size());
    for (const sys::JSON& json : array) watches.append(BVHubMarketMonitorModel(json));
    return watches;
}
