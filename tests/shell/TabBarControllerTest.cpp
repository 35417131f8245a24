// The root tab bar controller: its four stacks, selection and re-taps, routes on the selected tab,
// the launch quick action and pending route, the tab marks, statement consent and the sign-out.
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "account/settings/BVChooseLanguageViewController.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/popup/BVVersionUpdatesView.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/screen/BVBaseTableViewController.h"
#include "base/sheet/BVPanNavigationController.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "home/home/BVStatementUpdateViewController.h"
#include "home/calendar/BVHomeCalendarSelectView.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "kit/collection/CollectionView.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "foundation/stores/BVDeviceStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVRouteTable.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/tabbar/BVTabBarViewModel.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "shell/ui/BVSystemTabBar.h"
#include "shell/ui/BVTabPlaceholderViewController.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Haptics.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "home/keys/BVHomeNotificationNames.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QCoreApplication>
#include "kit/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include "foundation/stores/BVAppInfoStore.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/Taps.h"

namespace {

using namespace std::chrono_literals;

// A screen an area registered; `ordersn` and the like arrive as dynamic properties.
class Screen : public kit::ViewController {};

// A list screen with no rows of its own: what it shows when empty or failed.
class ListScreen : public BVBaseTableControllerCore {
    BVRefreshViewModel& refreshViewModel() override { return m_model; }
    BVRefreshViewModel m_model;
};

class TabBarControllerTest : public testing::Test {
protected:
    void SetUp() override {
        window.makeKey();
        sys::Haptics::clear();
        appNavigator().reset();
        BVRouteScreens::reset();
        BVAppDelegate::registerRoutes();
        BVConsole::setSink([this](const QString& line) { log.append(line); });
        observe(BVNotificationName::homeTopClickKey, reTaps);
        observe(BVNotificationName::signOut, signOuts);
        BVSessionStore& session = BVSessionStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        positions.positionList().accept({});
        session.userModel().accept(std::nullopt);
        BVPendingLinksStore::shared().openPushRoute.clear();
        BVShortcutItems::setLaunchType(std::nullopt);
    }
    void TearDown() override {
        BVConsole::setSink({});
        BVRouteOpener::setSelectionProvider({});
        BVRouteScreens::reset();
        appNavigator().reset();
    }
    void observe(const QString& name, int& count) {
        bag.insert(sys::NotificationCenter::defaultCenter().observe(name).subscribe([&count](const sys::Notification&) { ++count; }));
    }
    static void build(const char* screen) {
        BVRouteScreens::add<Screen>(QLatin1String(screen));
    }
    BVTabBarViewController* makeRoot(kit::Window& in, std::shared_ptr<BVTabBarViewModel> viewModel = nullptr) {
        auto* root = new BVTabBarViewController(std::move(viewModel));
        in.setRootViewController(root);
        in.layoutIfNeeded();
        return root;
    }
    BVTabBarViewController* makeRoot() { return makeRoot(window); }
    static kit::NavigationController* stack(BVTabBarViewController* root, int index) {
        return qobject_cast<kit::NavigationController*>(root->viewControllers().at(size_t(index)));
    }

    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{scheduler};
    kit::Clock::Mock clock{scheduler};
    kit::Window window;  // a phone with a home indicator
    int reTaps = 0;
    int signOuts = 0;
    QStringList log;
    rx::DisposeBag bag;
};

TEST_F(TabBarControllerTest, FourStacksAroundTheAreasScreensOrTitledPages) {
    build("BVTradeViewController");
    struct Case {
        kit::DeviceProfile profile;
        bool floating;
    };
    for (const Case& c : {Case{kit::DeviceProfile::phone(), true}, Case{kit::DeviceProfile::tablet(), false}}) {
        kit::Window device(c.profile);
        device.makeKey();
        BVTabBarViewController* root = makeRoot(device);
        ASSERT_EQ(root->viewControllers().size(), 4u);
        const char* titles[] = {"首页", "交易", "仓位", "我的"};
        for (int i = 0; i < 4; ++i) {
            kit::NavigationController* navigation = stack(root, i);
            ASSERT_TRUE(navigation) << i;
            ASSERT_EQ(navigation->viewControllers().size(), 1u);
            auto* placeholder = qobject_cast<BVTabPlaceholderViewController*>(navigation->viewControllers().front());
            const QLatin1StringView screens[] = {BVScreenName::homeTab, BVScreenName::tradeTab, BVScreenName::positionsTab, BVScreenName::meTab};
            EXPECT_EQ(placeholder != nullptr, !BVRouteScreens::hasScreen(screens[i])) << "a titled page only where no area registered its screen";
            if (placeholder) {
                EXPECT_EQ(placeholder->title(), sys::localized(QString::fromUtf8(titles[i])));
            }
            // The flat bar reads the tabs' items; the floating bar draws its own.
            EXPECT_EQ(root->item(i).title.isEmpty(), c.floating) << i;
        }
        EXPECT_EQ(root->positionVC(), stack(root, 2)->viewControllers().front());
        EXPECT_EQ(root->customTabBar() != nullptr, c.floating);
        EXPECT_EQ(qobject_cast<BVSystemTabBar*>(root->tabBar()) != nullptr, !c.floating);
        EXPECT_EQ(BVTabBarViewController::current(), root);
    }
}

TEST_F(TabBarControllerTest, LaunchTabReTapsAndProgrammaticSelection) {
    BVUserDefaults::set(qint64(3), BVUserDefaultsKey::tabBarIndex);
    BVTabBarViewController* root = makeRoot();
    EXPECT_EQ(root->selectedIndex(), 3);
    EXPECT_EQ(root->customTabBar()->selectedIndex(), 3);
    root->customTabBar()->selectItem(3, true, true);
    EXPECT_EQ(reTaps, 1) << "the first tap on the launch tab is a re-tap";
    EXPECT_TRUE(sys::Haptics::recorded().isEmpty());
    root->customTabBar()->selectItem(1, true, true);
    EXPECT_EQ(root->selectedIndex(), 1);
    EXPECT_EQ(sys::Haptics::recorded().size(), 1);

    // Selection from code, through the kit setter as a route does, moves the bar and leaves the
    // last user choice alone.
    static_cast<kit::TabBarController*>(root)->setSelectedIndex(0);
    EXPECT_EQ(root->customTabBar()->selectedIndex(), 0);
    root->customTabBar()->selectItem(1, true, true);
    EXPECT_EQ(reTaps, 2);

    BVUserDefaults::set(qint64(7), BVUserDefaultsKey::tabBarIndex);
    BVTabBarViewController* outOfRange = makeRoot();
    EXPECT_EQ(outOfRange->selectedIndex(), 0);
    EXPECT_EQ(outOfRange->customTabBar()->selectedIndex(), 0);
}

// The funds store is made by the start-up load, before the root registers the defaults: on a fresh
// install the balance button then names the registered figure (the balance), not the first one,
// and a figure the user chose stays.
TEST_F(TabBarControllerTest, TheBalanceButtonNamesTheRegisteredFigureOnAFreshInstall) {
    for (const auto& [stored, title] : {std::pair<int, const char*>{-1, "余额"}, {4, "保证金"}}) {
        SCOPED_TRACE(stored);
        if (stored >= 0) BVUserDefaults::set(qint64(stored), BVUserDefaultsKey::fundingPanel);
        BVFundsStore::shared().fundsPanelSelectIndex().accept(0);  // as the store read it before the root came
        kit::Window in;
        makeRoot(in);
        BVTradeBalanceInfoView button;
        EXPECT_EQ(button.titleLabel()->text(), sys::localized(QString::fromUtf8(title)));
        EXPECT_EQ(BVFundsStore::shared().fundsPanelSelectIndex().value(), stored >= 0 ? stored : 2);
    }
}

TEST_F(TabBarControllerTest, RoutesPushOnTheSelectedTab) {
    BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);  // the position route needs a session
    build("BVPositionDetailViewController");
    BVTabBarViewController* root = makeRoot();
    root->setSelectedIndex(2);
    EXPECT_TRUE(BVRouteOpener::openOnSelectedTab("bv://position/order/detail?a=SN7"));
    const auto screens = stack(root, 2)->viewControllers();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens.back()->property("ordersn"), QVariant("SN7"));
    EXPECT_TRUE(root->isTabBarHidden()) << "position details hide the tab bar";
    EXPECT_EQ(stack(root, 0)->viewControllers().size(), 1u);

    log.clear();
    registerRouteTable({{"bv://test/unbuilt", QLatin1StringView("BVUnbuiltViewController"), {}}});
    EXPECT_FALSE(BVRouteOpener::openOnSelectedTab("bv://test/unbuilt")) << "not built yet";
    EXPECT_EQ(log.size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(stack(root, 2)->viewControllers().size(), 2u);

    // The tab switch route selects the tab in "a" (0 without one) and unwinds the opener's stack;
    // a number of no tab leaves the selection.
    const std::pair<const char*, int> switches[] = {{"bv://page/root?a=1", 1}, {"bv://page/root", 0}, {"bv://page/root?a=x", 0},
                                                    {"bv://page/root?a=4294967297", 2}, {"bv://page/root?a=-1", 2},
                                                    {"bv://page/root?a=-4294967295", 2}, {"bv://page/root?a=5", 2}};
    for (const auto& [route, tab] : switches) {
        root->setSelectedIndex(2);
        EXPECT_TRUE(appNavigator().open(route, stack(root, 2))) << route;
        EXPECT_EQ(root->selectedIndex(), tab) << route;
        EXPECT_EQ(root->customTabBar()->selectedIndex(), tab) << route;
        ASSERT_NE(root->selectedViewController(), nullptr) << route;
        EXPECT_FALSE(root->selectedViewController()->view()->isHidden()) << route;
    }
    scheduler->advanceBy(1s);
    EXPECT_EQ(stack(root, 2)->viewControllers().size(), 1u);
}

