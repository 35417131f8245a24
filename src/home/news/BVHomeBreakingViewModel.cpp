#include "home/news/BVHomeBreakingViewModel.h"

#include "base/model/BVFooterState.h"
#include "foundation/keys/BVNotificationName.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

namespace {
using FlashNewsRows = QList<BVHomeBreakingModel>;
} // namespace

struct BVHomeBreakingViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> refreshes;
    rx::BehaviorRelay<FlashNewsRows> list{{}};
    bool important = false;
    int page = 1;
    // Fires when a load of page 1 starts: a load-more still running belongs to the list it replaces.
    rx::PublishSubject<rx::Unit> firstPageStarted;
};

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests)
    : BVHomeBreakingViewModel(std::move(requests),
                              sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()) {}

BVHomeBreakingViewModel::BVHomeBreakingViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<rx::Unit> refreshes)
    : d(std::make_shared<Private>()) {
    d->requests = requests ? std::move(requests) : BVRequestService::app();
    d->refreshes = std::move(refreshes);
}

BVHomeBreakingViewModel::~BVHomeBreakingViewModel() { setDisposeBag(rx::DisposeBag()); }

BVHomeBreakingViewModel::Output BVHomeBreakingViewModel::transform(const Input& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    // One request with the switch's state at the moment it starts; a failure reaches the error
    // tracker only and delivers nothing.
    const auto request = [p, errors](int page, std::vector<const ActivityIndicator*> trackers) {
        const QString filter = p->important ? QStringLiteral("1") : QStringLiteral("0");
        rx::Observable<FlashNewsRows> answer =
            errors->track(p->requests->requestPage(BVEndpoint::breakingNewsList(filter, page, pageSize)).asObservable())
                .map([](const BVPageModel& model) {
                    FlashNewsRows rows;
                    for (const sys::JSON& row : model.list) rows.append(BVHomeBreakingModel(row));
                    return rows;
                });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        return answer.catchError([](const rx::Error&) { return rx::empty<FlashNewsRows>(); });
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    const auto startFirstPage = [p](const rx::Unit&) { p->firstPageStarted.onNext(rx::Unit{}); };
    const auto showFirstPage = [p](const FlashNewsRows& rows) {
        p->page = 1;
        p->list.accept(rows);
    };
    const auto footerAfterFirstPage = [footer](const FlashNewsRows& rows) {
        footer.onNext(rows.isEmpty() ? BVFooterState::Hidden : BVFooterState::Default);
    };

    footer.onNext(BVFooterState::Hidden);
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading, &hudLoading}); })
                   .subscribe([showFirstPage, footerAfterFirstPage](const FlashNewsRows& rows) {
                       showFirstPage(rows);
                       footerAfterFirstPage(rows);
                   }));
    bag.insert(input.important.distinctUntilChanged()
                   .doOnNext([p](bool on) { p->important = on; })
                   .mapToUnit()
                   .doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&importantLoading}); })
                   .subscribe([showFirstPage, footerAfterFirstPage](const FlashNewsRows& rows) {
                       showFirstPage(rows);
                       footerAfterFirstPage(rows);
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading}); })
                   .subscribe([showFirstPage, footerAfterFirstPage, endHeader](const FlashNewsRows& rows) {
                       showFirstPage(rows);
                       endHeader.onNext(rx::Unit{});
                       footerAfterFirstPage(rows);
                   }));
    bag.insert(p->refreshes.doOnNext(startFirstPage)
                   .flatMapLatest([request, this](const rx::Unit&) { return request(1, {&loading}); })
                   .subscribe(showFirstPage));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, request, this](const rx::Unit&) {
                       const int next = p->page + 1;
                       return request(next, {&loading})
                           .takeUntil(p->firstPageStarted.asObservable())
                           .map([next](const FlashNewsRows& rows) { return std::pair(next, rows); });
                   })
                   .subscribe([p, footer](const std::pair<int, FlashNewsRows>& arrived) {
                       p->page = arrived.first;
                       if (!arrived.second.isEmpty()) p->list.accept(p->list.value() + arrived.second);
                       footer.onNext(arrived.second.isEmpty() ? BVFooterState::NoMoredData : BVFooterState::Default);
                   }));
    return {p->list.asObservable()};
}
