#pragma once

#include "rx/Fwd.h"
#include "rx/Observable.h"

#include <QString>
#include <functional>
#include <memory>

class BVClock;
class BVFollowedCode;
class BVCloseSuccessManage;
class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVQuoteFeed;
class BVRequestService;
class BVSessionStore;
class BVUIConfigStore;
class BVToastService;
struct BVMarketSocketEntrustModel;
struct BVMarketSocketTradeModel;
namespace sys {
class NotificationCenter;
}

// What the positions tab's view models use of the app, handed in so that tests and benchmarks give
// their own: requests, the app-wide stores, the close-result collector, the quote feed, the
// schedulers, the clock, the settings they read, the toast overlay and the app-wide event bus.
struct BVPositionsServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVPositionsStore* positions = nullptr;
    BVFundsStore* funds = nullptr;
    BVUIConfigStore* uiConfig = nullptr;  // the withdrawal switches of the balance drop-down
    BVCloseSuccessManage* closer = nullptr;
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    // The user stream's "trade" events, on the thread that delivers them.
    rx::Observable<BVMarketSocketTradeModel> trades;
    rx::SchedulerPtr mainScheduler;
    // One serial queue for the list's quote repricing and the store's list writes.
    rx::SchedulerPtr backgroundScheduler;
    std::shared_ptr<BVClock> clock;
    std::function<bool()> quickClose;           // the "BVQuickClose" setting
    // Toasts; the notice of a money-path request whose answer was lost is held on it until the
    // reloaded lists have decided.
    std::shared_ptr<BVToastService> toast;
    std::function<void()> closeCompleted;       // "singleCloseComplete" on the app's event bus
    // Pending orders filled ("position" user events).
    rx::Observable<BVMarketSocketEntrustModel> fills;
    std::function<bool()> marginReminder;       // the "BVMarginRatioReminder" setting
    // "loginSuccess" postings, for the header's adverts.
    rx::Observable<rx::Unit> loginSuccess;
    sys::NotificationCenter* notifications = nullptr;

    // The app's own: the request manager, the shared stores, collector, quote stream and event bus.
    static BVPositionsServices live();
};

// The account the services' account store shows ("0" real, anything else demo), then each change.
rx::Observable<QString> demoFlags(const BVPositionsServices& services);
// The order number of every "trade" event of `ordersn` that is not the user's own close (sale
// type "1"): the order was closed elsewhere. On the main scheduler.
rx::Observable<QString> deliveriesOf(const BVPositionsServices& services, const BVFollowedCode& ordersn);
