// What the new user's road does with the app: its start from a fresh data folder, and a finger and
// the keys on its window (declared in NewUserRoadFixture.h).
#include "NewUserRoadFixture.h"

#include "shell/routing/BVCommandLineRoute.h"
#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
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
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/orderform/BVTradeSuccessViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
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
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "shell/keys/BVShellNotificationNames.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest/QTest>
#include <gtest/gtest.h>

void NewUserRoad::SetUp() {
    server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    appClock = std::make_unique<BVClock::Mock>(std::make_shared<bvtest::SimulatorClock>(*server));
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    kit::Camera::setSource(kit::Camera::Position::back, QStringLiteral(BV_SOURCE_DIR "/resources/camera/id-card.svg"));
    kit::Camera::setSource(kit::Camera::Position::front, QStringLiteral(BV_SOURCE_DIR "/resources/camera/face-portrait.jpg"));
    // As the app starts: the delegate's launch, the presenters, the splash's load, the tab shell.
    BVAppDelegate::didFinishLaunching(kit::Application::shared());
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    installBasePresenters();
    window = std::make_unique<kit::Window>();
    window->setLanguage(QStringLiteral("en"));
    auto* splash = new BVSplashView(std::make_shared<BVSplashViewModel>());
    window->setContentView(splash);
    window->makeKeyAndVisible();
    bool ready = false;
    splash->onReady = [&ready] { ready = true; };
    splash->start();
    ASSERT_TRUE(bvtest::waitUntil([&] { return ready; })) << "the start-up load";
    if (!linkAtLaunch.isEmpty()) BVPendingLinksStore::shared().openPushRoute = linkAtLaunch;
    tabs = new BVTabBarViewController;
    window->setRootViewController(tabs);
    splash->deleteLater();
    time.settle(300);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::splashDidFinish);
    // The shell opens a link of the launch on the main queue half a second after it loaded.
    if (!linkAtLaunch.isEmpty()) {
        ASSERT_TRUE(bvtest::waitUntil([] { return BVPendingLinksStore::shared().openPushRoute.isEmpty(); })) << "the link opens";
    }
    if (routeAtLaunch.isEmpty()) {
        time.settle(1500);
    } else {
        time.settle(500);
        ASSERT_TRUE(BVCommandLineRoute::open(routeAtLaunch)) << routeAtLaunch.toStdString();
        time.settle(1000);
    }
    closeAlerts();
}

void NewUserRoad::TearDown() {
    BVUserSocketManager::shared().socketManager()->disconnect();  // no later test meets this broker's stream
    BVAlertView::hideAlert();
    BVProgressHUD::hide();
    window.reset();
    clearLoginSession();
    BVApiManager::setToastPresenter({});
    BVOutsideServicesStore::shared().setFCMTokenRegistrar({});  // the launch's: no later test's token goes to the broker
    BVApiManager::shared().setScheduler(nullptr);
    BVBaseURLManager::shared().setBaseURLs({});
    BVRouteScreens::reset();
    BVRouteOpener::setSelectionProvider({});
    appNavigator().reset();
    kit::Camera::setSource(kit::Camera::Position::back, {});
    kit::Camera::setSource(kit::Camera::Position::front, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    appClock.reset();
}

// Popups that lie over the shell are closed as a user does: notices and offers by their close
// buttons, changed terms by agreeing, an alert card as its backdrop's tap would. A version offer
// is a fault: the app is current.
void NewUserRoad::closeAlerts() {
    for (int round = 0; round < 3; ++round) {
        time.settle(400);
        bool closed = false;
        const auto closeAll = [&](auto popups) {
            for (auto* popup : popups)
                if (popup->isVisible() && popup->closeButton()) {
                    tapOn(popup->closeButton());
                    closed = true;
                }
        };
        for (auto* offer : window->findChildren<BVVersionUpdatesView*>())
            EXPECT_FALSE(offer->isVisible()) << "the broker offers no newer version to a current app";
        closeAll(window->findChildren<BVAfficheView*>());
        closeAll(window->findChildren<BVAdvertActiveView*>());
        closeAll(window->findChildren<BVHomeCouponView*>());
        if (auto* terms = dynamic_cast<BVStatementUpdateViewController*>(top())) {  // changed terms: agreed to
            // The sheet asks for an answer: a tap on the dimmed backdrop above it leaves it standing.
            time.settle(600);
            window->layoutIfNeeded();
            const QRectF sheet = terms->view()->convertRect(terms->view()->bounds(), nullptr);
            ASSERT_GT(sheet.top(), 60) << "the backdrop shows above the sheet";
            bvtest::tap(window.get(), QPointF(window->bounds().width() / 2, sheet.top() / 2));
            time.settle(800);
            EXPECT_EQ(top(), terms) << "a tap on the backdrop closes no sheet that needs an answer";
            if (top() != terms) return;
            tapOn(terms->agreeButton());
            closed = true;
        }
        if (BVAlertView::shared().showView()) {
            BVAlertView::hideAlert();
            closed = true;
        }
        if (!closed) return;
    }
}

kit::NavigationController* NewUserRoad::tab(int index) const {
    return qobject_cast<kit::NavigationController*>(tabs->viewControllers().at(size_t(index)));
}

// The screen on top of what the window shows now: the presented one over the selected tab, if any.
kit::ViewController* NewUserRoad::top() const {
    kit::ViewController* shown = tabs->selectedViewController();
    while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
    if (auto* navigation = qobject_cast<kit::NavigationController*>(shown)) return navigation->topViewController();
    return shown;
}

// The blocking overlay lies under `point`.
bool NewUserRoad::overlayAt(QPointF point) const {
    for (kit::View* hit = window->rootView()->hitTest(point); hit; hit = hit->superview())
        if (qobject_cast<BVProgressHUD*>(hit)) return true;
    return false;
}

// A finger on the middle of `v`, once no blocking overlay of a request under way lies there.
void NewUserRoad::tapOn(kit::View* v) {
    ASSERT_TRUE(v);
    window->layoutIfNeeded();
    const QPointF centre = v->convertRect(v->bounds(), nullptr).center();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !overlayAt(centre); }, 10000))
        << "the loading overlay stays over the " << v->metaObject()->className();
    bvtest::tap(window.get(), centre);
    time.settle(400);
}

