// The positions tab against the simulated broker on loopback ports: its REST answers, the live
// quotes of the market stream and the close events of the user stream. The demo user's seeded demo
// account loads, its profit moves with the quotes, a pull reloads it, close-all ends in one summary
// of what the broker closed, and a close-all whose answer is lost leaves the outcome to the reload.
#include "PositionsOnSimulator.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVResponseRecords.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/sheets/BVClosedAllAlertView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/collection/CollectionView.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/KeyboardManager.h"
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "kit/list/TableView.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/list/BVPSPositionViewModel.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/share/BVOrderShareViewController.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "positions/services/BVPositionsServices.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "simulator/SimFaults.h"
#include "simulator/SimServer.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "support/RouteSheets.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/EventPosting.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

using bvtest::orderCount;
using bvtest::TabOnSimulator;

TEST(PositionsEndToEnd, TheSeededDemoAccountLoadsMovesWithQuotesAndClosesAllInOneSummary) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    BVPositionsStore& positions = sim.positions;
    BVFundsStore& funds = sim.funds;

    // Six open orders on four instruments (a buy group of three), two pending; the counts show.
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    EXPECT_EQ(positions.positionList().value().size(), 4);
    EXPECT_EQ(orderCount(positions.positionList().value()), 6);
    EXPECT_EQ(positions.entrustOrderList().value().size(), 2);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.tab->pagingView()->titleBar()->numbers() == std::vector<int>{6, 2, -1}; }));
    ASSERT_TRUE(sim.tab->positionsPage());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.tab->positionsPage()->viewModel()->currentList().size() == 4; }));

    // As the funds card scrolls away, the bar's balance fades in and the account image goes.
    kit::View* balance = sim.tab->navBar()->balanceInfoView();
    EXPECT_EQ(balance->alpha(), 0);
    sim.tab->pagingView()->setHeaderOffset(scaledToWidth(83));
    EXPECT_NEAR(balance->alpha(), 0.5, 0.01);
    EXPECT_TRUE(sim.tab->navBar()->liveImageView()->isHidden());
    sim.tab->pagingView()->setHeaderOffset(0);
    EXPECT_EQ(balance->alpha(), 0);
    EXPECT_FALSE(sim.tab->navBar()->liveImageView()->isHidden());

    // The funds panel and the cards follow the stream's quotes.
    ASSERT_TRUE(bvtest::waitUntil([&] { return funds.fundsPanel().value().has_value(); }));
    const double first = funds.fundsPanel().value()->floatingPnL;
    EXPECT_TRUE(bvtest::waitUntil([&] { return funds.fundsPanel().value() && funds.fundsPanel().value()->floatingPnL != first; }));
    const auto groupProfits = [&] {
        QList<double> profits;
        for (const BVPSPositionModel& group : sim.tab->positionsPage()->viewModel()->currentList()) profits.append(group.totalProfitLoss);
        return profits;
    };
    const QList<double> before = groupProfits();
    EXPECT_TRUE(bvtest::waitUntil([&] { return groupProfits() != before; }));

    // A second pull reloads; nothing changed on the broker, so the same orders show.
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    EXPECT_EQ(orderCount(positions.positionList().value()), 6);

    // Close-all: the broker closes what trades now and names it; every named order's event arrives
    // over the user stream and one summary shows them; the lists then hold what is left. A second
    // confirmation while the first runs sends nothing.
    sim.tab->confirmCloseAll();
    sim.tab->confirmCloseAll();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.summaries.size() == 1; }));
    EXPECT_FALSE(sim.summaries.first().isEmpty());
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang_all")), 1);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !sim.closer->isExecutingOneKeyClose.value()
               && orderCount(positions.positionList().value()) == orderCount(sim.brokerPositions(QStringLiteral("1")));
    }));
    EXPECT_LT(orderCount(positions.positionList().value()), 6);
    sim.time.settle(30000);  // past the close-all's wait for events
    EXPECT_EQ(sim.summaries.size(), 1) << "one summary for the whole close-all";
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang_all")), 1);
    EXPECT_TRUE(sim.toast->shown.isEmpty()) << sim.toast->texts().join(QLatin1Char('|')).toStdString();

    // An answer that names no order says so in the interface language.
    SimFault none;
    none.status = 200;
    none.body = R"({"code":0,"message":"","response":{},"time":0})";
    sim.server->faults().add(QStringLiteral("app.trading/pingcang_all"), none);
    sim.tab->confirmCloseAll();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.toast->shown.isEmpty(); }));
    EXPECT_EQ(sim.toast->texts(), QStringList({sys::localized(QStringLiteral("当前暂无可平仓的订单"))}));
    EXPECT_FALSE(sim.toast->texts().first().contains(QStringLiteral("订单")));
}

// A close-all whose answer is lost: nothing is sent again, the notice of the unknown outcome is the
// one message until the reloaded positions show what the broker closed.
TEST(PositionsEndToEnd, ALostCloseAllAnswerLeavesTheOutcomeToTheReloadedPositions) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    // The request manager's own messages (a "try again" would lead to a second close-all).
    QStringList managerToasts;
    BVApiManager::setToastPresenter([&managerToasts](int, const QString& text) { managerToasts.append(text); });
    SimFault lost;
    lost.drop = true;
    lost.execute = true;
    sim.server->faults().add(QStringLiteral("app.trading/pingcang_all"), lost);
    const int before = sim.server->requestCount(QStringLiteral("app.trading/chicang"));
    sim.tab->confirmCloseAll();
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.toast->texts().contains(notice); }));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return sim.server->requestCount(QStringLiteral("app.trading/chicang")) > before
               && orderCount(sim.positions.positionList().value()) == orderCount(sim.brokerPositions(QStringLiteral("1")));
    }));
    EXPECT_TRUE(bvtest::waitUntil([&] { return sim.toast->held.isEmpty(); })) << "let go once the reloaded positions decided";
    sim.time.settle(250);  // past the request manager's toast delay
    EXPECT_TRUE(managerToasts.isEmpty()) << managerToasts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(sim.toast->texts(), QStringList{notice});
    EXPECT_LT(orderCount(sim.positions.positionList().value()), 6);
    ASSERT_TRUE(sim.sent.arrived(*sim.server, QStringLiteral("app.trading/pingcang_all")));
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang_all")), 1);
    BVApiManager::setToastPresenter({});
}
