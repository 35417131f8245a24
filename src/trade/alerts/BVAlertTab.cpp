/*
 * Ties the permission prompt, the trip to the system settings and the loading HUD to a view
 * model's requests. viewDidLoad builds the views, binds the view model and then starts watching
 * the permission. The m_openSystemSetting flag links a trip started in bindRequests with the app's
 * next activation.
 */
#include "trade/alerts/BVAlertTab.h"

#include "base/BVBaseViewModel.h"
#include "base/BVProgressHUD.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "trade/alerts/BVAlertTabSupport.h"

BVAlertTab::BVAlertTab(QObject* parent) : kit::ViewController(parent) {}

BVAlertTab::~BVAlertTab() { BVConsole::print(QStringLiteral("释放了")); }

void BVAlertTab::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    setupUI();
    bindViewModel();
    const auto sent = m_openSystemSetting;
    BVAlertTabSupport::watchPermission(
        this, m_permissionChange, m_systemHandle, [sent] { return sent.value(); }, [sent] { sent.accept(false); });
}

void BVAlertTab::bindRequests(const rx::Driver<rx::Unit>& openTip, const rx::Driver<rx::Unit>& openSettings, BVBaseViewModel& viewModel,
                              rx::DisposeBag& bag) {
    openTip.drive([this](const rx::Unit&) { BVAlertTabSupport::presentPermissionPrompt(this, m_openAadContinue); }).disposed(bag);
    openSettings
        .drive([this](const rx::Unit&) {
            // Set before the settings open, so the flag already stands when the app becomes active
            // again.
            m_openSystemSetting.accept(true);
            BVAlertTabSupport::openSystemSettings();
        })
        .disposed(bag);
    viewModel.hudLoading.asDriver().drive([](bool on) { BVProgressHUD::loadingBinder(on); }).disposed(bag);
}

#include "moc_BVAlertTab.cpp"