// The price alerts' segment from a route ("b"): a number of no segment keeps the one shown.
TEST(PriceAlertsRoute, ANumberOfNoSegmentKeepsTheSegmentShown) {
    BVPriceAlertsViewController screen;
    for (const int asked : {-5, 2, std::numeric_limits<int>::min()}) {
        screen.setProperty("showIndex", asked);
        EXPECT_EQ(screen.showIndex(), 0) << asked;
    }
    screen.setProperty("showIndex", 1);
    screen.setProperty("showIndex", -1);
    EXPECT_EQ(screen.showIndex(), 1);
}

// Screens pushed above a tab's first screen pin their bars to their bottom edge: the tab bar gives way
// to every one of them, also to those whose route does not ask, and comes back on the way home.
TEST_F(TabBarControllerTest, ScreensPushedAboveATabsFirstScreenHideTheTabBar) {
    BVTabBarViewController* root = makeRoot();
    root->setSelectedIndex(1);
    kit::NavigationController* trade = stack(root, 1);
    auto* first = new Screen;
    auto* second = new Screen;
    trade->pushViewController(first, false);
    EXPECT_TRUE(root->isTabBarHidden());
    EXPECT_TRUE(root->customTabBar()->isHidden());
    trade->pushViewController(second, false);
    trade->popViewController(false);
    EXPECT_TRUE(root->isTabBarHidden()) << "one pushed screen is still up";
    trade->popToRootViewController(false);
    scheduler->advanceBy(1s);
    EXPECT_FALSE(root->isTabBarHidden());
    EXPECT_FALSE(root->customTabBar()->isHidden());
    EXPECT_FALSE(trade->viewControllers().front()->hidesBottomBarWhenPushed()) << "the first screen keeps its own";
}

