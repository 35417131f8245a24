// The security centre through the app's own routes, against the simulated broker: the settings
// route pushes the centre on the tab it is opened from, and its two-step and device rows open
// their screens by route.
#include "account/security/BVDeviceManagementViewController.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "account/security/BVTwoFactorViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVRoutePresenter.h"
#include "shell/services/BVAppDelegate.h"
#include "simulator/SimServer.h"
#include "support/MeTabShell.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class SecurityRoutes : public testing::Test {
protected:
    // The API manager is handed this object's clock in SetUp, so TearDown has to take it back
    // before the fixture is destroyed.
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    // Points into the window's controllers and is not owned here; it must not be used after
    // window.reset().
    kit::NavigationController* me = nullptr;

    void SetUp() override {
        server = bvtest::startSimulator();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which therefore has to cope with a window that was never made.
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        // Routes, screens and the presenter are in place before the window shows the tab, so a
        // test can open a route straight away.
        appNavigator().reset();
        BVRouteScreens::reset();
        BVAppDelegate::registerRoutes();
        BVRoutePresenter::install();
        window = std::make_unique<kit::Window>();
        me = bvtest::showMeTab(window.get()).me;
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        // The window goes before the session, the scheduler and the base URLs are cleared, so its
        // screens are not on show while the things they work with are taken away.
        window.reset();
        clearLoginSession();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVRouteScreens::reset();
        BVRouteOpener::setSelectionProvider({});
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The simulator issues the token itself, so it recognises the requests that carry it. The user
    // model is filled directly from the simulator's record, so screens have a user without a load
    // having run first.
    void signIn(const QString& userId) {
        BVUserDefaults::set(server->state().startSession(userId), BVUserDefaultsKey::token);
        BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(server->state().userRecord(userId))));
    }
    void tapOn(kit::View* view) {
        // The tap is aimed at the view's place in the window, so pending layout is finished first;
        // with old frames it could land elsewhere.
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    // Waits until the top controller is a Screen and returns it. The cast inside the predicate
    // also sets top, so after a timeout the result is null and the caller's ASSERT_TRUE ends the
    // test. EXPECT is used here because the ASSERT macros cannot be used in a function that
    // returns a value.
    template <class Screen>
    Screen* waitForTop() {
        Screen* top = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] { return (top = dynamic_cast<Screen*>(me->topViewController())) != nullptr; }))
            << "a " << typeid(Screen).name() << " came on top";
        time.settle(600);
        window->layoutIfNeeded();
        return top;
    }
};

} // namespace

TEST_F(SecurityRoutes, TheCentreAndItsRowsOpenByRouteOnTheTabTheyCameFrom) {
    signIn(QStringLiteral("10086"));
    // The device is in the login book before its screen asks for the list, so the first answer
    // already contains it.
    server->state().loginBook().addLoginDevice("10086", {"10.0.0.7", "United Kingdom", "Route phone", "1", 1700000000});
    ASSERT_TRUE(appNavigator().open(QStringLiteral("bv://account/security/settings"), me));
    auto* security = waitForTop<BVSecuritySettingsViewController>();
    ASSERT_TRUE(security);
    // The tab's root and the centre make 2 controllers. A row's screen pushed on the same stack
    // makes 3, which shows it did not open on another tab.
    EXPECT_EQ(me->viewControllers().size(), 2u);
    EXPECT_TRUE(security->phoneButton()->isSelected()) << "the seed user has a phone bound";

    tapOn(security->twoFactorView());
    auto* twoFactor = waitForTop<BVTwoFactorViewController>();
    ASSERT_TRUE(twoFactor);
    EXPECT_EQ(me->viewControllers().size(), 3u);
    EXPECT_FALSE(twoFactor->smsView()->selectSwitch()->isOn());
    me->popViewController(false);
    // Comparing pointers shows that popping uncovers the same centre rather than a newly made one,
    // so the views read from security stay valid for the next tap.
    ASSERT_EQ(waitForTop<BVSecuritySettingsViewController>(), security);

    tapOn(security->deviceView());
    auto* devices = waitForTop<BVDeviceManagementViewController>();
    ASSERT_TRUE(devices);
    // The list arrives with a network answer after the screen is on top. Calling first() is
    // allowed only on a list that is not empty, hence the fatal assert.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !devices->list().isEmpty(); }));
    EXPECT_EQ(devices->list().first().deviceName, "Route phone");
    // Exactly one request shows that opening the screen and laying it out again does not load the
    // list twice.
    EXPECT_EQ(server->requestCount("app.member/login_device"), 1);
}

// Each route makes its screen by name and pushes it on the tab it is opened from.
TEST_F(SecurityRoutes, EachRouteMakesItsScreenByName) {
    signIn(QStringLiteral("10101"));
    struct Case {
        const char* route;
        const char* screen;
    };
    for (const Case c : {Case{"bv://account/two/factor", "BVTwoFactorViewController"},
                         Case{"bv://account/device/management", "BVDeviceManagementViewController"},
                         Case{"bv://account/security/settings", "BVSecuritySettingsViewController"}}) {
        ASSERT_TRUE(appNavigator().open(QString::fromLatin1(c.route), me)) << c.route;
        // Comparing with a QByteArray compares the text and not the two char pointers. The class
        // name comes from the meta-object, so each screen needs Q_OBJECT, or its base's name would
        // be reported.
        ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController()->metaObject()->className() == QByteArray(c.screen); })) << c.route;
        // Back to the tab's root before the next route, so every case starts from the same stack
        // and the earlier screen cannot satisfy a later wait.
        me->popToRootViewController(false);
        time.settle(300);
    }
}
