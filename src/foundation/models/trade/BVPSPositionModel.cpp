/*
 * Builds one position group from a server record. The orders are decoded first, because the group
 * takes its instrument data from the first of them and its lots from their sum. Status and latest
 * prices then go the other way, from the group down to each order.
 */
#include "foundation/models/trade/BVPSPositionModel.h"

#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/JSONRecords.h"
#include "foundation/models/trade/PositionProfit.h"
#include "sys/JSON.h"

BVPSPositionModel::BVPSPositionModel(const sys::JSON& json)
    : name(json["name"].stringValue()), orderType(json["ordertype"].stringValue()) {
    for (const sys::JSON& element : json["list"].arrayValue()) list.append(BVPSPositionItemModel(element));
    // With no orders these fields keep their defaults, so priceDigits stays 2.
    if (!list.isEmpty()) {
        const BVPSPositionItemModel& first = list.first();
        futureId = first.futureId;
        productCode = first.productCode;
        quoteCode = first.quoteCode;
        rate = first.rate;
        snums = first.snums;
        priceDigits = first.priceDigits;
        tradeUnit = first.tradeUnit;
    }
    DecimalNumber lots;
    for (const auto& item : list) {
        // Lots that do not parse are left out of the sum. Decimal addition keeps "0.1" and "0.2"
        // at 0.3, where doubles would drift.
        if (auto n = DecimalNumber::parse(item.nums)) lots = lots + *n;
        if (item.isNew == QLatin1String("1")) isNew = true;
    }
    nums = lots.description();
    tradeStatus = json["trade_status"].stringValue();
    status = json["status"].stringValue();
    buyPrice = json["buy_price"].doubleValue();
    salePrice = json["sale_price"].doubleValue();
    for (auto& item : list) {
        item.tradeStatus = tradeStatus;
        item.status = status;
    }
    // Comes last because it reads orderType, priceDigits and the filled list; it replaces the
    // profit each order computed for itself.
    repriceGroup(*this, buyPrice, salePrice, PLRounding::Cents);
}

QList<BVPSPositionModel> BVPSPositionModel::groupsOf(const sys::JSON& array) { return recordsOfElements<BVPSPositionModel>(array.arrayValue()); }
