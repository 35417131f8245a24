/*
 * Builds the new-password form, feeds its text and button taps to the view model, and routes the
 * results back to the rule rows, the button and navigation. A subclass supplies the scene and,
 * through makeBindScreen, the screen pushed once a credential arrives. The subscriptions sit in
 * the view model's bag, and those that touch the screen check a weak pointer first.
 */
#include "account/bindings/BVBindSetNewPasswordViewController.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewModel.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>

BVBindSetNewPasswordViewController::BVBindSetNewPasswordViewController(QString scene, QObject* parent)
    : BVBaseViewController<BVBindSetNewPasswordViewModel>(parent), m_scene(std::move(scene)) {}

void BVBindSetNewPasswordViewController::viewDidLoad() {
    BVBaseViewController<BVBindSetNewPasswordViewModel>::viewDidLoad();
    const BVNewPasswordForm form = BVNewPasswordForm::build(this);
    m_reset = form.reset;
    m_verify = form.verify;
    for (int i = 0; i < 3; ++i) m_checks[i] = form.checks[i];
    m_next = form.next;

    QPointer<BVBindSetNewPasswordViewController> weak(this);
    const auto out = viewModel().transform({m_scene, m_reset->valueRelay.asObservable(), m_verify->valueRelay.asObservable(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    const rx::Observable<bool>* rules[3] = {&out.oneEnable, &out.twoEnable, &out.threeEnable};
    // The index is copied into each closure, so with i = 2 threeEnable drives m_checks[2] even
    // after the loop has ended.
    for (int i = 0; i < 3; ++i) bag.insert(rules[i]->subscribe([weak, i](bool on) { if (weak) weak->m_checks[i]->setCheck(on); }));
    bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.emptyResetSucess.subscribe([weak](const BVCodeCredentials& credential) {
        // Runs 100 ms later, once the push below has been started. The closure captures nothing,
        // so the message appears even if this screen is gone by then.
        sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(3, sys::localized(QStringLiteral("密码设置成功"))); });
        if (weak && weak->navigationController()) weak->navigationController()->pushViewController(weak->makeBindScreen(credential), true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

#include "moc_BVBindSetNewPasswordViewController.cpp"
