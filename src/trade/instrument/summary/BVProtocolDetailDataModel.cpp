/*
 * Fills the sentiment and price-range records from one JSON object: each outer constructor hands a
 * nested object to its member's constructor, until the leaves are read as strings for sentiment
 * and as doubles for prices.
 */
#include "trade/instrument/summary/BVProtocolDetailDataModel.h"

#include "sys/JSON.h"

BVPriceSentimentModel::BVPriceSentimentModel(const sys::JSON& json)
    : buyer(json["buyer"].stringValue()), seller(json["seller"].stringValue()) {}

BVPriceRangeTimeNodeModel::BVPriceRangeTimeNodeModel(const sys::JSON& json)
    : close(json["close"].doubleValue()), max(json["max"].doubleValue()), min(json["min"].doubleValue()) {}

BVPriceRangeModel::BVPriceRangeModel(const sys::JSON& json)
    : fiveMinutes(json["five_minutes"]), sixtyMinutes(json["sixty_minutes"]), day(json["day"]) {}

BVProtocolDetailDataModel::BVProtocolDetailDataModel(const sys::JSON& json)
    : buySellRatio(json["sentiment"]), priceRange(json["price_interval"]) {}