// Types as a user does: a tap on the field, the keys, the keyboard put away.
void NewUserRoad::type(kit::TextField* field, const QString& text) {
    tapOn(field);
    QTest::keyClicks(field->lineEdit(), text);
    time.settle(300);
    kit::KeyboardManager::resignFirstResponder();
    time.settle(400);
}

QString NewUserRoad::codeFor(const QString& account) const {
    QString code;
    for (const QJsonValue& v : server->state().loginBook().outbox())
        if (v["to"].toString() == account) code = v["code"].toString();
    return code;
}

int NewUserRoad::control(const QString& path, const QJsonObject& body) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server->port()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
    EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

// A label of the screen with `text`, on screen between the bars.
kit::Label* NewUserRoad::visibleLabel(const QString& text) const {
    for (kit::Label* label : window->findChildren<kit::Label*>()) {
        if (label->text() != text || !label->isVisible()) continue;
        const double y = label->convertRect(label->bounds(), nullptr).center().y();
        if (y > 100 && y < window->bounds().height() - 100) return label;
    }
    return nullptr;
}

// A slow drag up the middle of the window, as a thumb scrolls a page on.
void NewUserRoad::scrollUp() {
    const bvtest::PacedTime::Finger finger(time);
    const QPointF from(window->bounds().width() / 2, window->bounds().height() * 0.7);
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 16; ++i) {
        time.settle(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from - QPointF(0, 20.0 * i));
    }
    for (int i = 0; i < 4; ++i) time.settle(16);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from - QPointF(0, 320));
    time.settle(2500);  // the page comes to rest before a tap selects
}

// A tap on the row or button that reads `source` in the interface language, scrolled to.
void NewUserRoad::tapText(const char* source) {
    const QString text = sys::localized(QString::fromUtf8(source));
    for (int i = 0; i < 6; ++i) {
        if (kit::Label* label = visibleLabel(text)) {
            tapOn(label);
            return;
        }
        scrollUp();
    }
    ADD_FAILURE() << "nothing reads " << text.toStdString();
}

// The back button of the screen on top.
void NewUserRoad::tapBack() {
    kit::ViewController* shown = top();
    ASSERT_TRUE(shown && shown->isViewLoaded());
    for (BaseNavigationBar* bar : shown->view()->findChildren<BaseNavigationBar*>())
        if (bar->isVisible() && bar->leftButton() && bar->leftButton()->isVisible()) {
            tapOn(bar->leftButton());
            time.settle(600);
            return;
        }
    ADD_FAILURE() << "no back button on " << shown->metaObject()->className();
}

BVAccountViewController* NewUserRoad::meTab() {
    kit::NavigationController* me = tab(3);
    return me ? dynamic_cast<BVAccountViewController*>(me->viewControllers().front()) : nullptr;
}

void NewUserRoad::openMeTab() {
    window->layoutIfNeeded();
    tapOn(tabs->customTabBar()->items().at(3));
    time.settle(600);
}
