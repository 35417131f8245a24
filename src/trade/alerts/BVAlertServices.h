#pragma once

#include "foundation/BVUserModel.h"
#include "rx/Fwd.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BVQuoteFeed;
class BVRequestService;
class BVToastService;

// What the alert view models need outside themselves: the request manager, the shared toast, the
// quote feed (an alert's instrument is its temporary code) and the signed-in user. Tests hand in
// fakes.
struct BVAlertServices {
    std::shared_ptr<BVRequestService> requests;
    std::shared_ptr<BVToastService> toast;
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    std::function<std::optional<BVUserModel>()> user;
    std::function<void(const BVUserModel& user)> storeUser;

    static BVAlertServices live();
};

// Calls the service's toast on the main scheduler 0.1 s from now, kept alive by `bag`.
void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag);
