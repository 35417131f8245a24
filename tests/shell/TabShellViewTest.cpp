// The tab shell on screen: launch tab, re-taps and haptics, marks, the pending route; pictures.
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "rx/Rx.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "shell/ui/BVTabShellView.h"
#include "rx/TestScheduler.h"
#include "sys/Haptics.h"
#include "sys/NotificationCenter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each test builds a shell with makeShell in a key window, after SetUp has emptied the shared
// position list and user and cleared the recorded haptics. What the shell reads at launch, such as
// the stored tab or the pending route, must be set before makeShell. Later changes reach it
// through tab bar taps or the shared data manager, and reTaps counts the notifications that a tap
// on the already chosen tab sends.
class TabShellViewTest : public testing::Test {
protected:
    void SetUp() override {
        window.makeKey();
        sys::Haptics::clear();
        bag.insert(sys::NotificationCenter::defaultCenter().observe(BVNotificationName::homeTopClickKey).subscribe(
            [this](const sys::Notification&) { ++reTaps; }));
        BVGlobalDataManager::shared().positionList.accept({});
        BVGlobalDataManager::shared().userModel.accept(std::nullopt);
    }
    BVTabShellView* makeShell() {
        auto* shell = new BVTabShellView;
        window.setContentView(shell);
        window.layoutIfNeeded();
        return shell;
    }
    kit::Window window;
    int reTaps = 0;
    rx::DisposeBag bag;
};

TEST_F(TabShellViewTest, TheStoredLaunchTabIsSelectedAndItsFirstTapIsAReTap) {
    BVUserDefaults::set(qint64(3), BVUserDefaultsKey::tabBarIndex);
    BVTabShellView* shell = makeShell();
    EXPECT_EQ(shell->selectedIndex(), 3);
    // The launch already chose tab 3, so this tap counts as a re-tap and gives no haptic, while
    // the move to tab 1 below gives one.
    shell->tabBar()->selectItem(3, true, true);
    EXPECT_EQ(reTaps, 1);
    EXPECT_TRUE(sys::Haptics::recorded().isEmpty());
    shell->tabBar()->selectItem(1, true, true);
    EXPECT_EQ(sys::Haptics::recorded().size(), 1);
    EXPECT_EQ(shell->lastSelectIndex(), 1);

    shell->setSelectedIndex(0);  // programmatic: the last user choice stays
    // Tab 0 is showing, but the last user choice is still 1, so this tap is a re-tap too and the
    // count goes to 2.
    shell->tabBar()->selectItem(1, true, true);
    EXPECT_EQ(reTaps, 2);
}

TEST_F(TabShellViewTest, ALaunchTabOutOfRangeSelectsTheFirstTab) {
    BVUserDefaults::set(qint64(7), BVUserDefaultsKey::tabBarIndex);
    BVTabShellView* shell = makeShell();
    EXPECT_EQ(shell->selectedIndex(), 0);
}

TEST_F(TabShellViewTest, PositionsBadgeAndMeDotFollowTheStore) {
    BVTabShellView* shell = makeShell();
    BVPSPositionModel group;
    group.list = QList<BVPSPositionItemModel>(3);
    BVGlobalDataManager::shared().positionList.accept({group, group});
    const auto& items = shell->tabBar()->items();
    // The badge adds up the positions inside the groups, not the groups: 2 groups of 3 make 6.
    EXPECT_EQ(items[2]->badgeCount(), 6);
    EXPECT_EQ(items[2]->accessibilityValue(), "Unread 6");
    EXPECT_TRUE(items[3]->showsDot());
}

TEST_F(TabShellViewTest, APendingRouteOpensOnceOnTheSelectedTab) {
    appNavigator().reset();
    QList<QObject*> contexts;
    appNavigator().handle("bv://trade/product/detail", [&](const QUrl&, const QVariantMap&, QObject* context) {
        contexts.append(context);
        return true;
    });
    auto scheduler = rx::TestScheduler::make();
    // The mock must stand before the shell is built, so that the route's delay runs on the test
    // scheduler's clock.
    rx::SharingScheduler::Mock mock(scheduler);
    BVGlobalDataManager::shared().openPushRoute = "bv://trade/product/detail?a=7";
    BVTabShellView* shell = makeShell();
    scheduler->advanceBy(std::chrono::milliseconds(499));
    EXPECT_TRUE(contexts.isEmpty());
    scheduler->advanceBy(std::chrono::milliseconds(1));
    ASSERT_EQ(contexts.size(), 1);
    EXPECT_EQ(contexts.first(), shell->page(shell->selectedIndex()));
    EXPECT_TRUE(BVGlobalDataManager::shared().openPushRoute.isEmpty());
    // The handler holds a reference to the local contexts list, so it must leave the app-wide
    // navigator before this test returns.
    appNavigator().reset();
}

} // namespace
