#include "account/login/BVLoginCodeViewController.h"

#include "account/login/BVLoginCodeViewModel.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginScreens.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVLoginCodeViewController::BVLoginCodeViewController(QObject* parent) : BVBaseViewController<BVLoginCodeViewModel>(parent) {}

void BVLoginCodeViewController::viewDidLoad() {
    BVBaseViewController<BVLoginCodeViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    setTitle(sys::localized(QStringLiteral("双重验证")));
    rx::DisposeBag& bag = viewModel().disposeBag();
    m_views = BVCodeStepViews::build(this, loginInfoModel.twoStepVerify, bag);
    m_views.showAccount(loginInfoModel.twoStepVerify, loginInfoModel.account);
    BVSecurityVerifyCodeView* verify = m_views.verifyView;
    bag.insert(verify->sendCodeSubject.asObservable().subscribe([this](const rx::Unit&) { m_sendCodeSubject.onNext({}); }));

    QPointer<BVLoginCodeViewController> weak(this);
    const auto out = viewModel().transform({loginInfoModel, verify->textField()->textValues(), m_sendCodeSubject.asObservable(),
                                            m_views.nextButton->tap()});
    bag.insert(out.nextEnable.subscribe([weak](bool on) { if (weak) weak->m_views.nextButton->setEnabled(on); }));
    bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) {
        if (weak) weak->m_views.verifyView->startCountdownSubject.onNext({});
    }));
    bag.insert(out.loginSuccess.subscribe([weak](const rx::Unit&) { BVLoginScreens::finishSignIn(weak); }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    m_sendCodeSubject.onNext({});  // the first code goes without a tap
}

#include "moc_BVLoginCodeViewController.cpp"
