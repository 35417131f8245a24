#pragma once

#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/instrument/BVTradeDetailsDefaultModel.h"
#include "trade/instrument/BVTradeDetailsPanelDataModel.h"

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
class BVSetPriceAlertsViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVSetPriceAlertsViewController(BVAlertServices services = BVAlertServices::live(), QObject* parent = nullptr);
    ~BVSetPriceAlertsViewController() override;

    rx::BehaviorRelay<std::optional<BVTradeDetailsDefaultModel>> defaultModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> priceModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> socketModel{std::nullopt};
    rx::BehaviorRelay<bool> emailPermissions{false};
    rx::BehaviorRelay<bool> pushPermissions{false};

    BVPriceAlertsInfoView* infoView() const { return m_infoView; }
    BVPriceAlertsChangeView* priceView() const { return m_priceView; }
    BVPriceAlertsSettingView* settingView() const { return m_settingView; }
    kit::Button* settingButton() const { return m_settingButton; }

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();

    std::shared_ptr<BVSetPriceAlertsViewModel> m_viewModel;
    BVPriceAlertsInfoView* m_infoView = nullptr;
    BVPriceAlertsChangeView* m_priceView = nullptr;
    BVPriceAlertsSettingView* m_settingView = nullptr;
    kit::Button* m_settingButton = nullptr;
    rx::PublishSubject<bool> m_permissionChange;
    rx::PublishSubject<rx::Unit> m_openAadContinue;
    rx::BehaviorRelay<bool> m_openSystemSetting{false};
    rx::PublishSubject<bool> m_systemHandle;
};
