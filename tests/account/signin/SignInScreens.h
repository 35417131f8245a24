#pragma once
// The sign-in screens in a window against the simulated broker: a fixture with a fresh simulator,
// a window and a finger and keys that wait for what a user waits for.
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/login/BVCountryIndexBar.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginCodeViewController.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/register/BVForgotPasswordCodeViewController.h"
#include "account/register/BVForgotPasswordViewController.h"
#include "account/register/BVRegisterCodeViewController.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "account/register/BVRegisterViewController.h"
#include "account/register/BVResetPasswordViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVCountryModel.h"
#include "kit/text/AttributedText.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceProfile.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <array>
#include <cmath>
#include "sys/NotificationCenter.h"
#include "support/Keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QDateTime>
#include <QPointer>
#include <QUrlQuery>
#include <QJsonValue>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>


class SignInScreens : public testing::Test {
protected:
    // Animations and the request manager's timers; the requests it sends.
    bvtest::PacedTime time;
    bvtest::SentRequests sent;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    kit::ViewController* root = nullptr;
    rx::DisposeBag bag;
    int successes = 0;

    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        clearLoginSession();
        qunsetenv("BRISVALE_SIGNIN");
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::loginSuccess, [this](const sys::Notification&) { ++successes; }, bag);
        window = std::make_unique<kit::Window>();
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        qunsetenv("BRISVALE_SIGNIN");
        BVProgressHUD::hide();
        bag = rx::DisposeBag();
        window.reset();
        clearLoginSession();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool signedIn() { return isLoggedIn(); }
    // Types into a field as a user does (a tap, the keyboard rises), then puts the keyboard away,
    // which on a short screen lies over the screen's button.
    void type(kit::TextField* field, const QString& text) {
        kit::KeyboardManager& manager = kit::KeyboardManager::shared();
        manager.setEnabled(true);  // as the app starts it
        manager.setToolbarEnabled(true);
        tapOn(field);
        time.settle(400);
        bvtest::keyClicks(field->lineEdit(), text);
        time.settle(400);
        // The manager's bar rides on the keys; where a field's own accessory stands in its place,
        // the keyboard is put away as that bar's "Done" does.
        kit::KeyboardToolbar* bar = nullptr;
        for (auto* candidate : window->findChildren<kit::KeyboardToolbar*>())
            if (candidate->isVisible()) bar = candidate;
        if (bar) tapOn(bar->doneButton());
        else kit::KeyboardManager::resignFirstResponder();
        time.settle(400);
        EXPECT_FALSE(kit::Keyboard::isVisible(window.get()));
        manager.setToolbarEnabled(false);
        manager.setEnabled(false);
    }
    // A finger on the middle of `v`, once the blocking overlay of a request still under way (a code
    // step sends its first code as it opens) no longer lies there to take the touch.
    void tapOn(kit::View* v) {
        window->layoutIfNeeded();
        const QPointF centre = v->convertRect(v->bounds(), nullptr).center();
        EXPECT_TRUE(bvtest::waitUntil([&] {
            for (kit::View* hit = window->rootView()->hitTest(centre); hit; hit = hit->superview())
                if (qobject_cast<BVProgressHUD*>(hit)) return false;
            return true;
        })) << "the loading overlay stays over the " << v->metaObject()->className();
        bvtest::tap(window.get(), centre);
    }
};

// A country of the picker's list.
inline BVCountryModel country(const char* code, const char* name, const char* dialing) {
    BVCountryModel c;
    c.countryCode = code;
    c.countryName = name;
    c.dialingCode = dialing;
    return c;
}

// A screen of a table's row and a tap on one of its views.
struct BVSignInTestTap {
    kit::ViewController* screen;
    std::function<void(kit::View*)> tap;
};
