#pragma once

#include "base/model/BVBaseViewModel.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QColor>

// The price tab of the price-alerts page: the live price of the chosen side with its change, the
// direction of the typed target, the gate that makes sure an alert can reach the user (e-mail, or
// push with the system's permission), and the creation of the alert.
class BVSetPriceAlertsViewModel : public BVBaseViewModel {
public:
    struct PriceAlertsInput : BVAlertTabInput {
        rx::Observable<bool> baseEmailPermission;
        rx::Observable<bool> basePushPermissions;
        rx::Observable<int> priceType;          // 1 buy, 2 sell
        rx::Observable<QString> priceInput;
        rx::Observable<int> frequencyRelay;     // 1 once, 2 once a day
        rx::Observable<rx::Unit> affirmtTrigger;
    };
    struct PriceAlertsOutput : BVAlertTabOutput {
        rx::Driver<bool> iconIsHidden;
        rx::Driver<bool> isUp;
        rx::Driver<int> priceDigits;
        rx::Driver<bool> setButtonEnable;
        rx::Driver<rx::Unit> openTipVC;
        rx::Driver<rx::Unit> openSystemSetting;
        rx::Driver<rx::Unit> addSuccess;
    };

    BVSetPriceAlertsViewModel();
    explicit BVSetPriceAlertsViewModel(BVAlertServices services);
    ~BVSetPriceAlertsViewModel() override;

    PriceAlertsOutput transform(const PriceAlertsInput& input);

    // The sell side's reference: the close less the spread, both at `digits` places.
    static double sellReference(const BVTradeDetailsPanelDataModel& panel, int digits);

private:
    BVAlertServices m_services;
};
