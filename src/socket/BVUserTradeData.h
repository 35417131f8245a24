#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"

#include <QList>
#include <functional>

class BVPositionsStore;
class BVInstrumentStore;

// What every finished sign-in and registration stores last: the open positions, pending orders
// and the user's instruments, in that order; then the user-event stream connects (it logs in with
// the stored token). Main thread.
void applyUserTradeData(const QList<BVPSPositionModel>& positionList, const QList<BVPSPositionItemModel>& entrustOrderList,
                        const QList<BVProductModel>& userProductList);
// The same on given stores, with a given way to connect the stream.
void applyUserTradeData(BVPositionsStore& positions, BVInstrumentStore& instruments, const QList<BVPSPositionModel>& positionList,
                        const QList<BVPSPositionItemModel>& entrustOrderList, const QList<BVProductModel>& userProductList,
                        const std::function<void()>& connectUser);
