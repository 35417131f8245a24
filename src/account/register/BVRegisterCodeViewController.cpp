/*
 * Runs the code step of registration with the data handed over by the previous screen. The account
 * is shown at once, while the code text, send requests and next taps go to the view model. A
 * checked code opens the password screen with its credential and the invite code. Subscriptions
 * live in the view model's bag and hold the screen weakly.
 */
#include "account/register/BVRegisterCodeViewController.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVLoginAccount.h"
#include "account/login/BVLoginForm.h"
#include "account/register/BVRegisterCodeViewModel.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "base/model/ActivityIndicator.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"

#include <QPointer>

BVRegisterCodeViewController::BVRegisterCodeViewController(QObject* parent) : BVBaseViewController<BVRegisterCodeViewModel>(parent) {}

void BVRegisterCodeViewController::viewDidLoad() {
    BVBaseViewController<BVRegisterCodeViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    // handOver must be filled in before the view loads, since it decides the channel here and is
    // copied into the input below.
    m_views = BVCodeStepViews::build(this, handOver.loginType, bag);
    const bool mobile = handOver.loginType == BVLoginType::mobile;
    // A phone account is joined from dialling code and number; an e-mail is shown from what was
    // typed.
    m_views.showAccount(handOver.loginType, mobile ? phoneAccountText(handOver.countryCode, handOver.account) : handOver.account);

    QPointer<BVRegisterCodeViewController> weak(this);
    BVSecurityVerifyCodeView* verify = m_views.verifyView;
    // The send stream comes straight from the verify view, and nothing is sent on opening, so the
    // countdown waits for the user's request.
    const auto out = viewModel().transform({handOver, verify->textField()->textValues(), verify->sendCodeSubject.asObservable(),
                                            m_views.nextButton->tap()});
    bag.insert(out.nextEnable.subscribe([weak](bool on) { if (weak) weak->m_views.nextButton->setEnabled(on); }));
    bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) {
        if (weak) weak->m_views.verifyView->startCountdownSubject.onNext({});
    }));
    bag.insert(out.pushNextVC.subscribe([weak](const std::pair<BVCodeCredentials, QString>& next) {
        if (!weak || !weak->navigationController()) return;
        auto* setPassword = new BVRegisterSetPasswordVC;
        // Both values are set before the push, so they are in place when the password screen loads
        // its view.
        setPassword->credentialsModel = next.first;
        setPassword->inviteCode = next.second;
        weak->navigationController()->pushViewController(setPassword, true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

#include "moc_BVRegisterCodeViewController.cpp"
