#include "foundation/BVPSPositionModel.h"

#include "foundation/DecimalNumber.h"
#include "foundation/NumberText.h"
#include "foundation/Rounding.h"
#include "sys/JSON.h"

BVPSPositionModel::BVPSPositionModel(const sys::JSON& json)
    : name(json["name"].stringValue()), orderType(json["ordertype"].stringValue()) {
    for (const sys::JSON& element : json["list"].arrayValue()) list.append(BVPSPositionItemModel(element));
    if (!list.isEmpty()) {
        const BVPSPositionItemModel& first = list.first();
        futureId = first.qhid;
        prono = first.prono;
        hqProno = first.hqProno;
        rate = first.rate;
        snums = first.snums;
        jingdu = first.jingdu;
        tradeUnit = first.tradeUnit;
    }
    DecimalNumber lots;
    for (const auto& item : list) {
        if (auto n = DecimalNumber::parse(item.nums)) lots = lots + *n;
        if (item.isNew == QLatin1String("1")) isNew = true;
    }
    nums = lots.description();
    tradeStatus = json["trade_status"].stringValue();
    status = json["status"].stringValue();
    buyPrice = json["buy_price"].doubleValue();
    salePrice = json["sale_price"].doubleValue();
    if (list.isEmpty()) return;

    const double saleR = roundToDecimals(salePrice, jingdu);
    const double buyR = roundToDecimals(buyPrice, jingdu);
    const bool buy = orderType == QLatin1String("1");
    for (auto& item : list) {
        item.buyPrice = buyPrice;
        item.sellPrice = salePrice;
        item.tradeStatus = tradeStatus;
        item.status = status;
        const auto n = strictDouble(item.nums);
        const auto s = strictDouble(item.snums);
        const auto r = strictDouble(item.rate);
        const auto fee = strictDouble(item.geyeAmount);
        if (!n || !s || !r || !fee) continue;
        const double open = roundToDecimals(item.price, jingdu);
        const double diff = buy ? saleR - open : open - buyR;
        const double x = (((diff * *n) * *r) * *s) - *fee;
        item.profitLoss = roundToCents(x);
        tootalProfitLoss += item.profitLoss;
        tootalProfitLossForGroup += x;
    }
}
