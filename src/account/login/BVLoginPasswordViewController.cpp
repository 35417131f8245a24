#include "account/login/BVLoginPasswordViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPasswordViewModel.h"
#include "account/login/BVLoginScreens.h"
#include "account/login/BVVerifyPasswordView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/control/KeyboardToolbar.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVLoginPasswordViewController::BVLoginPasswordViewController(QObject* parent)
    : BVBaseViewController<BVLoginPasswordViewModel>(parent) {}

void BVLoginPasswordViewController::viewDidLoad() {
    BVBaseViewController<BVLoginPasswordViewModel>::viewDidLoad();
    Q_ASSERT(type.has_value());
    BVLoginForm::paintPage(this);
    auto* title = BVLoginForm::title(QStringLiteral("请输入您的密码"));
    const QString accountText = BVLoginPasswordViewModel::accountText(*type, code, account);
    auto* subtitle = BVLoginForm::caption();
    subtitle->setText(*type == BVLoginType::mobile ? maskedPhoneNumber(accountText) : maskedEmail(account));
    auto* tip = BVLoginForm::caption(QStringLiteral("密码"));
    m_verify = new BVVerifyPasswordView;
    m_forget = BVLoginForm::linkButton(QStringLiteral("忘记密码?"));
    m_next = BVLoginForm::nextButton(QStringLiteral("下一步"));
    BVLoginForm::column(view(), {{title, 32, 0, 20, -1},
                                 {subtitle, 4, 0, 20, -1},
                                 {tip, 32, 0, 20, -1},
                                 {m_verify, 8, 50},
                                 {m_forget, 16, 0, 20, -1},
                                 {m_next, 20, 50}});
    kit::KeyboardToolbar::setReturnButton(view(), m_next);

    QPointer<BVLoginPasswordViewController> weak(this);
    const auto out = viewModel().transform({*type, code, account, m_verify->valueRelay.asObservable(), m_forget->tap(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(out.nextStepEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.loginSuccess.subscribe([weak](const rx::Unit&) { BVLoginScreens::finishSignIn(weak); }));
    bag.insert(out.pushTwoStepVerify.subscribe([weak](const BVLoginInfoModel& m) { BVLoginScreens::pushLoginCodeStep(m, weak); }));
    bag.insert(out.pushForgetVC.subscribe([weak](const std::pair<BVLoginType, QString>& p) {
        if (weak) BVLoginScreens::pushForgotPassword(weak, p.first, p.second);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

// The step asks for one thing: its field takes the keys as the step appears, and again when the user
// comes back to it from the code step.
void BVLoginPasswordViewController::viewDidAppear(bool animated) {
    BVBaseViewController<BVLoginPasswordViewModel>::viewDidAppear(animated);
    if (m_verify) m_verify->pwdTextField()->becomeFirstResponder();
}

#include "moc_BVLoginPasswordViewController.cpp"
