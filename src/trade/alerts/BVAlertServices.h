#pragma once

#include "rx/Fwd.h"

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

// What the alert view models need outside themselves: the request manager, the shared toast, the
// quote feed (an alert's instrument is its temporary code) and the session store (the signed-in
// user, whose identity a save checks). Tests hand in fakes and a store of their own.
struct BVAlertServices {
    std::shared_ptr<BVRequestService> requests;
    std::shared_ptr<BVToastService> toast;
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    BVSessionStore* session = nullptr;

    static BVAlertServices live();
};

// Calls the service's toast on the main scheduler 0.1 s from now, kept alive by `bag`.
void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag);

// The permission answers both alert tabs' view models share. The prompt's answer (`promptAnswer`)
// switches push alerts on when they are off (the `pushCode` permission edit, tracked by `hud`; then
// a toast and `push` holds) and asks for the system settings (`openSettings`) when notifications
// are not allowed; back from the settings with notifications allowed (provisional counts), `system`
// holds. Whenever the second of the two comes to hold this way, `proceed` emits and the save goes on.
void bindPermissionAnswers(const BVAlertServices& services, const QString& pushCode, const rx::Observable<rx::Unit>& promptAnswer,
                           const rx::Observable<bool>& systemHandle, const ActivityIndicator& hud, const rx::BehaviorRelay<bool>& push,
                           const rx::BehaviorRelay<bool>& system, const rx::PublishSubject<rx::Unit>& openSettings,
                           const rx::PublishSubject<rx::Unit>& proceed, rx::DisposeBag& bag);
