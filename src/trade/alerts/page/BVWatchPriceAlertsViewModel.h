#pragma once

#include "base/model/BVBaseViewModel.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"
#include "trade/alerts/page/BVWatchAlertsModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QColor>

// The market-watch tab: the live price of the watched side, the setting being edited against the
// one stored, and the save through the identity gate and the notification gate.
class BVWatchPriceAlertsViewModel : public BVBaseViewModel {
public:
    struct AlertInput : BVAlertTabInput {
        rx::Observable<BVWatchAlertsModel> alertModel;
        rx::Observable<bool> baseEmailPermission;
        rx::Observable<bool> basePushPermissions;
        rx::Observable<int> priceType;
        rx::Observable<bool> riseIsOpen;
        rx::Observable<bool> priceIsOpen;
        rx::Observable<QString> frequencyRelay;
        rx::Observable<rx::Unit> affirmtTrigger;
    };
    struct AlertOutput : BVAlertTabOutput {
        rx::Driver<bool> riseIsOpen;
        rx::Driver<bool> priceIsOpen;
        rx::Driver<QString> frequency;
        rx::Driver<bool> isChange;
        rx::Driver<QString> openVerifytipVC;  // the verification status
        rx::Driver<rx::Unit> openTipVC;
        rx::Driver<rx::Unit> openSystemSetting;
        rx::Driver<std::pair<QString, bool>> updateSuccess;  // instrument id, both conditions on
    };

    BVWatchPriceAlertsViewModel();
    explicit BVWatchPriceAlertsViewModel(BVAlertServices services);
    ~BVWatchPriceAlertsViewModel() override;

    AlertOutput transform(const AlertInput& input);

    // The save button's rule over the edited and the stored setting.
    struct Setting {
        int side = 1;
        bool rise = false;
        bool range = false;
        QString frequency = QStringLiteral("1");
        friend bool operator==(const Setting&, const Setting&) = default;
    };
    static bool isChange(const Setting& current, const Setting& saved);
    static Setting fromStored(const BVWatchAlertsModel& model);
    static QString tipType(bool rise, bool range);

private:
    BVAlertServices m_services;
};
