/*
 * Lays out the shared new-password form and runs the password-change screen on it. viewDidLoad
 * places the form, hands its text, its taps and the optional credential to the view model, and
 * subscribes to the outcomes, each of which leads to its own navigation. The credential must be
 * assigned before the view loads, because the view model copies it then, while both back rules
 * read it afresh on each use.
 */
#include "account/bindings/BVChangePasswordViewController.h"

#include "account/bindings/BVBindingNavigation.h"
#include "account/bindings/BVChangePasswordViewModel.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/login/BVLoginForm.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "base/route/BVCredentialsExpired.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/theme/Theme.h"
#include "socket/BVSignOut.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

// The form is a plain set of raw pointers to the views. Callers copy them into their own fields,
// and the struct itself owns nothing.
BVNewPasswordForm BVNewPasswordForm::build(kit::ViewController* screen) {
    BVNewPasswordForm form{};
    auto* title = BVLoginForm::title(QStringLiteral("设置新密码"));
    auto* newTip = BVLoginForm::caption(QStringLiteral("新密码"));
    kit::themeTextColor(newTip, GlobalPicker::themeTextPrimary());
    form.reset = new BVResetPasswordView;
    form.reset->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    const QList<BVRegisterSetCheckView*> rows = makePasswordRuleRows();
    // Reads indexes 0 to 2 without checking the size, so makePasswordRuleRows() has to return at
    // least three rows, in the order of the three rule outputs.
    for (int i = 0; i < 3; ++i) form.checks[i] = rows[i];
    auto* verifyTip = BVLoginForm::caption(QStringLiteral("确认新密码"));
    kit::themeTextColor(verifyTip, GlobalPicker::themeTextPrimary());
    form.verify = new BVResetPasswordView;
    form.verify->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    form.next = BVLoginForm::nextButton(QStringLiteral("确认"), 14);
    BVLoginForm::column(screen->view(), {{title, 32, 0, 20, -1},
                                         {newTip, 32, 0, 20, -1},
                                         {form.reset, 8, 50},
                                         {form.checks[0], 20, 0, 26, 26},
                                         {form.checks[1], 20, 0, 26, 26},
                                         {form.checks[2], 20, 0, 26, 26},
                                         {verifyTip, 30, 0, 20, -1},
                                         {form.verify, 8, 50},
                                         {form.next, 32, 50}});
    kit::KeyboardToolbar::setReturnButton(screen->view(), form.next);
    return form;
}

BVChangePasswordViewController::BVChangePasswordViewController(QObject* parent)
    : BVBaseViewController<BVChangePasswordViewModel>(parent) {}

void BVChangePasswordViewController::viewDidLoad() {
    BVBaseViewController<BVChangePasswordViewModel>::viewDidLoad();
    const BVNewPasswordForm form = BVNewPasswordForm::build(this);
    m_reset = form.reset;
    m_verify = form.verify;
    for (int i = 0; i < 3; ++i) m_checks[i] = form.checks[i];
    m_next = form.next;

    QPointer<BVChangePasswordViewController> weak(this);
    // The form has to be built by now, since its relays and button are the inputs.
    const auto out = viewModel().transform({model, m_reset->valueRelay.asObservable(), m_verify->valueRelay.asObservable(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    const rx::Observable<bool>* rules[3] = {&out.oneEnable, &out.twoEnable, &out.threeEnable};
    // The array order pairs outputs with rows, so oneEnable drives the first row and threeEnable
    // the last. Reordering one side alone would tick the wrong rows.
    for (int i = 0; i < 3; ++i) bag.insert(rules[i]->subscribe([weak, i](bool on) { if (weak) weak->m_checks[i]->setCheck(on); }));
    bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.credentialsExpiresSubject.subscribe([weak](const rx::Unit&) { showCredentialsExpiredAndPop(weak); }));
    bag.insert(out.resetSucess.subscribe([weak](const rx::Unit&) { if (weak) weak->handleResetSuccess(); }));
    bag.insert(out.emptyResetSucess.subscribe([weak](const rx::Unit&) {
        // The stack may already be gone, in which case only the message is shown. It is delayed by
        // 100 ms so that the pop starts first, and it captures nothing from the screen being
        // popped.
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
        sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(3, sys::localized(QStringLiteral("密码设置成功"))); });
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    // Asked at swipe time. A destroyed screen answers false, the same as a screen without a
    // credential.
    BVBindingNavigation::installBackRule(this, [weak] { return weak && weak->model.has_value(); });
}

// With a credential, back past the password check.
void BVChangePasswordViewController::backAction() { BVBindingNavigation::goBack(this, model.has_value()); }

// Signed out like every other sign-out, then on the Me tab to sign in again.
void BVChangePasswordViewController::handleResetSuccess() {
    // Fetched before signing out and held weakly, so if the controller is destroyed meanwhile the
    // pop below is skipped.
    QPointer<kit::NavigationController> navigation(navigationController());
    BVSignOut::signOut();
    if (navigation) navigation->popToRootViewController(true);
    kit::Window* window = currentKeyWindow();
    // Without a key window, or with a root that is not a tab bar controller, the selected tab
    // stays as it is. The index counts from zero, so 3 is the fourth tab.
    if (auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->setSelectedIndex(3);
    // Independent of the steps above, so the message appears even when no navigation or tab bar
    // was found.
    sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(3, sys::localized(QStringLiteral("密码修改成功，请重新登录"))); });
}

#include "moc_BVChangePasswordViewController.cpp"
