#include "account/bindings/BVVerifyPasswordBaseViewController.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordViewModel.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVVerifyPasswordView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/control/KeyboardToolbar.h"
#include "rx/Rx.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVVerifyPasswordBaseViewController::BVVerifyPasswordBaseViewController(std::shared_ptr<BVVerifyPasswordViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

void BVVerifyPasswordBaseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_title = BVLoginForm::title(QStringLiteral("验证您的密码"));
    m_subTitle = BVLoginForm::caption(QStringLiteral("请输入您的Brisvale登录密码以继续"));
    m_subTitle->setNumberOfLines(1);
    m_verify = new BVVerifyPasswordView;
    m_forget = BVLoginForm::linkButton(QStringLiteral("忘记密码?"));
    m_next = BVLoginForm::nextButton(QStringLiteral("下一步"), 14);
    BVLoginForm::column(view(), {{m_title, 32, 0, 20, -1},
                                 {m_subTitle, 4},
                                 {m_verify, 32, 50},
                                 {m_forget, 16, 0, 20, -1},
                                 {m_next, 20, 44}});
    kit::KeyboardToolbar::setReturnButton(view(), m_next);

    QPointer<BVVerifyPasswordBaseViewController> weak(this);
    const auto out = m_viewModel->transform({m_verify->valueRelay.asObservable(), m_next->tap()});
    m_bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    m_bag.insert(out.toDoNext.subscribe([weak](const BVCodeCredentials& credential) {
        if (!weak) return;
        weak->m_verify->pwdTextField()->setText(QString());
        weak->m_verify->valueRelay.accept(QString());
        weak->m_verify->pwdTextField()->resignFirstResponder();
        if (kit::NavigationController* navigation = weak->navigationController())
            navigation->pushViewController(weak->makeNextScreen(credential), true);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()));
    m_bag.insert(m_forget->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController())
            appNavigator().open(QStringLiteral("bv://account/forgot/password"), weak->navigationController());
    }));
}

#include "moc_BVVerifyPasswordBaseViewController.cpp"
