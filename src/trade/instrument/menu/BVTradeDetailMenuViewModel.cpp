/*
 * Runs the instrument search: a text, a retry, a pull-down or a load-more becomes a page request,
 * and the answers meet in one list that is handed out as a driver. The list, total and page
 * counter are locals of transform, kept alive by the subscriptions that share them. First-page
 * answers replace the list and reset the counter, and load-more appends. Failures go to the error
 * tracker and leave the list as it is.
 */
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"

#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/stores/BVAccountStore.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

namespace {

using Products = QList<BVProductModel>;

using ProductPage = BVRecordPage<BVProductModel>;

// A reference into the page, valid only while the page lives; callers copy it.
const Products& productsOfPage(const ProductPage& page) { return page.data; }

// What a search, refresh or load-more asks for.
struct SearchQuery {
    QString keyword;
    QString demo;
    int page = 1;
};

} // namespace

BVTradeDetailMenuViewModel::BVTradeDetailMenuViewModel()
    : BVTradeDetailMenuViewModel(BVRequestService::app(), BVAccountStore::shared().demoAccount().asObservable()) {}

BVTradeDetailMenuViewModel::BVTradeDetailMenuViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<QString> demoFlag)
    : m_requests(std::move(requests)), m_demoFlag(std::move(demoFlag)) {}

BVTradeDetailMenuViewModel::TradeSearchOutput BVTradeDetailMenuViewModel::transform(const TradeSearchInput& input) {
    // The closures below capture these relays by value, yet the copies share one state, so what
    // one subscription accepts the others read.
    rx::BehaviorRelay<QString> demo{QString()};
    rx::BehaviorRelay<QString> keyword{QString()};
    rx::BehaviorRelay<qint64> total{0};
    rx::BehaviorRelay<Products> list{Products()};
    // On the heap because the three subscriptions outlast this call and must see the same counter.
    auto page = std::make_shared<int>(1);
    rx::DisposeBag& bag = disposeBag();

    // Both relays are bound before the requests are wired, so query finds the current text and
    // account kind when it is called.
    m_demoFlag.bind(demo).disposed(bag);
    input.searchText.drive(keyword).disposed(bag);

    // One page of the search; a failure reaches the error tracker and gives no value.
    const auto fetch = [this](const SearchQuery& q, bool overlay) {
        const BVAPI api = BVEndpoint::protocolList({}, {}, {}, {}, q.keyword, q.demo, q.page, pageSize);
        rx::Observable<ProductPage> answer = trackError(requestRecordPage<BVProductModel>(*m_requests, api).asObservable(), error);
        // With overlay the request also drives hudLoading; pull-down and load-more drive loading
        // alone.
        answer = overlay ? trackActivity(answer, {&loading, &hudLoading}) : trackActivity(answer, loading);
        // Caught inside the single request, so the outer stream survives a failure and the next
        // text still searches.
        return answer.catchError([](const rx::Error&) { return rx::empty<ProductPage>(); });
    };
    const auto query = [keyword, demo](int number) { return SearchQuery{keyword.value(), demo.value(), number}; };

    // A typed text or a retry: page 1 of that text replaces the list and the total.
    const rx::Observable<QString> texts =
        rx::merge(input.searchText.asObservable(), input.reloadTrigger.withLatestFrom(input.searchText.asObservable()));
    // The account kind is sampled when the text or retry comes; a change of account kind alone
    // starts no search.
    texts.withLatestFrom(demo.asObservable(), [](const QString& text, const QString& flag) { return SearchQuery{text, flag, 1}; })
        .flatMapLatest([fetch](const SearchQuery& q) {
            // An emptied box sends no request, but its blank page still passes through here and
            // clears the list. It also displaces a search under way, whose late answer would
            // otherwise fill the list again.
            if (q.keyword.isEmpty()) return rx::just(ProductPage());
            return fetch(q, true);
        })
        .subscribe([this, list, total, page](const ProductPage& answer) {
            const Products items = productsOfPage(answer);
            // An answer without a total keeps the former one, while a total that can't be read as
            // an integer becomes 0.
            if (!answer.total.isNull()) total.accept(strictInteger(answer.total).value_or(0));
            // A new text starts its pages afresh, so that load-more goes on from its page 1.
            *page = 1;
            list.accept(items);
            // Sent after the total is stored, since the footer state is worked out from both the
            // row count and the total.
            refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(items.size(), total.value()));
        })
        .disposed(bag);

    refreshOutputs.headerRefreshRespond.asObservable()
        .flatMapLatest([fetch, query](const rx::Unit&) { return fetch(query(1), false); })
        .subscribe([this, list, total, page](const ProductPage& answer) {
            *page = 1;
            // The list is replaced before the header is told to end, so the new rows are in place
            // when the pull-down closes.
            list.accept(productsOfPage(answer));
            refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
            refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(list.value().size(), total.value()));
        })
        .disposed(bag);

    // The counter rises only when the next page has arrived, so a failed load-more skips no page.
    refreshOutputs.footerRefreshRespond.asObservable()
        .flatMapLatest([fetch, query, list, total, page](const rx::Unit&) {
            const int next = *page + 1;
            // Nothing is missing, so an empty page is given without a request; being shorter than
            // 15, it sets the footer to NoMoredData.
            if (list.value().size() >= total.value())
                return rx::just(std::pair{next, Products()});
            return fetch(query(next), false).map([next](const ProductPage& answer) { return std::pair{next, productsOfPage(answer)}; });
        })
        .subscribe([this, list, page](const std::pair<int, Products>& arrived) {
            *page = arrived.first;
            list.accept(list.value() + arrived.second);
            // With 45 matches, page 2 brings 20 rows and keeps the footer at Default; page 3
            // brings 5, and 5 < 15 marks the end.
            refreshInputs.endFooterRefresh.onNext(arrived.second.size() < 15 ? BVFooterState::NoMoredData
                                                                             : BVFooterState::Default);
        })
        .disposed(bag);

    return {list.asDriver()};
}
