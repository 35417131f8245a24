#include "home/activities/BVActivityListViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/BVFooterState.h"
#include "foundation/formatting/Rounding.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "network/keys/BVNetworkNotificationNames.h"


struct BVActivityListViewModel::Private : BVRefreshViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> loginSuccess;
    int page = 1;
    int total = 0;
    rx::BehaviorRelay<QList<BVActivityModel>> list{QList<BVActivityModel>()};
};

namespace {

using ActivityPage = BVRecordPage<BVActivityModel>;

const QList<BVActivityModel>& activitiesOfPage(const ActivityPage& page) { return page.data; }

} // namespace

BVActivityListViewModel::Services BVActivityListViewModel::Services::live() {
    return {BVRequestService::app(), sys::NotificationCenter::defaultCenter().observe(BVNotificationName::loginSuccess).mapToUnit()};
}

BVActivityListViewModel::BVActivityListViewModel(Services services) : BVRefreshViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->requests = std::move(services.requests);
    d->loginSuccess = std::move(services.loginSuccess);
}

BVActivityListViewModel::~BVActivityListViewModel() = default;

BVActivityListViewModel::Private* BVActivityListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

int BVActivityListViewModel::page() const { return d_func()->page; }
int BVActivityListViewModel::total() const { return d_func()->total; }

BVActivityListViewModel::ActivityListOutput BVActivityListViewModel::transform(const ActivityListInput& input) {
    rx::DisposeBag& bag = disposeBag();
    const std::shared_ptr<Private> p = sharedD<Private>();
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    const rx::Observer<BVFooterState> endFooter = refreshInputs.endFooterRefresh;
    const auto pageOf = [this, p](int page, bool hud) {
        rx::Observable<ActivityPage> request = error.track(loading.track(requestRecordPage<BVActivityModel>(*p->requests, BVEndpoint::activityList(page)).asObservable()));
        if (hud) request = hudLoading.track(request);
        return request.catchError([](const rx::Error&) { return rx::empty<ActivityPage>(); });
    };
    endFooter.onNext(BVFooterState::Hidden);
    rx::merge(input.getData, input.reloadTrigger)
        .flatMapLatest([pageOf](const rx::Unit&) { return pageOf(1, true); })
        .subscribe([p, endFooter](const ActivityPage& page) {
            p->page = 1;
            p->total = strictInt(page.total).value_or(0);
            const QList<BVActivityModel> rows = activitiesOfPage(page);
            p->list.accept(rows);
            endFooter.onNext(footerAfterFirstPage(rows.size(), p->total, BVFooterState::NoMoredData, pageSize));
        })
        .disposed(bag);
    if (p->loginSuccess.source())
        p->loginSuccess.flatMapLatest([pageOf](const rx::Unit&) { return pageOf(1, false); })
            .subscribe([p](const ActivityPage& page) {
                p->page = 1;
                p->list.accept(activitiesOfPage(page));
            })
            .disposed(bag);
    refreshOutputs.headerRefreshRespond.asObservable()
        .flatMapLatest([pageOf](const rx::Unit&) { return pageOf(1, false); })
        .subscribe([p, endHeader, endFooter](const ActivityPage& page) {
            p->page = 1;
            const QList<BVActivityModel> rows = activitiesOfPage(page);
            p->list.accept(rows);
            endHeader.onNext(rx::Unit());
            endFooter.onNext(footerAfterFirstPage(rows.size(), p->total, BVFooterState::NoMoredData, pageSize));
        })
        .disposed(bag);
    refreshOutputs.footerRefreshRespond.asObservable()
        .flatMapLatest([p, pageOf, endFooter](const rx::Unit&) {
            if (p->list.value().size() >= p->total) {
                endFooter.onNext(BVFooterState::NoMoredData);
                return rx::empty<ActivityPage>();
            }
            return pageOf(p->page + 1, false);
        })
        .subscribe([p, endFooter](const ActivityPage& page) {
            p->page += 1;
            QList<BVActivityModel> rows = p->list.value();
            const QList<BVActivityModel> more = activitiesOfPage(page);
            rows.append(more);
            p->list.accept(rows);
            endFooter.onNext(footerAfterNextPage(more.size(), BVFooterState::NoMoredData, pageSize));
        })
        .disposed(bag);
    return {p->list.asObservable().observeOn(rx::SharingScheduler::current())};
}
