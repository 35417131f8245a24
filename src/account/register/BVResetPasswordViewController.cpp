/*
 * Builds the page for a new password and connects it to its view model. viewDidLoad lays out two
 * password fields, three rule rows and the confirm button, hands their streams to transform and
 * subscribes to the results. Those drive the check marks, the button and the two ways out after a
 * tap: back one page on an expired credential, or a sign-out and the root page on success. The
 * caller has to set model before the view loads, because it is copied into transform's input
 * there.
 */
#include "account/register/BVResetPasswordViewController.h"

#include "account/bindings/BVResetPasswordView.h"
#include "account/login/BVLoginForm.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "account/register/BVResetPasswordViewModel.h"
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
#include "socket/BVUserSocketManager.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVResetPasswordViewController::BVResetPasswordViewController(QObject* parent)
    : BVBaseViewController<BVResetPasswordViewModel>(parent) {}

void BVResetPasswordViewController::viewDidLoad() {
    BVBaseViewController<BVResetPasswordViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    auto* title = BVLoginForm::title(QStringLiteral("重置密码"));
    auto* newTip = BVLoginForm::caption(QStringLiteral("密码"));
    kit::themeTextColor(newTip, GlobalPicker::themeTextPrimary());
    m_reset = new BVResetPasswordView;
    m_reset->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    const QList<BVRegisterSetCheckView*> rows = makePasswordRuleRows();
    // The list must have at least three rows, and the loop has to run before the column is built,
    // which takes these three pointers.
    for (int i = 0; i < 3; ++i) m_checks[i] = rows[i];
    auto* verifyTip = BVLoginForm::caption(QStringLiteral("确认密码"));
    kit::themeTextColor(verifyTip, GlobalPicker::themeTextPrimary());
    m_verify = new BVResetPasswordView;
    m_verify->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_next = BVLoginForm::nextButton(QStringLiteral("确认"), 14);
    BVLoginForm::column(view(), {{title, 32},
                                 {newTip, 32, 0, 20, -1},
                                 {m_reset, 8, 50},
                                 {m_checks[0], 20, 0, 26, 26},
                                 {m_checks[1], 20, 0, 26, 26},
                                 {m_checks[2], 20, 0, 26, 26},
                                 {verifyTip, 30, 0, 20, -1},
                                 {m_verify, 8, 50},
                                 {m_next, 32, 44}});
    kit::KeyboardToolbar::setReturnButton(view(), m_next);

    // The QPointer turns null when the controller is destroyed, so a late event from the view
    // model finds nothing to touch.
    QPointer<BVResetPasswordViewController> weak(this);
    const auto out = viewModel().transform({model, m_reset->valueRelay.asObservable(), m_verify->valueRelay.asObservable(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    const rx::Observable<bool>* rules[3] = {&out.oneEnable, &out.twoEnable, &out.threeEnable};
    // Row i shows rule i. The index is captured by value because the loop variable is gone when
    // the events arrive.
    for (int i = 0; i < 3; ++i) bag.insert(rules[i]->subscribe([weak, i](bool on) { if (weak) weak->m_checks[i]->setCheck(on); }));
    bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.credentialsExpiresSubject.subscribe([weak](const rx::Unit&) {
        BVProgressHUD::show(1, sys::localized(QStringLiteral("凭证已过期，请重新验证")));
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
    bag.insert(out.resetSucess.subscribe([weak](const rx::Unit&) { if (weak) weak->handleResetSuccess(); }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    // handleBack moves the stack itself and returns false on every path; true is returned just
    // when the controller is already gone.
    setPopInterceptor([weak] { return weak ? weak->handleBack() : true; });
}

// Back goes past the code step to the first recovery step at once; a second back meanwhile does nothing.
bool BVResetPasswordViewController::handleBack() {
    if (m_isHandlingPop) return false;
    m_isHandlingPop = true;
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return false;
    const auto stack = navigation->viewControllers();
    // Index size - 3 is two pages below this one: in a stack of four it is stack[1], the page
    // above the root. With two pages or fewer there is no such index, so a plain pop is used.
    if (stack.size() > 2) navigation->popToViewController(stack[stack.size() - 3], false);
    else navigation->popViewController(true);
    return false;
}

// Signed out like every other sign-out, but with no sign-out event for the install attribution
// (the session did not run out: the user changed the password), then on the Me tab to sign in again.
void BVResetPasswordViewController::handleResetSuccess() {
    // Taken before the sign-out and held in a QPointer, so the pop is skipped if the navigation
    // controller is destroyed meanwhile.
    QPointer<kit::NavigationController> navigation(navigationController());
    BVSignOut::signOut(BVUserSocketManager::shared(), false);
    if (navigation) navigation->popToRootViewController(true);
    kit::Window* window = currentKeyWindow();
    // With no key window, or a root that is not a tab bar controller, tabs is null and no tab is
    // selected.
    if (auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->setSelectedIndex(3);
    sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(3, sys::localized(QStringLiteral("密码修改成功，请重新登录"))); });
}

#include "moc_BVResetPasswordViewController.cpp"
