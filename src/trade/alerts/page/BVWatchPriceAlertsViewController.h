#pragma once

#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVAlertTab.h"
#include "trade/alerts/page/BVWatchAlertsModel.h"

#include <memory>

class BVPriceAlertsWatchSettingView;
class BVWatchAlertsChangeView;
class BVWatchAlertsInfoView;
class BVWatchPriceAlertsViewModel;
namespace kit {
class Button;
}

// The market-watch tab of the price-alerts page: the price card, the side and conditions, the
// frequency and the save button over its view model, with the identity and permission sheets.
class BVWatchPriceAlertsViewController : public BVAlertTab {
    Q_OBJECT
public:
    explicit BVWatchPriceAlertsViewController(BVAlertServices services = BVAlertServices::live(), QObject* parent = nullptr);

    rx::BehaviorRelay<std::optional<BVWatchAlertsModel>> alertModel{std::nullopt};

    BVWatchAlertsInfoView* infoView() const { return m_infoView; }
    BVWatchAlertsChangeView* changeView() const { return m_changeView; }
    BVPriceAlertsWatchSettingView* setView() const { return m_setView; }
    kit::Button* saveButton() const { return m_saveButton; }

protected:
    void setupUI() override;
    void bindViewModel() override;

private:
    std::shared_ptr<BVWatchPriceAlertsViewModel> m_viewModel;
    BVWatchAlertsInfoView* m_infoView = nullptr;
    BVWatchAlertsChangeView* m_changeView = nullptr;
    BVPriceAlertsWatchSettingView* m_setView = nullptr;
    kit::Button* m_saveButton = nullptr;
};
