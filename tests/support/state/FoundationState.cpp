// The foundation's process state, the same before every test: the system's own preferred languages and
// the app's stores holding what they hold at start (a value is put back only where a test changed it).
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVChartPreferences.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVDeviceStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "rx/BehaviorRelay.h"
#include "support/TestState.h"

#include <optional>

namespace {

// Puts an optional relay back to nullopt. A relay that is already empty gets no accept(), so the
// reset sends its observers nothing when the test left it alone.
template <class T>
void clearOptional(const rx::BehaviorRelay<std::optional<T>>& relay) {
    if (relay.value()) relay.accept(std::nullopt);
}

// The same for a relay of a list, where an empty list counts as the start state; `{}` makes an
// empty value of whatever List the relay holds.
template <class List>
void clearList(const rx::BehaviorRelay<List>& relay) {
    if (!relay.value().isEmpty()) relay.accept({});
}

void resetOutsideServices(BVOutsideServicesStore& outside) {
    // The token goes through the store's setter on every reset, while the flag below is written to
    // its relay only when a test left it true.
    outside.setFCMToken(QString());
    if (outside.deferredLinkLoading().value()) outside.deferredLinkLoading().accept(false);
}

void resetStartupData() {
    BVPendingLinksStore& links = BVPendingLinksStore::shared();
    links.openPushRoute.clear();
    clearOptional(links.deepLinkCode());
    const BVCountryStore& countries = BVCountryStore::shared();
    clearOptional(countries.ipInfo());
    clearList(countries.countryList());
    BVStartupPopupsStore& popups = BVStartupPopupsStore::shared();
    // Goes back together with the data of the popups below: shared() is one store for the whole
    // process, so a true left by one test would still be there in the next.
    popups.startupPopupsDone = false;
    clearOptional(popups.afficheData());
    clearOptional(popups.homeActive());
    clearOptional(popups.homeCoupon());
    const BVAppInfoStore& appInfo = BVAppInfoStore::shared();
    clearOptional(appInfo.versionInfo());
    clearOptional(appInfo.statement());
    clearOptional(appInfo.webUrlConfigs());
    const BVUIConfigStore& uiConfig = BVUIConfigStore::shared();
    if (uiConfig.uiConfigClose().value()) uiConfig.uiConfigClose().accept(false);
}

void resetInstruments(BVInstrumentStore& instruments) {
    instruments.productCategories().reset();
    clearList(instruments.userProductList());
    clearList(instruments.hotProductList());
}

// The money summary the quote-driven panel keeps goes first, so that no later change computes a
// panel from a previous test's figures.
void resetFunds(BVPositionsStore& positions, BVFundsStore& funds) {
    funds.forgetLastBill();
    // The index is back at 0 before the lists empty, so an observer of positionList() that hears
    // of the empty list no longer finds a place in the former one.
    positions.positionIndex = 0;
    clearOptional(funds.userBillInfo());
    clearList(positions.positionList());
    clearList(positions.entrustOrderList());
    // Comes after the bill and both lists: a panel set by something reacting to those changes is
    // cleared here too.
    clearOptional(funds.fundsPanel());
    if (funds.fundsPanelSelectIndex().value() != 0) funds.fundsPanelSelectIndex().accept(0);
}

// Constructing this object at program start only registers the lambda; no store is touched then.
// The test main calls it before each test, once the new data folder and the first language are
// set. Registration works in whatever order the globals of the different files are built, because
// the list of resets is created on its first use.
const bvtest::StateReset foundationState([] {
    BVLanguageManager::setPreferredLanguagesOverride(std::nullopt);
    // The user goes first, so the stores below are cleared with nobody signed in.
    clearOptional(BVSessionStore::shared().userModel());
    resetOutsideServices(BVOutsideServicesStore::shared());
    resetStartupData();
    resetInstruments(BVInstrumentStore::shared());
    resetFunds(BVPositionsStore::shared(), BVFundsStore::shared());
    const BVAccountStore& account = BVAccountStore::shared();
    if (!account.demoAccount().value().isEmpty()) account.demoAccount().accept(QString());
    BVChartPreferences::shared().kLineInterval = 5;
    const BVDeviceStore& device = BVDeviceStore::shared();
    if (device.screenDownObserver().value()) device.screenDownObserver().accept(false);
    // Reloads last, when the user and the stores above are back at their start, so it cannot pick
    // up from them what the previous test left.
    BVHubRedDotManager::shared().reload();
});

} // namespace