// The theme given for the run holds over the system's look and over the stored choice when the tab
// shell loads, and is not stored.
TEST_F(TabBarControllerTest, AGivenThemeHoldsOverTheSystemAndTheStoredChoice) {
    kit::Application& application = kit::Application::shared();
    application.setFallbackAppearance(kit::Appearance::Light); // the desktop reports a light look
    for (bool follow : {true, false}) {
        BVUserDefaults::set(follow, BVUserDefaultsKey::followSystem);
        BVUserDefaults::set(1, BVUserDefaultsKey::userInterfaceKey);
        for (kit::Appearance given : {kit::Appearance::Dark, kit::Appearance::Light}) {
            application.setGivenAppearance(given);
            kit::Theme::setIndex(given == kit::Appearance::Dark ? 0 : 1);
            makeRoot();
            EXPECT_EQ(kit::Theme::index(), given == kit::Appearance::Dark ? 0 : 1) << "follow " << follow;
            EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), 1) << "follow " << follow;
        }
    }
    application.setGivenAppearance(kit::Appearance::Unspecified);
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    kit::Theme::setIndex(0);
}

// The scroll indicators follow the theme the tab shell loads with: light over the dark theme, dark
// over the light one, on every scroll view, also those made before it.
TEST_F(TabBarControllerTest, ScrollIndicatorsTakeTheStyleOfTheLoadedTheme) {
    kit::Application& application = kit::Application::shared();
    struct Case { bool follow; kit::Appearance system; qint64 stored; int theme; };
    const Case cases[] = {
        {true, kit::Appearance::Dark, 1, 0}, {true, kit::Appearance::Light, 0, 1},
        {false, kit::Appearance::Light, 0, 0}, {false, kit::Appearance::Dark, 1, 1}, {false, kit::Appearance::Dark, 5, 1},
    };
    for (const Case& c : cases) {
        application.setFallbackAppearance(c.system);
        BVUserDefaults::set(c.follow, BVUserDefaultsKey::followSystem);
        BVUserDefaults::set(c.stored, BVUserDefaultsKey::userInterfaceKey);
        // The root of the last case followed the system's new look; this one starts unstyled.
        kit::ScrollView::setAppearanceIndicatorStyle(kit::ScrollView::IndicatorStyle::Default);
        kit::ScrollView earlier;
        const QColor before = earlier.indicatorColor();
        makeRoot();
        EXPECT_EQ(kit::Theme::index(), c.theme);
        kit::ScrollView later;
        const QColor expected = c.theme == 0 ? QColor(255, 255, 255, 128) : QColor(0, 0, 0, 128);
        EXPECT_NE(before, expected);
        EXPECT_EQ(earlier.indicatorColor(), expected) << c.follow << " " << c.stored;
        EXPECT_EQ(later.indicatorColor(), expected) << c.follow << " " << c.stored;
    }
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    kit::Theme::setIndex(0);
}

