/*
 * Requests one ended strategy whenever the screen asks or a retry fires, and passes each result
 * through a relay to the screen.
 */
#include "trade/strategies/ai/BVAIStrategyOverDetailViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRequestService.h"
#include "trade/endpoints/BVTradeEndpoints.h"

BVAIStrategyOverDetailViewModel::Services BVAIStrategyOverDetailViewModel::Services::live() {
    return {BVRequestService::app()};
}

BVAIStrategyOverDetailViewModel::BVAIStrategyOverDetailViewModel() : BVAIStrategyOverDetailViewModel(Services::live()) {}
BVAIStrategyOverDetailViewModel::BVAIStrategyOverDetailViewModel(Services services) : m_services(std::move(services)) {}
// Ends the subscriptions while the trackers they point to still exist.
BVAIStrategyOverDetailViewModel::~BVAIStrategyOverDetailViewModel() { setDisposeBag(rx::DisposeBag()); }

BVAIStrategyOverDetailViewModel::FAQDetailOutput BVAIStrategyOverDetailViewModel::transform(const FAQDetailInput& input) {
    // Starts empty, so there is a value to replay only once a strategy has loaded.
    rx::BehaviorRelay<std::optional<BVAIStrategyModel>> model{std::nullopt};
    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    const QString id = input.id;
    const ErrorTracker* errors = &error;
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([this, requests, id, errors](const rx::Unit&) {
                                return loading.track(trackError(requests->requestJSON(BVEndpoint::aiStrategyOverDetail(id)).asObservable(), *errors))
                                    .map([](const sys::JSON& json) { return std::optional(BVAIStrategyModel(json)); })
                                    .catchError([](const rx::Error&) { return rx::empty<std::optional<BVAIStrategyModel>>(); });
                            })
                            .bind(model));
    // Drops the empty starting value: the screen is never given a blank strategy to configure.
    return {model.asObservable().compactMap([](const std::optional<BVAIStrategyModel>& m) { return m; }).asDriverOnErrorComplete()};
}
