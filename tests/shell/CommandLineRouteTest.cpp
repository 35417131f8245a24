// What --open opens: the app's routes, and the developer's bv://dev/screen that shows any registered
// screen, which nothing but the command line can reach.
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/BVScreenName.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "shell/ads/BVOpenScreenAdsView.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/services/BVPushNotificationManager.h"
#include "shell/tabbar/BVTabBarViewController.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Has no BVPanModalPresentable, so the developer route is expected to push it onto the tab's
// stack.
class PushedScreen : public kit::ViewController {};

// Being BVPanModalPresentable is what sets it apart from PushedScreen: the route is expected to
// present it as a bottom sheet, here with 300 points of content.
class SheetScreen : public kit::ViewController, public BVPanModalPresentable {
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }
};

class CommandLineRouteTest : public testing::Test {
protected:
    // The navigator and the screen table are shared by the whole process. They are emptied first,
    // because a reset after registerRoutes would drop the routes the tests open.
    void SetUp() override {
        window.makeKey();
        appNavigator().reset();
        BVRouteScreens::reset();
        BVAppDelegate::registerRoutes();
        BVAppDelegate::installRouteHandler(kit::Application::shared());
        BVConsole::setSink([this](const QString& line) { log.append(line); });
        BVPendingLinksStore::shared().openPushRoute.clear();
        // Stand-ins under real names: what is made by name is what the test looks for.
        BVRouteScreens::add<PushedScreen>(BVScreenName::tradeNumbers);
        BVRouteScreens::add<SheetScreen>(BVScreenName::marginLevel);
        BVRouteScreens::add<PushedScreen>(BVScreenName::positionDetail);
    }
    // The sink set in SetUp captures this fixture, so it is replaced before the fixture goes; the
    // next test would otherwise log into a dead object.
    void TearDown() override {
        BVConsole::setSink({});
        BVRouteOpener::setSelectionProvider({});
        BVRouteScreens::reset();
        appNavigator().reset();
    }
    // The tab shell on the positions tab.
    kit::NavigationController* showTabs() {
        auto* root = new BVTabBarViewController;
        window.setRootViewController(root);
        window.layoutIfNeeded();
        root->setSelectedIndex(2);
        // Null when the selected tab holds no navigation controller; top() and presented() go
        // through this pointer, so tab must be set before they are called.
        return qobject_cast<kit::NavigationController*>(root->selectedViewController());
    }
    // What the shown tab holds: its top screen and what it presents.
    kit::ViewController* top() const { return tab->topViewController(); }
    kit::ViewController* presented() const { return tab->presentedViewController(); }
    // Moves the mocked clock two seconds on, so transitions and delayed work end without real
    // waiting, then lays out what they left.
    void settle() {
        scheduler->advanceBy(std::chrono::seconds(2));
        window.layoutIfNeeded();
    }

    // The order of these members matters: both mocks are built from the scheduler, and as members
    // go in reverse order, the window goes while the mocked clock still stands.
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{scheduler};
    kit::Clock::Mock clock{scheduler};
    kit::Window window;
    kit::NavigationController* tab = nullptr;
    QStringList log;
};

const QString kSheetRoute = QStringLiteral("bv://dev/screen?a=BVMarginLevelViewController");

TEST_F(CommandLineRouteTest, TheDeveloperRoutePushesAScreenOrPresentsASheetOnTheSelectedTab) {
    // The window is key but has no root controller yet, so there is no selected tab to open on and
    // the call must report failure.
    EXPECT_FALSE(BVCommandLineRoute::open("bv://dev/screen?a=BVTradeNumbersViewController")) << "no tab shell yet";
    tab = showTabs();
    ASSERT_NE(tab, nullptr);

    // The title is one character sent as three percent-encoded UTF-8 bytes, which checks that the
    // items are decoded before they become fields.
    ASSERT_TRUE(BVCommandLineRoute::open("bv://dev/screen?a=BVTradeNumbersViewController&futureId=5&title=%E6%B5%8B"));
    settle();
    ASSERT_NE(dynamic_cast<PushedScreen*>(top()), nullptr);
    // The tab's own root and the pushed screen.
    EXPECT_EQ(tab->viewControllers().size(), 2u);
    EXPECT_EQ(top()->property("futureId"), QVariant("5")) << "further items become the screen's fields";
    EXPECT_EQ(top()->property("title"), QVariant(QString::fromUtf8("测")));
    EXPECT_EQ(top()->property("a"), QVariant()) << "the name is no field";

    ASSERT_TRUE(BVCommandLineRoute::open(kSheetRoute));
    settle();
    EXPECT_NE(dynamic_cast<SheetScreen*>(presented()), nullptr);
    EXPECT_NE(panModalPresentationController(presented()), nullptr) << "a bottom sheet shows as one";
    // Still two: the sheet is presented over the stack and adds nothing to it.
    EXPECT_EQ(tab->viewControllers().size(), 2u);
}

// Every screen of the table is built, the rebate's formula sheet among them: the route makes the
// app's own sheet.
TEST_F(CommandLineRouteTest, TheCommissionFormulaSheetOpensByItsName) {
    // Fails as soon as a screen name is listed without a screen behind it.
    EXPECT_TRUE(BVScreenName::notBuiltYet().empty());
    tab = showTabs();
    const auto opened = BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=BVEarningsExplainViewController"));
    ASSERT_TRUE(opened) << opened.error().toStdString();
    settle();
    EXPECT_NE(dynamic_cast<BVEarningsExplainViewController*>(presented()), nullptr);
    EXPECT_NE(panModalPresentationController(presented()), nullptr);
}

