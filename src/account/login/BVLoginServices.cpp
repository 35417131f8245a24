/*
 * Fills the sign-in's set of dependencies with the app's shared objects. Stores are handed over as
 * borrowed pointers, while the remaining actions and values are wrapped in functions that reach
 * their singleton when called.
 */
#include "account/login/BVLoginServices.h"

#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/device/DeviceUUID.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVRequestService.h"
#include "socket/BVUserSocketManager.h"
#include "sys/BVOutsideServices.h"

BVLoginServices BVLoginServices::live() {
    BVLoginServices s;
    s.requests = BVRequestService::app();
    s.session = &BVSessionStore::shared();
    s.account = &BVAppStores::account();
    s.funds = &BVAppStores::funds();
    s.positions = &BVAppStores::positions();
    s.instruments = &BVAppStores::instruments();
    s.countries = &BVAppStores::countries();
    s.pendingLinks = &BVAppStores::pendingLinks();
    s.appInfo = &BVAppStores::appInfo();
    s.outsideServices = &BVAppStores::outsideServices();
    // The socket manager is looked up at the moment of connecting, not when the set is built. It
    // logs in with the stored token, so storeToken has to run before it.
    s.connectUser = [] { BVUserSocketManager::shared().socketManager()->connect(); };
    s.storeToken = [](const QString& token) { BVUserDefaults::set(token, BVUserDefaultsKey::token); };
    // The leading :: is needed: inside this struct the plain name would find the member of the
    // same name, not the free function.
    s.clearLoginSession = [] { ::clearLoginSession(); };
    // Evaluated per call, like the invite code, push ID and language below, so a sign-in gets the
    // values of that moment, not those from when its view model was made.
    s.deviceIdentifier = [] { return DeviceUUID::loadOrCreate(); };
    s.inviteCode = [] { return BVUserDefaults::string(BVUserDefaultsKey::deepLinkCode); };
    s.pushRegistrationID = [] { return BVOutsideServices::shared().pushRegistrationID(); };
    s.language = [] { return BVLanguageManager::shared().currentLanguage(); };
    s.trackAttribution = [](const QString& token) { BVOutsideServices::shared().attributionTrackEvent(token); };
    s.logAppEvent = [](const QString& name, const QVariantMap& p) { BVOutsideServices::shared().facebookLogEvent(name, p); };
    s.toast = BVToastService::app();
    s.clock = BVClock::app();
    return s;
}
