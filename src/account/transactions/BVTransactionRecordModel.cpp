/*
 * Reads one transaction record and the trade behind it out of JSON, as text. The record's own
 * fields come from its base class, and an order is attached when the JSON carries a filled one.
 * Whether `order` is set later decides the card's layout and whether a tap can open anything.
 */
#include "account/transactions/BVTransactionRecordModel.h"

#include "sys/JSON.h"

// Some keys are spelled unlike the field they fill, such as `order_zhiying` for `orderTakeProfit`,
// so renaming a field must leave its key alone.
BVOrderModel::BVOrderModel(const sys::JSON& json)
    : BVOrderTexts(json),
      price(json["price"].stringValue()),
      ordertype(json["ordertype"].stringValue()),
      saleprice(json["saleprice"].stringValue()),
      saletime(json["saletime"].stringValue()),
      errmsg(json["errmsg"].stringValue()),
      errormsg(json["errormsg"].stringValue()),
      account(json["account"].stringValue()),
      saletype(json["saletype"].stringValue()),
      orderOpen(json["order_open"].stringValue()),
      orderTakeProfit(json["order_zhiying"].stringValue()),
      orderStopLoss(json["order_zhisun"].stringValue()),
      orderClose(json["order_pingcang"].stringValue()),
      localStatus(json["local_status"].stringValue()),
      closeStatus(json["pingcang_status"].stringValue()),
      descrip(json["descrip"].stringValue()),
      endtime(json["endtime"].stringValue()),
      createtime(json["createtime"].stringValue()),
      agentId(json["agent_id"].stringValue()),
      geyeprice(json["geyeprice"].stringValue()),
      geyeNums(json["geye_nums"].stringValue()),
      geye(json["geye"].stringValue()),
      threeRate(json["three_rate"].stringValue()),
      overnightPayTime(json["geye_paytime"].stringValue()),
      geye6(json["geye6"].stringValue()),
      geye7(json["geye7"].stringValue()),
      fromCouponId(json["from_coupon_id"].stringValue()) {}

BVTransactionRecordModel::BVTransactionRecordModel(const sys::JSON& json) : BVMoneyLogModel(json) {
    const sys::JSON value = json["order"];
    // With `"order": []` or `"order": {}` the optional stays empty instead of holding an order of
    // blank texts.
    if ((value.isObject() && !value.dictionaryValue().isEmpty()) || (value.isArray() && !value.arrayValue().isEmpty())) order = BVOrderModel(value);
}
