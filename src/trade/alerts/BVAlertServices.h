#pragma once

#include "foundation/BVUserModel.h"
#include "rx/Fwd.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class BVAPI;
struct BVMarketSocketModel;
namespace sys {
class JSON;
}

// What the alert view models need outside themselves: the request manager, the shared toast, the
// market stream's temporary set and quotes, and the signed-in user. Tests hand in fakes.
struct BVAlertServices {
    std::function<rx::Single<sys::JSON>(const BVAPI&)> requestJSON;
    std::function<rx::Single<QList<sys::JSON>>(const BVAPI&)> requestList;
    std::function<void(unsigned style, const QString& text)> toast;
    std::function<void(const QSet<QString>& codes)> setTempSymbols;
    std::function<rx::Observable<std::optional<BVMarketSocketModel>>()> quotes;
    std::function<std::optional<BVUserModel>()> user;
    std::function<void(const BVUserModel& user)> storeUser;

    static BVAlertServices live();
};

// Calls the service's toast on the main scheduler 0.1 s from now, kept alive by `bag`.
void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag);
