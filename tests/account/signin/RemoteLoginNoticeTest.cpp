// The signed-out-elsewhere notice as the user-event stream shows it through the sign-in screens'
// presenter: over the selected tab's navigation, and "取消" leaves the user signed out on the
// first tab.
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/login/BVLoginScreens.h"
#include "account/login/BVLoginTopView.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVRemoteLoginViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "socket/BVUserSocketManager.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "kit/text/Label.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "network/keys/BVNetworkNotificationNames.h"

namespace {

class RemoteLoginNoticeTest : public bvtest::WindowTest {
protected:
    void SetUp() override {
        BVLoginScreens::registerScreens();
        window->makeKeyAndVisible();
        for (const QString& name : {BVNotificationName::cancelLogin, BVNotificationName::signOut})
            observers.push_back(sys::NotificationCenter::defaultCenter().addObserver(
                name, [this, name](const sys::Notification&) { posted.append(name); }));
    }
    void TearDown() override {
        for (auto& o : observers) sys::NotificationCenter::defaultCenter().removeObserver(o);
        bvtest::WindowTest::TearDown();
    }
    // Two tabs of navigation, the second selected with a screen pushed on its first.
    kit::NavigationController* placeOnSecondTab(kit::TabBarController* tabs) {
        auto* second = new kit::NavigationController(new kit::ViewController);
        tabs->setViewControllers({new kit::NavigationController(new kit::ViewController), second});
        tabs->setSelectedIndex(1);
        window->setRootViewController(tabs);
        second->pushViewController(new kit::ViewController, false);
        run();
        return second;
    }
    // The notice as the user-event stream shows it, over the selected tab.
    BVRemoteLoginViewController* showNotice(kit::NavigationController* tab) {
        BVUserSocketManager::shared().presentRemoteLogin();
        run();
        return dynamic_cast<BVRemoteLoginViewController*>(tab->presentedViewController());
    }
    QStringList posted;
    std::vector<sys::NotificationCenter::ObserverId> observers;
};

} // namespace

TEST_F(RemoteLoginNoticeTest, TheNoticeShowsOverTheSelectedTabAndCancelSignsOutOnTheFirstTab) {
    auto* tabs = new kit::TabBarController;
    kit::NavigationController* second = placeOnSecondTab(tabs);

    BVRemoteLoginViewController* notice = showNotice(second);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(posted, QStringList{BVNotificationName::cancelLogin});
    EXPECT_FALSE(notice->allowsTapToDismiss());
    EXPECT_FALSE(notice->allowsDragToDismiss());

    bvtest::tapOn(window.get(), notice->cancelButton());
    run();
    EXPECT_EQ(second->presentedViewController(), nullptr);
    EXPECT_EQ(posted, (QStringList{BVNotificationName::cancelLogin, BVNotificationName::signOut}));
    EXPECT_EQ(second->viewControllers().size(), 1u);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

TEST_F(RemoteLoginNoticeTest, WithoutATabOfNavigationNothingShows) {
    window->setRootViewController(new kit::ViewController);
    run();
    BVUserSocketManager::shared().presentRemoteLogin();
    run();
    EXPECT_TRUE(posted.isEmpty());
}

// "登录" on the notice opens the sign-in over the tab; closing it with the header's cross posts
// "cancelLogin" once and ends as "取消" does: signed out, on the first tab at its first screen.
TEST_F(RemoteLoginNoticeTest, LogInAgainThenClosingTheSignInSignsOutOnTheFirstTab) {
    appNavigator().handle(QStringLiteral("bv://user/login"), [](const QUrl&, const QVariantMap&, QObject* context) {
        auto* from = qobject_cast<kit::ViewController*>(context);
        if (!from) return false;
        from->present(new kit::NavigationController(new BVLoginViewController), true);
        return true;
    });
    auto* tabs = new kit::TabBarController;
    kit::NavigationController* second = placeOnSecondTab(tabs);
    BVRemoteLoginViewController* notice = showNotice(second);
    ASSERT_NE(notice, nullptr);
    const auto tapOn = [this](kit::View* v) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), v);
        run();
    };
    tapOn(notice->continueButton());
    auto* flow = qobject_cast<kit::NavigationController*>(second->presentedViewController());
    ASSERT_NE(flow, nullptr);
    auto* login = qobject_cast<BVLoginViewController*>(flow->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(posted, QStringList{BVNotificationName::cancelLogin});
    tapOn(login->topView()->leftButton());
    // The stream's own observer signs out while the second "cancelLogin" is being told.
    EXPECT_EQ(posted.count(BVNotificationName::cancelLogin), 2);
    EXPECT_EQ(posted.count(BVNotificationName::signOut), 1);
    EXPECT_EQ(second->presentedViewController(), nullptr);
    EXPECT_EQ(second->viewControllers().size(), 1u);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    appNavigator().reset();
}

// The notice and the two code-not-received sheets are as tall as their texts plus a fixed frame:
// under the last button (notice) or between the check steps and the button (help sheets) the
// frame's own gap stays, whatever the texts' length, on phone and tablet.
TEST_F(RemoteLoginNoticeTest, TheNoticeAndTheCodeHelpSheetsKeepTheirGapsAroundTheirTexts) {
    struct Sheet {
        const char* name;
        std::function<kit::ViewController*()> make;
        std::function<double(kit::ViewController*, double bottom)> gap;
        double expected;  // design points
    };
    const auto rect = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
    const auto help = [rect](kit::ViewController* s, double) {
        auto* sheet = static_cast<BVCodeNotFoundViewController*>(s);
        return rect(sheet->dismissButton()).top() - rect(sheet->tipsLabel()).bottom();
    };
    const std::vector<Sheet> sheets{
        {"notice", [] { return new BVRemoteLoginViewController; },
         [rect](kit::ViewController* s, double bottom) {
             return bottom - rect(static_cast<BVRemoteLoginViewController*>(s)->cancelButton()).bottom();
         },
         22},
        {"sms help", [] { return new BVCodeNotFoundViewController(BVCodeNotFoundViewController::Channel::sms); }, help, 37},
        {"e-mail help", [] { return new BVCodeNotFoundViewController(BVCodeNotFoundViewController::Channel::email); }, help, 40},
    };
    const QString language = sys::Localization::language();
    for (const bool tablet : {false, true})
        for (const char* code : {"en", "de", "zh-Hans"}) {
            sys::Localization::setLanguage(QString::fromLatin1(code));
            window = std::make_unique<kit::Window>(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
            auto* root = new kit::ViewController;
            window->setRootViewController(root);
            window->makeKeyAndVisible();
            run(100);
            const double bottom = window->bounds().height() - bottomSafeAreaInset();
            for (const Sheet& s : sheets) {
                kit::ViewController* sheet = s.make();
                presentPanModal(root, sheet);
                run(1000);
                window->layoutIfNeeded();
                EXPECT_NEAR(s.gap(sheet, bottom), scaledToWidth(s.expected), 1)
                    << s.name << (tablet ? ", tablet, " : ", phone, ") << code;
                root->presentedViewController()->dismiss(false);
                run(1000);
            }
        }
    sys::Localization::setLanguage(language);
}
