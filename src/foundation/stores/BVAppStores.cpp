// The app's stores, made together on first use of any of them and never released: the funds store
// watches the account store's selection and the positions store's lists from the start, before any
// screen does.
#include "foundation/stores/BVAppStores.h"

#include "foundation/device/MotionManager.h"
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
#include "rx/SerialScheduler.h"

#include <QString>

namespace {

struct AppStores {
    BVSessionStore session;
    BVOutsideServicesStore outsideServices;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{rx::makeSerialScheduler(QStringLiteral("BVFundsStore.funds")), &account, &positions}};
    BVPendingLinksStore pendingLinks;
    BVCountryStore countries;
    BVStartupPopupsStore startupPopups;
    BVAppInfoStore appInfo;
    BVUIConfigStore uiConfig;
    BVInstrumentStore instruments;
    BVChartPreferences chart;
    BVDeviceStore device{std::make_shared<MotionManager>()};
};

AppStores& appStores() {
    // Made once, on first use from any thread.
    static AppStores* stores = new AppStores;
    return *stores;
}

} // namespace

BVSessionStore& BVSessionStore::shared() { return appStores().session; }
BVOutsideServicesStore& BVOutsideServicesStore::shared() { return appStores().outsideServices; }
BVAccountStore& BVAccountStore::shared() { return appStores().account; }
BVPositionsStore& BVPositionsStore::shared() { return appStores().positions; }
BVFundsStore& BVFundsStore::shared() { return appStores().funds; }
BVPendingLinksStore& BVPendingLinksStore::shared() { return appStores().pendingLinks; }
BVCountryStore& BVCountryStore::shared() { return appStores().countries; }
BVStartupPopupsStore& BVStartupPopupsStore::shared() { return appStores().startupPopups; }
BVAppInfoStore& BVAppInfoStore::shared() { return appStores().appInfo; }
BVUIConfigStore& BVUIConfigStore::shared() { return appStores().uiConfig; }
BVInstrumentStore& BVInstrumentStore::shared() { return appStores().instruments; }
BVChartPreferences& BVChartPreferences::shared() { return appStores().chart; }
BVDeviceStore& BVDeviceStore::shared() { return appStores().device; }

BVSessionStore& BVAppStores::session() { return appStores().session; }
BVAccountStore& BVAppStores::account() { return appStores().account; }
BVPositionsStore& BVAppStores::positions() { return appStores().positions; }
BVFundsStore& BVAppStores::funds() { return appStores().funds; }
BVPendingLinksStore& BVAppStores::pendingLinks() { return appStores().pendingLinks; }
BVCountryStore& BVAppStores::countries() { return appStores().countries; }
BVStartupPopupsStore& BVAppStores::startupPopups() { return appStores().startupPopups; }
BVAppInfoStore& BVAppStores::appInfo() { return appStores().appInfo; }
BVUIConfigStore& BVAppStores::uiConfig() { return appStores().uiConfig; }
BVInstrumentStore& BVAppStores::instruments() { return appStores().instruments; }
BVOutsideServicesStore& BVAppStores::outsideServices() { return appStores().outsideServices; }
