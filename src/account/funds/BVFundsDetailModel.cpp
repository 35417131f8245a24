/*
 * Copies the server's JSON into value structs, key by key. A funds change decodes the shared
 * money-log fields through its base first, then its own, then the nested order and coupon.
 */
#include "account/funds/BVFundsDetailModel.h"

#include "sys/JSON.h"

// Some keys differ from their members, as "qhname" does for futureName. walletContent takes the
// whole "wallet_content_arr" value, not a text.
BVFundsOrderModel::BVFundsOrderModel(const sys::JSON& json)
    : id(json["id"].stringValue()), futureName(json["qhname"].stringValue()), userid(json["userid"].stringValue()),
      ordersn(json["ordersn"].stringValue()), status(json["status"].stringValue()), paytype(json["paytype"].stringValue()),
      price(json["price"].stringValue()), payprice(json["payprice"].stringValue()),
      currencySymbol(json["currency_symbol"].stringValue()), paytime(json["paytime"].stringValue()),
      createtime(json["createtime"].stringValue()), statusText(json["status_text"].stringValue()),
      paytypeText(json["paytype_text"].stringValue()), bankName(json["bankname"].stringValue()),
      walletTypeFlag(json["wallettype_flag"].stringValue()), bankzh(json["bankzh"].stringValue()),
      walletType(json["wallet_type"].stringValue()), walletTypeName(json["wallet_type_name"].stringValue()),
      walletContent(json["wallet_content_arr"]) {}

BVFundsCoupon::BVFundsCoupon(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()), price(json["price"].stringValue()) {}

BVFundsDetailModel::BVFundsDetailModel(const sys::JSON& json)
    : BVMoneyLogModel(json), markType(json["mark_type"].stringValue()), moneyType(json["money_type"].stringValue()),
      source(json["source"].stringValue()), usage(json["usage"].stringValue()), relatedId(json["related_id"].stringValue()) {
    // Without the object test a missing or null "order" would become an order of empty texts; as
    // it is, the optional stays empty and readers must check it first.
    if (json["order"].isObject()) order = BVFundsOrderModel(json["order"]);
    if (json["coupon"].isObject()) coupon = BVFundsCoupon(json["coupon"]);
}