// The theme decides the pictures a list screen's empty and failure states show as the screen is
// made. The app starts on the theme the tab bar applies as it loads, so neither a screen made
// before the tab bar nor the tabs' first screens hold the other theme's pictures; the tab bar's
// screens follow the rule even when the theme in force before it was the other one.
TEST_F(TabBarControllerTest, ScreensMadeAtStartUpShowTheirThemesPictures) {
    kit::Application& application = kit::Application::shared();
    // The failure and empty pictures, as one text for the messages.
    const auto shown = [](const ListScreen& screen) { return (screen.noConnectionImage() + u' ' + screen.emptyDataSetImage()).toStdString(); };
    const auto pictures = [&shown](int theme) {
        kit::Theme::setIndex(theme);
        return shown(ListScreen());
    };
    const std::pair pictured{pictures(0), pictures(1)};
    ASSERT_NE(pictured.first, pictured.second);
    for (QLatin1StringView tab : {BVScreenName::homeTab, BVScreenName::tradeTab, BVScreenName::positionsTab, BVScreenName::meTab})
        BVRouteScreens::add<ListScreen>(tab);

    using A = kit::Appearance;
    struct Case { const char* settings; A given; QVariant follow; A system; QVariant stored; int theme; };
    const Case cases[] = {
        {"a new install, the system light", A::Unspecified, {}, A::Light, {}, 1},
        {"a new install, the system silent", A::Unspecified, {}, A::Unspecified, {}, 0},
        {"following a dark system, light stored", A::Unspecified, true, A::Dark, qint64(1), 0},
        {"following a silent system, light stored", A::Unspecified, true, A::Unspecified, qint64(1), 1},
        {"fixed dark, the system light", A::Unspecified, false, A::Light, qint64(0), 0},
        {"fixed light, the system dark", A::Unspecified, false, A::Dark, qint64(1), 1},
        {"light given, fixed dark", A::Light, false, A::Dark, qint64(0), 1},
        {"dark given, following a light system", A::Dark, true, A::Light, qint64(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const auto expected = c.theme == 0 ? pictured.first : pictured.second;
        // The look first: the last case's root follows its change and stores the theme it takes.
        application.setFallbackAppearance(c.system);
        application.setGivenAppearance(c.given);
        BVUserDefaults::set(c.follow, BVUserDefaultsKey::followSystem);
        BVUserDefaults::set(c.stored, BVUserDefaultsKey::userInterfaceKey);
        // The start as the app makes it: the stored settings' defaults, then the theme.
        BVStorageDefaults::registerAll();
        kit::Theme::setIndex(1 - c.theme);
        kit::Theme::setIndex(BVTabBarViewController::themeIndexInForce());
        const ListScreen early;
        EXPECT_EQ(shown(early), expected);

        kit::Theme::setIndex(1 - c.theme);
        BVTabBarViewController* root = makeRoot();
        EXPECT_EQ(kit::Theme::index(), c.theme);
        for (int i = 0; i < 4; ++i) {
            const auto* screen = dynamic_cast<const ListScreen*>(stack(root, i)->viewControllers().front());
            ASSERT_NE(screen, nullptr) << "tab " << i;
            EXPECT_EQ(shown(*screen), expected) << "tab " << i;
        }
    }
    application.setGivenAppearance(A::Unspecified);
    application.setFallbackAppearance(A::Unspecified);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::followSystem);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::userInterfaceKey);
    kit::Theme::setIndex(0);
}

