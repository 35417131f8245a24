/*
 * Runs the code step of password recovery for the channel fixed at construction. The code field,
 * the send requests and the next button feed the view model, whose outputs show the account,
 * enable the button, start the countdown and open the reset screen with the checked credential.
 * All subscriptions live in the view model's bag.
 */
#include "account/register/BVForgotPasswordCodeViewController.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVLoginForm.h"
#include "account/register/BVResetPasswordViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVForgotPasswordCodeViewController::BVForgotPasswordCodeViewController(BVLoginType channel, QObject* parent)
    : BVBaseViewController<BVForgotPasswordCodeViewModel>(parent), m_channel(channel) {}

void BVForgotPasswordCodeViewController::viewDidLoad() {
    BVBaseViewController<BVForgotPasswordCodeViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("重置密码")));
    BVLoginForm::paintPage(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    m_views = BVCodeStepViews::build(this, m_channel, bag, 14, 44);
    BVSecurityVerifyCodeView* verify = m_views.verifyView;
    // Taps on the send control join the same subject as the automatic first send, so the view
    // model handles both alike.
    bag.insert(verify->sendCodeSubject.asObservable().subscribe([this](const rx::Unit&) { m_sendCodeSubject.onNext({}); }));

    QPointer<BVForgotPasswordCodeViewController> weak(this);
    const auto out = viewModel().transform({m_channel, account, verify->textField()->textValues(), m_sendCodeSubject.asObservable(),
                                            m_views.nextButton->tap()});
    const BVLoginType channel = m_channel;
    bag.insert(out.account.subscribe([weak, channel](const QString& a) { if (weak) weak->m_views.showAccount(channel, a); }));
    bag.insert(out.nextEnable.subscribe([weak](bool on) { if (weak) weak->m_views.nextButton->setEnabled(on); }));
    bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) {
        if (weak) weak->m_views.verifyView->startCountdownSubject.onNext({});
    }));
    bag.insert(out.pushToNext.subscribe([weak](const BVCodeCredentials& credential) {
        if (!weak) return;
        // Cleared before the reset screen is pushed, so that coming back does not show the code
        // already used.
        weak->m_views.verifyView->clearCode();
        if (!weak->navigationController()) return;
        auto* reset = new BVResetPasswordViewController;
        reset->model = credential;
        weak->navigationController()->pushViewController(reset, true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    // Has to stay after transform and the subscriptions: a publish subject does not replay, so an
    // earlier event would be lost.
    m_sendCodeSubject.onNext({});  // the first code goes once, as the screen opens
}

#include "moc_BVForgotPasswordCodeViewController.cpp"
