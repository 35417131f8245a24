/*
 * Connects the tab's widgets, the stored setting and the permissions to the view model, and shows
 * the resulting state in the same widgets. setupUI has to come before bindViewModel, which uses
 * the widgets it creates. Identity, permission and success results arrive as separate streams: the
 * first opens a sheet, the permission ones go to bindRequests, and a successful save posts a
 * notification and shows a toast.
 */
#include "trade/alerts/page/BVWatchPriceAlertsViewController.h"

#include "base/route/BVVerificationRoutes.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "trade/alerts/page/BVPriceAlertsInfoView.h"
#include "trade/alerts/page/BVPriceAlertsWatchSettingView.h"
#include "trade/alerts/page/BVWatchAlertsChangeView.h"
#include "trade/alerts/page/BVWatchPriceAlertsViewModel.h"
#include "trade/market/BVMarketListActions.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>

BVWatchPriceAlertsViewController::BVWatchPriceAlertsViewController(BVAlertServices services, QObject* parent)
    : BVAlertTab(parent), m_viewModel(std::make_shared<BVWatchPriceAlertsViewModel>(std::move(services))) {}

void BVWatchPriceAlertsViewController::setupUI() {
    m_infoView = new BVWatchAlertsInfoView;
    m_changeView = new BVWatchAlertsChangeView;
    m_setView = new BVPriceAlertsWatchSettingView;
    m_saveButton = BVAlertTabSupport::makeSaveButton(QStringLiteral("保存"));
    BVAlertTabSupport::layoutTab(this, m_infoView, m_changeView, m_setView, m_saveButton, 0);
}

void BVWatchPriceAlertsViewController::bindViewModel() {
    auto& bag = objectDisposeBag(this);
    // The input is filled by position: e-mail before push, then riseIsOpen before priceIsOpen.
    // Each pair has a single type, so a swap would compile and cross the two meanings.
    const auto out = m_viewModel->transform(
        {tabInput(), storedValues(alertModel), emailPermissions.asObservable(),
         pushPermissions.asObservable(), m_changeView->priceType.asObservable(), m_changeView->riseIsOpen.asObservable(),
         m_changeView->priceIsOpen.asObservable(), m_setView->frequencyRelay.asObservable(),
         m_saveButton->controlEvent(kit::ControlEvent::TouchUpInside)});
    bindQuote(m_infoView, out, bag);
    // Type 2 is sell, so updateSideButtons(true) highlights the sell button; it does not touch the
    // view's priceType relay, so the shown side is not fed back into transform.
    out.priceType.drive([this](int type) { m_changeView->updateSideButtons(type == 2); }).disposed(bag);
    out.riseIsOpen.drive([this](bool on) { m_changeView->fiveView()->offSwitch->setOn(on); }).disposed(bag);
    out.priceIsOpen.drive([this](bool on) { m_changeView->twoDaysView()->offSwitch->setOn(on); }).disposed(bag);
    out.frequency.drive([this](const QString& f) { m_setView->showFrequency(f); }).disposed(bag);
    out.isChange.drive([this](bool on) { m_saveButton->setEnabled(on); }).disposed(bag);
    out.openVerifytipVC
        .drive([this](const QString& status) {
            auto* sheet = new BVAlertsNotPassedViewController;
            sheet->tipsStr = sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能"));
            // The completion can run after the tab is gone, so it holds a QPointer and a copy of
            // status rather than this. The navigation controller is looked up at that moment, and
            // context stays null if the screen no longer exists.
            QPointer<BVWatchPriceAlertsViewController> screen(this);
            sheet->completion = [screen, status] {
                QObject* context = nullptr;
                if (screen) context = screen->navigationController();
                BVVerificationRoutes::openForStatus(context, status);
            };
            presentPanModal(this, sheet);
        })
        .disposed(bag);
    bindRequests(out.openTipVC, out.openSystemSetting, *m_viewModel, bag);
    out.updateSuccess
        .drive([this](const std::pair<QString, bool>&) {
            // The notification goes out before the toast is requested; the pair carried by the
            // event is not used.
            sys::NotificationCenter::defaultCenter().post(BVNotificationName::updateWatchList);
            showToastSoon(BVAlertServices::live(), 0, sys::localized(QStringLiteral("保存成功")), objectDisposeBag(this));
        })
        .disposed(bag);
}

#include "moc_BVWatchPriceAlertsViewController.cpp"
