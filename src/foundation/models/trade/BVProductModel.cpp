/*
 * Decodes the market-list records: instruments, a search page and the category tree. Each
 * constructor reads its own keys and builds its nested records through the constructors of the
 * level below, so a single call on the outermost record decodes everything under it. Texts are
 * kept as sent, while numbers that cannot be read fall back to a fixed value instead of failing
 * the record.
 */
#include "foundation/models/trade/BVProductModel.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVJSONKey.h"
#include "foundation/models/JSONFlag.h"
#include "foundation/models/JSONRecords.h"
#include "sys/JSON.h"

namespace {

// Builds a T from each array element in order, so T needs a constructor taking sys::JSON. A value
// that is not an array gives an empty list.
template <typename T>
QList<T> listOf(const sys::JSON& json) {
    QList<T> out;
    for (const sys::JSON& element : json.arrayValue()) out.append(T(element));
    return out;
}

} // namespace

// Fields without an initializer here, such as totalVolume, openPrice and originData, keep the
// defaults from their declaration. Decimals that are not a whole number become 2.
BVProductModel::BVProductModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      typeid_(json["typeid"].stringValue()),
      name(json["name"].stringValue()),
      productCode(json["prono"].stringValue()),
      quoteCode(json["hq_prono"].stringValue()),
      feature(json["feature"].stringValue()),
      thumb(json["thumb"].stringValue()),
      maxMulti(json["max_multi"].stringValue()),
      tradeStatus(json["trade_status"].stringValue()),
      status(json["status"].stringValue()),
      selected(json["selected"].stringValue()),
      priceDigits(strictInteger(json[BVJSONKey::priceDigits].stringValue()).value_or(2)),
      nextTime(json["nexttime"].stringValue()),
      closeTime(json["closetime"].stringValue()),
      inventory(json["inventory"].stringValue()),
      priceReminder(json["price_reminder"].stringValue()),
      fixation(json["fixation"].stringValue()),
      buyClosePrice(jsonReal(json["buy_close_price"])),
      sellClosePrice(jsonReal(json["sell_close_price"])),
      maxPrice(jsonReal(json["max_price"])),
      minPrice(jsonReal(json["min_price"])),
      buyPrice(jsonReal(json["buy_price"])),
      salePrice(jsonReal(json["sale_price"])) {
    // An unreadable point becomes 0 instead of being dropped, so the list keeps one entry per
    // point sent: "1.5", "x", "2" gives 1.5, 0, 2.
    for (const sys::JSON& point : json["thread_data"].arrayValue())
        threadData.append(strictDouble(point.stringValue()).value_or(0));
}

QList<BVProductModel> BVProductModel::list(const sys::JSON& array) { return listOf<BVProductModel>(array); }

QList<BVProductModel> BVProductModel::list(const QList<sys::JSON>& elements) { return recordsOfElements<BVProductModel>(elements); }

// The total is read on its own and not taken from the rows, so it can exceed the number of rows on
// this page.
BVProductSearchPage::BVProductSearchPage(const sys::JSON& json)
    : total(strictInteger(json["total"].stringValue()).value_or(0)), rows(listOf<BVProductModel>(json["data"])) {}

BVProductCategoryIndustryModel::BVProductCategoryIndustryModel(const sys::JSON& json)
    : id(json["id"].stringValue()), name(json["name"].stringValue()) {}

// The middle level of the tree; its industries are decoded here, and a region without any gets an
// empty list.
BVProductCategoryCountryModel::BVProductCategoryCountryModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      name(json["name"].stringValue()),
      code(json["code"].stringValue()),
      industry(listOf<BVProductCategoryIndustryModel>(json["industry"])) {}

// The regions arrive under "child", not under the member's name.
BVProductCategoryModel::BVProductCategoryModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      name(json["name"].stringValue()),
      country(listOf<BVProductCategoryCountryModel>(json["child"])) {}
