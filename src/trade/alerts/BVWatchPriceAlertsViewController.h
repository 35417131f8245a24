/*
 * Declares a tab that is fed from outside through public relays and keeps the permission and sheet
 * events in private subjects. Those private members carry the names of the permission inputs that
 * BVWatchPriceAlertsViewModel::transform subscribes to.
 */
#pragma once

#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/BVWatchAlertsModel.h"
#include "trade/instrument/BVTradeDetailsDefaultModel.h"
#include "trade/instrument/BVTradeDetailsPanelDataModel.h"

#include <memory>

// Declarations are enough here because the header only holds pointers to these types; a shared_ptr
// member also accepts an incomplete type.
class BVPriceAlertsWatchSettingView;
class BVWatchAlertsChangeView;
class BVWatchAlertsInfoView;
class BVWatchPriceAlertsViewModel;
namespace kit {
class Button;
}

// The market-watch tab of the price-alerts page: the price card, the side and conditions, the
// frequency and the save button over its view model, with the identity and permission sheets.
class BVWatchPriceAlertsViewController : public kit::ViewController {
    Q_OBJECT
public:
    // The caller may pass its own services; without them the live set is used.
    explicit BVWatchPriceAlertsViewController(BVAlertServices services = BVAlertServices::live(), QObject* parent = nullptr);
    ~BVWatchPriceAlertsViewController() override;

    // The model relays start as nullopt, meaning that nothing has been delivered yet, so a reader
    // has to tell that apart from a real model.
    rx::BehaviorRelay<std::optional<BVTradeDetailsDefaultModel>> defaultModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> priceModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> socketModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVWatchAlertsModel>> alertModel{std::nullopt};
    rx::BehaviorRelay<bool> emailPermissions{false};
    rx::BehaviorRelay<bool> pushPermissions{false};

    BVWatchAlertsInfoView* infoView() const { return m_infoView; }
    BVWatchAlertsChangeView* changeView() const { return m_changeView; }
    BVPriceAlertsWatchSettingView* setView() const { return m_setView; }
    kit::Button* saveButton() const { return m_saveButton; }

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();

    std::shared_ptr<BVWatchPriceAlertsViewModel> m_viewModel;
    // The view pointers start as null, and the getters above return null until they are assigned.
    BVWatchAlertsInfoView* m_infoView = nullptr;
    BVWatchAlertsChangeView* m_changeView = nullptr;
    BVPriceAlertsWatchSettingView* m_setView = nullptr;
    kit::Button* m_saveButton = nullptr;
    rx::PublishSubject<bool> m_permissionChange;
    rx::PublishSubject<rx::Unit> m_openAadContinue;
    // A relay keeps its latest value for later subscribers, unlike the subjects around it, which
    // pass an event only to those already subscribed.
    rx::BehaviorRelay<bool> m_openSystemSetting{false};
    rx::PublishSubject<bool> m_systemHandle;
};
