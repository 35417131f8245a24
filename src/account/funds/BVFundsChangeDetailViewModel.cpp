/*
 * Loads one funds change and publishes each record that arrives. Two paths share the same request:
 * a pull on the header, and the first load merged with the reload trigger, which alone shows the
 * inline loading. Both feed one subject, and that is the output.
 */
#include "account/funds/BVFundsChangeDetailViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"

BVFundsChangeDetailViewModel::BVFundsChangeDetailViewModel() : BVFundsChangeDetailViewModel(BVRequestService::app()) {}

BVFundsChangeDetailViewModel::BVFundsChangeDetailViewModel(std::shared_ptr<BVRequestService> requests) : m_requests(std::move(requests)) {}

BVFundsChangeDetailViewModel::~BVFundsChangeDetailViewModel() = default;

// Meant to be called once per view model: every call adds its subscriptions to the bag, so a
// second one would send two requests for each pull.
BVFundsChangeDetailViewModel::DetailOutput BVFundsChangeDetailViewModel::transform(const DetailInput& input) {
    rx::BehaviorRelay<QString> id{QString()};
    rx::PublishSubject<BVFundsDetailModel> models;
    rx::DisposeBag& bag = disposeBag();
    // Subscribed before the triggers, so an id that is already there is stored when the first load
    // asks for it.
    bag.insert(input.id.subscribe([id](const QString& value) { id.accept(value); }));
    const std::shared_ptr<BVRequestService> requests = m_requests;
    // The id is read when a request starts. Errors are tracked first and then turned into an empty
    // result; an error let through would end the outer stream, and later pulls or retries would do
    // nothing.
    auto request = [this, requests, id]() {
        return error.track(requestRecord<BVFundsDetailModel>(*requests, BVEndpoint::fundsChangeDetail(id.value())).asObservable())
            .catchError([](const rx::Error&) { return rx::empty<BVFundsDetailModel>(); });
    };
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([request](const rx::Unit&) { return request(); })
                   .subscribe([this, models](const BVFundsDetailModel& model) {
                       models.onNext(model);
                       baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit());
                   }));
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([this, request](const rx::Unit&) { return loading.track(request()); })
                   .subscribe([models](const BVFundsDetailModel& model) { models.onNext(model); }));
    return {models.asObservable().observeOn(rx::SharingScheduler::current())};
}
