#include "account/rebates/BVRebatePagedViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"


struct BVRebatePagedViewModel::Private : BVRefreshViewModel::Private {
    std::shared_ptr<BVRequestService> requests;
    PageRequest request;
    int page = 1;
    int total = 0;
    rx::BehaviorRelay<QList<sys::JSON>> rows{QList<sys::JSON>()};
};

BVRebatePagedViewModel::BVRebatePagedViewModel(std::shared_ptr<BVRequestService> requests, PageRequest request)
    : BVRefreshViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->requests = std::move(requests);
    d->request = std::move(request);
}

BVRebatePagedViewModel::~BVRebatePagedViewModel() = default;

BVRebatePagedViewModel::Private* BVRebatePagedViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

int BVRebatePagedViewModel::page() const { return d_func()->page; }
int BVRebatePagedViewModel::total() const { return d_func()->total; }

BVFooterState BVRebatePagedViewModel::nextPageFooter(int count) { return footerAfterNextPage(count, BVFooterState::NoMoredData, pageSize); }

BVRebatePagedViewModel::Output BVRebatePagedViewModel::transform(const Input& input) {
    rx::DisposeBag& bag = disposeBag();
    const std::shared_ptr<Private> p = sharedD<Private>();
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    const rx::Observer<BVFooterState> endFooter = refreshInputs.endFooterRefresh;
    auto pageOf = [this, p](int page, bool hud) {
        rx::Observable<BVPageModel> request = error.track(loading.track(p->requests->requestPage(p->request(page)).asObservable()));
        if (hud) request = hudLoading.track(request);
        return request.catchError([](const rx::Error&) { return rx::empty<BVPageModel>(); });
    };
    const auto firstPage = [p, endFooter](const BVPageModel& model) {
        p->page = 1;
        p->total = strictInt(model.total).value_or(0);
        p->rows.accept(model.list);
        endFooter.onNext(footerAfterFirstPage(model.list.size(), p->total, BVFooterState::NoMoredData, pageSize));
    };
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([pageOf](const rx::Unit&) { return pageOf(1, true); })
                   .subscribe(firstPage));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([pageOf](const rx::Unit&) { return pageOf(1, false); })
                   .subscribe([firstPage, endHeader](const BVPageModel& model) {
                       firstPage(model);
                       endHeader.onNext(rx::Unit());
                   }));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, pageOf, endFooter](const rx::Unit&) {
                       if (p->rows.value().size() >= p->total) {
                           endFooter.onNext(BVFooterState::NoMoredData);
                           return rx::empty<BVPageModel>();
                       }
                       return pageOf(p->page + 1, false);
                   })
                   .subscribe([p, endFooter](const BVPageModel& model) {
                       p->page += 1;
                       QList<sys::JSON> rows = p->rows.value();
                       rows.append(model.list);
                       p->rows.accept(rows);
                       endFooter.onNext(nextPageFooter(int(model.list.size())));
                   }));
    bag.insert(input.replaceRows.subscribe([p, endFooter](const QList<sys::JSON>& rows) {
        p->page = 1;
        p->rows.accept(rows);
        endFooter.onNext(footerAfterFirstPage(rows.size(), p->total, BVFooterState::NoMoredData, pageSize));
    }));
    return {p->rows.asObservable().skip(1).observeOn(rx::SharingScheduler::current())};
}
