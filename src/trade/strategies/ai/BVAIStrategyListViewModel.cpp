/*
 * Feeds a paged strategy list from four triggers that share one Private state. The first load with
 * its retry, the pull-to-refresh and the app-wide notification each announce a refresh, ask for
 * page 1 and replace the list, while load-more asks for the page after the counter and appends it.
 * Each request goes through one helper that reports a failure and then ends without a value, so
 * the trigger behind it keeps working. The two subclasses differ only in the endpoint they hand to
 * the constructor.
 */
#include "trade/strategies/ai/BVAIStrategyListViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/NotificationCenter.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <QDebug>

BVAIStrategyListViewModel::Services BVAIStrategyListViewModel::Services::live() {
    return {BVRequestService::app(),
            sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()};
}

struct BVAIStrategyListViewModel::Private : BVRefreshViewModel::Private {
    Private(Endpoint endpoint, Services services) : endpoint(std::move(endpoint)), services(std::move(services)) {}
    Endpoint endpoint;
    Services services;
    rx::BehaviorRelay<QList<BVAIStrategyModel>> list{{}};
    // Number of the last page taken into the list; it is 1 before the first load as well, so a
    // load-more asks for page 2 at the earliest.
    int pageNumber = 1;
    // Told when a refresh starts: a load-more still running is dropped.
    rx::PublishSubject<rx::Unit> refreshStarted;
    // Set when a load-more request is built, cleared when its page arrives or a refresh starts.
    bool loadingMore = false;
    // Remembers that a refresh began while loadingMore was set, until the notification refresh
    // reads and resets it.
    bool droppedMore = false;
};

// The cast holds because the only constructor passes its own Private to the base class.
BVAIStrategyListViewModel::Private* BVAIStrategyListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVAIStrategyListViewModel::BVAIStrategyListViewModel(Endpoint endpoint, Services services)
    : BVRefreshViewModel(std::make_shared<Private>(std::move(endpoint), std::move(services))) {}

// The subscriptions capture this and the address of the error tracker, so they are ended here,
// before the base class and its members are destroyed.
BVAIStrategyListViewModel::~BVAIStrategyListViewModel() { setDisposeBag(rx::DisposeBag()); }

namespace {
using StrategyPage = QList<BVAIStrategyModel>;

// A first page hides the footer when empty and otherwise leaves it ready for load-more, even with
// 3 records. Later pages are judged by their size against pageSize.
BVFooterState strategyPageFooter(const StrategyPage& page, bool first) {
    if (first) return page.isEmpty() ? BVFooterState::Hidden : BVFooterState::Default;
    return footerAfterNextPage(page.size(), BVFooterState::NoMoredData, BVAIStrategyListViewModel::pageSize);
}
} // namespace

