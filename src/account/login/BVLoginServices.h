#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class BVAccountStore;
class BVAppInfoStore;
class BVCountryStore;
class BVClock;
class BVFundsStore;
class BVInstrumentStore;
class BVOutsideServicesStore;
class BVPendingLinksStore;
class BVPositionsStore;
class BVRequestService;
class BVSessionStore;
class BVToastService;

// What a sign-in reaches outside its view model: the request manager, the app-wide stores, the
// keychain, the user-event stream and the outside services. Tests hand in their own.
struct BVLoginServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVFundsStore* funds = nullptr;
    BVPositionsStore* positions = nullptr;
    BVInstrumentStore* instruments = nullptr;
    BVCountryStore* countries = nullptr;
    BVPendingLinksStore* pendingLinks = nullptr;  // the invitation code of a deep link
    BVAppInfoStore* appInfo = nullptr;            // the statements
    BVOutsideServicesStore* outsideServices = nullptr;  // the device's cloud-messaging token
    std::function<void()> connectUser;              // the user-event stream logs in with the stored token
    std::function<void(const QString&)> storeToken; // the keychain; "" signs out
    std::function<void()> clearLoginSession;
    std::function<QString()> deviceIdentifier;            // created and stored when missing
    std::function<QString()> inviteCode;            // "" when none is stored
    std::function<QString()> pushRegistrationID;
    std::function<QString()> language;
    std::function<void(const QString& eventToken)> trackAttribution;
    std::function<void(const QString& name, const QVariantMap& parameters)> logAppEvent;
    std::shared_ptr<BVToastService> toast;
    std::shared_ptr<BVClock> clock;

    // The app's own.
    static BVLoginServices live();
};
