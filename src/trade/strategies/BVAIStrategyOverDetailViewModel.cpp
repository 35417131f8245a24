#include "trade/strategies/BVAIStrategyOverDetailViewModel.h"

#include "network/BVAPI.h"
#include "network/BVApiManager.h"

BVAIStrategyOverDetailViewModel::Services BVAIStrategyOverDetailViewModel::Services::live() {
    return {[](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); }};
}

BVAIStrategyOverDetailViewModel::BVAIStrategyOverDetailViewModel() : BVAIStrategyOverDetailViewModel(Services::live()) {}
BVAIStrategyOverDetailViewModel::BVAIStrategyOverDetailViewModel(Services services) : m_services(std::move(services)) {}
BVAIStrategyOverDetailViewModel::~BVAIStrategyOverDetailViewModel() { setDisposeBag(rx::DisposeBag()); }

BVAIStrategyOverDetailViewModel::FAQDetailOutput BVAIStrategyOverDetailViewModel::transform(const FAQDetailInput& input) {
    rx::BehaviorRelay<std::optional<BVAIStrategyModel>> model{std::nullopt};
    const auto request = m_services.requestJSON;
    const QString id = input.id;
    const ErrorTracker* errors = &error;
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([this, request, id, errors](const rx::Unit&) {
                                return loading.track(trackError(request(BVAPI::aiStrategyOverDetail(id)).asObservable(), *errors))
                                    .map([](const sys::JSON& json) { return std::optional(BVAIStrategyModel(json)); })
                                    .catchError([](const rx::Error&) { return rx::empty<std::optional<BVAIStrategyModel>>(); });
                            })
                            .bind(model));
    return {model.asObservable().compactMap([](const std::optional<BVAIStrategyModel>& m) { return m; }).asDriverOnErrorComplete()};
}