// The root keeps the system's look in reach: while the theme follows the system, each change of
// the look applies the matching theme, stores it and gives the scroll indicators its style; once
// the user fixed a theme, a change of the look leaves the theme and the stored choice alone.
TEST_F(TabBarControllerTest, WhileFollowingTheSystemItsLookChangesTheThemeWithoutTheThemeScreen) {
    kit::Application& application = kit::Application::shared();
    application.setFallbackAppearance(kit::Appearance::Dark);
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    makeRoot();
    ASSERT_EQ(kit::Theme::index(), 0);
    struct Step { bool follow; kit::Appearance system; int theme; qint64 stored; QColor indicators; };
    const Step steps[] = {
        {true, kit::Appearance::Light, 1, 1, QColor(0, 0, 0, 128)},
        {true, kit::Appearance::Dark, 0, 0, QColor(255, 255, 255, 128)},
        {false, kit::Appearance::Light, 0, 0, QColor(255, 255, 255, 128)},
    };
    int themeUpdates = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::ThemeUpdateNotification,
                                                         [&](const sys::Notification&) { ++themeUpdates; }, bag);
    for (const Step& step : steps) {
        BVUserDefaults::set(step.follow, BVUserDefaultsKey::followSystem);
        themeUpdates = 0;
        application.setFallbackAppearance(step.system);
        EXPECT_EQ(kit::Theme::index(), step.theme) << int(step.system);
        EXPECT_EQ(themeUpdates, step.follow ? 1 : 0) << "once per change of theme";
        EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), step.stored);
        kit::ScrollView list;
        EXPECT_EQ(list.indicatorColor(), step.indicators);
    }
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    kit::Theme::setIndex(0);
}

// Home, Trade, then Home again: the picture shows Home's page as it was, not the empty host.
TEST_F(TabBarControllerTest, ATabChosenAgainShowsItsPageInThePicture) {
    window.show();
    BVTabBarViewController* root = makeRoot();
    ASSERT_EQ(root->selectedIndex(), 0);
    const QRect page(0, 0, int(window.frame().width()), int(window.frame().height() - root->tabBarHeight()));
    const auto picture = [&] {
        scheduler->advanceBy(1s);
        return kit::renderView(&window, 1);
    };
    const QImage home = picture();
    root->selectTab(1);
    const QImage trade = picture();
    root->selectTab(0);
    const QImage homeAgain = picture();
    const QString dir = bvtest::shotsFolder();
    EXPECT_TRUE(kit::saveScreenshot(homeAgain, dir + QStringLiteral("/shell-tabs-home-trade-home.png")));
    EXPECT_NE(trade.copy(page), home.copy(page));
    EXPECT_EQ(homeAgain.copy(page), home.copy(page));
}

// Home, Trade, then Home again lays out nothing of the calendar list's strips (the titles' pill
// and the days): nothing about them changed. Each strip's layout places what it holds (the pill
// under the selected title, the days' scroll at the selected day), so what the test moved aside
// after the first visit stays where it was left unless a layout pass ran on the strip.
TEST_F(TabBarControllerTest, ATabChosenAgainLaysOutNoneOfTheCalendarStrips) {
    window.show();
    BVTabBarViewController* root = makeRoot();
    scheduler->advanceBy(1s);
    kit::View* homeView = root->viewControllers().at(0)->view();
    const QList<BVSegmentedTitleView*> titleStrips = homeView->findChildren<BVSegmentedTitleView*>();
    const QList<BVHomeCalendarSelectView*> dayStrips = homeView->findChildren<BVHomeCalendarSelectView*>();
    ASSERT_FALSE(titleStrips.isEmpty());
    ASSERT_EQ(dayStrips.size(), 1);
    kit::CollectionView* days = dayStrips[0]->findChild<kit::CollectionView*>();
    ASSERT_TRUE(days);
    ASSERT_GT(dayStrips[0]->bounds().width(), 0) << "the days were laid out at their width on the first visit";

    const QRectF movedPill(1, 1, 3, 3);
    for (BVSegmentedTitleView* strip : titleStrips) strip->indicator()->setFrame(movedPill);
    const QPointF movedDays = days->contentOffset() + QPointF(3, 0);
    days->setContentOffset(movedDays);
    scheduler->advanceBy(1s);

    root->selectTab(1);
    scheduler->advanceBy(1s);
    root->selectTab(0);
    scheduler->advanceBy(1s);
    for (BVSegmentedTitleView* strip : titleStrips) EXPECT_EQ(strip->indicator()->frame(), movedPill) << "a title strip was laid out";
    EXPECT_EQ(days->contentOffset(), movedDays) << "the day strip was laid out";
}

TEST_F(TabBarControllerTest, TheLaunchQuickActionOpensOnceAcrossRebuiltRoots) {
    BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);  // the watch monitoring needs a session
    build("BVHubMarketViewController");
    BVShortcutItems::setLaunchType(QStringLiteral("bell"));
    BVTabBarViewController* first = makeRoot();
    EXPECT_EQ(stack(first, 0)->viewControllers().size(), 2u);
    BVTabBarViewController* afterLanguageSwitch = makeRoot();
    EXPECT_EQ(stack(afterLanguageSwitch, 0)->viewControllers().size(), 1u);
}

