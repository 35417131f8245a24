#include "socket/BVUserTradeData.h"

#include "foundation/BVGlobalDataManager.h"
#include "socket/BVUserSocketManager.h"

void applyUserTradeData(const QList<BVPSPositionModel>& positionList, const QList<BVPSPositionItemModel>& entrustOrderList,
                        const QList<BVProductModel>& userProductList) {
    applyUserTradeData(BVGlobalDataManager::shared(), positionList, entrustOrderList, userProductList,
                       [] { BVUserSocketManager::shared().socketManager()->connect(); });
}

void applyUserTradeData(BVGlobalDataManager& store, const QList<BVPSPositionModel>& positionList,
                        const QList<BVPSPositionItemModel>& entrustOrderList, const QList<BVProductModel>& userProductList,
                        const std::function<void()>& connectUser) {
    store.positionList.accept(positionList);
    store.entrustOrderList.accept(entrustOrderList);
    store.userProductList.accept(userProductList);
    if (connectUser) connectUser();
}
