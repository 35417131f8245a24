/*
 * Loads the news categories and, for one category, its pages of articles, turning trigger streams
 * into list streams. In both view models a request failure goes to the error tracker and is then
 * swallowed, so the trigger subscription survives for the next attempt. The category model keeps
 * its result in a relay; the article model hands its page state and a request function to
 * BVNewsListPaging, which decides when pages replace or extend the rows. Subscriptions live in the
 * dispose bag of the model that made them.
 */
#include "home/news/BVHomeNewsViewModel.h"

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
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

BVHomeNewsViewModel::Services BVHomeNewsViewModel::Services::live() { return {BVRequestService::app()}; }

BVHomeNewsViewModel::BVHomeNewsViewModel(Services services)
    : m_requests(std::move(services.requests)),
      m_list(std::make_shared<rx::BehaviorRelay<QList<BVHomeNewsCategoryModel>>>(QList<BVHomeNewsCategoryModel>{})) {}

BVHomeNewsViewModel::~BVHomeNewsViewModel() = default;

BVHomeNewsViewModel::Output BVHomeNewsViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    auto relay = m_list;
    disposeBag().insert(rx::merge(input.getDataTrigger, reloadTrigger.asObservable())
                            .flatMapLatest([this, requests](const rx::Unit&) {
                                // The tracking sits inside the catch: the trackers must see the
                                // failure before it becomes an empty stream. Catching per request,
                                // not after flatMapLatest, keeps later triggers working.
                                return loading.track(error.track(requestRecords<BVHomeNewsCategoryModel>(*requests, BVEndpoint::newCategory()).asObservable()))
                                    .catchError([](const rx::Error&) { return rx::empty<QList<BVHomeNewsCategoryModel>>(); });
                            })
                            .subscribe([relay](const QList<BVHomeNewsCategoryModel>& rows) {
                                // The entry for all categories exists only once an answer arrives,
                                // so an answer with no rows still gives a list of one.
                                QList<BVHomeNewsCategoryModel> list{{QString(), sys::localized(QStringLiteral("全部"))}};
                                list.append(rows);
                                relay->accept(list);
                            }));
    // The relay starts with an empty list, which the filter holds back until the first answer.
    return {relay->asObservable().filter([](const QList<BVHomeNewsCategoryModel>& list) { return !list.isEmpty(); })};
}

struct BVHomeNewsListViewModel::Private : BVRefreshViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> refreshes;
    std::shared_ptr<BVNewsListPages<BVHomeNewsModel>> pages = std::make_shared<BVNewsListPages<BVHomeNewsModel>>();
};

BVHomeNewsListViewModel::Services BVHomeNewsListViewModel::Services::live() {
    return {BVRequestService::app(), sys::NotificationCenter::defaultCenter().observe(BVNotificationName::newsListRefresh).mapToUnit()};
}

// The cast holds because the constructor gives the base a Private of this class.
BVHomeNewsListViewModel::Private* BVHomeNewsListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVHomeNewsListViewModel::BVHomeNewsListViewModel(Services services) : BVRefreshViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->requests = std::move(services.requests);
    d->refreshes = std::move(services.refreshes);
}

// Ends the subscriptions while the inherited trackers, which their closures reach by raw pointer,
// still exist.
BVHomeNewsListViewModel::~BVHomeNewsListViewModel() { setDisposeBag(rx::DisposeBag()); }


BVHomeNewsListViewModel::Output BVHomeNewsListViewModel::transform(const Input& input) {
    using Rows = QList<BVHomeNewsModel>;
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const QString category = input.cateId;
    // One page of the category; a failure reaches the error tracker only and delivers nothing.
    const auto request = [p, errors, category](int page, std::vector<const ActivityIndicator*> trackers) {
        rx::Observable<Rows> answer = errors->track(requestRecordPage<BVHomeNewsModel>(*p->requests, BVEndpoint::newList(category, page, pageSize)).asObservable())
                                          .map([](const BVRecordPage<BVHomeNewsModel>& model) { return model.list; });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        return answer.catchError([](const rx::Error&) { return rx::empty<Rows>(); });
    };
    const BVNewsListPaging<BVHomeNewsModel> paging{p->pages, request, refreshInputs.endFooterRefresh, refreshInputs.endHeaderRefresh};
    // No footer shows before the first page has delivered rows.
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    paging.firstPage(bag, rx::merge(input.getData, input.reloadTrigger, reloadTrigger.asObservable()), {&loading, &hudLoading});
    paging.pulledFirstPage(bag, refreshOutputs.headerRefreshRespond.asObservable(), &loading);
    paging.refreshedFirstPage(bag, p->refreshes, &loading);
    // With page 1 shown, a load-more asks for page 2: 14 rows end the list, while 15 to 20 leave
    // the footer ready. The final true publishes the unchanged rows again when a further page is
    // empty.
    paging.furtherPages(bag, refreshOutputs.footerRefreshRespond.asObservable(), &loading, fullPage, true);
    // Subscribers get the current rows at once, which is an empty list before the first load.
    return {p->pages->list.asObservable()};
}