// The start-up popups show once a run: the tab shown first runs its chain (here the version
// prompt), while the interface built again for another language shows none of them again. The
// rebuilt interface reads right to left throughout in Arabic: the home tab's "更多" shows whole,
// and a version card puts its title at the right, away from its mirrored rocket.
TEST_F(TabBarControllerTest, ALanguageSwitchRebuildsTheTabsWithoutTheStartupPopups) {
    window.setLanguage(QStringLiteral("en"));  // as the app opens its window
    BVVersionInfoModel version;
    version.newVersion = QStringLiteral("9.9.0");
    version.showPageIdArr = {QStringLiteral("home"), QStringLiteral("trading"), QStringLiteral("order"), QStringLiteral("my")};
    BVAppInfoStore::shared().versionInfo().accept(version);
    const auto prompts = [this] { return window.findChildren<BVVersionUpdatesView*>(); };
    BVTabBarViewController* first = makeRoot();
    scheduler->advanceBy(1s);
    ASSERT_EQ(prompts().size(), 1) << "the first tab's chain at start";
    prompts().first()->closeButtonAction();
    scheduler->advanceBy(1s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(prompts().isEmpty());

    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    rebuildRootAfterLanguageChange();
    window.layoutIfNeeded();
    scheduler->advanceBy(1s);
    auto* rebuilt = qobject_cast<BVTabBarViewController*>(window.rootViewController());
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, first);
    EXPECT_TRUE(rebuilt->view()->isRightToLeft());
    window.layoutIfNeeded();
    int more = 0;
    for (kit::Button* button : rebuilt->view()->findChildren<kit::Button*>()) {
        if (button->title() != sys::localized(QStringLiteral("更多"))) continue;
        ++more;
        EXPECT_FALSE(button->titleLabel()->isTruncated()) << "the whole word";
        const QRectF shown = button->titleLabel()->frame();
        EXPECT_GE(shown.left(), -0.5) << "within the button";
        EXPECT_LE(shown.right(), button->bounds().width() + 0.5) << "within the button";
    }
    EXPECT_GE(more, 1);
    for (int tab : {1, 2, 3, 0}) {
        rebuilt->setSelectedIndex(tab);
        window.layoutIfNeeded();
        scheduler->advanceBy(1s);
    }
    EXPECT_TRUE(prompts().isEmpty()) << "no tab shows the version prompt again";

    auto* card = new BVVersionUpdatesView;
    window.rootView()->addSubview(card);
    card->setFrame(window.rootView()->bounds());
    card->layoutIfNeeded();
    const QRectF title = card->titleLabel()->frame();
    EXPECT_GT(title.center().x(), card->bgCoverView()->bounds().width() / 2) << "the title at the right";
    delete card;
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

TEST_F(TabBarControllerTest, APendingRouteOpensOnceHalfASecondAfterLoading) {
    build("BVTradeDetailsViewController");
    BVPendingLinksStore::shared().openPushRoute = "bv://trade/product/detail?a=7";
    BVTabBarViewController* root = makeRoot();
    scheduler->advanceBy(499ms);
    EXPECT_EQ(stack(root, 0)->viewControllers().size(), 1u);
    scheduler->advanceBy(1ms);
    EXPECT_EQ(stack(root, 0)->viewControllers().size(), 2u);
    EXPECT_TRUE(BVPendingLinksStore::shared().openPushRoute.isEmpty());
}

// The floating bar stands where the flat bar of a phone with a home indicator would: the screens'
// content ends 49 points above the safe area, and the capsule is 62 high, 20 in from the sides and
// 21 above the bottom, flat glass without a shadow.
TEST_F(TabBarControllerTest, TheFloatingBarTakesTheFlatBarsPlace) {
    BVTabBarViewController* root = makeRoot();
    ASSERT_TRUE(root->customTabBar());
    const double bottomInset = window.safeAreaInsets().bottom;
    ASSERT_GT(bottomInset, 0);
    EXPECT_DOUBLE_EQ(root->tabBarHeight(), 49 + bottomInset);
    BVCustomTabBar* bar = root->customTabBar();
    const QRectF capsule = bar->convertRect(bar->capsuleFrame(), &window);
    EXPECT_DOUBLE_EQ(capsule.height(), 62);
    EXPECT_DOUBLE_EQ(capsule.left(), 20);
    EXPECT_DOUBLE_EQ(window.bounds().width() - capsule.right(), 20);
    EXPECT_DOUBLE_EQ(window.bounds().height() - capsule.bottom(), 21);
    const kit::View* glass = bar->findChild<kit::View*>();
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->shadow().opacity, 0) << "no shadow under the capsule";
}

