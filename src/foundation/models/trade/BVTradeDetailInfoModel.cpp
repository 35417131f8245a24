/*
 * Decodes an instrument's contract details into texts, with the dividend rows nested inside. No
 * number is parsed here, so a value such as a fee or a leverage reaches the reader exactly as
 * received, and code that calculates with one has to convert it first.
 */
#include "foundation/models/trade/BVTradeDetailInfoModel.h"

#include "sys/JSON.h"

// These keys are in camel case, unlike the underscored keys of the enclosing record.
BVTradeDetailDividenDetail::BVTradeDetailDividenDetail(const sys::JSON& json)
    : dividendTime(json["dividendTime"].stringValue()),
      dividendName(json["dividendName"].stringValue()),
      pricePerLot(json["pricePerLot"].stringValue()) {}

// The two overnight fees come from differently built keys: "geye_price" for the buy side and
// "geyeprice_kong" for the sell side.
BVTradeDetailInfoModel::BVTradeDetailInfoModel(const sys::JSON& json)
    : description(json["description"].stringValue()),
      minLeverage(json["min_leverage"].stringValue()),
      maxLeverage(json["max_leverage"].stringValue()),
      tradeUnit(json["trade_unit"].stringValue()),
      currency(json["currency"].stringValue()),
      unitNum(json["unit_num"].stringValue()),
      contractUnit(json["contract_unit"].stringValue()),
      minNums(json["min_nums"].stringValue()),
      limitNums(json["limit_nums"].stringValue()),
      maxPosition(json["max_position"].stringValue()),
      charge(json["charge"].stringValue()),
      buyOvernightFee(json["geye_price"].stringValue()),
      sellOvernightFee(json["geyeprice_kong"].stringValue()),
      overnightTimeWeekday(json["overnight_time_weekday"].stringValue()),
      spread(json["spread"].stringValue()),
      dividendTitle(json["dividend_title"].stringValue()) {
    // Rows keep the server's order; without an array the list stays empty.
    for (const sys::JSON& item : json["dividend_value"].arrayValue()) dividendValue.append(BVTradeDetailDividenDetail(item));
}
