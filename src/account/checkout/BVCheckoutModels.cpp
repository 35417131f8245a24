/*
 * Turns the JSON answers about checkouts and deposit methods into plain value records. Texts
 * mostly go through one reader and arrays through one list template, while a nested record is
 * built by its own constructor from the value under its key, so decoding runs from the outer model
 * down. Nothing here checks a value or reports an error: a consumer recognises an absent field by
 * its empty text or list.
 */
#include "account/checkout/BVCheckoutModels.h"

#include "sys/JSON.h"

namespace {

// A string as it is, a number or Boolean in its text form; anything else "".
QString checkoutText(const sys::JSON& value) {
    // Testing the type first lets the server change its mind about quoting: a price sent as 42 or
    // as "42" ends up as the same text.
    if (value.isString() || value.isNumber() || value.isBool()) return value.stringValue();
    return {};
}

// Record needs a constructor taking a sys::JSON. The result keeps the array's order and length:
// three elements give three records, even where one of them lacks its keys and decodes to empty
// texts.
template <class Record>
QList<Record> checkoutList(const sys::JSON& value) {
    QList<Record> out;
    if (!value.isArray()) return out;
    for (const sys::JSON& element : value.arrayValue()) out.append(Record(element));
    return out;
}

} // namespace

BVCryptoChannel::BVCryptoChannel(const sys::JSON& json) : name(checkoutText(json["name"])), scheme(checkoutText(json["scheme"])) {}

// Gives the models below, and callers outside, a way to the list template, which is local to this
// file.
QList<BVCryptoChannel> BVCryptoChannel::list(const sys::JSON& array) { return checkoutList<BVCryptoChannel>(array); }

BVBankCheckoutOrderInfo::BVBankCheckoutOrderInfo(const sys::JSON& json)
    : id(checkoutText(json["id"])), ordersn(checkoutText(json["ordersn"])), price(checkoutText(json["price"])),
      payprice(checkoutText(json["payprice"])), currencySymbol(checkoutText(json["currency_symbol"])),
      statusText(checkoutText(json["status_text"])), paytypeText(checkoutText(json["paytype_text"])),
      createTime(checkoutText(json["createtime"])), expireTime(checkoutText(json["expiretime"])) {}

BVBankCheckoutPayInfo::BVBankCheckoutPayInfo(const sys::JSON& json)
    : id(checkoutText(json["id"])), payBankname(checkoutText(json["pay_bankname"])),
      payZhihangname(checkoutText(json["pay_zhihangname"])), payShoukuan(checkoutText(json["pay_shoukuan"])),
      payAccount(checkoutText(json["pay_zhanghao"])), qrcode(checkoutText(json["qrcode"])),
      paytypeText(checkoutText(json["paytype_text"])), ispcText(checkoutText(json["ispc_text"])),
      iswapText(checkoutText(json["iswap_text"])), subtypeText(checkoutText(json["subtype_text"])),
      banktypeText(checkoutText(json["banktype_text"])), statusText(checkoutText(json["status_text"])),
      channels(BVCryptoChannel::list(json["channels"])) {}

// An order can carry app lists in two places, beside the payee and inside it. They are kept apart
// and not merged, so a reader must pick one.
BVBankCheckoutModel::BVBankCheckoutModel(const sys::JSON& json)
    : orderInfo(json["orderinfo"]), payInfo(json["payinfo"]), channels(BVCryptoChannel::list(json["channels"])) {}

BVCryptoCheckoutPayinfo::BVCryptoCheckoutPayinfo(const sys::JSON& json)
    : id(checkoutText(json["id"])), coinType(checkoutText(json["coin_type"])), networkType(checkoutText(json["network_type"])),
      addr(checkoutText(json["addr"])), qrcode(checkoutText(json["qrcode"])), createTime(checkoutText(json["createtime"])) {}

// Here "payinfo" is an array, where the bank answer has a single object under the same key. An
// object in its place gives an empty list, so check for that before taking the first.
BVCryptoCheckoutModel::BVCryptoCheckoutModel(const sys::JSON& json)
    : orderInfo(json["orderinfo"]), payInfo(checkoutList<BVCryptoCheckoutPayinfo>(json["payinfo"])),
      channels(BVCryptoChannel::list(json["channels"])) {}

BVDepositThirdPayInfoModel::BVDepositThirdPayInfoModel(const sys::JSON& json)
    : type(checkoutText(json["type"])), data(checkoutText(json["param"]["data"])) {}

BVDepositOrderModel::BVDepositOrderModel(const sys::JSON& json) : orderId(json["orderid"].stringValue()) {}

BVBanklistArr::BVBanklistArr(const sys::JSON& json) : name(checkoutText(json["name"])), code(checkoutText(json["code"])) {}

// The group's methods and selected index are not read from JSON; they start empty and at 0 until
// the app fills them in.
BVPayinfoGroup::BVPayinfoGroup(const sys::JSON& json)
    : id(checkoutText(json["id"])), name(checkoutText(json["name"])), logo(checkoutText(json["logo"])),
      weigh(checkoutText(json["weigh"])), isRecommend(checkoutText(json["is_recommend"])) {}

// An absent "payinfo_group" still yields a group record, with a blank id. The check mark and the
// bank index keep their defaults, false and 0.
BVDepositWayModel::BVDepositWayModel(const sys::JSON& json)
    : id(checkoutText(json["id"])), network(checkoutText(json["network"])), weigh(checkoutText(json["weigh"])),
      name(checkoutText(json["name"])), tag(checkoutText(json["tag"])), channels(BVCryptoChannel::list(json["channels"])),
      description(checkoutText(json["description"])), moneyRate(checkoutText(json["moneyRate"])),
      currencySymbol(checkoutText(json["currency_symbol"])), currency(checkoutText(json["currency"])),
      logoImg(checkoutText(json["logo_img_text"])), banklistArr(checkoutList<BVBanklistArr>(json["banklist_arr"])),
      payinfoGroup(json["payinfo_group"]), isRecommend(checkoutText(json["is_recommend"])) {}
