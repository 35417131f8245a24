// The positions tab's close buttons by taps against the simulated broker on loopback ports: the
// close-all button and a group card's button ask first, and only the confirmation sends.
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
#include "support/Hud.h"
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

// The tab's close-all button by taps: its alert's "取消" sends nothing, "确定" sends one close-all.
TEST(PositionsEndToEnd, TheCloseAllButtonAsksAndOnlyTheConfirmationSends) {
    // When the simulator cannot start or the sign-in fails, the constructor records a failure and
    // returns early with `tab` still null. The check on `tab` therefore has to come before
    // anything else touches `sim`.
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    // Mode "1" is the account the constructor selects. The wait ends once the store holds as many
    // orders as the broker's book.
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    // Taps, then lets 400 ms of paced time pass so that animations started by the tap can run, and
    // lays out again so that the next tap is aimed at current frames.
    const auto tapCentre = [&](kit::View* view) {
        bvtest::tapOn(sim.window.get(), view);
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
    };
    // Searches the window afresh on each call instead of keeping a pointer, so an alert that has
    // been deleted gives null and not a dangling pointer.
    const auto alert = [&] {
        const auto alerts = sim.window->findChildren<BVClosedAllAlertView*>();
        return alerts.isEmpty() ? nullptr : alerts.first();
    };
    const QString closeAll = QStringLiteral("app.trading/pingcang_all");
    // The button's alpha starts the test only once it is above zero; tapping earlier would aim at
    // a button that is still fully transparent.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.tab->oneClickCloseButton()->alpha() > 0; }));
    sim.window->layoutIfNeeded();
    // Cancel has to run first because the server's request count is cumulative: it must read 0
    // after the cancelled pass and 1 after the confirmed one. In the other order the cancelled
    // pass would already find 1.
    for (const bool confirm : {false, true}) {
        tapCentre(sim.tab->oneClickCloseButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return alert() != nullptr; })) << confirm;
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        tapCentre(confirm ? alert()->sureButton() : alert()->cancelButton());
        // A dismissed alert may be deleted or merely hidden, and either counts as closed.
        EXPECT_TRUE(bvtest::waitUntil([&] { return alert() == nullptr || alert()->isHidden(); })) << confirm;
        // An expected request can be waited for, but a missing one cannot. The cancelled pass
        // therefore lets two seconds of paced time go by, so that a request sent by mistake would
        // be in the count below.
        if (confirm) ASSERT_TRUE(sim.sent.arrived(*sim.server, closeAll));
        else sim.time.settle(2000);
        EXPECT_EQ(sim.server->requestCount(closeAll), confirm ? 1 : 0) << confirm;
    }
    // Lets the confirmed close-all run to its end before `sim` takes down the window, the streams
    // and the closer.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.closer->isExecutingOneKeyClose.value(); }));
}

// A group card's close button by taps: the group's confirmation opens from the list, and its
// confirmation closes the whole group in one request.
TEST(PositionsEndToEnd, TheGroupCardsCloseButtonAsksAndTheConfirmationClosesTheGroup) {
    // The group sheet is opened by its route name, so the name must be registered before the
    // card's button is tapped.
    BVRouteScreens::add<BVCloseGroupAlertViewController>(QStringLiteral("BVCloseGroupAlertViewController"));
    bvtest::presentRouteSheetsAsBottomSheets();
    {
        // The inner block destroys the tab and its window before the route screens are reset at
        // the end.
        TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
        ASSERT_TRUE(sim.tab);
        ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
        BVPSPositionsViewController* page = sim.tab->positionsPage();
        ASSERT_TRUE(page);
        // The page's list is filled separately from the store, so a finished refresh is not
        // enough; the seeded account shows as four cards.
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->viewModel()->currentList().size() == 4; }));
        BVPSPositionsCell* card = nullptr;
        // Each poll lays out first so that cells can appear. Hidden cells are skipped, and as the
        // loop has no break, the last visible one found is used.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            sim.window->layoutIfNeeded();
            for (BVPSPositionsCell* cell : page->collectionView()->findChildren<BVPSPositionsCell*>())
                if (cell->isVisibleTo(sim.window.get())) card = cell;
            return card != nullptr;
        }));
        const auto tapCentre = [&](kit::View* view) {
            sim.window->layoutIfNeeded();
            bvtest::tapOn(sim.window.get(), view);
        };
        tapCentre(card->closeButton());
        BVCloseGroupAlertViewController* sheet = nullptr;
        // The sheet may be presented by the page or by the tab around it, so both are asked. The
        // casts give the braced list one element type, which the loop needs.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            for (kit::ViewController* from : {static_cast<kit::ViewController*>(page), static_cast<kit::ViewController*>(sim.tab)})
                if (auto* shown = qobject_cast<BVCloseGroupAlertViewController*>(from->presentedViewController())) sheet = shown;
            return sheet != nullptr;
        }));
        ASSERT_TRUE(sheet->model.has_value());
        // Read before the confirmation, since the sheet and its model may be gone once the button
        // is tapped.
        const int groupOrders = int(sheet->model->list.size());
        // With a single order, closing the group would look the same as closing one order, so the
        // test needs a card holding several.
        EXPECT_GT(groupOrders, 1);
        // Gives the sheet's opening animation time to end, so that the tap lands where the button
        // comes to rest.
        sim.time.settle(600);
        tapCentre(sheet->sureButton());
        ASSERT_TRUE(sim.sent.arrived(*sim.server, QStringLiteral("app.trading/pingcang_pro")));
        // Asks the broker's own book, not the app's store. Of six seeded orders, a group of three
        // leaves 6 - 3 = 3.
        ASSERT_TRUE(bvtest::waitUntil([&] { return orderCount(sim.brokerPositions(QStringLiteral("1"))) == 6 - groupOrders; }));
        ASSERT_TRUE(bvtest::waitUntil([] { return !bvtest::loadingShown(); })) << "the answer came back";
        // Leaves time for a repeated request to show up before the count is checked to be exactly
        // one.
        sim.time.settle(2000);
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang_pro")), 1);
    }
    BVRouteScreens::reset();
}
