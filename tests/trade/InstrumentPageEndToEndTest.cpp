// The instrument page against the simulator on a loopback port: REST answers and live quotes of
// its stream server, real time, waiting on events only.
#include "InstrumentPageFixture.h"
#include "base/BVErrorView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshComponent.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/KeyboardManager.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "trade/instrument/BVProductListViewController.h"
#include "trade/instrument/BVTradeDetailMenuViewController.h"
#include "trade/instrument/BVTradeDetailNavegationBar.h"
#include "trade/instrument/BVTradeDetailsViewController.h"
#include "trade/instrument/BVTradeMenuHeaderView.h"
#include "trade/instrument/BVTradeMenuTableViewCell.h"
#include "trade/instrument/TranslucentPopupViewController.h"

#include <gtest/gtest.h>

TEST(InstrumentPageEndToEnd, OpensMovesSwitchesRefreshesAndShares) {
    BVServiceLog::clear();
    kit::KeyboardManager::shared().setEnabled(true);  // as the app starts it
    InstrumentPageOnSimulator sim("101");
    auto* page = sim.page;
    const auto name = [&] { return sim.name(); };
    const auto price = [&] { return sim.price(); };
    auto* server = sim.server.get();
    // Opened: the bar shows the instrument and, once a quote came, its live price.
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == "Euro / US Dollar"; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != "2--  --  --%"; }));
    const QString first = price();
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != first; }, 8000)) << "no live quote moved the price";
    // While the page shows, a swipe back starts only near the edge and the keyboard manager is off.
    kit::NavigationController* navigation = page->navigationController();
    ASSERT_NE(navigation, nullptr);
    EXPECT_DOUBLE_EQ(navigation->swipeBackCoverRatio(), BVTradeDetailsViewController::swipeBackCoverRatio);
    EXPECT_FALSE(kit::KeyboardManager::shared().isEnabled());

    // The switch button opens the menu; a row of the category page switches the page in place.
    page->navBar()->switchButton()->sendActions(kit::ControlEvent::TouchUpInside);
    auto* popup = page->popupViewController();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == popup; }));
    BVTradeDetailMenuViewController* menu = popup->detailVC();
    // The search box finds instruments through the simulator; clearing it shows the tabs again.
    menu->searchView()->searchText.accept(QStringLiteral("GBP"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !menu->searchResults().isEmpty(); }));
    EXPECT_FALSE(menu->searchTableView()->isHidden());
    for (const BVProductModel& found : menu->searchResults())
        EXPECT_TRUE(found.prono.contains("GBP", Qt::CaseInsensitive) || found.name.contains("GBP", Qt::CaseInsensitive))
            << qPrintable(found.prono);
    menu->searchView()->searchText.accept(QString());
    ASSERT_TRUE(bvtest::waitUntil([&] { return menu->searchResults().isEmpty(); }));
    EXPECT_TRUE(menu->searchTableView()->isHidden());
    auto* list = dynamic_cast<BVProductListViewController*>(menu->listAt(0));
    ASSERT_NE(list, nullptr);  // signed out: the first tab is the first listed category
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource.size() > 2; }));
    const BVProductModel picked = list->dataSource[1];
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->tableView()->cellForRow({0, 1}) != nullptr; }));
    sim.tap(list->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == picked.name; })) << qPrintable(name());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));

    // Pull to refresh loads the base records again and ends.
    const int before = server->requestCount("app.future/base_detail");
    page->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->refreshHeader()->state() == kit::RefreshState::Idle; }));
    EXPECT_GT(server->requestCount("app.future/base_detail"), before);
    // One attribution event per instrument shown: the first, the switched-to; none for the refresh.
    QStringList attributed;
    for (const BVServiceLog::Call& call : BVServiceLog::calls("attribution"))
        if (call.arguments.value(0) == QLatin1String(BVTradeDetailsViewController::instrumentShownEvent))
            attributed.append(call.arguments.value(1).toMap().value("id").toString());
    EXPECT_EQ(attributed, QStringList({"101", picked.id}));

    // Share: three pictures reach the share screen's stand-in.
    QList<QImage> shared;
    BVTradeDetailsViewController::setShareDelivery(
        [&](BVTradeDetailsViewController&, const QImage& visible, const QImage& whole, const QImage& top) { shared = {visible, whole, top}; });
    sim.signIn();
    page->shareTapped();
    ASSERT_EQ(shared.size(), 3);
    EXPECT_FALSE(shared[0].isNull());
    EXPECT_GT(shared[1].height(), shared[0].height());  // the whole content is longer than the screen

    // Another screen over the page: swipes back as the stack allows, the keyboard manager on again.
    navigation->pushViewController(new kit::ViewController, false);
    EXPECT_DOUBLE_EQ(navigation->swipeBackCoverRatio(), 1);
    EXPECT_TRUE(kit::KeyboardManager::shared().isEnabled());
    kit::KeyboardManager::shared().setEnabled(false);
}

TEST(InstrumentPageEndToEnd, AnUnknownInstrumentShowsTheErrorView) {
    InstrumentPageOnSimulator sim("999");
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.page->errorView()->isHidden(); }));
    EXPECT_EQ(sim.name(), "");
}
