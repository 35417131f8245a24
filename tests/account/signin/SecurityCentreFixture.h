#pragma once

// The security centre on the Me tab of a phone window, against the broker simulator on paced time:
// the seed user signed in, taps on views, the screen that comes on top and what is presented.
#include "account/security/BVSecuritySettingsViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "support/MeTabShell.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SignedInUser.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace bvtest {

class SecurityCentreFixture : public testing::Test {
protected:
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    kit::TabBarController* tabs = nullptr;
    kit::NavigationController* me = nullptr;
    BVSecuritySettingsViewController* security = nullptr;

    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        BVIpInfoModel ip;
        ip.country = "GB";
        BVCountryStore::shared().ipInfo().accept(ip);
        BVCountryModel gb;
        gb.countryCode = "GB";
        gb.countryName = "United Kingdom";
        gb.dialingCode = "+44";
        BVCountryStore::shared().countryList().accept({gb});
        openWindow(kit::DeviceProfile::phone());
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        window.reset();
        clearLoginSession();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new window of `profile` showing the Me tab.
    void openWindow(const kit::DeviceProfile& profile) {
        window = std::make_unique<kit::Window>(profile);
        showMeTab();
    }
    // The app's tabs in the window, on the Me tab.
    void showMeTab() {
        const bvtest::MeTabShell shell = bvtest::showMeTab(window.get());
        tabs = shell.tabs;
        me = shell.me;
    }
    // Signed in as a seed user whose record is in the store; the security centre on the Me tab.
    void openSecurityCentre(const char* userId) {
        storeToken(server->state().startSession(QString::fromLatin1(userId)));
        acceptUserRecord(BVSessionStore::shared(), server->state().userRecord(QString::fromLatin1(userId)));
        security = new BVSecuritySettingsViewController;
        me->pushViewController(security, false);
        window->layoutIfNeeded();
    }
    void settle(int ms = 600) {
        time.settle(ms);
        window->layoutIfNeeded();
    }
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    template <class Screen>
    Screen* waitForTop() {
        Screen* top = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] {
            top = dynamic_cast<Screen*>(me->topViewController());
            return top != nullptr;
        })) << "a " << typeid(Screen).name() << " came on top";
        settle();
        return top;
    }
    // What is presented over the screen on top or the security centre, wherever the presentation went.
    kit::ViewController* presented() const {
        for (kit::ViewController* vc : std::initializer_list<kit::ViewController*>{me->topViewController(), security, me, tabs})
            if (vc && vc->presentedViewController()) return vc->presentedViewController();
        return nullptr;
    }
};

} // namespace bvtest
