#pragma once

#include "rx/Fwd.h"
#include "rx/Observable.h"

#include <QDateTime>
#include <QString>
#include <functional>

class BVAPI;
class BVCloseSuccessManage;
class BVGlobalDataManager;
struct BVMarketSocketEnturstModel;
struct BVMarketSocketModel;
struct BVMarketSocketStateModel;
struct BVMarketSocketTradeModel;
namespace sys { class JSON; }

// What the positions tab's view models use of the app, handed in so that tests and benchmarks give
// their own: requests, the app-wide store, the close-result collector, the quote stream, the
// schedulers, the settings they read and the toast overlay.
struct BVPositionsServices {
    std::function<rx::Single<sys::JSON>(const BVAPI&)> request;
    BVGlobalDataManager* store = nullptr;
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
    // The notice of a money-path request whose answer was lost: held from then until the
    // reloaded lists have decided (settle).
    std::function<void()> holdUnconfirmed, settleUnconfirmed;
    std::function<void()> closeCompleted;       // "singleCloseComplete" on the app's event bus
    // Pending orders filled ("position" user events).
    rx::Observable<BVMarketSocketEnturstModel> fills;
    std::function<bool()> marginReminder;       // the "BVMarginRatioReminder" setting
    // "loginSuccess" postings, for the header's adverts.
    rx::Observable<rx::Unit> loginSuccess;

    // The app's own: the request manager, the shared store, collector and quote stream.
    static BVPositionsServices app();
};
