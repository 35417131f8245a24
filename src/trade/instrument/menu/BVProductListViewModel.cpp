/*
 * Turns the page's triggers into requests for one category's products and keeps the answers in one
 * shared rows object. Region and account kind are bound to relays first, and a request reads them
 * at the moment it is made, so a trigger must follow a change for the list to show it. First-page
 * answers replace the rows and set the counter back to 1, while load-more joins its page to the
 * end. The same rows object is given the quote feed, and its outputs are what the caller receives.
 */
#include "trade/instrument/menu/BVProductListViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "foundation/stores/BVAccountStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "foundation/formatting/Rounding.h"
#include "base/model/ErrorTracker.h"

BVProductListViewModel::Services BVProductListViewModel::Services::live() {
    return {
        BVRequestService::app(),
        BVQuoteFeed::app(),
        BVAccountStore::shared().demoAccount().asObservable(),
    };
}

// The constructor hands the base class an instance of this type, which is what makes the
// static_cast in d_func valid.
struct BVProductListViewModel::Private : BVRefreshViewModel::Private {
    Services services;
    BVLiveProductRows rows;
    rx::BehaviorRelay<int> totalCount{0};
    rx::BehaviorRelay<QString> country{{}};
    rx::BehaviorRelay<QString> demoFlag{{}};
    // The page that arrived last; load-more asks for this number plus one.
    int pageNumber = 1;
    explicit Private(Services s) : services(std::move(s)) {}
};

BVProductListViewModel::Private* BVProductListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVProductListViewModel::BVProductListViewModel() : BVProductListViewModel(Services::live()) {}
BVProductListViewModel::BVProductListViewModel(Services services) : BVRefreshViewModel(std::make_shared<Private>(std::move(services))) {}
// Emptying the bag here ends the subscriptions while countryLoading and the base members they
// point to still exist. Left to the base destructor, countryLoading would be gone first.
BVProductListViewModel::~BVProductListViewModel() { setDisposeBag(rx::DisposeBag()); }

namespace {

using ProductPage = BVRecordPage<BVProductModel>;

// Gives a reference into the page, so callers copy the rows into a list or pair before the page
// goes away.
const QList<BVProductModel>& productRowsOf(const ProductPage& page) { return page.data; }

} // namespace

BVProductListViewModel::ProductListOutput BVProductListViewModel::transform(const ProductListInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const QString typeId = input.typeid_;
    // Bound ahead of the triggers below, so a region or account kind given on subscription is in
    // place before the first request. A new value by itself asks for nothing.
    bag.insert(input.countryId.bind(p->country));
    bag.insert(p->services.demoFlag.bind(p->demoFlag));

    const auto request = [p, typeId](int page) {
        return requestRecordPage<BVProductModel>(*p->services.requests, BVEndpoint::protocolList(QStringLiteral("0"), typeId, p->country.value(), QString(), QString(),
                                                          p->demoFlag.value(), page, 20))
            .asObservable();
    };
    // The closures keep plain pointers to the error tracker and the activity indicators, so they
    // must not outlive this view model; the destructor sees to that.
    const ErrorTracker* errors = &error;
    const auto firstPage = [p, request, errors](std::vector<const ActivityIndicator*> trackers) {
        return [p, request, errors, trackers](const rx::Unit&) {
            // The order matters: the failure passes the error tracker before catchError turns it
            // into an empty answer. Uncaught, it would end the outer stream and later triggers
            // would do nothing.
            rx::Observable<ProductPage> answer = trackError(request(1), *errors);
            for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
            return answer.catchError([](const rx::Error&) { return rx::empty<ProductPage>(); });
        };
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const auto takeFirstPage = [p, footer](const ProductPage& page) {
        p->pageNumber = 1;
        const QList<BVProductModel> rows = productRowsOf(page);
        // A total that is no integer counts as 0, and load-more then asks for no further page.
        p->totalCount.accept(int(strictInteger(page.total).value_or(0)));
        // Rows go in before the reload signal, so whoever reacts to the signal finds the new list.
        p->rows.load(rows);
        p->rows.reloadSignal.accept(rx::Unit{});
        footer.onNext(footerAfterFirstPage(rows.size(), p->totalCount.value(), BVFooterState::Hidden));
    };
    footer.onNext(BVFooterState::Hidden);
    // flatMapLatest drops a first-page request still under way when either trigger fires again, so
    // an older answer can't overwrite a newer one within this stream.
    bag.insert(rx::merge(input.getData, input.reloadTrigger).flatMapLatest(firstPage({&loading, &hudLoading})).subscribe(takeFirstPage));
    // The same first page, but shown through countryLoading in place of hudLoading, so the screen
    // can tell a region change from a plain load.
    bag.insert(input.refreshCategory.flatMapLatest(firstPage({&loading, &countryLoading})).subscribe(takeFirstPage));

    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([request, errors, this](const rx::Unit&) {
                       // A failed pull-down gives no value here, so rows and page counter stay as
                       // they were.
                       return loading.track(trackError(request(1), *errors)).catchError([](const rx::Error&) { return rx::empty<ProductPage>(); });
                   })
                   .subscribe([p, endHeader, footer](const ProductPage& page) {
                       p->pageNumber = 1;
                       const QList<BVProductModel> rows = productRowsOf(page);
                       p->rows.load(rows);
                       p->rows.reloadSignal.accept(rx::Unit{});
                       endHeader.onNext(rx::Unit{});
                       footer.onNext(footerAfterFirstPage(rows.size(), p->totalCount.value(), BVFooterState::Hidden));
                   }));

    // The next page: asked for only while rows are missing; the counter moves when it arrives.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, request, errors, this](const rx::Unit&) {
                       // With 37 products, page 1 brings 20 and 20 < 37 asks for page 2, which
                       // brings 17. The next pull finds 37 >= 37 and answers with no rows and the
                       // unchanged page number, without a request.
                       if (p->rows.loadedList.value().size() >= p->totalCount.value())
                           return rx::just(std::pair(p->pageNumber, QList<BVProductModel>()));
                       const int next = p->pageNumber + 1;
                       return loading.track(trackError(request(next), *errors))
                           .map([next](const ProductPage& page) { return std::pair(next, productRowsOf(page)); })
                           .catchError([](const rx::Error&) { return rx::empty<std::pair<int, QList<BVProductModel>>>(); });
                   })
                   .subscribe([p, footer](const std::pair<int, QList<BVProductModel>>& page) {
                       p->pageNumber = page.first;
                       // load takes the whole list, so the earlier rows are put in front of the
                       // new ones.
                       if (!page.second.isEmpty()) p->rows.load(p->rows.loadedList.value() + page.second);
                       p->rows.reloadSignal.accept(rx::Unit{});
                       // The empty answer given when nothing is missing counts as 0 < 15 and so
                       // hides the footer.
                       footer.onNext(page.second.size() < 15 ? BVFooterState::Hidden : BVFooterState::Default);
                   }));

    p->rows.follow(p->services.quoteFeed, input.scrollDidEnd, bag);

    return p->rows.outputs();
}
