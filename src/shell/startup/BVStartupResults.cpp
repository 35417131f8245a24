#include "shell/startup/BVStartupResults.h"

#include "foundation/models/account/BVBillInfo.h"
#include "foundation/rules/BVPopupMerge.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"

BVStartupResults& BVStartupResults::shared() {
    static BVStartupResults* results = new BVStartupResults(
        Stores::live(),
        Streams{[] { BVWebSocketManager::shared().socketManager()->connect(); },
                [] { BVUserSocketManager::shared().socketManager()->connect(); }});
    return *results;
}

BVStartupResults::Stores BVStartupResults::Stores::live() {
    return {&BVSessionStore::shared(), &BVAccountStore::shared(), &BVFundsStore::shared(), &BVStartupPopupsStore::shared(),
            &BVAppInfoStore::shared(), &BVUIConfigStore::shared(), &BVCountryStore::shared(),
            &BVInstrumentStore::shared(), &BVPositionsStore::shared()};
}

BVStartupResults::BVStartupResults(Stores stores, Streams streams)
    : m_session(*stores.session), m_account(*stores.account), m_funds(*stores.funds), m_popups(*stores.popups),
      m_appInfo(*stores.appInfo), m_uiConfig(*stores.uiConfig), m_countries(*stores.countries),
      m_instruments(*stores.instruments), m_positions(*stores.positions), m_streams(std::move(streams)) {}

void BVStartupResults::applyShared(const BVStartupRecords& r) {
    setSocketAddress(r.socket);
    // The market screens show the leading placeholder as their hot-list tab.
    m_instruments.productCategories() = categoriesWithHotTab(r.categories);
    if (auto affiche = mergeAffichePopup(r.affiches)) m_popups.afficheData().accept(affiche);
    if (auto activity = mergeActivePopup(r.activities)) m_popups.homeActive().accept(activity);
}

void BVStartupResults::applyTail(const BVStartupRecords& r) {
    m_appInfo.versionInfo().accept(r.versionInfo);
    BVOpenScreenAdsModel::merge(r.openScreenAd);
    m_uiConfig.uiConfigClose().accept(r.withdrawConfig.isAnyClosed());
    m_appInfo.statement().accept(r.statement);
    m_appInfo.webUrlConfigs().accept(r.webUrls);
}

void BVStartupResults::applyStartupResults(const BVStartupRecords& r) {
    applyShared(r);
    m_instruments.hotProductList().accept(r.hotProducts);
    if (m_streams.connectMarket) m_streams.connectMarket();
    m_countries.countryList().accept(r.countries);
    m_countries.ipInfo().accept(r.ipInfo);
    applyTail(r);
}

void BVStartupResults::applyLoggedInResults(const BVStartupRecords& r) {
    applyShared(r);
    if (auto coupon = mergeCouponPopup(r.coupons)) m_popups.homeCoupon().accept(coupon);
    m_countries.countryList().accept(r.countries);
    m_countries.ipInfo().accept(r.ipInfo);
    if (r.user) {
        m_session.userModel().accept(r.user);
        m_funds.userBillInfo().accept(r.user->billInfo());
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
