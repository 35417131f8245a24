#include "socket/BVUserTradeData.h"

#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVUserSocketManager.h"

void applyUserTradeData(const QList<BVPSPositionModel>& positionList, const QList<BVPSPositionItemModel>& entrustOrderList,
                        const QList<BVProductModel>& userProductList) {
    applyUserTradeData(BVFundsStore::shared(), BVInstrumentStore::shared(), positionList, entrustOrderList, userProductList,
                       [] { BVUserSocketManager::shared().socketManager()->connect(); });
}

void applyUserTradeData(BVFundsStore& funds, BVInstrumentStore& instruments, const QList<BVPSPositionModel>& positionList,
                        const QList<BVPSPositionItemModel>& entrustOrderList, const QList<BVProductModel>& userProductList,
                        const std::function<void()>& connectUser) {
    funds.positionList().accept(positionList);
    funds.entrustOrderList().accept(entrustOrderList);
    instruments.userProductList().accept(userProductList);
    if (connectUser) connectUser();
}
