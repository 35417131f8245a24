#pragma once

#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVAlertTab.h"

#include <memory>

class BVPriceAlertsChangeView;
class BVPriceAlertsInfoView;
class BVPriceAlertsSettingView;
class BVSetPriceAlertsViewModel;
namespace kit {
class Button;
}

// The price tab of the price-alerts page: the price card, the price input, the frequency and the
// set button over its view model. The page writes the instrument's data into its holders.
class BVSetPriceAlertsViewController : public BVAlertTab {
    Q_OBJECT
public:
    explicit BVSetPriceAlertsViewController(BVAlertServices services = BVAlertServices::live(), QObject* parent = nullptr);

    BVPriceAlertsInfoView* infoView() const { return m_infoView; }
    BVPriceAlertsChangeView* priceView() const { return m_priceView; }
    kit::Button* settingButton() const { return m_settingButton; }

protected:
    void setupUI() override;
    void bindViewModel() override;

private:
    std::shared_ptr<BVSetPriceAlertsViewModel> m_viewModel;
    BVPriceAlertsInfoView* m_infoView = nullptr;
    BVPriceAlertsChangeView* m_priceView = nullptr;
    BVPriceAlertsSettingView* m_settingView = nullptr;
    kit::Button* m_settingButton = nullptr;
};