BVAIStrategyListViewModel::SystemInfoOutput BVAIStrategyListViewModel::transform(const SystemInfoInput& input) {
    // Held by shared pointer, because the callbacks below keep using this state each time a
    // trigger fires.
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const QString isHot = input.isHot;
    const QString typeId = input.typeId;
    const ErrorTracker* errors = &error;

    // One page, tracked and with its failure reported; a failure yields nothing.
    const auto page = [p, isHot, typeId, errors](int number, std::vector<const ActivityIndicator*> trackers) {
        rx::Observable<StrategyPage> answer =
            trackError(requestRecordPage<BVAIStrategyModel>(*p->services.requests, p->endpoint(isHot, typeId, number, pageSize)).asObservable(), *errors)
                .map([](const BVRecordPage<BVAIStrategyModel>& model) { return model.list; });
        // Each tracker wraps the request in turn, so the first load drives both loading and
        // hudLoading while the other paths drive loading alone.
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        // The failure is swallowed inside the single request, after the trackers have seen it. If
        // it reached flatMapLatest, the whole subscription would end and later triggers would do
        // nothing.
        return answer.catchError([](const rx::Error&) { return rx::empty<StrategyPage>(); });
    };
    const auto startRefresh = [p](const rx::Unit&) {
        // Must be read before the flag is cleared on the next line, or the dropped load-more would
        // go unnoticed.
        if (p->loadingMore) p->droppedMore = true;
        p->loadingMore = false;
        // Ends a running load-more through its takeUntil. It runs in doOnNext, ahead of the page 1
        // request, so an old page can't be appended after the refresh has begun.
        p->refreshStarted.onNext(rx::Unit{});
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    // Page 1 replaces the list and sets the counter back.
    const auto takeFirstPage = [p](const StrategyPage& records) {
        p->pageNumber = 1;
        p->list.accept(records);
    };

    // No footer until the first page shows whether there are records.
    footer.onNext(BVFooterState::Hidden);
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .doOnNext(startRefresh)
                   .flatMapLatest([page, this](const rx::Unit&) { return page(1, {&loading, &hudLoading}); })
                   .subscribe([takeFirstPage, footer](const StrategyPage& records) {
                       takeFirstPage(records);
                       footer.onNext(strategyPageFooter(records, true));
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .doOnNext(startRefresh)
                   .flatMapLatest([page, this](const rx::Unit&) { return page(1, {&loading}); })
                   .subscribe([takeFirstPage, footer, endHeader](const StrategyPage& records) {
                       takeFirstPage(records);
                       // Sent only when a page arrives, since a failed request yields no value.
                       endHeader.onNext(rx::Unit{});
                       footer.onNext(strategyPageFooter(records, true));
                   }));
    // Nobody pulled the header for this refresh, so endHeader is not called, and the footer is
    // touched only if a load-more was dropped.
    bag.insert(p->services.newsListRefresh.doOnNext(startRefresh)
                   .flatMapLatest([page, this](const rx::Unit&) { return page(1, {&loading}); })
                   .subscribe([p, takeFirstPage, footer](const StrategyPage& records) {
                       takeFirstPage(records);
                       // The footer of a load-more this refresh dropped is told where it stands.
                       if (std::exchange(p->droppedMore, false)) footer.onNext(strategyPageFooter(records, true));
                   }));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, page, this](const rx::Unit&) {
                       // The counter is read here but moved only on arrival. With pageNumber 1
                       // this asks for page 2; if that fails, the counter is still 1 and the next
                       // pull asks for page 2 again.
                       const int next = p->pageNumber + 1;
                       p->loadingMore = true;
                       return page(next, {&loading})
                           .takeUntil(p->refreshStarted.asObservable())
                           .map([next](const StrategyPage& records) { return std::pair(next, records); });
                   })
                   .subscribe([p, footer](const std::pair<int, StrategyPage>& arrived) {
                       p->loadingMore = false;
                       p->pageNumber = arrived.first;
                       p->list.accept(p->list.value() + arrived.second);
                       footer.onNext(strategyPageFooter(arrived.second, false));
                   }));
    // The relay replays its current value on subscription; skip(1) keeps that starting list out of
    // the log.
    bag.insert(p->list.asObservable().skip(1).subscribe([](const QList<BVAIStrategyModel>& list) {
        qDebug().noquote() << "list" << list.size();
    }));
    return {p->list.asDriver()};
}

BVAIStrategyNowViewModel::BVAIStrategyNowViewModel() : BVAIStrategyNowViewModel(Services::live()) {}
BVAIStrategyNowViewModel::BVAIStrategyNowViewModel(Services services) : BVAIStrategyListViewModel(endpoint(), std::move(services)) {}
// Static, because the constructor calls it to build the base class argument, before any part of
// the object exists.
BVAIStrategyListViewModel::Endpoint BVAIStrategyNowViewModel::endpoint() {
    return [](const QString& isHot, const QString& typeId, int page, int limit) {
        return BVEndpoint::aiStrategyNowList(isHot, typeId, page, limit);
    };
}

BVAIStrategyOverViewModel::BVAIStrategyOverViewModel() : BVAIStrategyOverViewModel(Services::live()) {}
BVAIStrategyOverViewModel::BVAIStrategyOverViewModel(Services services) : BVAIStrategyListViewModel(endpoint(), std::move(services)) {}
// Same signature as the running list's endpoint, so paging, refresh and footer handling are shared
// unchanged.
BVAIStrategyListViewModel::Endpoint BVAIStrategyOverViewModel::endpoint() {
    return [](const QString& isHot, const QString& typeId, int page, int limit) {
        return BVEndpoint::aiStrategyOverList(isHot, typeId, page, limit);
    };
}
