/*
 * Runs the parts of an alert tab that do not depend on which tab it is, leaving the views and the
 * view model binding to the subclass. Permission results and the prompt's answer flow through the
 * subjects into tabInput, and the view model's outputs come back through bindQuote and
 * bindRequests.
 */
#include "trade/alerts/page/BVAlertTab.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "base/progress/BVProgressHUD.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "trade/alerts/page/BVAlertTabSupport.h"
#include "trade/alerts/page/BVPriceAlertsInfoView.h"

BVAlertTab::BVAlertTab(QObject* parent) : kit::ViewController(parent) {}

BVAlertTab::~BVAlertTab() { BVConsole::print(QStringLiteral("释放了")); }

void BVAlertTab::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    setupUI();
    bindViewModel();
    // Comes last because watchPermission starts a read at once and a PublishSubject does not
    // replay: a binding made afterwards could miss the first result.
    const auto sent = m_openSystemSetting;
    BVAlertTabSupport::watchPermission(
        this, m_permissionChange, m_systemHandle, [sent] { return sent.value(); }, [sent] { sent.accept(false); });
}

void BVAlertTab::bindRequests(const rx::Driver<rx::Unit>& openTip, const rx::Driver<rx::Unit>& openSettings, BVBaseViewModel& viewModel,
                              rx::DisposeBag& bag) {
    openTip.drive([this](const rx::Unit&) { BVAlertTabSupport::presentPermissionPrompt(this, m_openAadContinue); }).disposed(bag);
    openSettings
        .drive([this](const rx::Unit&) {
            // Set before leaving the app, so that the next activation knows the user was sent to
            // the settings and reports on m_systemHandle.
            m_openSystemSetting.accept(true);
            BVAlertTabSupport::openSystemSettings();
        })
        .disposed(bag);
    BVProgressHUD::loadingBinder(viewModel.hudLoading.asDriver().asObservable()).disposed(bag);
}

BVAlertTabInput BVAlertTab::tabInput() const {
    return {m_permissionChange.asObservable(), m_systemHandle.asObservable(), m_openAadContinue.asObservable(),
            storedValues(defaultModel),        storedValues(priceModel),    storedValues(socketModel)};
}

// The handlers hold info as a bare pointer, so the bag must not outlive that view.
void BVAlertTab::bindQuote(BVPriceAlertsInfoView* info, const BVAlertTabOutput& out, rx::DisposeBag& bag) {
    out.productName.drive([info](const QString& name) { info->setProductName(name); }).disposed(bag);
    out.priceType.drive([info](int type) { info->setPriceType(type); }).disposed(bag);
    out.priceInfo.drive([info](const std::pair<QString, QColor>& price) { info->setPriceInfo(price.first, price.second); }).disposed(bag);
    out.changeAmount.drive([info](const QString& text) { info->setChangeAmount(text); }).disposed(bag);
    out.changeRate.drive([info](const QString& text) { info->setChangeRate(text); }).disposed(bag);
    out.changeColor.drive([info](const QColor& color) { info->setChangeColor(color); }).disposed(bag);
}

#include "moc_BVAlertTab.cpp"
