#pragma once

class BVAccountStore;
class BVAppInfoStore;
class BVCountryStore;
class BVFundsStore;
class BVInstrumentStore;
class BVOutsideServicesStore;
class BVPendingLinksStore;
class BVPositionsStore;
class BVSessionStore;
class BVStartupPopupsStore;
class BVUIConfigStore;

// The app's own stores, the ones each store's shared() returns, for code that only hands them on
// (into a view model's services, to the updates in BVStoreUpdates.h) and so needs none of their
// headers. They are made together on first use of any of them.
namespace BVAppStores {

BVSessionStore& session();
BVAccountStore& account();
BVPositionsStore& positions();
BVFundsStore& funds();
BVPendingLinksStore& pendingLinks();
BVCountryStore& countries();
BVStartupPopupsStore& startupPopups();
BVAppInfoStore& appInfo();
BVUIConfigStore& uiConfig();
BVInstrumentStore& instruments();
BVOutsideServicesStore& outsideServices();

} // namespace BVAppStores