TEST_F(TabBarControllerTest, MarksGoToWhicheverBarIsShown) {
    BVPSPositionModel group;
    group.list = QList<BVPSPositionItemModel>(3);
    BVUserModel quiet;
    quiet.msgNums = "0";
    quiet.hasLatest = "0";

    BVTabBarViewController* phone = makeRoot();
    BVPositionsStore::shared().positionList().accept({group, group});
    const auto& items = phone->customTabBar()->items();
    EXPECT_EQ(items[2]->badgeCount(), 6);
    EXPECT_FALSE(items[3]->showsDot()) << "the dot waits until the bars are laid out";
    scheduler->advanceBy(300ms);
    EXPECT_TRUE(items[3]->showsDot()) << "settings entries not opened yet";

    kit::Window tablet(kit::DeviceProfile::tablet());
    tablet.makeKey();
    BVTabBarViewController* flat = makeRoot(tablet);
    auto* bar = qobject_cast<BVSystemTabBar*>(flat->tabBar());
    EXPECT_EQ(flat->item(2).badgeValue, "6");
    BVPositionsStore::shared().positionList().accept({});
    EXPECT_EQ(flat->item(2).badgeValue, "") << "no open position, no badge";
    scheduler->advanceBy(300ms);
    ASSERT_EQ(bar->tabBarButtons(3).size(), 1);
    EXPECT_TRUE(bar->tabBarButtons(3).front()->viewWithTag(3 + BVSystemTabBar::redDotTagOffset));
    bar->addRedDot(3);
    EXPECT_EQ(bar->tabBarButtons(3).front()->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly).size(),
              bar->tabBarButtons(2).front()->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly).size() + 1)
        << "adding the dot again replaces it";
    bar->addRedDot(9);
    EXPECT_TRUE(log.last().contains("9"));
}

// Open positions are published again with every repricing; while their count and the Me dot stay
// as they were, the floating bar draws nothing anew, and a count that changes is drawn at once.
TEST_F(TabBarControllerTest, TheFloatingBarDrawsAgainOnlyWhenItsMarksChange) {
    BVPSPositionModel group;
    group.list = QList<BVPSPositionItemModel>(3);
    BVTabBarViewController* root = makeRoot();
    window.makeKeyAndVisible();
    BVPositionsStore::shared().positionList().accept({group});
    scheduler->advanceBy(300ms);
    const auto drawn = [this] {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    };
    drawn();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    BVCustomTabBar* bar = root->customTabBar();
    bar->installEventFilter(&count);
    for (QWidget* inside : bar->findChildren<QWidget*>()) inside->installEventFilter(&count);

    struct Case {
        const char* name;
        int orders;
        bool redrawn;
    };
    for (const Case& c : std::vector<Case>{{"repriced, same count", 3, false}, {"again", 3, false}, {"one more order", 4, true}}) {
        group.list = QList<BVPSPositionItemModel>(c.orders);
        BVPositionsStore::shared().positionList().accept({group});
        count.paints = 0;
        drawn();
        EXPECT_EQ(count.paints > 0, c.redrawn) << c.name << ": " << count.paints << " paints";
        EXPECT_EQ(bar->items()[2]->badgeCount(), c.orders) << c.name;
    }
}

// The Me dot follows the settings entries opened and the user's unread counts, after the settle.
TEST_F(TabBarControllerTest, MeDotGoesOnceTheFourEntriesAreOpenedAndNothingIsUnread) {
    BVUserModel quiet;
    quiet.msgNums = "0";
    quiet.hasLatest = "0";
    BVSessionStore::shared().userModel().accept(quiet);
    BVHubRedDotManager& dots = BVHubRedDotManager::shared();
    dots.markSeen(BVHubRedDotEntry::security);
    BVTabBarViewController* root = makeRoot();
    const auto& items = root->customTabBar()->items();
    scheduler->advanceBy(300ms);
    EXPECT_TRUE(items[3]->showsDot());
    // The tab bar before and after, for the record ($BV_SCREENSHOT_DIR, else the data folder).
    const QString shots = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR") : bvtest::dataFolder();
    window.layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(&window), shots + "/me-tab-dot-before-phone-dark.png"));
    for (BVHubRedDotEntry entry : {BVHubRedDotEntry::market, BVHubRedDotEntry::trade}) dots.markSeen(entry);
    EXPECT_TRUE(items[3]->showsDot()) << "the theme entry is still unopened";
    dots.markSeen(BVHubRedDotEntry::theme);
    EXPECT_FALSE(items[3]->showsDot());
    window.layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(&window), shots + "/me-tab-dot-after-phone-dark.png"));
    BVUserModel unread = quiet;
    unread.hasLatest = "1";
    BVSessionStore::shared().userModel().accept(unread);
    EXPECT_TRUE(items[3]->showsDot()) << "news";
    BVSessionStore::shared().userModel().accept(std::nullopt);
    EXPECT_FALSE(items[3]->showsDot()) << "signed out, all entries seen";
}

