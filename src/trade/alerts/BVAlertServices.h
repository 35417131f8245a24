#pragma once

#include "rx/Observable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class ActivityIndicator;
class BVQuoteFeed;
class BVRequestService;
class BVSessionStore;
class BVToastService;
namespace sys {
class NotificationCenter;
}

// What the alert view models need outside themselves: the request manager, the shared toast, the
// quote feed (an alert's instrument is its temporary code), the session store (the signed-in
// user, whose identity a save checks) and the app-wide event bus (the alert and watch lists'
// changes). Tests hand in fakes, a store and a bus of their own.
struct BVAlertServices {
    std::shared_ptr<BVRequestService> requests;
    std::shared_ptr<BVToastService> toast;
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    BVSessionStore* session = nullptr;
    sys::NotificationCenter* notifications = nullptr;

    static BVAlertServices live();
};

// Calls the service's toast on the main scheduler 0.1 s from now, kept alive by `bag`.
void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag);

// What both alert tabs' saves ask of the notification permissions. `reaches` holds whether an alert
// can reach the user: e-mail (`email`), or push (`push`) with the system's permission
// (`system`). The push prompt's answer (`promptAnswer`) switches push alerts on when they are off
// (the `pushCode` permission edit, tracked by `hud`, a tap while it runs dropped; then a toast,
// and push holds) and asks for the system settings (`openSettings`) when notifications are not
// allowed; back from the settings with notifications allowed (`systemHandle`, provisional counts),
// the system's permission holds. Whenever the second of the two comes to hold this way, `proceed`
// emits and the save goes on. The state runs in `bag` from now on.
struct BVAlertPermissions {
    rx::Observable<bool> reaches;
    rx::Observable<rx::Unit> openSettings;
    rx::Observable<rx::Unit> proceed;
};
struct BVAlertPermissionInput {
    rx::Observable<bool> email, push, system;
    rx::Observable<rx::Unit> promptAnswer;
    rx::Observable<bool> systemHandle;
};
BVAlertPermissions alertPermissions(const BVAlertServices& services, const QString& pushCode, const BVAlertPermissionInput& input,
                                    const ActivityIndicator& hud, rx::DisposeBag& bag);
