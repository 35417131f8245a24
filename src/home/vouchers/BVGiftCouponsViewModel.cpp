#include "home/vouchers/BVGiftCouponsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"

using Vouchers = QList<BVDepositCouponsItemModel>;

BVGiftCouponsViewModel::Services BVGiftCouponsViewModel::Services::live() { return {BVRequestService::app()}; }

BVGiftCouponsViewModel::BVGiftCouponsViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVGiftCouponsViewModel::~BVGiftCouponsViewModel() = default;

BVGiftCouponsViewModel::GiftCouponsOutput BVGiftCouponsViewModel::transform(const GiftCouponsInput& input) {
    rx::DisposeBag& bag = disposeBag();
    rx::BehaviorRelay<Vouchers> list{Vouchers()};
    const std::shared_ptr<BVRequestService> requests = m_requests;
    const QString status = input.status;
    const auto request = [requests, status] {
        return requestRecords<BVDepositCouponsItemModel>(*requests, BVEndpoint::userCoupon(status, QString())).asObservable();
    };
    rx::merge(reloadTrigger.asObservable(), input.getData)
        .flatMapLatest([this, request](const rx::Unit&) {
            return error.track(loading.track(request())).catchError([](const rx::Error&) { return rx::empty<Vouchers>(); });
        })
        .subscribe([list](const Vouchers& rows) { list.accept(rows); })
        .disposed(bag);
    const rx::Observer<rx::Unit> endRefresh = baseRefreshInputs.endHeaderRefresh;
    baserefreshOutputs.headerRefreshRespond.asObservable()
        .flatMapLatest([this, request](const rx::Unit&) {
            return error.track(request()).catchError([](const rx::Error&) { return rx::empty<Vouchers>(); });
        })
        .subscribe([list, endRefresh](const Vouchers& rows) {
            list.accept(rows);
            endRefresh.onNext(rx::Unit());
        })
        .disposed(bag);
    return {list.asObservable().observeOn(rx::SharingScheduler::current())};
}
