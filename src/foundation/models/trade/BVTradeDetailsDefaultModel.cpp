/*
 * Decodes an instrument's basic record with its activities and decides from two status texts
 * whether the instrument is closed. Apart from the price decimals, the fields stay text, so the
 * closed check compares strings, not numbers.
 */
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVJSONKey.h"
#include "sys/JSON.h"

BVTradeProductActivity::BVTradeProductActivity(const sys::JSON& json)
    : activityId(json["activity_id"].stringValue()), productDetailTitle(json["product_detail_title"].stringValue()) {}

// The closing time is read from "close_time" here, while BVProductModel reads its own from
// "closetime". Decimals that are not a whole number become 2.
BVTradeDetailsDefaultModel::BVTradeDetailsDefaultModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      typeid_(json["typeid"].stringValue()),
      name(json["name"].stringValue()),
      productCode(json["prono"].stringValue()),
      quoteCode(json["hq_prono"].stringValue()),
      feature(json["feature"].stringValue()),
      tradeStatus(json["trade_status"].stringValue()),
      status(json["status"].stringValue()),
      priceDigits(int(strictInteger(json[BVJSONKey::priceDigits].stringValue()).value_or(2))),
      closeTime(json["close_time"].stringValue()),
      nextOpenTime(json["next_open_time"].stringValue()),
      selected(json["selected"].stringValue()),
      tdateType(json["tdate_type"].stringValue()),
      fixationNums(json["fixation_nums"].stringValue()),
      hasVolume(json["has_volume"].stringValue()) {
    for (const sys::JSON& item : json["product_activity"].arrayValue()) productActivity.append(BVTradeProductActivity(item));
}

// Either text alone is enough: status "1" with tradeStatus "0" is closed. Only the exact text "0"
// counts, so a default-built record, whose texts are empty, is not closed.
bool BVTradeDetailsDefaultModel::isClosed() const {
    return status == QLatin1String("0") || tradeStatus == QLatin1String("0");
}
