/*
 * Wires the screen's inputs and the refresh events into one paging helper, which works on a shared
 * page store whose list is the output. Every load goes through one request closure that reads the
 * switch's state when it starts, so the state must be written before a load is triggered. The
 * store and the state live in the shared private struct, which the closure keeps alive.
 */
#include "home/news/BVHomeBreakingViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/news/BVNewsListPaging.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/NotificationCenter.h"

namespace {
using FlashNewsRows = QList<BVHomeBreakingModel>;
} // namespace

struct BVHomeBreakingViewModel::Private : BVRefreshViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> refreshes;
    std::shared_ptr<BVNewsListPages<BVHomeBreakingModel>> pages = std::make_shared<BVNewsListPages<BVHomeBreakingModel>>();
    // Written by the switch's stream in transform just before it asks for page one, so the request
    // closure reads the new value. Repeats are dropped there: off, off, on makes two requests, not
    // three.
    bool important = false;
    ActivityIndicator importantLoading;
};

BVHomeBreakingViewModel::Services BVHomeBreakingViewModel::Services::live() {
    return {BVRequestService::app(), sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()};
}

BVHomeBreakingViewModel::Private* BVHomeBreakingViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

// The base is initialised first and receives the private struct, so the reference member can bind
// to a tracker inside it.
BVHomeBreakingViewModel::BVHomeBreakingViewModel(Services services)
    : BVRefreshViewModel(std::make_shared<Private>()), importantLoading(d_func()->importantLoading) {
    auto* d = d_func();
    d->requests = std::move(services.requests);
    d->refreshes = std::move(services.refreshes);
}

// Swapping in an empty bag ends the subscriptions while the members still exist; the request
// closure holds a plain pointer to the error tracker.
BVHomeBreakingViewModel::~BVHomeBreakingViewModel() { setDisposeBag(rx::DisposeBag()); }


BVHomeBreakingViewModel::Output BVHomeBreakingViewModel::transform(const Input& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    // One request with the switch's state at the moment it starts; a failure reaches the error
    // tracker only and delivers nothing.
    const auto request = [p, errors](int page, std::vector<const ActivityIndicator*> trackers) {
        const QString filter = p->important ? QStringLiteral("1") : QStringLiteral("0");
        rx::Observable<FlashNewsRows> answer =
            errors->track(requestRecordPage<BVHomeBreakingModel>(*p->requests, BVEndpoint::breakingNewsList(filter, page, pageSize)).asObservable())
                .map([](const BVRecordPage<BVHomeBreakingModel>& model) { return model.list; });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        // Ends a failed request as an empty stream; an error passed on would, by the rules of Rx,
        // also end the stream that starts later loads.
        return answer.catchError([](const rx::Error&) { return rx::empty<FlashNewsRows>(); });
    };
    const BVNewsListPaging<BVHomeBreakingModel> paging{p->pages, request, refreshInputs.endFooterRefresh, refreshInputs.endHeaderRefresh};
    // Hidden from the start, as there are no rows to extend before the first page arrives.
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    paging.firstPage(bag, rx::merge(input.getData, reloadTrigger.asObservable()), {&loading, &hudLoading});
    // The switch asks again for page one with its new state.
    paging.firstPage(bag, input.important.distinctUntilChanged().doOnNext([p](bool on) { p->important = on; }).mapToUnit(), {&importantLoading});
    paging.pulledFirstPage(bag, refreshOutputs.headerRefreshRespond.asObservable(), &loading);
    paging.refreshedFirstPage(bag, p->refreshes, &loading);
    // A flash page is the last only when it brings nothing, and then leaves the rows as they are.
    paging.furtherPages(bag, refreshOutputs.footerRefreshRespond.asObservable(), &loading, 1, false);
    return {p->pages->list.asObservable()};
}