// Declining changed statements signs out; the local session ends even when the device is
// offline and both sign-out requests fail.
TEST_F(TabBarControllerTest, DecliningTheStatementsSignsOutEvenOffline) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->fail(BVCase::unBindFCM, rx::Error{"NSURLErrorDomain", -1009, "offline", {}});
    requests->fail(BVCase::logout, rx::Error{"NSURLErrorDomain", -1009, "offline", {}});
    auto offline = std::make_shared<BVTabBarViewModel>(BVTabBarViewModel::Services{requests});
    QPointer<kit::ViewController> sheet;
    BVRouteScreens::add("BVStatementUpdateViewController", [&sheet] {
        sheet = new Screen;
        return sheet.data();
    });
    BVAppInfoStore::shared().statement().accept(BVStatementModel(sys::JSON::parse(
        R"({"hasUpdate":true,"announcement":{"id":"a2","changedTypes":["RISK_STATEMENT"]},"statements":[]})")));
    BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token);
    ASSERT_TRUE(isLoggedIn());

    BVTabBarViewController* root = makeRoot(window, offline);
    root->customTabBar()->selectItem(3, true, true);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(root->isShowingStatementPopup());
    EXPECT_EQ(root->presentedViewController(), sheet->navigationController());
    EXPECT_TRUE(qobject_cast<BVPanNavigationController*>(sheet->navigationController())) << "shown as a bottom sheet";
    root->customTabBar()->selectItem(3, true, true);  // a re-tap while it shows asks nothing more

    sheet->property("onDisagree").value<std::function<void()>>()();
    EXPECT_EQ(requests->kinds(), (QList<BVAPI::Case>{BVCase::unBindFCM, BVCase::logout}));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(root->selectedIndex(), 0);
    EXPECT_EQ(root->lastSelectIndex(), 3);
    EXPECT_FALSE(root->isShowingStatementPopup());
    EXPECT_TRUE(BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId).isEmpty());

    // Accepting records the announcement, which is not asked for again.
    root->dismiss(false);
    scheduler->advanceBy(1s);
    BVUserDefaults::set(QStringLiteral("token-2"), BVUserDefaultsKey::token);
    root->customTabBar()->selectItem(3, true, true);
    ASSERT_TRUE(sheet);
    sheet->property("onAgree").value<std::function<void()>>()();
    EXPECT_EQ(BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId), "a2");
    EXPECT_TRUE(isLoggedIn());
}

// The changed terms ask for an answer: a tap on the dimmed backdrop above the sheet leaves it
// standing, and only its buttons close it.
TEST_F(TabBarControllerTest, TheStatementSheetClosesOnlyByItsButtons) {
    BVRouteScreens::add<BVStatementUpdateViewController>(QStringLiteral("BVStatementUpdateViewController"));
    BVAppInfoStore::shared().statement().accept(BVStatementModel(sys::JSON::parse(
        R"({"hasUpdate":true,"announcement":{"id":"a3","title":"Updated client agreement","content":"Accept them to continue","changedTypes":["RISK_STATEMENT"]},"statements":[]})")));
    BVUserDefaults::set(QStringLiteral("token-3"), BVUserDefaultsKey::token);
    window.show();
    BVTabBarViewController* root = makeRoot();
    root->customTabBar()->selectItem(3, true, true);
    scheduler->advanceBy(2s);
    window.layoutIfNeeded();
    auto* presented = qobject_cast<kit::NavigationController*>(root->presentedViewController());
    ASSERT_TRUE(presented);
    auto* sheet = qobject_cast<BVStatementUpdateViewController*>(presented->topViewController());
    ASSERT_TRUE(sheet);
    const QRectF frame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    ASSERT_GT(frame.top(), 60) << "the backdrop shows above the sheet";
    bvtest::tap(&window, QPointF(window.bounds().width() / 2, frame.top() / 2));
    scheduler->advanceBy(2s);
    EXPECT_EQ(root->presentedViewController(), presented) << "a tap on the backdrop closes no sheet that needs an answer";
    EXPECT_TRUE(root->isShowingStatementPopup());
    EXPECT_TRUE(BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId).isEmpty());
    window.layoutIfNeeded();
    kit::Button* agree = sheet->agreeButton();
    bvtest::tapOn(&window, agree);
    scheduler->advanceBy(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId), "a3");
}

TEST_F(TabBarControllerTest, FaceDownFlipsTheMaskingOncePerTurnForASignedInUser) {
    BVDeviceStore& device = BVDeviceStore::shared();
    device.screenDownObserver().accept(false);
    makeRoot();
    device.screenDownObserver().accept(true);
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey)) << "signed out: nothing changes";

    BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token);
    device.screenDownObserver().accept(false);
    device.screenDownObserver().accept(true);
    device.screenDownObserver().accept(true);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey));
    EXPECT_EQ(sys::Haptics::recorded().size(), 1);
}

} // namespace
