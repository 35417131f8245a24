#include "shell/startup/BVStartupResults.h"

#include "foundation/rules/BVPopupMerge.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupStore.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"

BVStartupResults& BVStartupResults::shared() {
    static BVStartupResults* results = new BVStartupResults(
        Stores::app(),
        Streams{[] { BVWebSocketManager::shared().socketManager()->connect(); },
                [] { BVUserSocketManager::shared().socketManager()->connect(); }});
    return *results;
}

BVStartupResults::Stores BVStartupResults::Stores::app() {
    return {&BVSessionStore::shared(), &BVAccountStore::shared(), &BVFundsStore::shared(), &BVStartupStore::shared(),
            &BVInstrumentStore::shared(), &BVPositionsStore::shared()};
}

BVStartupResults::BVStartupResults(Stores stores, Streams streams)
    : m_session(*stores.session), m_account(*stores.account), m_funds(*stores.funds), m_startup(*stores.startup),
      m_instruments(*stores.instruments), m_positions(*stores.positions), m_streams(std::move(streams)) {}

void BVStartupResults::applyShared(const BVStartupRecords& r) {
    setSocketAddress(r.socket);
    // The market screens show the leading placeholder as their hot-list tab.
    m_instruments.productCategories() = categoriesWithHotTab(r.categories);
    if (auto affiche = mergeAffichePopup(r.affiches)) m_startup.afficheData().accept(affiche);
    if (auto activity = mergeActivePopup(r.activities)) m_startup.homeActive().accept(activity);
}

void BVStartupResults::applyTail(const BVStartupRecords& r) {
    m_startup.versionInfo().accept(r.versionInfo);
    BVOpenScreenAdsModel::merge(r.openScreenAd);
    m_startup.uiConfigClose().accept(r.withdrawConfig.isAnyClosed());
    m_startup.statement().accept(r.statement);
    m_startup.webUrlConfigs().accept(r.webUrls);
}

void BVStartupResults::applyStartupResults(const BVStartupRecords& r) {
    applyShared(r);
    m_instruments.hotProductList().accept(r.hotProducts);
    if (m_streams.connectMarket) m_streams.connectMarket();
    m_startup.countryList().accept(r.countries);
    m_startup.ipInfo().accept(r.ipInfo);
    applyTail(r);
}

void BVStartupResults::applyLoggedInResults(const BVStartupRecords& r) {
    applyShared(r);
    if (auto coupon = mergeCouponPopup(r.coupons)) m_startup.homeCoupon().accept(coupon);
    m_startup.countryList().accept(r.countries);
    m_startup.ipInfo().accept(r.ipInfo);
    if (r.user) {
        m_session.userModel().accept(r.user);
        m_funds.userBillInfo().accept(r.user->billInfo);
        m_account.demoAccount().accept(r.user->demoMode);
    }
    applyTail(r);
    if (m_streams.connectMarket) m_streams.connectMarket();
    if (m_streams.connectUser) m_streams.connectUser();
}

void BVStartupResults::applyTradeLists(const BVTradeLists& lists) {
    m_positions.positionList().accept(lists.positions);
    m_positions.entrustOrderList().accept(lists.pendingOrders);
    m_instruments.userProductList().accept(lists.userProducts);
    m_instruments.hotProductList().accept(lists.hotProducts);
}
