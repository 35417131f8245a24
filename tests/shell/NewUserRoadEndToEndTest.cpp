// A new user's road through the whole app in its window, against the simulated broker, from a
// fresh data folder: the app starts as it does (splash, then the tab shell, no version offer to a
// current app), and a finger and the keys do the rest. Sign up from the Me tab with the mailed
// code, leave the identity form, come back to it from the Me tab's capsule, fill it (the birth
// date the wheels show is the one sent), photograph the card with the back camera and the face
// with the front one (the feeds ./run gives), wait for the broker's approval, deposit (a first
// answer lost on the way), trade on the demo account, withdraw from the real one (a phone bound
// first, the withdrawal account added with the mailed code, its day's hold, then one withdrawal a
// day later on the broker's clock, which the app's follows), change the password, and sign in
// again with the new one. After each step the test reads what the screen shows.
#include "NewUserRoadFixture.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "shell/routing/BVCommandLineRoute.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositPanelButton.h"
#include "account/deposit/BVDepositPanelView.h"
#include "account/deposit/BVDepositViewController.h"
#include "base/money/BVDepositPanelValueView.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVRegisterVerifyViewController.h"
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/me/BVAccountLogOutViewController.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/register/BVRegisterCodeViewController.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "account/register/BVRegisterViewController.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "base/alert/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/popup/BVVersionUpdatesView.h"
#include "home/home/BVStatementUpdateViewController.h"
#include "home/popups/BVPopupViews.h"
#include "base/picker/BVBottomPickerSheet.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/media/Camera.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "shell/ui/BVSplashView.h"
#include "simulator/SimServer.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorClock.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

