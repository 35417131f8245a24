// A position's detail against the simulated broker on loopback ports: sharing, the profit row and info
// card, the closed-elsewhere notice and the retry of an order that no longer exists.
#include "PositionsOnSimulator.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "base/progress/BVHeldNoticeView.h"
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
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "positions/sheets/BVClosedAllAlertView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/collection/CollectionView.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/KeyboardManager.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/StateColors.h"
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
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
#include "simulator/SimFaults.h"
#include "simulator/SimServer.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "support/RouteSheets.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

using bvtest::orderCount;
using bvtest::TabOnSimulator;

// The detail of one seeded order on the simulator: its rows, its live figures, the share card with
// the profit on screen, and a close confirmed twice that reaches the broker once.
TEST(PositionsEndToEnd, TheDetailSharesItsOrderAndClosesItOnce) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    // The detail reads the app's own quote stream.
    sim.streamAppQuotes();
    const QString number = sim.positions.positionList().value().first().list.first().ordersn;
    auto* detail = new BVPositionDetailViewController;
    detail->setOrdersn(number);
    sim.tab->navigationController()->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 11; }));
    const auto shot = [&](const QString& name) {
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        const QString dir = bvtest::shotsFolder();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(sim.window.get(), 2), dir + QStringLiteral("/positions-") + name + QStringLiteral(".png")));
    };
    shot(QStringLiteral("position-detail-phone-dark"));

    // The share card carries the profit and the last price the screen shows.
    BVOrderShareViewController* card = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        if (!detail->presentedViewController()) bvtest::tapOn(sim.window.get(), detail->headerView()->infoView()->shareButton());
        card = qobject_cast<BVOrderShareViewController*>(detail->presentedViewController());
        return card != nullptr;
    }));
    EXPECT_EQ(card->model->ordersn, number);
    EXPECT_TRUE(card->pl.has_value());
    EXPECT_TRUE(card->closePrice.has_value());
    EXPECT_FALSE(card->lineData.empty()) << "the prices up to the moment of the tap";
    shot(QStringLiteral("position-share-phone-dark"));
    card->dismiss(false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->presentedViewController(); }));

    // "平仓" asks; two taps of the confirmation close the order once.
    bvtest::tapOn(sim.window.get(), detail->bottomView()->closeButton());
    BVClosePositionAlertViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVClosePositionAlertViewController*>(detail->presentedViewController());
        return sheet != nullptr;
    }));
    shot(QStringLiteral("position-close-sheet-phone-dark"));
    // Two taps where the confirmation stood, the second before anything came back.
    const QPointF sure = sheet->sureButton()->convertRect(sheet->sureButton()->bounds(), nullptr).center();
    bvtest::tap(sim.window.get(), sure);
    bvtest::tap(sim.window.get(), sure);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& group : sim.brokerPositions(QStringLiteral("1")))
            for (const QJsonValue& order : group[QStringLiteral("list")].toArray())
                if (order[QStringLiteral("ordersn")].toString() == number) return false;
        return true;
    }));
    sim.time.settle(60000);  // past any back-off or time-out
    ASSERT_TRUE(sim.sent.arrived(*sim.server, QStringLiteral("app.trading/pingcang")));
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang")), 1);
    BVWebSocketManager::shared().socketManager()->disconnect();
}

// The profit row shows its amount in its sign's colour, and a tap beside its small info button
// (inside the grown touch area) opens the explanation sheet once; the card under the chart leads
// to the instrument, the current price's glossary entry and the net figure's explanation.
TEST(PositionsEndToEnd, TheDetailsProfitRowAndInfoCardOpenWhatTheyExplain) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    sim.streamAppQuotes();
    auto* detail = new BVPositionDetailViewController;
    detail->setOrdersn(sim.positions.positionList().value().first().list.first().ordersn);
    sim.tab->navigationController()->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 11; }));
    detail->listTableView()->scrollToRow(kit::IndexPath(0, BVPositionDetailRow::profitLoss), kit::ScrollPosition::Middle, false);
    sim.window->layoutIfNeeded();
    BVPositionDetailCell* row = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        row = dynamic_cast<BVPositionDetailCell*>(detail->listTableView()->cellForRow(kit::IndexPath(0, BVPositionDetailRow::profitLoss)));
        return row && row->valueLabel()->text().startsWith(QLatin1Char('$'));
    })) << (row ? row->valueLabel()->text().toStdString() : "no row on screen");
    // The amount shows in its sign's colour.
    const QString shown = row->valueLabel()->text();
    const double value = strictDouble(QString(shown).remove(QLatin1Char('$')).remove(QLatin1Char(','))).value_or(0);
    EXPECT_EQ(row->valueLabel()->textColor(), value > 0   ? BVTradeColorManager::shared().selfUpColor()
                                              : value < 0 ? BVTradeColorManager::shared().selfDownColor()
                                                          : GlobalPicker::unchangedGrey());

    const QRectF button = row->infoButton()->convertRect(row->infoButton()->bounds(), nullptr);
    const QPointF beside(button.right() + 10, button.center().y() + 5);
    // The order's load covers the page until its answer and then fades: the finger comes once the
    // row is uncovered.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (kit::View* v = sim.window->hitTest(beside); v; v = v->superview())
            if (v == row) return true;
        return false;
    }));
    bvtest::tap(sim.window.get(), beside);
    BVPLExplainViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVPLExplainViewController*>(detail->presentedViewController());
        return sheet != nullptr;
    }));
    sim.time.settle(400);
    row->infoButtonAction();  // already shown: no second sheet
    EXPECT_EQ(detail->presentedViewController(), sheet);
    EXPECT_FALSE(sheet->values().isEmpty());
    sheet->dismiss(false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->presentedViewController(); }));

    // The card under the chart: its body opens the instrument, the icon under the current price that
    // price's glossary entry, the icon under the net figure its own explanation.
    const BVPSPositionItemModel order = sim.positions.positionList().value().first().list.first();
    auto opened = std::make_shared<QList<QUrl>>();
    for (const QString& pattern : {QStringLiteral("bv://trade/product/detail"), QStringLiteral("bv://page/keywords")})
        BVURLNavigator::shared().handle(pattern, [opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened->append(url);
            return true;
        });
    BVPositionDetailInfoView* card = detail->headerView()->infoView();
    const auto centreOf = [](kit::View* view) { return view->convertRect(view->bounds(), nullptr).center(); };
    bvtest::tap(sim.window.get(), centreOf(card->titleLabel()));
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(QUrlQuery(opened->at(0)).queryItemValue(QStringLiteral("a")), order.futureId);
    EXPECT_EQ(QUrlQuery(opened->at(0)).queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded), order.productCode);
    bvtest::tap(sim.window.get(), centreOf(card->nowInfoButton()));
    ASSERT_EQ(opened->size(), 2);
    EXPECT_EQ(opened->at(1).path(), QStringLiteral("/keywords"));
    EXPECT_EQ(QUrlQuery(opened->at(1)).queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded), sys::localized("持仓当前价格说明"));
    bvtest::tap(sim.window.get(), centreOf(card->floatInfoButton()));
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVPLExplainViewController*>(detail->presentedViewController()); }));
    EXPECT_EQ(qobject_cast<BVPLExplainViewController*>(detail->presentedViewController())->titleStr, sys::localized("浮动净盈亏"));
    EXPECT_EQ(opened->size(), 2) << "the icons' taps do not reach the card";
    BVWebSocketManager::shared().socketManager()->disconnect();
}

