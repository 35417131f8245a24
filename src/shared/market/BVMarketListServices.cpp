/*
 * Gathers the app-wide objects the live instrument lists work with and builds their common
 * requests on them. The watchlist change and the page request both decode their answer into rows,
 * and both turn a failure into an empty stream, so subscribers see a completion and no error. They
 * differ in that only the page request reports the failure to a tracker.
 */
#include "shared/market/BVMarketListServices.h"

#include "base/model/ActivityIndicator.h"
#include "base/alert/BVToastService.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVQuoteFeed.h"
#include "shared/market/BVMarketListRows.h"

// The stores are held as plain pointers and not owned here, while the request service, quote feed
// and toast service are shared.
BVMarketListServices BVMarketListServices::live() {
    BVMarketListServices services;
    services.requests = BVRequestService::app();
    services.session = &BVAppStores::session();
    services.account = &BVAppStores::account();
    services.positions = &BVAppStores::positions();
    services.funds = &BVAppStores::funds();
    services.instruments = &BVAppStores::instruments();
    services.quoteFeed = BVQuoteFeed::app();
    services.mainScheduler = rx::MainScheduler::instance();
    // Asked anew at each call, so the answer follows a sign-in or sign-out that happens after this
    // struct was built.
    services.isLoggedIn = [] { return ::isLoggedIn(); };
    services.toast = BVToastService::app();
    return services;
}

QString demoFlag(const BVMarketListServices& services) { return services.account->demoAccount().value(); }

// No handle is returned to cancel the work, so whatever it captures must still be valid when it
// runs.
void dispatchMainAfterShortDelay(const BVMarketListServices& services, std::function<void()> work) {
    services.mainScheduler->scheduleAfter(std::chrono::milliseconds(100), std::move(work));
}

rx::Observable<QList<BVProductModel>> updateWatchlistThenReload(const BVMarketListServices& services,
                                                                const BVAPI& change, const QString& demoFlag) {
    const std::shared_ptr<BVRequestService> requests = services.requests;
    // The reload starts only once the change was answered, and uses the flag passed in even if the
    // account is switched meanwhile. The service is captured by shared pointer, so the chain does
    // not depend on `services` staying alive. The catch stands last and therefore covers both
    // requests.
    return requests->requestJSON(change)
        .asObservable()
        .flatMap([requests, demoFlag](const sys::JSON&) { return requests->requestJSON(BVEndpoint::userProduct(demoFlag)).asObservable(); })
        .map(decodeProducts)
        .observeOn(services.mainScheduler)
        .catchError([](const rx::Error&) { return rx::empty<QList<BVProductModel>>(); });
}

rx::Observable<BVListPage> requestListPage(const BVMarketListServices& services, const BVAPI& request,
                                           std::initializer_list<const ActivityIndicator*> trackers, const ErrorTracker& errors) {
    // Captured as a plain pointer: `errors` must outlive the subscription.
    const ErrorTracker* tracker = &errors;
    return trackActivity(services.requests->requestJSON(request).asObservable(), trackers)
        .map([](const sys::JSON& json) {
            const BVPageModel answer(json);
            return BVListPage{pageTotal(answer.total), BVProductModel::list(answer.data)};
        })
        .catchError([tracker](const rx::Error& failure) {
            tracker->onError(failure);
            return rx::empty<BVListPage>();
        });
}
