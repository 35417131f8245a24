/*
 * Keeps the category list in one relay that loads replace and taps rewrite. transform starts the
 * first load itself, so its caller must have the error and loading views bound beforehand. Reloads
 * and pulls share the same request but run as separate streams, and a newer trigger drops the
 * older load within its own stream.
 */
#include "account/support/help/BVFAQViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVFAQViewModel::Services BVFAQViewModel::Services::live() { return {BVRequestService::app()}; }

BVFAQViewModel::BVFAQViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVFAQViewModel::~BVFAQViewModel() = default;

QList<BVFAQModel> BVFAQViewModel::toggled(QList<BVFAQModel> list, const BVFAQModel& tapped) {
    // With A open, a tap on B closes A and opens B; a second tap on B leaves every category
    // closed.
    for (BVFAQModel& category : list) category.isSelect = category.name == tapped.name ? !category.isSelect : false;
    return list;
}

QList<BVFAQModel> BVFAQViewModel::openingFirst(QList<BVFAQModel> list) {
    if (!list.isEmpty()) list.first().isSelect = true;
    return list;
}

BVFAQViewModel::FAQOutput BVFAQViewModel::transform(const FAQInput& input) {
    rx::BehaviorRelay<QList<BVFAQModel>> list{{}};
    const auto requests = m_requests;
    const auto categories = [this, requests] {
        // Deferred, so that each trigger sends a new request when its load is subscribed to.
        auto request = rx::deferred([requests] { return requestRecords<BVFAQModel>(*requests, BVEndpoint::question()).asObservable(); })
                           .map([](const QList<BVFAQModel>& items) { return openingFirst(items); });
        return trackError(request, error);
    };
    // Applied inside flatMapLatest: an error there becomes an empty result, and the outer stream
    // lives on for the next trigger.
    const auto quiet = [](const rx::Observable<QList<BVFAQModel>>& load) {
        return load.catchError([](const rx::Error&) { return rx::empty<QList<BVFAQModel>>(); });
    };
    const auto store = [list](const QList<BVFAQModel>& items) { list.accept(items); };
    rx::DisposeBag& bag = disposeBag();
    bag.insert(reloadTrigger.asObservable()
                   .startWith(rx::Unit{})
                   .flatMapLatest([this, categories, quiet](const rx::Unit&) { return quiet(trackActivity(categories(), loading)); })
                   .subscribe(store));
    const auto endHeader = baseRefreshInputs.endHeaderRefresh;
    // A pull skips the activity tracker, so it doesn't raise the loading state that the first load
    // and reloads do.
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([categories, quiet](const rx::Unit&) { return quiet(categories()); })
                   .subscribe([store, endHeader](const QList<BVFAQModel>& items) {
                       store(items);
                       endHeader.onNext(rx::Unit{});
                   }));
    // The tap is applied to the relay's current list, not to the one the tapped copy came from.
    bag.insert(input.modelSelected.subscribe([list](const BVFAQModel& tapped) { list.accept(toggled(list.value(), tapped)); }));
    return {list.asObservable()};
}
