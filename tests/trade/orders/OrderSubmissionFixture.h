/*
 * Carries an order from the form to the broker and back within one object. The constructor starts
 * the server, points the shared network manager and stores at it, signs in and shows the page,
 * whose load then runs while the test waits in ready(). Tests act on the page, count what reached
 * the server, and read the outcome from the shared positions store or the presented sheet. The
 * network manager and the stores outlive each form, so the destructor puts them back to empty.
 * Fault rules for the order can be added once the form stands; those for the page's load go
 * through the constructor.
 */
#pragma once

// The order form against the simulated broker on a loopback port, for the order tests: the
// page shown in a window, the requests it sends, the store and the success sheet.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/view/ChartView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVResponseRecords.h"
#include "rx/BehaviorRelay.h"
#include "simulator/stream/StreamServer.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SentRequests.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/orderform/BVTradeConfigChartView.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigToggleView.h"
#include "trade/orderform/BVTradeConfigTypeViewController.h"
#include "trade/orderform/BVTradeSideButton.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/orderform/BVTradeConfigViewModel.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "kit/control/Switch.h"
#include "kit/scroll/ScrollView.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "kit/control/Stepper.h"
#include "kit/control/TextField.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "trade/orderform/BVTradeCouponViewController.h"
#include "trade/orderform/BVTradeSelectCouponView.h"
#include "base/money/BVDepositPanelValueView.h"
#include "foundation/formatting/TextHelpers.h"
#include "trade/orderform/BVTradeSuccessViewController.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Used for fault rules as well as request counts, so a fault lands on the very path whose requests
// the tests count.
const QString kOrderPath = QStringLiteral("app.trading/create_order");

// Pictures go to $BV_SCREENSHOT_DIR, else the test's data folder.
inline QString picturePath(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QLatin1Char('/') + name;
}

// Only one form may be alive at a time: a second would overwrite the base URL, token, scheduler
// and lists the first one relies on.
struct OrderFormOnSimulator {
    // Animations and the request manager's timers; the requests it sends.
    bvtest::PacedTime time;
    bvtest::SentRequests sent;
    // The demo account starts empty, so every order the tests find is one the form placed.
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    // A test may reset the window early to make the page go away. `page` then turns null by itself
    // once the page is deleted, but `navigation` is a plain pointer that nothing clears, so the
    // sheet helpers are for use only while the window stands.
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<BVTradeConfigViewController> page;

    explicit OrderFormOnSimulator(const QString& futureId = QStringLiteral("135"), const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                                  const std::function<void(SimServer&)>& beforeOpening = {}) {
        // Runs before the page exists, so a fault added here already meets the first request of
        // the page's load.
        if (beforeOpening) beforeOpening(*server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        // The request manager's timers run on the test's clock, so settling `time` also moves its
        // time-outs and back-offs. The URL, clock and token are all in place before the page is
        // made.
        BVApiManager::shared().setScheduler(time.clock);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        bvtest::storeToken(token.value_or(QString()));
        BVAccountStore& account = BVAccountStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        // The lists are emptied before the page opens, so openOrders() starts from 0 even if an
        // earlier test left orders in the shared store.
        positions.positionList().accept({});
        positions.entrustOrderList().accept({});
        account.demoAccount().accept(QStringLiteral("1"));
        page = new BVTradeConfigViewController;
        page->setFutureId(futureId);
        window = std::make_unique<kit::Window>(profile);
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~OrderFormOnSimulator() {
        // The window goes first, while server, clock and stores are still there for whatever the
        // page does on its way out. Resetting it again is harmless when the test already did so.
        window.reset();
        // The shared manager must let go of the clock here, since `time` is destroyed with this
        // object.
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        bvtest::storeToken(QVariant());
        BVAccountStore& account = BVAccountStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        BVFundsStore& funds = BVFundsStore::shared();
        positions.positionList().accept({});
        positions.entrustOrderList().accept({});
        // Without this the next form's ready() could find the bill of this one and pass before its
        // own page has loaded.
        funds.userBillInfo().accept(std::nullopt);
        account.demoAccount().accept(QString());
        // Carries out deletions still waiting in the event queue, so no object of this form is
        // left to be deleted during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Waits for bill, funds panel and title together. The title alone proves nothing: after a
    // failed load it reads "--", which is not empty.
    [[nodiscard]] bool ready() {
        return bvtest::waitUntil([&] {
            // The page's load writes the bill into the store.
            return BVFundsStore::shared().userBillInfo().value().has_value() && BVFundsStore::shared().fundsPanel().value()
                   && page && !page->navBar()->titleLabel()->text().isEmpty();
        });
    }
    // Keys left out of the rule read as 0 or false, so {"delayMs": 300} gives a fault with status
    // 0, no drop and no execute.
    void fault(const QJsonObject& rule) {
        SimFault f;
        f.status = rule.value(QStringLiteral("status")).toInt();
        f.delayMs = rule.value(QStringLiteral("delayMs")).toInt();
        f.drop = rule.value(QStringLiteral("drop")).toBool();
        f.execute = rule.value(QStringLiteral("execute")).toBool();
        server->faults().add(kOrderPath, f);
    }
    // A tap at `p` in the window, then the page's animations settle.
    void tapAt(QPointF p) {
        bvtest::tap(window.get(), p);
        time.settle(700);
        window->layoutIfNeeded();
    }
    // In window coordinates, as tapAt() takes them; correct only after layout, which tapAt() and
    // presentedSheet() both finish with.
    static QPointF centre(kit::View* view) { return view->convertRect(view->bounds(), nullptr).center(); }
    // The sheet of kind `Sheet` the form presents, once it is up; null when none comes.
    template <class Sheet>
    Sheet* presentedSheet() {
        // A presented controller of another kind casts to null, so the wait goes on until the
        // right one is up or the time runs out.
        Sheet* sheet = nullptr;
        if (!bvtest::waitUntil([&] { return (sheet = qobject_cast<Sheet*>(navigation->presentedViewController())) != nullptr; }))
            return nullptr;
        time.settle(700);
        window->layoutIfNeeded();
        return sheet;
    }
    // Taps row `row` of a sheet's list; true once the sheet has closed.
    [[nodiscard]] bool tapRowAndWaitClosed(kit::TableView* table, int row) {
        // Looks in section 0 only. Without a cell for the row nothing is tapped and the result is
        // false.
        kit::TableViewCell* cell = table->cellForRow({0, row});
        if (!cell) return false;
        tapAt(centre(cell));
        return bvtest::waitUntil([&] { return navigation->presentedViewController() == nullptr; });
    }
    // Looks once without waiting; null also when some other controller is presented.
    BVTradeSuccessViewController* successSheet() const {
        return qobject_cast<BVTradeSuccessViewController*>(navigation->presentedViewController());
    }
    // Adds up the orders inside the groups, not the groups: two groups holding 2 and 1 orders give
    // 3. Pending orders in entrustOrderList are not counted.
    int openOrders() const {
        int count = 0;
        for (const BVPSPositionModel& group : BVPositionsStore::shared().positionList().value()) count += int(group.list.size());
        return count;
    }
};

} // namespace
