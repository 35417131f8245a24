/*
 * Fills the order fields that several kinds of record share. A record type that derives from this
 * one, as BVPSPositionItemModel does, passes its whole JSON object here and then decodes only its
 * own extra keys. Amounts, rates and counts all stay text.
 */
#include "foundation/models/trade/BVOrderTexts.h"

#include "sys/JSON.h"

// Some fields are named differently from their keys: qhid fills futureId, prono fills productCode,
// baozhengjin fills marginAmount and geye_amount fills overnightFees. A mistyped key raises no
// error and just leaves the field empty.
BVOrderTexts::BVOrderTexts(const sys::JSON& json)
    : id(json["id"].stringValue()),
      userid(json["userid"].stringValue()),
      ordersn(json["ordersn"].stringValue()),
      futureId(json["qhid"].stringValue()),
      futureName(json["qhname"].stringValue()),
      productCode(json["prono"].stringValue()),
      nums(json["nums"].stringValue()),
      stopProfit(json["stop_profit"].stringValue()),
      stoploss(json["stoploss"].stringValue()),
      tradingFee(json["jiaoyi_fee"].stringValue()),
      discount(json["discount"].stringValue()),
      marginAmount(json["baozhengjin"].stringValue()),
      buytype(json["buytype"].stringValue()),
      totalprice(json["totalprice"].stringValue()),
      type(json["type"].stringValue()),
      snums(json["snums"].stringValue()),
      points(json["points"].stringValue()),
      money(json["money"].stringValue()),
      rate(json["rate"].stringValue()),
      ykprice(json["ykprice"].stringValue()),
      btype(json["btype"].stringValue()),
      multi(json["multi"].stringValue()),
      overnightFees(json["geye_amount"].stringValue()),
      overnightRate(json["geye_rate"].stringValue()),
      saletypeName(json["saletype_name"].stringValue()),
      tradeStatus(json["trade_status"].stringValue()),
      status(json["status"].stringValue()),
      tradeUnit(json["trade_unit"].stringValue()) {}
