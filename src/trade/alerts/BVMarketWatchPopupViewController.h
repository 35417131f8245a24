#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "trade/alerts/BVAlertServices.h"

#include <memory>
#include <optional>

class BVMarketWatchPopupViewModel;
class SettingEveryButton;
class SettingOnceButton;
namespace kit {
class Button;
class Label;
} // namespace kit

// The quick price-alert sheet of a chart's latest-price tag: a price alert at the tag's price for
// the chart's instrument, once or once a day, in one tap.
class BVMarketWatchPopupViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVMarketWatchPopupViewController(const QString& futureId, std::optional<BVAlertServices> services = std::nullopt,
                                                  QObject* parent = nullptr);
    ~BVMarketWatchPopupViewController() override;

    std::optional<QString> price;
    rx::BehaviorRelay<int> frequencyRelay{1};

    SettingOnceButton* onceButton() const { return m_onceButton; }
    SettingEveryButton* everyButton() const { return m_everyButton; }
    kit::Button* settingButton() const { return m_settingButton; }
    kit::Button* closeButton() const { return m_closeButton; }
    void buttonAction(kit::Button* sender);

    BVPanModalFormHeight longForm() const override;

    // Installs the chart tag's routes: the login test, this sheet, the login route and the
    // instrument of the tag's chart.
    static void installChartRoutes();

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    QString m_futureId;
    std::shared_ptr<BVMarketWatchPopupViewModel> m_viewModel;
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    SettingOnceButton* m_onceButton = nullptr;
    SettingEveryButton* m_everyButton = nullptr;
    kit::Button* m_settingButton = nullptr;
};
