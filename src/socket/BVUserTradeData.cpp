/*
 * Puts a finished sign-in's lists into the stores and then starts the user stream; the short
 * overload only supplies the shared stores and the connect step.
 */
#include "socket/BVUserTradeData.h"

#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVUserSocketManager.h"

void applyUserTradeData(const QList<BVPSPositionModel>& positionList, const QList<BVPSPositionItemModel>& entrustOrderList,
                        const QList<BVProductModel>& userProductList) {
    // The stream is looked up inside the lambda, so this call does not touch the shared manager
    // until the lists are stored.
    applyUserTradeData(BVPositionsStore::shared(), BVInstrumentStore::shared(), positionList, entrustOrderList, userProductList,
                       [] { BVUserSocketManager::shared().socketManager()->connect(); });
}

void applyUserTradeData(BVPositionsStore& positions, BVInstrumentStore& instruments, const QList<BVPSPositionModel>& positionList,
                        const QList<BVPSPositionItemModel>& entrustOrderList, const QList<BVProductModel>& userProductList,
                        const std::function<void()>& connectUser) {
    positions.positionList().accept(positionList);
    positions.entrustOrderList().accept(entrustOrderList);
    instruments.userProductList().accept(userProductList);
    // An empty function stores the lists without starting a stream.
    if (connectUser) connectUser();
}
