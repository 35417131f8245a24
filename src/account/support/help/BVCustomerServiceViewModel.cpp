/*
 * Feeds one relay from two triggers: a reload stream, which also fires once on subscription, and
 * the pull-to-refresh stream. Both run the same request, but only the reload path is wrapped in
 * the loading indicator.
 */
#include "account/support/help/BVCustomerServiceViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVCustomerServiceViewModel::Services BVCustomerServiceViewModel::Services::live() { return {BVRequestService::app()}; }

BVCustomerServiceViewModel::BVCustomerServiceViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVCustomerServiceViewModel::~BVCustomerServiceViewModel() = default;

BVCustomerServiceViewModel::CustomerServiceOutput BVCustomerServiceViewModel::transform(const CustomerServiceInput&) {
    rx::BehaviorRelay<QList<BVServiceModel>> list{{}};
    const auto requests = m_requests;
    const auto refreshServices = [this, requests] {
        // deferred builds a new request for each subscription, and the captured shared pointer
        // keeps the service alive for it.
        auto request = rx::deferred([requests] { return requestRecords<BVServiceModel>(*requests, BVEndpoint::servicesList()).asObservable(); });
        // The tracker must come before the catch, which swallows the error; without the catch one
        // failure would end the trigger's subscription.
        return trackError(request, error).catchError([](const rx::Error&) { return rx::empty<QList<BVServiceModel>>(); });
    };
    const auto loadServices = [this, refreshServices] { return trackActivity(refreshServices(), loading); };
    const auto store = [list](const QList<BVServiceModel>& items) { list.accept(items); };
    rx::DisposeBag& bag = disposeBag();
    // A reload that arrives during an unfinished one replaces it, so the older reply is dropped.
    bag.insert(reloadTrigger.asObservable().startWith(rx::Unit{}).flatMapLatest([loadServices](const rx::Unit&) { return loadServices(); }).subscribe(store));
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([refreshServices](const rx::Unit&) { return refreshServices(); })
                   .subscribe([store, endHeader](const QList<BVServiceModel>& items) {
                       // Items are stored first, so the header closes over the new list.
                       store(items);
                       endHeader.onNext(rx::Unit{});
                   }));
    return {list.asObservable()};
}