TEST_F(NewUserRoad, SignUpVerifyDepositTradeWithdrawChangeThePasswordAndSignInAgain) {
    const QString address = QStringLiteral("road.newcomer@brisvale.example");
    const QString firstPassword = QStringLiteral("Road1234a"), newPassword = QStringLiteral("Fresh5678b");

    // Sign up from the Me tab: the address, the mailed code, a password.
    openMeTab();
    BVAccountViewController* me = meTab();
    ASSERT_TRUE(me);
    ASSERT_EQ(tabs->selectedIndex(), 3);
    ASSERT_TRUE(me->logOutPage()) << (top() ? top()->metaObject()->className() : "none");
    ASSERT_FALSE(me->logOutPage()->view()->isHidden()) << "nobody is signed in";
    tapOn(me->logOutPage()->registerButton());
    auto* registration = waitForTop<BVRegisterViewController>();
    ASSERT_TRUE(registration);
    type(registration->phoneNumberView()->textField(), address);
    ASSERT_TRUE(bvtest::waitUntil([&] { return registration->nextButton()->isEnabled(); }));
    tapOn(registration->nextButton());
    auto* codeStep = waitForTop<BVRegisterCodeViewController>();
    ASSERT_TRUE(codeStep);
    if (codeFor(address).isEmpty()) tapOn(codeStep->views().verifyView->sendButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !codeFor(address).isEmpty(); })) << "the code is mailed";
    type(codeStep->views().verifyView->textField(), codeFor(address));
    if (dynamic_cast<BVRegisterCodeViewController*>(top())) {
        ASSERT_TRUE(bvtest::waitUntil([&] { return codeStep->views().nextButton->isEnabled(); }));
        tapOn(codeStep->views().nextButton);
    }
    auto* passwordStep = waitForTop<BVRegisterSetPasswordVC>();
    ASSERT_TRUE(passwordStep);
    type(passwordStep->passwordView()->pwdTextField(), firstPassword);
    ASSERT_TRUE(bvtest::waitUntil([&] { return passwordStep->nextButton()->isEnabled(); }));
    tapOn(passwordStep->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([] { return isLoggedIn(); })) << "signed in as the new user";
    const std::optional<QString> userId = server->state().userIdForAccount(address, QString());
    ASSERT_TRUE(userId);

    // The identity form follows; the user leaves it for later.
    auto* laterForm = waitForTop<BVRegisterVerifyViewController>();
    ASSERT_TRUE(laterForm) << "registration ends on the identity form";
    tapOn(laterForm->closeButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == meTab(); }));
    time.settle(1000);
    closeAlerts();

    // Me's capsule opens the identity form: names, sex and birth date on their wheels, the document
    // with both sides through the back camera, the face, and the broker's approval.
    BVUnderReviewViewController* review = nullptr;
    ASSERT_NO_FATAL_FAILURE(verifyIdentity(userId, review));

    // A deposit from the success view. The first answer is lost after the broker took it: the
    // notice that money may have moved stands on the deposit page, says that a tap closes it and
    // stays until the user has read it and taps it away; "Next" stays off until the page has
    // loaded again, so that a second tap sends nothing while nobody knows where the money stands.
    tapOn(review->states().succeedView->mainButton());
    auto* deposit = waitForTop<BVDepositViewController>();
    ASSERT_TRUE(deposit) << "the success view leads to the deposit";
    ASSERT_TRUE(bvtest::waitUntil([&] { return !deposit->wayNameLabel()->text().isEmpty(); }));
    type(deposit->amountField(), QStringLiteral("100"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return deposit->nextButton()->isEnabled(); }));
    // The +10 voucher goes with it.
    BVDepositPanelButton* voucherRow = deposit->panelView()->couponButton();
    const auto offered = [](int count) { return QString::number(count) + sys::localized(QStringLiteral("张")); };
    ASSERT_TRUE(bvtest::waitUntil([&] { return voucherRow->valueLabel()->text() == offered(2); }));
    tapOn(voucherRow);
    auto* chooser = waitForTop<BVDepositCouponViewController>(5000);
    ASSERT_TRUE(chooser) << (top() ? top()->metaObject()->className() : "none");
    kit::Label* bonus = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (kit::Label* label : chooser->view()->findChildren<kit::Label*>())
            if (label->isVisibleTo(window.get()) && label->text().startsWith(QStringLiteral("Deposit bonus 10"))) bonus = label;
        return bonus != nullptr;
    }));
    tapOn(bonus);
    tapOn(chooser->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == deposit; }));
    time.settle(600);
    ASSERT_FALSE(voucherRow->valueView()->isHidden()) << "the voucher is chosen";
    SimFault drop;
    drop.drop = true;
    drop.execute = true;
    server->faults().add(QStringLiteral("app.user/recharge"), drop);
    SimFault slowReload;
    slowReload.delayMs = 1500;
    server->faults().add(QStringLiteral("app.user/get_coupon"), slowReload);
    tapOn(deposit->nextButton());
    const QString unconfirmed = sys::localized(QStringLiteral("结果未确认，请查看入金记录"));
    BVHeldNoticeView* lostNotice = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (lostNotice = BVHeldNoticeView::current()) && lostNotice->text() == unconfirmed; }));
    EXPECT_EQ(lostNotice->superview(), deposit->view()) << "the notice belongs to the deposit page";
    EXPECT_EQ(lostNotice->hintLabel()->text(), sys::localized(QStringLiteral("轻触关闭"))) << "it says how it closes";
    EXPECT_FALSE(deposit->nextButton()->isEnabled()) << "off until the reload says where things stand";
    window->layoutIfNeeded();
    bvtest::tapOn(window.get(), deposit->nextButton());
    time.settle(400);
    EXPECT_EQ(server->requestCount("app.user/recharge"), 1) << "a second tap before the reload sends nothing";
    ASSERT_TRUE(bvtest::waitUntil([&] { return deposit->nextButton()->isEnabled(); })) << "the reload answered";
    // The lost deposit holds its voucher: the page offers it no more, so the next deposit is not
    // refused for it.
    EXPECT_EQ(voucherRow->valueLabel()->text(), offered(1)) << "a held voucher is not offered";
    EXPECT_TRUE(voucherRow->valueView()->isHidden()) << "and is chosen no more";
    time.settle(10000);
    EXPECT_EQ(BVHeldNoticeView::current(), lostNotice) << "the notice waits to be read";
    EXPECT_EQ(top(), deposit) << "nothing opens on a lost answer";
    EXPECT_EQ(server->requestCount("app.user/recharge"), 1) << "never resent";
    window->layoutIfNeeded();
    bvtest::tapOn(window.get(), lostNotice);
    time.settle(600);
    EXPECT_EQ(BVHeldNoticeView::current(), nullptr) << "read and tapped away";
    EXPECT_FALSE(deposit->amountField()->isFirstResponder()) << "the tap that closes it opens no keyboard";
    tapOn(deposit->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() != deposit && server->requestCount("app.user/recharge") == 2; }))
        << "the second deposit goes to its checkout";
    time.settle(800);
    auto* checkout = dynamic_cast<BVCheckoutViewController*>(top());
    ASSERT_TRUE(checkout) << (top() ? top()->metaObject()->className() : "none");
    const QString depositOrder = checkout->orderId;
    tab(3)->popToRootViewController(false);
    time.settle(600);

    // A trade on the demo account: Me's switch, an instrument of the home tab's hot list, buy, confirm.
    ASSERT_NO_FATAL_FAILURE(tradeOnTheDemoAccount());

    // A withdrawal from the real account, with its e-mail code and the day's hold.
    ASSERT_NO_FATAL_FAILURE(withdrawOnce(*userId, address, firstPassword, depositOrder));

    // The password: Me, general settings, security, the notice, the old password, the new one twice.
    tapText("通用设置");
    time.settle(800);
    ASSERT_STREQ(top()->metaObject()->className(), "BVAccountSetViewController");
    tapText("安全设置");
    auto* security = waitForTop<BVSecuritySettingsViewController>();
    ASSERT_TRUE(security);
    tapOn(security->passwordView());
    BVChangePasswordTipsView* notice = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (notice = dynamic_cast<BVChangePasswordTipsView*>(BVAlertView::shared().showView())); }));
    time.settle(400);
    tapOn(notice->sureButton());
    auto* verify = waitForTop<BVChangeVerifyPasswordViewController>();
    ASSERT_TRUE(verify);
    type(verify->verifyView()->pwdTextField(), firstPassword);
    tapOn(verify->nextButton());
    auto* change = waitForTop<BVChangePasswordViewController>();
    ASSERT_TRUE(change);
    type(change->resetView()->pwdTextField(), newPassword);
    type(change->verifyView()->pwdTextField(), newPassword);
    ASSERT_TRUE(change->nextButton()->isEnabled());
    tapOn(change->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([] { return !isLoggedIn(); })) << "signed out after the change";
    EXPECT_TRUE(server->state().passwordMatches(*userId, newPassword));

    // Signed out on the Me tab, with nothing over it: the message goes, no loading overlay stays.
    ASSERT_TRUE(bvtest::waitUntil([&] { return tabs->selectedIndex() == 3 && top() == meTab(); }));
    time.settle(6000);
    // The sign-out's last answers may still be on their way on a busy machine; a spinner left behind
    // stays past the wait.
    EXPECT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); })) << "the overlay is gone, not a spinner left behind";
    me = meTab();
    ASSERT_FALSE(me->logOutPage()->view()->isHidden());
    kit::Button* login = me->logOutPage()->loginButton();
    EXPECT_FALSE(overlayAt(login->convertRect(login->bounds(), nullptr).center())) << "taps reach the window";

    // Signing in again takes the new password.
    tapOn(login);
    auto* account = waitForTop<BVLoginViewController>(5000);
    ASSERT_TRUE(account) << "the tap on sign-in was answered";
    type(account->phoneNumberView()->textField(), address);
    ASSERT_TRUE(bvtest::waitUntil([&] { return account->loginButton()->isEnabled(); }));
    tapOn(account->loginButton());
    auto* passwordStep2 = waitForTop<BVLoginPasswordViewController>();
    ASSERT_TRUE(passwordStep2);
    type(passwordStep2->verifyView()->pwdTextField(), newPassword);
    ASSERT_TRUE(bvtest::waitUntil([&] { return passwordStep2->nextButton()->isEnabled(); }));
    tapOn(passwordStep2->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([] { return isLoggedIn(); })) << "signed in with the new password";
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == meTab(); }));
    time.settle(800);
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->email, address);
    EXPECT_TRUE(meTab()->logOutPage()->view()->isHidden());
    // The user's event stream, closed by the sign-out, opens again with the new session.
    EXPECT_TRUE(bvtest::waitUntil([] {
        return BVUserSocketManager::shared().socketManager()->state().kind == BVSocketManager::State::Kind::Connected;
    })) << "the user's stream stays closed after signing in again";
}

