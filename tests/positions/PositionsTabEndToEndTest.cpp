// The positions tab on the simulator: the verified user's switch to the real account, and the list a
// posted pick names.
#include "PositionsOnSimulator.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "positions/tab/BVPositionsViewController.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/EventPosting.h"
#include "sys/NotificationCenter.h"

#include <gtest/gtest.h>

using bvtest::orderCount;
using bvtest::TabOnSimulator;

TEST(PositionsEndToEnd, TheVerifiedUserSwitchesToTheRealAccountAndItsPositions) {
    TabOnSimulator sim(QStringLiteral("verified@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    BVAccountStore& account = sim.account;
    BVPositionsStore& positions = sim.positions;
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    EXPECT_EQ(orderCount(positions.positionList().value()), 0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.tab->selectView() != nullptr; }));

    // The bar's switch button drops the panel down; a tap on the real row switches.
    BVPositionUserChangeView* panel = sim.tab->selectView();
    const auto tapCentre = [&](kit::View* view) {
        sim.window->layoutIfNeeded();
        bvtest::tapOn(sim.window.get(), view);
    };
    tapCentre(sim.tab->navBar()->switchButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sim.time.settle(100);
        return panel->isOpen() && panel->sheetTop() == 0 && !panel->isHidden();
    }));
    tapCentre(panel->row(0));  // real
    EXPECT_TRUE(bvtest::waitUntil([&] { return !panel->isOpen(); })) << "the panel closes at once";
    ASSERT_TRUE(bvtest::waitUntil([&] { return account.demoAccount().value() == "0" && orderCount(positions.positionList().value()) == 3; }));
    EXPECT_EQ(sim.server->state().userRecord(sim.userId).value(QStringLiteral("moni")).toString(), "0");
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.tab->pagingView()->titleBar()->numbers() == std::vector<int>{3, 0, -1}; }));
    // The real account pulls to refresh as itself.
    ASSERT_TRUE(sim.refreshed(QStringLiteral("0")));
    EXPECT_EQ(orderCount(positions.positionList().value()), 3);
}

// The order form's "see the list" sends the tab to a list by number; a post without a number moves nothing.
TEST(PositionsEndToEnd, TheTabShowsTheListThatThePostedListPickNames) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    auto& center = sys::NotificationCenter::defaultCenter();
    const auto shown = [&] {
        sim.window->layoutIfNeeded();
        return std::pair(sim.tab->pagingView()->titleBar()->selectedIndex(), !sim.tab->oneClickCloseButton()->isHidden());
    };
    ASSERT_EQ(shown(), std::pair(0, true));

    sys::post(center, BVNotificationName::seePositionEntrustList, BVPositionsListPick{1});
    EXPECT_EQ(shown(), std::pair(1, false));  // the pending orders, without the close-all button
    center.post(QStringLiteral("seePositionEnturstList"), {}, {{QStringLiteral("index"), QVariantList{0}}});
    center.post(QStringLiteral("seePositionEnturstList"));
    sys::post(center, BVNotificationName::seePositionEntrustList, BVPositionsListPick{});
    EXPECT_EQ(shown(), std::pair(1, false));
    center.post(QStringLiteral("seePositionEnturstList"), {}, {{QStringLiteral("index"), 0}});
    EXPECT_EQ(shown(), std::pair(0, true));
}
