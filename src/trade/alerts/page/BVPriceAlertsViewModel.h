#pragma once

#include "base/model/BVBaseViewModel.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVWatchAlertsModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "rx/Rx.h"

// The price-alerts page of one instrument: loads its basic data, price panel, market-watch setting
// and the user's alert notification settings in one batch, follows the instrument's live quote,
// decides whether the push-off banner shows, and answers the banner's enable button.
class BVPriceAlertsViewModel : public BVBaseViewModel {
public:
    struct PriceAlertsInput {
        rx::Observable<bool> permissionChange;  // the system's permission: true only when authorized
        rx::Observable<QString> futureId;
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> openPermission;
    };
    struct PriceAlertsOutput {
        rx::Driver<bool> permissionsIsShow;
        rx::Driver<rx::Unit> openSystemSetting;
        rx::Driver<bool> emailPermissions;       // group "4": price alerts
        rx::Driver<bool> pushPermissions;
        rx::Driver<bool> alertEmailPermissions;  // group "3": market-watch alerts
        rx::Driver<bool> alertPushPermissions;
        rx::Driver<BVTradeDetailsDefaultModel> defaultModel;
        rx::Driver<BVTradeDetailsPanelDataModel> priceModel;
        rx::Driver<BVMarketSocketModel> socketModel;
        rx::Driver<BVWatchAlertsModel> alertModel;
    };

    BVPriceAlertsViewModel();
    explicit BVPriceAlertsViewModel(BVAlertServices services);
    ~BVPriceAlertsViewModel() override;

    PriceAlertsOutput transform(const PriceAlertsInput& input);

private:
    BVAlertServices m_services;
};