namespace {

class RouteAtLaunch : public NewUserRoad {
protected:
    void SetUp() override {
        routeAtLaunch = QStringLiteral("bv://account/market/settings");
        NewUserRoad::SetUp();
    }
};

// A link that arrived with the launch, opened on the home tab half a second after the tab shell.
class LinkAtLaunch : public NewUserRoad {
protected:
    void SetUp() override {
        linkAtLaunch = QStringLiteral("bv://account/market/settings");
        NewUserRoad::SetUp();
    }
};

} // namespace

// A screen a route opens at launch stays on top through the start-up popups, the app's first
// activation and the user's first taps on it, seconds later; back shows home with the notice it
// came up with.
TEST_F(RouteAtLaunch, TheOpenedScreenStaysThroughTheStartupPopupsAndTheFirstTaps) {
    kit::ViewController* opened = top();
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(QLatin1String(opened->metaObject()->className()), QLatin1String("BVMarketSettingsViewController"));
    for (const int seconds : {5, 7}) {
        time.settle(seconds * 1000);
        // The first tap makes the window active, as it does on a desktop.
        if (seconds == 5) emit qApp->applicationStateChanged(Qt::ApplicationActive);
        tapOn(opened->view());
        time.settle(1500);
        window->layoutIfNeeded();
        EXPECT_EQ(top(), opened) << "after a tap " << seconds << " s on";
        EXPECT_EQ(tabs->selectedIndex(), 0);
    }
    tapBack();
    time.settle(1000);
    EXPECT_EQ(tab(0)->viewControllers().size(), 1u);
    bool noticeShown = false;
    for (auto* notice : window->findChildren<BVAfficheView*>()) noticeShown = noticeShown || notice->isVisible();
    EXPECT_TRUE(noticeShown) << "home comes back with its notice";
}

