/*
 * Creates the tab's widgets and ties them to its view model in a loop: what the user picks, types
 * and taps goes in through transform, and the resulting streams are driven back into the same
 * widgets. setupUI must run before bindViewModel, because the widget pointers are null until then
 * and the binding dereferences them. Requests to open a tip or the system settings are handed to
 * bindRequests, while a created alert is answered here with a toast and a notification.
 */
#include "trade/alerts/page/BVSetPriceAlertsViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/control/KeyboardToolbar.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "trade/alerts/page/BVPriceAlertsChangeView.h"
#include "trade/alerts/page/BVPriceAlertsInfoView.h"
#include "trade/alerts/page/BVPriceAlertsSettingView.h"
#include "trade/alerts/page/SettingEveryButton.h"
#include "trade/alerts/page/SettingOnceButton.h"
#include "trade/alerts/page/BVSetPriceAlertsViewModel.h"
#include "shared/keys/BVSharedNotificationNames.h"

BVSetPriceAlertsViewController::BVSetPriceAlertsViewController(BVAlertServices services, QObject* parent)
    : BVAlertTab(parent), m_viewModel(std::make_shared<BVSetPriceAlertsViewModel>(std::move(services))) {}

void BVSetPriceAlertsViewController::setupUI() {
    m_infoView = new BVPriceAlertsInfoView;
    m_priceView = new BVPriceAlertsChangeView;
    m_settingView = new BVPriceAlertsSettingView;
    m_settingButton = BVAlertTabSupport::makeSaveButton(QStringLiteral("设置提醒"));
    BVAlertTabSupport::layoutTab(this, m_infoView, m_priceView, m_settingView, m_settingButton, 166);
    kit::KeyboardToolbar::setReturnButton(view(), m_settingButton);
}

void BVSetPriceAlertsViewController::bindViewModel() {
    auto& bag = objectDisposeBag(this);
    // The braces fill PriceAlertsInput by position, starting with its BVAlertTabInput base. The
    // e-mail and push streams share one type, so swapping them would still compile.
    const auto out = m_viewModel->transform({tabInput(), emailPermissions.asObservable(), pushPermissions.asObservable(),
                                             m_priceView->priceType.asObservable(), m_priceView->priceInput.asObservable(),
                                             m_settingView->frequencyRelay.asObservable(),
                                             m_settingButton->controlEvent(kit::ControlEvent::TouchUpInside)});
    bindQuote(m_infoView, out, bag);
    // The raw this in these callbacks relies on their subscriptions sitting in this object's own
    // bag.
    out.iconIsHidden.drive([this](bool hidden) { m_priceView->setIconHidden(hidden); }).disposed(bag);
    out.isUp.drive([this](bool up) { m_priceView->setIsUp(up); }).disposed(bag);
    out.priceDigits.drive([this](int digits) { m_priceView->setPrecision(digits); }).disposed(bag);
    out.setButtonEnable.drive([this](bool on) { m_settingButton->setEnabled(on); }).disposed(bag);
    bindRequests(out.openTipVC, out.openSystemSetting, *m_viewModel, bag);
    // addSuccess fires only after a request that returned a result; a failed one ends without an
    // event.
    out.addSuccess
        .drive([this](const rx::Unit&) {
            showToastSoon(BVAlertServices::live(), 0, sys::localized(QStringLiteral("创建成功")), objectDisposeBag(this));
            sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::updatePriceAlertList, BVAlertListChange{true});
        })
        .disposed(bag);
}

#include "moc_BVSetPriceAlertsViewController.cpp"
