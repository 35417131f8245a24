// The new user's road, its trade: on the demo account, from the home tab's hot list, one order.
#include "NewUserRoadFixture.h"

#include "foundation/stores/BVAccountStore.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "simulator/SimServer.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/orderform/BVTradeSuccessViewController.h"

// Starts where the switch to the demo account is on screen and ends on the tab at index 3 with
// that account still selected, which is where withdrawOnce looks for the switch back. A failed
// ASSERT leaves only this method, so the caller has to check for a fatal failure itself.
void NewUserRoad::tradeOnTheDemoAccount() {
    tapText("切换到模拟账户");
    ASSERT_TRUE(bvtest::waitUntil([] { return BVAccountStore::shared().demoAccount().value() == QLatin1String("1"); }))
        << "on the demo account";
    time.settle(1000);
    // A popup left over the shell would take the tap meant for the tab bar.
    closeAlerts();
    tapOn(tabs->customTabBar()->items().at(0));
    time.settle(1500);
    closeAlerts();
    // The row is found by its label's exact text, scrolling up to six times, so a renamed
    // instrument fails here.
    tapText("Gold / US Dollar");
    auto* instrument = waitForTop<BVTradeDetailsViewController>();
    ASSERT_TRUE(instrument) << "a tap on the hot list's row opens its instrument";
    BVDetailBottomView* bar = instrument->view()->findChild<BVDetailBottomView*>();
    ASSERT_TRUE(bar);
    // A decimal point in the button's value, as in 2650.10, is the sign that a quote has arrived.
    ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); })) << "live prices";
    tapOn(bar->buyButton());
    auto* order = waitForTop<BVTradeConfigViewController>();
    ASSERT_TRUE(order) << "buy opens the order form";
    ASSERT_TRUE(bvtest::waitUntil([&] { return !order->navBar()->titleLabel()->text().isEmpty(); }));
    time.settle(1000);
    tapOn(order->configButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount(QStringLiteral("app.trading/create_order")) == 1; })) << "the order goes once";
    // The broker's count shows that the request arrived; the position store shows that the app
    // learned of the result.
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVPositionsStore::shared().positionList().value().isEmpty(); })) << "and is held";
    BVTradeSuccessViewController* success = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (success = dynamic_cast<BVTradeSuccessViewController*>(top())) != nullptr; }))
        << "the success sheet shows the order, not " << (top() ? top()->metaObject()->className() : "nothing");
    time.settle(800);
    tapOn(success->resumeButton());  // go on trading: the sheet goes
    // Asks by type what is on top now, so the dismissed sheet's pointer is not used again.
    ASSERT_TRUE(bvtest::waitUntil([&] { return dynamic_cast<BVTradeSuccessViewController*>(top()) == nullptr; }));
    time.settle(800);
    // Unwinds the instrument page without animation, so the home tab is back at its root before
    // the next tab is tapped.
    tab(0)->popToRootViewController(false);
    tapOn(tabs->customTabBar()->items().at(3));
    time.settle(800);
    closeAlerts();
}