// Both screens the launch opened stay through the start-up popups and first taps on them, on the
// screen, on its title and on its back, seconds later; back after back shows home with its notice.
TEST_F(LinkAtLaunch, TheLinkedScreenAndARouteOverItStayThroughTheFirstTaps) {
    kit::NavigationController* home = tab(0);
    ASSERT_EQ(home->viewControllers().size(), 2u) << "the link opened";
    kit::ViewController* linked = top();
    EXPECT_EQ(QLatin1String(linked->metaObject()->className()), QLatin1String("BVMarketSettingsViewController"));
    EXPECT_TRUE(BVPendingLinksStore::shared().openPushRoute.isEmpty()) << "opened once";
    ASSERT_TRUE(BVCommandLineRoute::open(QStringLiteral("bv://account/theme")));
    time.settle(1000);
    kit::ViewController* routed = top();
    ASSERT_NE(routed, linked);
    time.settle(5000);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    tapOn(routed->view());
    time.settle(1500);
    EXPECT_EQ(top(), routed) << "after the first tap";
    tapBack();
    time.settle(1500);
    EXPECT_EQ(top(), linked) << "back shows the linked screen";
    time.settle(3000);
    tapOn(linked->view());
    time.settle(1500);
    EXPECT_EQ(top(), linked) << "a tap on the linked screen, seconds later";
    EXPECT_EQ(tabs->selectedIndex(), 0);
    tapBack();
    time.settle(1000);
    EXPECT_EQ(home->viewControllers().size(), 1u);
    bool noticeShown = false;
    for (auto* notice : window->findChildren<BVAfficheView*>()) noticeShown = noticeShown || notice->isVisible();
    EXPECT_TRUE(noticeShown) << "home comes back with its notice";
}
