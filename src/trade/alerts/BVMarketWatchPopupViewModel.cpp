#include "trade/alerts/BVMarketWatchPopupViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVUserDefaults.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/UserDefaults.h"
#include "trade/endpoints/BVTradeEndpoints.h"

BVMarketWatchPopupViewModel::BVMarketWatchPopupViewModel() : BVMarketWatchPopupViewModel(BVAlertServices::live()) {}
BVMarketWatchPopupViewModel::BVMarketWatchPopupViewModel(BVAlertServices services, std::function<int()> priceDisplay)
    : m_services(std::move(services)), m_priceDisplay(std::move(priceDisplay)) {
    if (!m_priceDisplay)
        m_priceDisplay = [] { return int(BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey)); };
}
BVMarketWatchPopupViewModel::~BVMarketWatchPopupViewModel() { setDisposeBag(rx::DisposeBag()); }

BVMarketWatchPopupViewModel::PriceAlertsOutput BVMarketWatchPopupViewModel::transform(const PriceAlertsInput& input) {
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const auto priceDisplay = m_priceDisplay;
    const QString futureId = input.futureId;
    const ActivityIndicator* hud = &hudLoading;
    // The tag's text in the current locale becomes the server's plain decimal.
    const auto price = input.editInputValue.map([](const QString& text) { return canonicalDecimalString(text); }).startWith(QString()).shareReplay(1);
    const auto frequency = input.frequencyRelay.startWith(0).shareReplay(1);
    rx::keepRunning(bag, price, frequency);
    const auto added = input.affirmtTrigger.withLatestFrom(rx::combineLatest(price, frequency))
                           .flatMapFirst([=](const auto& form) {
                               const int side = priceDisplay() != 0 ? 2 : 1;
                               const BVAPI api = BVEndpoint::addPriceAlert(futureId, side, std::get<0>(form), 1, std::get<1>(form));
                               return hud->track(services.requests->requestJSON(api).asObservable()).catchError([](const rx::Error&) {
                                   return rx::empty<sys::JSON>();
                               });
                           })
                           .mapToUnit()
                           .share();
    rx::keepRunning(bag, added);
    return {added.asDriverOnErrorComplete()};
}
