#pragma once

#include "rx/Fwd.h"
#include "rx/Observable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class ActivityIndicator;
class BVAPI;
class BVAccountStore;
class BVFundsStore;
class BVInstrumentStore;
class BVPositionsStore;
class BVQuoteFeed;
class BVRequestService;
class BVSessionStore;
class BVToastService;
class ErrorTracker;

// What the live instrument lists use of the app, handed to their view models so that tests and
// benchmarks give their own: requests, the app-wide stores, the quote feed, the main thread and
// the toast overlay.
struct BVMarketListServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVPositionsStore* positions = nullptr;
    BVFundsStore* funds = nullptr;
    BVInstrumentStore* instruments = nullptr;
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    // Where quotes are applied with every other change of the rows, and where delays run.
    rx::SchedulerPtr mainScheduler;
    // Whether a session token is kept.
    std::function<bool()> isLoggedIn;
    std::shared_ptr<BVToastService> toast;

    // The app's own: the request manager, the shared stores and quote stream, the main scheduler.
    static BVMarketListServices live();
};

// The account the services' account store shows: "0" real, anything else demo.
QString demoFlag(const BVMarketListServices& services);

// Runs `work` on the main scheduler 0.1 s from now, without waiting.
void dispatchMainAfterShortDelay(const BVMarketListServices& services, std::function<void()> work);

// Sends the add or remove request for an instrument and then reloads the watchlist with the demo
// flag: one reloaded watchlist per answered change, none when a request failed. Success is the
// HTTP status.
rx::Observable<QList<struct BVProductModel>> updateWatchlistThenReload(const BVMarketListServices& services,
                                                                       const BVAPI& change, const QString& demoFlag);

// A page of the instrument list: the server's total and the page's rows.
struct BVListPage {
    qint64 total = 0;
    QList<struct BVProductModel> rows;
};

// Requests a page of the instrument list, counted by `trackers`. The total is the page's `total`
// as a whole number (0 when it is not one); the rows are its `data`. A failure goes to `errors`
// and delivers nothing.
rx::Observable<BVListPage> requestListPage(const BVMarketListServices& services, const BVAPI& request,
                                           std::initializer_list<const ActivityIndicator*> trackers, const ErrorTracker& errors);
