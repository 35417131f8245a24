/*
 * Connects the sign-in flow to the rest of the app: it registers the login screen, hands the
 * network and socket managers the callbacks with which they open login screens, and closes the
 * flow when a sign-in is done. The callbacks look up the current window each time they run, so
 * they follow the selected tab and whatever is presented. The outside sign-in services answer
 * through callbacks that push tokens into the calling screen's subjects or report a failure by
 * toast. Screens are held weakly in the country picker's streams, since they may close while a
 * sheet is open.
 */
#include "account/login/BVLoginScreens.h"

#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginCodeViewController.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVRemoteLoginViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "sys/BVOutsideServices.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ErrorTracker.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QPointer>
#include <QUuid>

namespace BVLoginScreens {

namespace {

// Follows the chain of presented controllers from the window's root to its end, because a
// controller that already presents another is not the one to present from. Null without a window
// or root.
kit::ViewController* topViewController() {
    kit::Window* window = currentKeyWindow();
    kit::ViewController* top = window ? window->rootViewController() : nullptr;
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

// The selected tab's navigation controller, when the window's root is a tab bar controller.
kit::NavigationController* selectedTabNavigation() {
    kit::Window* window = currentKeyWindow();
    auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr;
    if (!tabs) return nullptr;
    const auto children = tabs->children();
    const int index = tabs->selectedIndex();
    // Covers an empty tab list and an index such as -1 for no selection; the cast below also gives
    // null for a tab that is not a navigation controller.
    if (index < 0 || index >= int(children.size())) return nullptr;
    return dynamic_cast<kit::NavigationController*>(children[size_t(index)]);
}

void installPresenters() {
    // A 401 opens the login route from the screen on top.
    BVApiManager::setLoginPresenter([] {
        if (kit::ViewController* top = topViewController()) appNavigator().open(QStringLiteral("bv://user/login"), top);
    });
    BVUserSocketManager::Presenter& p = BVUserSocketManager::shared().presenter();
    // Asks the same question as the lookup in presentRemoteLogin, which returns without calling
    // either callback when there is no such navigation; this lets the caller find out beforehand.
    p.canPresentRemoteLogin = [] { return selectedTabNavigation() != nullptr; };
    p.presentRemoteLogin = [](std::function<void()> logInAgain, std::function<void()> leave) {
        kit::NavigationController* navigation = selectedTabNavigation();
        if (!navigation) return;
        auto* notice = new BVRemoteLoginViewController;
        notice->completion = std::move(logInAgain);
        notice->cancel = std::move(leave);
        presentPanModal(navigation, notice);
    };
    p.openLogin = [] {
        if (kit::NavigationController* navigation = selectedTabNavigation())
            appNavigator().open(QStringLiteral("bv://user/login"), navigation);
    };
    p.returnToFirstTab = [] {
        // The pop comes before the tab switch: selectedTabNavigation goes by the current
        // selection, so after the switch it would pop the first tab instead of the one being left.
        if (kit::NavigationController* navigation = selectedTabNavigation()) navigation->popToRootViewController(false);
        kit::Window* window = currentKeyWindow();
        if (auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr)
            tabs->setSelectedIndex(0);
    };
}

} // namespace

void registerScreens() {
    BVRouteScreens::add<BVLoginViewController>(BVScreenName::login);
    registerRegistrationScreens();
    installPresenters();
}

void finishSignIn(kit::ViewController* screen) {
    kit::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    const auto stack = navigation ? navigation->viewControllers() : std::vector<kit::ViewController*>{};
    // The bottom of the stack tells how the flow was opened. A stack of login, password and code
    // was presented as a whole and is dismissed from the window's root; with another screen at the
    // bottom, the navigation pops back to that screen.
    if (!stack.empty() && dynamic_cast<BVLoginViewController*>(stack.front())) {
        kit::Window* window = currentKeyWindow();
        if (kit::ViewController* root = window ? window->rootViewController() : nullptr) root->dismiss(true);
    } else if (navigation) {
        navigation->popToRootViewController(true);
    }
    // Posted on every path, even with a null screen or no navigation, and after the closing has
    // been started.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
}

void pushLoginCodeStep(const BVLoginInfoModel& record, kit::ViewController* screen) {
    // Without a navigation controller there is nowhere to push, so the step is not even created.
    if (!screen || !screen->navigationController()) return;
    auto* step = new BVLoginCodeViewController;
    step->loginInfoModel = record;
    screen->navigationController()->pushViewController(step, true);
}

void bindCountryPicker(kit::ViewController* screen, BVLoginPhoneNumberView* phone, const rx::Observable<BVCountryModel>& country,
                       const rx::Observable<QString>& openPicker, rx::PublishSubject<BVCountryModel>* picked, rx::DisposeBag& bag) {
    QPointer<BVLoginPhoneNumberView> weakPhone(phone);
    bag.insert(country.subscribe([weakPhone](const BVCountryModel& c) { if (weakPhone) weakPhone->showCountry(c); }));
    QPointer<kit::ViewController> weak(screen);
    // The bag is captured by reference because each opened picker adds its own subscription to it,
    // so it must outlive this one. The picked subject is a plain pointer and must live as long as
    // the screen, whose weak pointer guards its use.
    bag.insert(openPicker.subscribe([weak, picked, &bag](const QString& code) {
        if (!weak) return;
        auto* picker = new BVCountryListViewController;
        picker->countryCode = code;
        bag.insert(picker->countrySelectResult.asObservable().subscribe([weak, picked](const BVCountryModel& c) {
            if (weak) picked->onNext(c);
        }));
        presentPanModal(weak, picker);
    }));
}

// The code affects just the console line; a code outside the table prints "未知".
void showAppleSignInError(int code) {
    static const QHash<int, QString> causes{{1000, QStringLiteral("授权失败，原因未知")}, {1001, QStringLiteral("用户取消")},
                                            {1002, QStringLiteral("授权请求无响应")},   {1003, QStringLiteral("授权请求未处理")},
                                            {1004, QStringLiteral("授权请求失败")}};
    BVConsole::print(QStringLiteral("msg:") + causes.value(code, QStringLiteral("未知")));
    BVProgressHUD::show(1, sys::localized(QStringLiteral("授权失败")));
}

// The subject's pointer is copied, so the struct may be a temporary, but the subject itself must
// still exist when the service answers. The same holds for the two starters below.
void startAppleSignIn(const SignInSubjects& subjects) {
    auto* apple = subjects.appleCode;
    BVOutsideServices::shared().appleSignIn([apple](const BVOutsideServices::SignInResult& r) {
        using O = BVOutsideServices::SignInResult::Outcome;
        if (r.outcome == O::success) apple->onNext(r.token);
        else showAppleSignInError(r.outcome == O::cancelled ? 1001 : 1004);
    });
}

void startGoogleSignIn(const SignInSubjects& subjects) {
    auto* google = subjects.googleIdToken;
    BVOutsideServices::shared().googleSignIn([google](const BVOutsideServices::SignInResult& r) {
        using O = BVOutsideServices::SignInResult::Outcome;
        // A cancelled sign-in falls through both branches and leaves no message.
        if (r.outcome == O::success) google->onNext(r.token);
        else if (r.outcome == O::failed) BVProgressHUD::show(1, sys::localized(QStringLiteral("Google Sign-In 授权失败")));
    });
}

void startFacebookLogin(const SignInSubjects& subjects) {
    // A fresh nonce for each attempt. It goes into the request and, in the limited login, travels
    // on with the token, so that both can be handed over as a pair.
    const QString nonce = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Read once and captured, so the answer is routed by the mode the login was started in even if
    // the status changes meanwhile. Status 3 selects the access-token subject, any other the pair
    // of token and nonce.
    const bool tracking = BVOutsideServices::shared().trackingAuthorizationStatus() == 3;
    auto* classic = subjects.facebookAccessToken;
    auto* limited = subjects.facebookJWT;
    BVOutsideServices::shared().facebookLogin(tracking, nonce, [=](const BVOutsideServices::SignInResult& r) {
        using O = BVOutsideServices::SignInResult::Outcome;
        if (r.outcome == O::cancelled) {
            BVConsole::print(QStringLiteral("User cancelled login"));
        } else if (r.outcome == O::failed) {
            BVConsole::print(QStringLiteral("Login error:") + r.error);
            BVProgressHUD::show(1, sys::localized(QStringLiteral("Facebook 登录失败")));
        } else if (tracking) {
            classic->onNext(r.token);
        } else {
            limited->onNext({r.token, nonce});
        }
    });
}

} // namespace BVLoginScreens