// The order closed elsewhere: while another screen covers the detail the news is dropped (coming back
// shows no notice); while the detail is on top the notice shows, and its detail button leaves the
// detail and then opens the closed order's history.
TEST(PositionsEndToEnd, TheDetailShowsTheClosedNoticeOnlyWhileVisibleAndItLeadsToTheHistory) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    auto opened = std::make_shared<QStringList>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/history/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    const QString number = sim.positions.positionList().value().first().list.first().ordersn;
    kit::NavigationController* navigation = sim.tab->navigationController();
    auto* detail = new BVPositionDetailViewController;
    detail->setOrdersn(number);
    navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 11; }));
    BVMarketSocketTradeModel closed;
    closed.ordersn = number;

    navigation->pushViewController(new kit::ViewController, false);
    sim.time.settle(400);
    BVUserSocketManager::shared().tradeSubject.onNext(closed);
    sim.time.settle(400);
    navigation->popViewController(false);
    sim.time.settle(1000);
    sim.window->layoutIfNeeded();
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(detail->presentedViewController(), nullptr) << "news that came while covered is not shown later";

    BVUserSocketManager::shared().tradeSubject.onNext(closed);
    BVPositionDeliveredViewController* notice = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        notice = qobject_cast<BVPositionDeliveredViewController*>(detail->presentedViewController());
        return notice != nullptr;
    }));
    sim.time.settle(600);
    sim.window->layoutIfNeeded();
    kit::Button* button = notice->detailButton();
    bvtest::tapOn(sim.window.get(), button);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened->isEmpty(); }));
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://position/history/detail?a=") + number});
    EXPECT_EQ(navigation->topViewController(), sim.tab) << "the detail left before the history opened";
    BVURLNavigator::shared().reset();
}

// An order the broker no longer has: its message, and the error view over the page below the bar,
// the "修改" and "平仓" buttons too (nothing is offered on an order that could not be read); back
// stays within reach, and the retry asks for the order again.
TEST(PositionsEndToEnd, TheDetailOfAnOrderThatNoLongerExistsOffersOnlyTheRetry) {
    QStringList toasts;
    BVApiManager::setToastPresenter([&toasts](int, const QString& text) { toasts.append(text); });
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    auto* detail = new BVPositionDetailViewController;
    detail->setOrdersn(QStringLiteral("BV-NO-SUCH-ORDER"));
    sim.tab->navigationController()->pushViewController(detail, false);
    BVErrorView* error = detail->errorView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !error->isHidden(); }));
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    EXPECT_TRUE(toasts.contains(QStringLiteral("The order does not exist"))) << toasts.join('|').toStdString();
    const auto hitsWithin = [&](kit::View* target, kit::View* expected) {
        kit::View* hit = sim.window->hitTest(target->convertRect(target->bounds(), nullptr).center());
        return hit && (hit == expected || expected->isAncestorOf(hit));
    };
    EXPECT_TRUE(hitsWithin(detail->bottomView()->resumeButton(), error)) << "修改 is covered";
    EXPECT_TRUE(hitsWithin(detail->bottomView()->closeButton(), error)) << "平仓 is covered";
    EXPECT_TRUE(hitsWithin(detail->navBar()->leftButton(), detail->navBar()->leftButton())) << "back stays";
    EXPECT_TRUE(hitsWithin(error->reloadButton(), error->reloadButton()));

    const int asked = sim.server->requestCount(QStringLiteral("app.trading/chicang_detail"));
    bvtest::tapOn(sim.window.get(), error->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.trading/chicang_detail")) == asked + 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !error->isHidden(); })) << "still gone: the failure again";
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang")), 0);
    EXPECT_TRUE(detail->rows().isEmpty());
}
