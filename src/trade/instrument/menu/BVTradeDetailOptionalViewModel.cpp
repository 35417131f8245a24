/*
 * Shows the app-wide watchlist as live rows and refreshes it from the server on a pull-down. Data
 * runs in a circle: the server's answer is written to the store's relay, and the subscription to
 * that relay loads the rows. The pull-down therefore never touches the rows itself, and a change
 * made elsewhere in the store takes the same path.
 */
#include "trade/instrument/menu/BVTradeDetailOptionalViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "network/BVAPISession.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"

BVTradeDetailOptionalViewModel::Services BVTradeDetailOptionalViewModel::Services::live() {
    return {
        BVRequestService::app(),
        BVQuoteFeed::app(),
        BVInstrumentStore::shared().userProductList(),
        BVAccountStore::shared().demoAccount().asObservable(),
        [] { return ::isLoggedIn(); },
    };
}

struct BVTradeDetailOptionalViewModel::Private : BVBaseViewModel::Private {
    // Holds the store's own relay as watchlist, so accepting a list here changes it for the rest
    // of the app too.
    Services services;
    BVLiveProductRows rows;
    rx::BehaviorRelay<QString> demoFlag{{}};
    explicit Private(Services s) : services(std::move(s)) {}
};

BVTradeDetailOptionalViewModel::Private* BVTradeDetailOptionalViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailOptionalViewModel::BVTradeDetailOptionalViewModel() : BVTradeDetailOptionalViewModel(Services::live()) {}
BVTradeDetailOptionalViewModel::BVTradeDetailOptionalViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}
// Ends the subscriptions while the object is still whole, as their closures hold this and a
// pointer to its error tracker.
BVTradeDetailOptionalViewModel::~BVTradeDetailOptionalViewModel() { setDisposeBag(rx::DisposeBag()); }

BVTradeDetailOptionalViewModel::TradeDetailOptionalOutput BVTradeDetailOptionalViewModel::transform(const TradeDetailOptionalInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    bag.insert(p->services.demoFlag.bind(p->demoFlag));
    // The relay gives its current list on subscription, so the rows fill at once without a
    // request.
    bag.insert(p->services.watchlist.asObservable().subscribe([p](const QList<BVProductModel>& list) {
        p->rows.load(list);
        p->rows.reloadSignal.accept(rx::Unit{});
    }));
    p->rows.follow(p->services.quoteFeed, input.scrollDidEnd, bag);

    // Pull-down: the server's watchlist (none when signed out) goes into the store.
    const ErrorTracker* errors = &error;
    // Taken by value so that the subscriber below needs no access to the view model.
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([p, errors, this](const rx::Unit&) {
                       // Asked anew at each pull-down. Signed out, the empty list goes on to the
                       // store and clears the watchlist, and the header ends without a request.
                       if (!p->services.isLoggedIn()) return rx::just(QList<BVProductModel>());
                       // The account kind is read at the time of the pull. On failure the error
                       // tracker is told and no list follows, so the store keeps what it had.
                       return hudLoading.track(trackError(requestRecords<BVProductModel>(*p->services.requests, BVEndpoint::userProduct(p->demoFlag.value())).asObservable(), *errors))
                           .catchError([](const rx::Error&) { return rx::empty<QList<BVProductModel>>(); });
                   })
                   .subscribe([p, endHeader](const QList<BVProductModel>& rows) {
                       // The store is written before the header ends, so the rows are already
                       // reloaded when the pull-down closes.
                       p->services.watchlist.accept(rows);
                       endHeader.onNext(rx::Unit{});
                   }));

    return p->rows.outputs();
}
