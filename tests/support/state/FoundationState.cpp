// The foundation's process state, the same before every test: the system's own preferred languages and
// a shared store holding what it holds at start (a value is put back only where a test changed it).
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVLanguageManager.h"
#include "support/TestState.h"

#include <optional>

namespace {

template <class T>
void clearOptional(rx::BehaviorRelay<std::optional<T>>& relay) {
    if (relay.value()) relay.accept(std::nullopt);
}

template <class List>
void clearList(rx::BehaviorRelay<List>& relay) {
    if (!relay.value().isEmpty()) relay.accept({});
}

void resetStore(BVGlobalDataManager& store) {
    store.openPushRoute.clear();
    store.FCMToken.clear();
    store.kLineInterval = 5;
    store.positionIndex = 0;
    store.productCategorys.reset();
    clearOptional(store.deepLinkCode);
    clearOptional(store.ipInfo);
    clearOptional(store.versionInfo);
    clearOptional(store.afficheData);
    clearOptional(store.homeActive);
    clearOptional(store.homeCoupon);
    clearOptional(store.statement);
    clearOptional(store.webUrlConfigs);
    clearOptional(store.userModel);
    clearOptional(store.userBillInfo);
    clearOptional(store.fundsPanel);
    clearList(store.countryList);
    clearList(store.userProductList);
    clearList(store.positionList);
    clearList(store.entrustOrderList);
    clearList(store.hotProductList);
    if (store.uiConfigClose.value()) store.uiConfigClose.accept(false);
    if (!store.moniAccount.value().isEmpty()) store.moniAccount.accept(QString());
    if (store.fundsPanelSelectIndex.value() != 0) store.fundsPanelSelectIndex.accept(0);
    if (store.screenDownObserver.value()) store.screenDownObserver.accept(false);
}

const bvtest::StateReset foundationState([] {
    BVLanguageManager::setPreferredLanguagesOverride(std::nullopt);
    resetStore(BVGlobalDataManager::shared());
});

} // namespace
