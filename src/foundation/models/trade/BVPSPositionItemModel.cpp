/*
 * Decodes position rows, singly, as a list or as a page with its total, and works out the profit
 * or loss of each. The base class reads the shared order texts first, then the row's own fields
 * follow, and the calculation comes last because it takes the whole record.
 */
#include "foundation/models/trade/BVPSPositionItemModel.h"

#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVJSONKey.h"
#include "foundation/models/JSONRecords.h"
#include "foundation/models/trade/PositionProfit.h"
#include "sys/JSON.h"

BVPSPositionItemModel::MoneyInfo::MoneyInfo(const sys::JSON& json)
    : id(json["id"].stringValue()),
      title(json["title"].stringValue()),
      symbol(json["symbol"].stringValue()),
      thumb(json["thumb"].stringValue()),
      weigh(json["weigh"].stringValue()),
      status(json["status"].stringValue()),
      code(json["code"].stringValue()) {}

// The keys saleprice and sale_price are two separate values, kept in saleprice and sellPrice. The
// number of price digits falls back to 2 when its text gives no integer.
BVPSPositionItemModel::BVPSPositionItemModel(const sys::JSON& json)
    : BVOrderTexts(json),
      quoteCode(json["hq_prono"].stringValue()),
      price(json["price"].doubleValue()),
      orderType(json["ordertype"].stringValue()),
      priceDigits(strictInteger(json[BVJSONKey::priceDigits].stringValue()).value_or(2)),
      createTime(json["createtime"].stringValue()),
      endTime(json["endtime"].stringValue()),
      saleType(json["saletype"].stringValue()),
      saleprice(json["saleprice"].doubleValue()),
      isNew(json["is_new"].stringValue()),
      moneyInfo(json["moneyinfo"]),
      keepMoney(json["keep_money"].stringValue()),
      closePrice(json["close_price"].doubleValue()),
      buyPrice(json["buy_price"].doubleValue()),
      sellPrice(json["sale_price"].doubleValue()),
      typeid_(json["typeid"].stringValue()),
      feature(json["feature"].stringValue()),
      orderStatus(json["order_status"].stringValue()),
      demoMode(json["moni"].stringValue()),
      inHistory(json["chicang2history"].stringValue()) {
    // This belongs in the body, where the base and the fields of the initializer list are already
    // set. An order whose result can't be calculated counts as 0. The value is worked out once, so
    // a later change to a price in the record does not update it.
    profitLoss = roundToCents(orderProfitLoss(*this, PLFee::Excluded).value_or(0));
}

// Unpacks the array and hands it to the overload below, so both forms build their rows in the same
// way.
QList<BVPSPositionItemModel> BVPSPositionItemModel::list(const sys::JSON& array) { return list(array.arrayValue()); }

QList<BVPSPositionItemModel> BVPSPositionItemModel::list(const QList<sys::JSON>& elements) { return recordsOfElements<BVPSPositionItemModel>(elements); }

// The total is the server's own text and is not counted from the rows, so the two need not agree.
BVPSPositionItemPage::BVPSPositionItemPage(const sys::JSON& json)
    : total(json["total"].stringValue()), rows(BVPSPositionItemModel::list(json["data"].arrayValue())) {}
