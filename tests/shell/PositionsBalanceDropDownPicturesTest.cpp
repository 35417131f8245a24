// Pictures of the funds drop-down for looking at, open under the bar of the positions and the trade
// tabs, phone and tablet, dark and light; it stays placed when the tab is left and shown again.
#include "foundation/keys/BVUserDefaults.h"
#include "positions/PositionsPicturesFixture.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shared/panels/BVTradeBalanceSelectView.h"
#include "base/navbar/BVTradeBaseNavBar.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "rx/BehaviorRelay.h"
#include "sys/NotificationCenter.h"
#include "trade/SignedInSimulator.h"
#include "trade/tab/BVTradeViewController.h"
#include "shared/keys/BVSharedNotificationNames.h"

namespace {

using bvtest::PositionsPictures;
using bvtest::TabOnWindow;
using bvtest::signIn;

// The funds drop-down, open under the bar of the tab that placed it (the launch tab's).
TEST_F(PositionsPictures, BalanceDropDownOnThePositionsAndTradeTabs) {
    BVAccountStore& account = BVAccountStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    bvtest::SignedInSimulator sim;
    ASSERT_TRUE(sim.start());
    // Read once the simulator has started, so that every pass below can store this same token
    // again after its own signIn.
    const QString simToken = BVUserDefaults::sessionToken();
    // The screen route and the bar's balance view factory are process-wide, so both are registered
    // before a tab is built and taken back at the end of the test.
    BVRouteScreens::add<BVTradeBalanceSelectView>(BVScreenName::tradeBalanceSelect);
    BVTradeBaseNavBar::setBalanceInfoViewFactory([] { return new BVTradeBalanceInfoView; });
    // Feeds the funds store and then posts the notification that a tap on the bar's balance button
    // would send, so the open tab unfolds its own panel. The figures agree with one another:
    // 100000 - 212.5 gives the equity 99787.5, less the margin 1843.25 leaves 97944.25 usable, and
    // 99787.5 / 1843.25 gives a margin level of about 54.14, a plain ratio and not a percentage.
    const auto openDropDown = [&funds] {
        FundsPanelModel panel;
        panel.balance = 100000;
        panel.floatingPnL = -212.5;
        panel.equity = 99787.5;
        panel.margin = 1843.25;
        panel.usableBalance = panel.equity - panel.margin;
        panel.marginLevel = panel.equity / panel.margin;
        funds.fundsPanel().accept(panel);
        // Stands in for the tapped button. It lives on the stack, so the pointer in the
        // notification is valid only until this lambda returns.
        QObject button;
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceInfo, QVariant::fromValue<QObject*>(&button),
                                                      {{QStringLiteral("state"), true}});
    };
    // Folds the panel with the animation turned off. It names no button, so the state alone tells
    // an observer what to do.
    const auto closeDropDown = [] {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceInfo, {},
                                                      {{QStringLiteral("state"), false}, {QStringLiteral("animation"), false}});
    };
    // Two devices by two themes make four passes, and a pass writes three pictures: positions,
    // positions on the demo account, and trade.
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            signIn("0", "1");
            // Stored after signIn, so that the token in effect is the one the simulator handed
            // out.
            BVUserDefaults::set(simToken, BVUserDefaultsKey::token);
            // The stored tab index is 2 while the positions tab is up and becomes 1 before the
            // trade tab is built.
            BVUserDefaults::set(2, BVUserDefaultsKey::tabBarIndex);
            {
                // The inner scope ends this window before the tab index and the demo flag change
                // for the trade half, so the two tabs do not answer the same notification.
                TabOnWindow shown(profile, true, false);
                ASSERT_NE(shown.tab->billSelectView(), nullptr);
                openDropDown();
                EXPECT_TRUE(shown.tab->billSelectView()->isExpanded());
                shown.write(QStringLiteral("balance-dropdown"), profile, theme);
                closeDropDown();
                // Leaving the tab and coming back: the panel stays placed and opens again.
                auto* other = new kit::ViewController;
                // Neither the push nor the pop is animated, and each is settled on its own, so the
                // tab really leaves and returns rather than the two steps cancelling out.
                shown.tab->navigationController()->pushViewController(other, false);
                shown.settle();
                shown.tab->navigationController()->popViewController(false);
                shown.settle();
                // Switched to the demo account while the panel is closed, so the second picture
                // shows it reopened for that account. The flag goes back to "0" before the trade
                // tab.
                account.demoAccount().accept("1");
                openDropDown();
                EXPECT_FALSE(shown.tab->billSelectView()->isHidden());
                shown.write(QStringLiteral("balance-dropdown-demo"), profile, theme);
                closeDropDown();
            }
            BVUserDefaults::set(1, BVUserDefaultsKey::tabBarIndex);
            account.demoAccount().accept("0");
            {
                TabOnWindow trade(profile, false, false);
                auto* tab = new BVTradeViewController;
                // Replaces the window's root with a navigation controller around the trade tab;
                // settling then builds its views, which selectView below depends on.
                trade.window->setRootViewController(new kit::NavigationController(tab));
                trade.settle();
                // The cast gives null both for a missing view and for one of another class, so
                // this covers the two before the panel is used.
                ASSERT_NE(qobject_cast<BVTradeBalanceSelectView*>(tab->selectView()), nullptr);
                openDropDown();
                EXPECT_TRUE(qobject_cast<BVTradeBalanceSelectView*>(tab->selectView())->isExpanded());
                trade.write(QStringLiteral("trade-balance-dropdown"), profile, theme);
                closeDropDown();
            }
        }
    }
    // An invalid value, a null maker and an empty factory undo the process-wide settings, so later
    // tests do not inherit them.
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tabBarIndex);
    BVRouteScreens::add(QStringLiteral("BVTradeBalanceSelectView"), nullptr);
    BVTradeBaseNavBar::setBalanceInfoViewFactory({});
    sim.stop();
}

} // namespace
