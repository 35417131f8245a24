// The app's stores, made together on first use of any of them and never released: the funds store
// watches the account store's selection and the positions store's lists from the start, before any
// screen does.
#include "foundation/stores/BVAppStores.h"

#include "foundation/device/MotionManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVChartPreferences.h"
#include "foundation/stores/BVDeviceStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupStore.h"
#include "rx/SerialScheduler.h"

#include <QString>

namespace {

struct AppStores {
    BVSessionStore session;
    BVOutsideServicesStore outsideServices;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{rx::makeSerialScheduler(QStringLiteral("BVFundsStore.funds")), &account, &positions}};
    BVStartupStore startup;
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
BVStartupStore& BVStartupStore::shared() { return appStores().startup; }
BVInstrumentStore& BVInstrumentStore::shared() { return appStores().instruments; }
BVChartPreferences& BVChartPreferences::shared() { return appStores().chart; }
BVDeviceStore& BVDeviceStore::shared() { return appStores().device; }

BVSessionStore& BVAppStores::session() { return appStores().session; }
BVAccountStore& BVAppStores::account() { return appStores().account; }
BVPositionsStore& BVAppStores::positions() { return appStores().positions; }
BVFundsStore& BVAppStores::funds() { return appStores().funds; }
BVStartupStore& BVAppStores::startup() { return appStores().startup; }
BVInstrumentStore& BVAppStores::instruments() { return appStores().instruments; }
BVOutsideServicesStore& BVAppStores::outsideServices() { return appStores().outsideServices; }
