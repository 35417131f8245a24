/*
 * Builds the password page of registration and binds it to its view model. The views are made
 * first, because the view model's transform takes the password field's relay and the button's tap
 * as inputs. Its outputs then drive the three rule rows, the confirm button and the loading
 * indicator. When the account is made and signed in, handleRegisterSuccess reports it to the
 * outside services, posts the login notification and moves on to the identity form.
 */
#include "account/register/BVRegisterSetPasswordVC.h"

#include "account/login/BVLoginChain.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/register/BVRegisterSetPasswordVM.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/palette/TextColors.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/control/KeyboardToolbar.h"
#include "network/BVConsole.h"
#include "rx/BehaviorRelay.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QPointer>

BVRegisterSetPasswordVC::BVRegisterSetPasswordVC(QObject* parent) : BVBaseViewController<BVRegisterSetPasswordVM>(parent) {}

void BVRegisterSetPasswordVC::viewDidLoad() {
    BVBaseViewController<BVRegisterSetPasswordVM>::viewDidLoad();
    BVLoginForm::paintPage(this);
    auto* title = BVLoginForm::title(QStringLiteral("设置登录密码"));
    auto* tip = BVLoginForm::caption(QStringLiteral("密码"));
    kit::themeTextColor(tip, GlobalPicker::themeTextPrimary());
    m_password = new BVVerifyPasswordView;
    const QList<BVRegisterSetCheckView*> rows = makePasswordRuleRows();
    // Row i is later driven by rule i, so the rows must come in the order length, letter, digit,
    // and there must be at least three of them.
    for (int i = 0; i < 3; ++i) m_checks[i] = rows[i];
    m_next = BVLoginForm::nextButton(QStringLiteral("确定"));
    BVLoginForm::column(view(), {{title, 32},
                                 {tip, 32, 0, 20, -1},
                                 {m_password, 8, 50},
                                 {m_checks[0], 20, 0, 26, 26},
                                 {m_checks[1], 20, 0, 26, 26},
                                 {m_checks[2], 20, 0, 26, 26},
                                 {m_next, 30, 50}});
    kit::KeyboardToolbar::setReturnButton(view(), m_next);

    // The subscriptions live in the view model's bag, not in the screen, so each callback checks
    // this pointer before it touches a view.
    QPointer<BVRegisterSetPasswordVC> weak(this);
    // The credential and the referral code are copied into the input here. Whoever makes the
    // screen has to set both before its view loads; a later change does not reach the request.
    const auto out = viewModel().transform({credentialsModel, inviteCode, m_password->valueRelay.asObservable(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    const rx::Observable<bool>* rules[3] = {&out.oneEnable, &out.twoEnable, &out.threeEnable};
    for (int i = 0; i < 3; ++i) bag.insert(rules[i]->subscribe([weak, i](bool on) { if (weak) weak->m_checks[i]->setCheck(on); }));
    bag.insert(out.sureEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.registerSuccess.subscribe([weak](const rx::Unit&) { if (weak) weak->handleRegisterSuccess(); }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

void BVRegisterSetPasswordVC::handleRegisterSuccess() {
    BVOutsideServices& services = BVOutsideServices::shared();
    services.attributionTrackEvent(QString::fromLatin1(BVLoginChain::newUserEventToken));
    const auto user = viewModel().user().value();
    // The new account counts as a phone registration when its user record has a mobile number. A
    // missing record or an empty number gives "email".
    const QString method = user && !user->mobile.isEmpty() ? QStringLiteral("phone") : QStringLiteral("email");
    services.facebookLogEvent(QStringLiteral("CompleteRegistration"), {{QStringLiteral("method"), method}});
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    // Without a navigation controller the method ends here, after the events and the login
    // notification have gone out.
    if (!navigationController()) return;
    // The identity form belongs to another part of the app, which registers it by name.
    QObject* made = BVRouteScreens::makeScreen(BVScreenName::registrationVerify);
    // The cast gives null both when nothing was made and when the object is not a view controller.
    // The code below handles both: deleting null does nothing, and an object of the wrong kind is
    // freed.
    if (auto* form = qobject_cast<kit::ViewController*>(made)) {
        navigationController()->pushViewController(form, true);
        return;
    }
    delete made;
    BVConsole::print(QStringLiteral("[register] %1 is not built yet").arg(BVScreenName::registrationVerify));
}

#include "moc_BVRegisterSetPasswordVC.cpp"
