#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/alerts/BVAlertServices.h"

// The quick price-alert sheet of the chart's latest-price tag: one request per confirmation.
class BVMarketWatchPopupViewModel : public BVBaseViewModel {
public:
    struct PriceAlertsInput {
        QString futureId;                       // the instrument of the chart whose tag was tapped
        rx::Observable<QString> editInputValue;
        rx::Observable<int> frequencyRelay;
        rx::Observable<rx::Unit> affirmtTrigger;
    };
    struct PriceAlertsOutput {
        rx::Driver<rx::Unit> alertSuccess;
    };

    BVMarketWatchPopupViewModel();
    explicit BVMarketWatchPopupViewModel(BVAlertServices services, std::function<int()> priceDisplay = {});
    ~BVMarketWatchPopupViewModel() override;

    PriceAlertsOutput transform(const PriceAlertsInput& input);

private:
    BVAlertServices m_services;
    std::function<int()> m_priceDisplay;  // the stored price-display setting
};
