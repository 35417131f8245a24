#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/lists/BVAlertsListModel.h"

// Every price alert of the user, reloaded whenever a screen reports a change of alerts.
class BVHubMarketPriceViewModel : public BVBaseViewModel {
public:
    struct AlertsListInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<int> delete_;
        // "updatePriceAlertList" posts; without them, those on the services' notification centre.
        std::optional<rx::Observable<rx::Unit>> changes;
    };
    struct AlertsListOutput {
        rx::Driver<QList<BVAlertsListModel>> list;
    };

    BVHubMarketPriceViewModel();
    explicit BVHubMarketPriceViewModel(BVAlertServices services);
    ~BVHubMarketPriceViewModel() override;

    AlertsListOutput transform(const AlertsListInput& input);

private:
    BVAlertServices m_services;
};