TEST_F(CommandLineRouteTest, OrdinaryRoutesOpenAsBeforeAndFailuresSayWhy) {
    BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);  // the position route needs a session
    tab = showTabs();
    // The address calls the order "a", while the screen receives it as ordersn: an ordinary route
    // renames its item, where the developer route passes further items on by their own names.
    ASSERT_TRUE(BVCommandLineRoute::open("bv://position/order/detail?a=SN7"));
    settle();
    ASSERT_NE(dynamic_cast<PushedScreen*>(top()), nullptr);
    EXPECT_EQ(top()->property("ordersn"), QVariant("SN7"));

    // A plain QObject can be made by name but is no view controller, which gives the "not a
    // screen" case below its object.
    BVRouteScreens::add<QObject>(BVScreenName::tradeBalanceSelect);
    struct Case {
        const char* route;
        const char* says;
    };
    // In order: no name, an empty name, a name absent from the table, a name that makes no screen,
    // another path under the developer host, and an ordinary address that no route takes. Each has
    // to be told apart by its message, apart from the first two, which share one.
    const Case cases[] = {
        {"bv://dev/screen", "needs a screen name"},
        {"bv://dev/screen?a=", "needs a screen name"},
        {"bv://dev/screen?a=BVMarketPriceTipViewControler", "no screen is registered as BVMarketPriceTipViewControler"},
        {"bv://dev/screen?a=BVTradeBalanceSelectView", "not a screen"},
        {"bv://dev/screens?a=BVTradeNumbersViewController", "no developer route"},
        {"bv://account/unknown", "no registered route opened"},
    };
    for (const Case& c : cases) {
        const auto opened = BVCommandLineRoute::open(QString::fromUtf8(c.route));
        ASSERT_FALSE(opened) << c.route;
        EXPECT_TRUE(opened.error().contains(QString::fromUtf8(c.says))) << c.route << ": " << opened.error().toStdString();
    }
    settle();
    // The two are the root and the SN7 screen from above, so none of the six failures pushed or
    // presented anything.
    EXPECT_EQ(tab->viewControllers().size(), 2u);
    EXPECT_EQ(presented(), nullptr);
}

// Deep links, pushes, adverts, web pages and the app's own openers all go through the router,
// which never opens a developer address, even one registered on it.
TEST_F(CommandLineRouteTest, NothingButTheCommandLineOpensTheDeveloperRoute) {
    tab = showTabs();
    // This handler would accept the address if it were asked. A count that stays at zero therefore
    // shows that the router refuses before it looks for a handler.
    int handled = 0;
    appNavigator().handle(QStringLiteral("bv://dev/screen"), [&handled](const QUrl&, const QVariantMap&, QObject*) {
        ++handled;
        return true;
    });
    // Scheme and host ignore case in a URL, and a closing slash or a fragment leaves the same
    // target, so a plain text comparison with the address would let these spellings through.
    const QString routes[] = {kSheetRoute, QStringLiteral("BV://DEV/screen?a=BVMarginLevelViewController"),
                              QStringLiteral("bv://dev/screen/?a=BVMarginLevelViewController"),
                              QStringLiteral("bv://dev/screen?a=BVTradeNumbersViewController#x")};
    for (const QString& route : routes) {
        const std::string what = route.toStdString();
        EXPECT_FALSE(appNavigator().canOpen(route)) << what;
        EXPECT_FALSE(appNavigator().open(route, tab)) << what;
        EXPECT_FALSE(BVOutsideRoutes::isAllowedFromOutside(route)) << what;
        EXPECT_FALSE(BVRouteOpener::openOnSelectedTab(route)) << what;
        EXPECT_FALSE(BVRouteOpener::openFromOutside(route)) << what;
        EXPECT_FALSE(kit::Application::shared().openURL(QUrl(route))) << what << " (a page's or the system's link)";
        EXPECT_FALSE(BVPushNotificationManager::didTap({{QStringLiteral("route"), route}})) << what;
        // The route is percent-encoded so that its own question mark and fragment stay inside the
        // page item instead of ending it early.
        BVAppDelegate::applyResolvedLink(QStringLiteral("https://brisvale.example/open?page=") +
                                         QString::fromUtf8(QUrl::toPercentEncoding(route)));
        EXPECT_TRUE(BVPendingLinksStore::shared().openPushRoute.isEmpty()) << what << " (a deep link)";

        // Tapping an advert returns no result, so what it opened is judged after the loop by the
        // stack and the presented screen. Settling each round gives a delayed opening time to show
        // itself.
        auto* advert = new BVOpenScreenAdsView(QString(), route, QStringLiteral("5"), scheduler);
        window.addSubview(advert);
        advert->pushAction();
        settle();
    }
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(tab->viewControllers().size(), 1u);
    EXPECT_EQ(presented(), nullptr);

    // The same address opens here, so the refusals above came from the way in and not from a
    // screen that could not be made.
    ASSERT_TRUE(BVCommandLineRoute::open(kSheetRoute)) << "the command line still opens it";
    settle();
    EXPECT_NE(dynamic_cast<SheetScreen*>(presented()), nullptr);
}

} // namespace
