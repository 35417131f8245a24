#pragma once

#include "rx/Fwd.h"
#include "rx/Observable.h"

#include <QDateTime>
#include <QString>
#include <functional>

class BVAPI;
class BVCloseSuccessManage;
class BVAccountStore;
class BVFundsStore;
class BVSessionStore;
class BVStartupStore;
struct BVMarketSocketEnturstModel;
struct BVMarketSocketModel;
struct BVMarketSocketStateModel;
struct BVMarketSocketTradeModel;
namespace sys { class JSON; }

// What the positions tab's view models use of the app, handed in so that tests and benchmarks give
// their own: requests, the app-wide stores, the close-result collector, the quote stream, the
// schedulers, the settings they read and the toast overlay.
struct BVPositionsServices {
    std::function<rx::Single<sys::JSON>(const BVAPI&)> request;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVFundsStore* funds = nullptr;
    BVStartupStore* startup = nullptr;  // the withdrawal switches of the balance drop-down
    BVCloseSuccessManage* closer = nullptr;
    // Quotes, on whatever thread the stream delivers them.
    rx::Observable<BVMarketSocketModel> quotes;
    // Instrument state pushes and the user stream's "trade" events, on the threads that deliver them.
    rx::Observable<BVMarketSocketStateModel> states;
    rx::Observable<BVMarketSocketTradeModel> trades;
    rx::SchedulerPtr mainScheduler;
    // One serial queue for the list's quote repricing and the store's list writes.
    rx::SchedulerPtr listScheduler;
    std::function<QDateTime()> now;
    std::function<bool()> quickClose;           // the "BVQuickClose" setting
    std::function<void(const QString&)> showToast;  // a text toast of the progress overlay
    std::function<void()> closeCompleted;       // "singleCloseComplete" on the app's event bus
    // Pending orders filled ("position" user events).
    rx::Observable<BVMarketSocketEnturstModel> fills;
    std::function<bool()> marginReminder;       // the "BVMarginRatioReminder" setting
    // "loginSuccess" postings, for the header's adverts.
    rx::Observable<rx::Unit> loginSuccess;

    // The app's own: the request manager, the shared stores, collector and quote stream.
    static BVPositionsServices app();
};
