#pragma once
// The order-entry data the take-profit and stop-loss change is checked against in its tests.
#include "foundation/models/trade/BVTradeInfoModel.h"

#include <QString>

namespace bvtest {

inline BVTradeInfoModel editInfo(const QString& unit, int digits = 2) {
    BVTradeInfoModel info;
    info.unitPrice = unit;
    info.priceDigits = digits;
    return info;
}

} // namespace bvtest
