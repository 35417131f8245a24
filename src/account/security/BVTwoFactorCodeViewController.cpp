#include "account/security/BVTwoFactorCodeViewController.h"
#include "account/security/BVTwoFactorViewModel.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeStepViews.h"
#include "account/login/BVLoginForm.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

BVTwoFactorCodeViewController::BVTwoFactorCodeViewController(bool sms, const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent)
    : BaseViewController(parent), m_sms(sms),
      m_viewModel(std::make_shared<BVTwoFactorCodeViewModel>(sms ? QStringLiteral("mobile") : QStringLiteral("email"), user)) {}

void BVTwoFactorCodeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("双重验证")));
    // The code steps' black or white page, under the bar too.
    BVLoginForm::paintPage(this);
    const BVLoginType channel = m_sms ? BVLoginType::mobile : BVLoginType::email;
    const BVCodeStepViews views = BVCodeStepViews::build(this, channel, m_bag, 14, 44);
    m_verify = views.verifyView;
    m_next = views.nextButton;
    m_subtitle = views.subtitle;
    QPointer<BVTwoFactorCodeViewController> weak(this);
    const auto out = m_viewModel->transform({m_verify->textField()->textValues(), m_verify->sendCodeSubject.asObservable(), m_next->tap()});
    m_bag.insert(out.account.subscribe([views, channel](const QString& account) { views.showAccount(channel, account); }));
    m_bag.insert(out.nextEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    m_bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) { if (weak) weak->m_verify->startCountdownSubject.onNext(rx::Unit{}); }));
    m_bag.insert(out.closeSuccess.subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->closeSuccessSubject.onNext(rx::Unit{});
        if (weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()));
}

#include "moc_BVTwoFactorCodeViewController.cpp"
