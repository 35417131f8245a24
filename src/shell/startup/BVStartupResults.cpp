#include "shell/startup/BVStartupResults.h"

#include "foundation/BVGlobalDataManager.h"
#include "shell/startup/BVPopupMerge.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"

BVStartupResults& BVStartupResults::shared() {
    static BVStartupResults* results = new BVStartupResults(
        BVGlobalDataManager::shared(),
        Streams{[] { BVWebSocketManager::shared().socketManager()->connect(); },
                [] { BVUserSocketManager::shared().socketManager()->connect(); }});
    return *results;
}

BVStartupResults::BVStartupResults(BVGlobalDataManager& store, Streams streams)
    : m_store(store), m_streams(std::move(streams)) {}

void BVStartupResults::applyShared(const BVStartupRecords& r) {
    setSocketAddress(r.socket);
    // The market screens show the leading placeholder as their hot-list tab.
    QList<BVProductCategoryModel> categories{BVProductCategoryModel()};
    categories.append(r.categories);
    m_store.productCategorys = categories;
    if (auto affiche = mergeAffichePopup(r.affiches)) m_store.afficheData.accept(affiche);
    if (auto activity = mergeActivePopup(r.activities)) m_store.homeActive.accept(activity);
}

void BVStartupResults::applyTail(const BVStartupRecords& r) {
    m_store.versionInfo.accept(r.versionInfo);
    BVOpenScreenAdsModel::merge(r.openScreenAd);
    m_store.uiConfigClose.accept(r.withdrawConfig.isAnyClosed());
    m_store.statement.accept(r.statement);
    m_store.webUrlConfigs.accept(r.webUrls);
}

void BVStartupResults::applyStartupResults(const BVStartupRecords& r) {
    applyShared(r);
    m_store.hotProductList.accept(r.hotProducts);
    if (m_streams.connectMarket) m_streams.connectMarket();
    m_store.countryList.accept(r.countries);
    m_store.ipInfo.accept(r.ipInfo);
    applyTail(r);
}

void BVStartupResults::applyLoggedInResults(const BVStartupRecords& r) {
    applyShared(r);
    if (auto coupon = mergeCouponPopup(r.coupons)) m_store.homeCoupon.accept(coupon);
    m_store.countryList.accept(r.countries);
    m_store.ipInfo.accept(r.ipInfo);
    if (r.user) {
        m_store.userModel.accept(r.user);
        m_store.userBillInfo.accept(r.user->billInfo);
        m_store.moniAccount.accept(r.user->moni);
    }
    applyTail(r);
    if (m_streams.connectMarket) m_streams.connectMarket();
    if (m_streams.connectUser) m_streams.connectUser();
}

void BVStartupResults::applyTradeLists(const BVTradeLists& lists) {
    m_store.positionList.accept(lists.positions);
    m_store.entrustOrderList.accept(lists.pendingOrders);
    m_store.userProductList.accept(lists.userProducts);
    m_store.hotProductList.accept(lists.hotProducts);
}
