// Orders from the order form against the simulated broker on a loopback port: one order per
// confirmation, the store reloaded after the answer, the success sheet; a lost answer is never
// sent again and leaves the outcome to the reloaded lists; a page that goes away mid-request
// still leaves the store up to date; a quote stream that drops mid-request leaves the answer to
// decide.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/view/ChartView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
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
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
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

const QString kOrderPath = QStringLiteral("app.trading/create_order");

// Pictures go to $BV_SCREENSHOT_DIR, else the test's data folder.
QString picturePath(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QLatin1Char('/') + name;
}

struct OrderFormOnSimulator {
    // Animations and the request manager's timers; the requests it sends.
    bvtest::PacedTime time;
    bvtest::SentRequests sent;
    // The demo account starts empty, so every order the tests find is one the form placed.
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<BVTradeConfigViewController> page;

    explicit OrderFormOnSimulator(const QString& futureId = QStringLiteral("135"), const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                                  const std::function<void(SimServer&)>& beforeOpening = {}) {
        if (beforeOpening) beforeOpening(*server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVAccountStore& account = BVAccountStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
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
        window.reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        BVAccountStore& account = BVAccountStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        BVFundsStore& funds = BVFundsStore::shared();
        positions.positionList().accept({});
        positions.entrustOrderList().accept({});
        funds.userBillInfo().accept(std::nullopt);
        account.demoAccount().accept(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] bool ready() {
        return bvtest::waitUntil([&] {
            // The page's load writes the bill into the store.
            return BVFundsStore::shared().userBillInfo().value().has_value() && BVFundsStore::shared().fundsPanel().value()
                   && page && !page->navBar()->titleLabel()->text().isEmpty();
        });
    }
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
    static QPointF centre(kit::View* view) { return view->convertRect(view->bounds(), nullptr).center(); }
    // The sheet of kind `Sheet` the form presents, once it is up; null when none comes.
    template <class Sheet>
    Sheet* presentedSheet() {
        Sheet* sheet = nullptr;
        if (!bvtest::waitUntil([&] { return (sheet = qobject_cast<Sheet*>(navigation->presentedViewController())) != nullptr; }))
            return nullptr;
        time.settle(700);
        window->layoutIfNeeded();
        return sheet;
    }
    // Taps row `row` of a sheet's list; true once the sheet has closed.
    [[nodiscard]] bool tapRowAndWaitClosed(kit::TableView* table, int row) {
        kit::TableViewCell* cell = table->cellForRow({0, row});
        if (!cell) return false;
        tapAt(centre(cell));
        return bvtest::waitUntil([&] { return navigation->presentedViewController() == nullptr; });
    }
    BVTradeSuccessViewController* successSheet() const {
        return qobject_cast<BVTradeSuccessViewController*>(navigation->presentedViewController());
    }
    int openOrders() const {
        int count = 0;
        for (const BVPSPositionModel& group : BVPositionsStore::shared().positionList().value()) count += int(group.list.size());
        return count;
    }
};

} // namespace

TEST(OrderSubmission, TwoConfirmationsPlaceOneMarketOrderThenTheStoreAndTheSuccessSheetShowIt) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(form.window.get(), 2), picturePath(QStringLiteral("order-form-loaded-phone.png"))));
    bvtest::tap(form.window.get(), form.page->configButton()->convertRect(form.page->configButton()->bounds(), nullptr).center());
    form.page->confirmPublish.onNext(rx::Unit{});  // a second tap while the first runs

    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
    EXPECT_EQ(form.openOrders(), 1);  // the lists were reloaded before the sheet
    const BVPSPositionModel& group = BVPositionsStore::shared().positionList().value().first();
    EXPECT_EQ(group.futureId, "135");
    EXPECT_EQ(group.orderType, "1");
    EXPECT_EQ(BVFundsStore::shared().userBillInfo().value()->demoOpenPositions, "1");
    BVTradeSuccessViewController* sheet = form.successSheet();
    EXPECT_EQ(sheet->shownRows().size(), 13);
    EXPECT_EQ(sheet->model->ordersn, group.list.first().ordersn);
    const auto attribution = BVServiceLog::calls(QStringLiteral("attribution"));
    ASSERT_FALSE(attribution.isEmpty());
    EXPECT_EQ(attribution.last().arguments.value(0).toString(), "p9ty5g");

    form.time.settle(600);
    form.window->layoutIfNeeded();
    // The opened order's sheet: 658 of content above the safe area.
    EXPECT_NEAR(sheet->view()->convertRect(sheet->view()->bounds(), nullptr).height(), scaledToWidth(658) + bottomSafeAreaInset(), 0.5);
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(form.window.get(), 2), picturePath(QStringLiteral("order-success-phone.png"))));

    // Continue trading leaves the sheet; the form takes a new order.
    sheet->resumeAction();
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() == nullptr; }));
}

// The side switch by taps: "卖出" makes the order a sell, which the broker then holds as one.
TEST(OrderSubmission, TheSellSideTappedPlacesASellOrder) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.window->layoutIfNeeded();
    const auto tapCentre = [&](kit::View* view) {
        form.window->layoutIfNeeded();
        bvtest::tap(form.window.get(), view->convertRect(view->bounds(), nullptr).center());
        form.time.settle(400);
    };
    BVTradeConfigToggleView* sides = form.page->toggleView();
    ASSERT_TRUE(sides->buyButton()->isSelected());
    tapCentre(sides->sellButton());
    EXPECT_TRUE(sides->sellButton()->isSelected());
    EXPECT_FALSE(sides->buyButton()->isSelected());
    tapCentre(form.page->configButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
    ASSERT_EQ(form.openOrders(), 1);
    EXPECT_EQ(BVPositionsStore::shared().positionList().value().first().orderType, "2");

    // "查看持仓" tapped leaves the sheet and turns the positions tab to its open positions.
    QList<QVariant> indexes;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("seePositionEnturstList"), [&](const sys::Notification& n) {
        indexes.append(n.userInfo.value(QStringLiteral("index")));
    }, bag);
    BVPositionsStore::shared().positionIndex = 1;
    form.time.settle(600);
    kit::Button* see = form.successSheet()->seeButton();
    EXPECT_EQ(see->currentTitle(), sys::localized(QStringLiteral("查看持仓")));
    tapCentre(see);
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() == nullptr; }));
    EXPECT_EQ(indexes, QList<QVariant>{QVariant(0)});
    EXPECT_EQ(BVPositionsStore::shared().positionIndex, 0);
}

// A lost answer, dropped or held past the time-out: the order went once, the notice of the
// unknown outcome is the one message (the request manager's "try again" would make a second
// order) and it stays until the reloaded lists have shown the order.
TEST(OrderSubmission, ALostAnswerIsNeverSentAgainAndTheReloadedListsShowTheOrder) {
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    // The short time-out is the order's alone: the next form's page loads under the usual settings
    // (under load its seven requests can take longer than the order is given), and a failed check
    // leaves no short time-out behind for later tests.
    const auto usualSettings = qScopeGuard([] {
        BVApiManager::shared().setSettings({});
        BVApiManager::setToastPresenter({});
    });
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    for (const QJsonObject& lost : {QJsonObject{{"drop", true}, {"execute", true}}, QJsonObject{{"delayMs", 3000}, {"execute", true}}}) {
        SCOPED_TRACE(QJsonDocument(lost).toJson(QJsonDocument::Compact).toStdString());
        BVApiManager::shared().setSettings({});
        OrderFormOnSimulator form;
        ASSERT_TRUE(form.ready());
        BVApiManager::shared().setSettings({std::chrono::milliseconds(1500), 0, std::chrono::milliseconds(500)});
        form.fault(lost);
        form.server->faults().add(QStringLiteral("app.trading/chicang"), SimFault{1, 0, 400});  // the reload takes a while
        form.page->confirmPublish.onNext(rx::Unit{});
        const auto noticeStands = [&notice] { return BVHeldNoticeView::current() && BVHeldNoticeView::current()->text() == notice; };
        ASSERT_TRUE(bvtest::waitUntil(noticeStands));
        // Past the request manager's toast delay as the clock keeps up: a jump would also time out
        // the reload the simulator holds in real time.
        const rx::TimePoint shown = form.time.clock->now();
        ASSERT_TRUE(bvtest::waitUntil([&] { return form.time.clock->now() - shown >= std::chrono::milliseconds(250); }));
        EXPECT_TRUE(noticeStands());
        EXPECT_TRUE(!BVProgressHUD::isShowNow() || BVProgressHUD::shared()->style() == BVProgressHUD::Loading)
            << "the request manager shows nothing of its own";
        EXPECT_TRUE(form.page->viewModel().isConfirming()) << "no second order while the lists decide";
        ASSERT_TRUE(bvtest::waitUntil([&] { return form.openOrders() == 1; }));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !form.page->viewModel().isConfirming(); }));
        EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
        EXPECT_EQ(form.successSheet(), nullptr);  // no confirmation of an outcome nobody answered
        EXPECT_TRUE(noticeStands()) << "it waits to be read";
        BVProgressHUD::hide();
    }
}

TEST(OrderSubmission, AServerFailurePlacesNothingAndShowsNoSuccess) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.fault({{"status", 503}});
    form.page->confirmPublish.onNext(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.server->requestCount(kOrderPath) == 1 && !form.page->viewModel().isConfirming(); }));
    form.time.settle(60000);  // past any back-off or time-out
    ASSERT_TRUE(form.sent.arrived(*form.server, kOrderPath));
    EXPECT_EQ(form.openOrders(), 0);
    EXPECT_EQ(form.successSheet(), nullptr);
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
}

// Short of funds, the confirm tap sends nothing: the demo account and a real one with its deposit
// channel open get the insufficient-funds alert, whose "调整资产" opens the funds adjustment or the
// deposit page; a real account whose channel is closed gets only the notice that it is unavailable.
TEST(OrderSubmission, ShortOfFundsTheConfirmTapOffersTheWayToMoreFunds) {
    const struct {
        const char* demoMode;
        bool channelClosed;
        const char* route;  // nullptr: the notice, no alert
    } cases[] = {{"1", true, "bv://account/adjusting/assets"}, {"0", false, "bv://account/deposit"}, {"0", true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.demoMode << c.channelClosed);
        OrderFormOnSimulator form;
        ASSERT_TRUE(form.ready());
        QStringList opened;
        for (const char* route : {"bv://account/adjusting/assets", "bv://account/deposit"})
            appNavigator().handle(QLatin1String(route), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        BVUIConfigStore::shared().uiConfigClose().accept(c.channelClosed);
        BVAccountStore::shared().demoAccount().accept(QLatin1String(c.demoMode));
        BVFundsStore::shared().userBillInfo().accept(BVBillInfo());  // nothing to spend
        ASSERT_TRUE(bvtest::waitUntil([] {
            const auto panel = BVFundsStore::shared().fundsPanel().value();
            return panel && panel->usableBalance == 0;
        }));
        BVProgressHUD::hide();
        form.window->layoutIfNeeded();
        bvtest::tap(form.window.get(), form.page->configButton()->convertRect(form.page->configButton()->bounds(), nullptr).center());
        form.time.settle(400);
        auto* alert = qobject_cast<BVInsufficientFundsAlertView*>(BVAlertView::shared().showView());
        if (!c.route) {
            EXPECT_EQ(alert, nullptr);
            EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("当前通道不可用")));
        } else {
            ASSERT_NE(alert, nullptr);
            kit::Button* adjust = nullptr;
            for (kit::Button* button : alert->findChildren<kit::Button*>())
                if (button->title() == sys::localized(QStringLiteral("调整资产"))) adjust = button;
            ASSERT_NE(adjust, nullptr);
            form.window->layoutIfNeeded();
            bvtest::tap(form.window.get(), adjust->convertRect(adjust->bounds(), nullptr).center());
            form.time.settle(400);
            EXPECT_EQ(opened, QStringList{QLatin1String(c.route)});
        }
        EXPECT_EQ(form.server->requestCount(kOrderPath), 0);
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        BVUIConfigStore::shared().uiConfigClose().accept(false);
        BVURLNavigator::shared().reset();
    }
}

// The page's load failing (the order-entry data here) shows the error view over an empty form;
// its retry loads the page, which then takes an order.
TEST(OrderSubmission, AFailedLoadShowsTheErrorViewWhoseRetryLoadsThePage) {
    OrderFormOnSimulator form(QStringLiteral("135"), kit::DeviceProfile::phone(), [](SimServer& server) {
        SimFault fault;
        fault.status = 500;
        fault.remaining = 1000;  // every try of the first load, replays included
        server.faults().add(QStringLiteral("app.future/trade_info"), fault);
    });
    BVErrorView* error = form.page->errorView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !error->isHidden(); }));
    EXPECT_EQ(form.page->navBar()->titleLabel()->text(), "--");
    form.server->faults().reset();
    form.window->layoutIfNeeded();
    kit::Button* retry = error->reloadButton();
    bvtest::tap(form.window.get(), retry->convertRect(retry->bounds(), nullptr).center());
    ASSERT_TRUE(form.ready());
    EXPECT_TRUE(error->isHidden());
    form.window->layoutIfNeeded();
    bvtest::tap(form.window.get(), form.page->configButton()->convertRect(form.page->configButton()->bounds(), nullptr).center());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
}

TEST(OrderSubmission, APageThatGoesAwayMidRequestStillLeavesTheStoreUpToDate) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.fault({{"delayMs", 300}});
    form.page->confirmPublish.onNext(rx::Unit{});
    form.window.reset();  // the page and its view model go
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.openOrders() == 1; }));
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
}

TEST(OrderSubmission, AQuoteStreamThatDropsMidRequestLeavesTheAnswerToDecideOnce) {
    OrderFormOnSimulator form;
    // The app's own stream, feeding the form and the store's funds figures, from the simulator.
    BVSocketModel address;
    address.protocolType = QStringLiteral("ws");
    address.ip = QStringLiteral("127.0.0.1");
    address.port = QString::number(form.server->stream().port());
    setSocketAddress(address);
    BVWebSocketManager& stream = BVWebSocketManager::shared();
    rx::Disposable held = stream.holdSymbols({QStringLiteral("BTCUSD")});
    stream.socketManager()->connect();
    ASSERT_TRUE(form.ready());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const std::optional<BVMarketSocketModel> quote = stream.quoteSubject.value();
        return quote && quote->quoteCode == QLatin1String("BTCUSD");
    }));

    form.fault({{"delayMs", 400}});
    form.page->confirmPublish.onNext(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.server->requestCount(kOrderPath) == 1; }));
    form.server->stream().dropAllConnections();  // the answer is still on its way
    form.page->confirmPublish.onNext(rx::Unit{});  // and a second tap meanwhile

    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    EXPECT_EQ(form.openOrders(), 1);
    EXPECT_EQ(form.successSheet()->model->ordersn, BVPositionsStore::shared().positionList().value().first().list.first().ordersn);
    EXPECT_EQ(form.server->requestCount(kOrderPath), 1);
    EXPECT_FALSE(form.page->viewModel().isConfirming());

    held.dispose();
    stream.socketManager()->disconnect();
    setSocketAddress(std::nullopt);
}

TEST(OrderSubmission, ATabletOpensWithTheChartsBarsAndTheVoucherSheetListsTheVouchers) {
    OrderFormOnSimulator form(QStringLiteral("114"), kit::DeviceProfile::tablet());
    ASSERT_TRUE(form.ready());
    BVTradeConfigChartView* chart = form.page->chartView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !chart->chartView()->data().empty() && chart->loadingView()->isHidden(); }));
    EXPECT_TRUE(chart->noDataView()->isHidden());
    form.time.settle(400);
    form.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(form.window.get(), 2), picturePath(QStringLiteral("order-form-chart-tablet.png"))));

    form.page->selectCouponView()->sendActions(kit::ControlEvent::TouchUpInside);
    BVTradeCouponViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVTradeCouponViewController*>(form.navigation->presentedViewController());
        return sheet != nullptr;
    }));
    form.time.settle(700);
    form.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(form.window.get(), 2), picturePath(QStringLiteral("order-voucher-sheet-tablet.png"))));
    sheet->sureButtonAction();
}

// A voucher chosen by taps (row, card, "确定") goes with the order: the broker spends it.
TEST(OrderSubmission, AVoucherChosenByTapsIsSpentByTheOrder) {
    OrderFormOnSimulator form(QStringLiteral("114"));
    BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));  // a real account has the voucher row
    ASSERT_TRUE(form.ready());
    const auto tapCentre = [&](kit::View* view) {
        form.window->layoutIfNeeded();
        bvtest::tap(form.window.get(), view->convertRect(view->bounds(), nullptr).center());
        form.time.settle(700);
    };
    BVTradeSelectCouponView* row = form.page->selectCouponView();
    ASSERT_FALSE(row->isHidden());
    tapCentre(row);
    BVTradeCouponViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVTradeCouponViewController*>(form.navigation->presentedViewController());
        return sheet != nullptr && sheet->voucherCount() > 0;
    }));
    // Before a choice the row counts the vouchers offered.
    EXPECT_FALSE(row->valueLabel()->isHidden());
    EXPECT_TRUE(row->valueView()->isHidden());
    EXPECT_EQ(row->valueLabel()->text(), QString::number(sheet->voucherCount()) + sys::localized(QStringLiteral("张")));
    form.time.settle(700);
    form.window->layoutIfNeeded();
    kit::CollectionViewCell* card = sheet->collectionView()->cellForItem({0, 0});
    ASSERT_NE(card, nullptr);
    const QString voucher = sheet->list->first().id;
    tapCentre(card);
    EXPECT_EQ(sheet->selectIndex, 0);
    tapCentre(sheet->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.navigation->presentedViewController() == nullptr; }));
    ASSERT_TRUE(form.page->couponSelectModel.value().has_value());
    EXPECT_EQ(form.page->couponSelectModel.value()->id, voucher);
    // The row then shows the chosen voucher's value.
    form.time.settle(700);
    EXPECT_TRUE(row->valueLabel()->isHidden());
    EXPECT_FALSE(row->valueView()->isHidden());
    EXPECT_EQ(row->valueView()->titleLabel()->text(), localizedDecimalText(form.page->couponSelectModel.value()->money) + QStringLiteral(" USD"));
    EXPECT_EQ(row->tipLabel()->text(), sys::localized(QStringLiteral("抵金券")));

    tapCentre(form.page->configButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    const QString token = BVUserDefaults::string(BVUserDefaultsKey::token);
    const auto user = form.server->state().userIdForToken(token);
    ASSERT_TRUE(user.has_value());
    EXPECT_TRUE(form.server->state().voucherUsed(*user, voucher));
}

// A form opened on a closed market (the broker's Nikkei 225) explains pending orders once, as the
// load's closed flag comes third to the type row; an open market's load does not. The type sheet
// then shows the greyed market row, which a tap leaves open, stands on the bottom safe area once,
// and takes "挂单".
TEST(OrderSubmission, AClosedMarketExplainsPendingOrdersOnceAndItsTypeSheetKeepsTheGreyedRow) {
    int explanations = 0;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        explanations += QUrlQuery(url).queryItemValue(QStringLiteral("a")) == sys::localized(QStringLiteral("挂单说明"));
        return true;
    });
    BVUserDefaults::set(false, BVUserDefaultsKey::orderTips);
    {
        OrderFormOnSimulator open;  // an open market
        ASSERT_TRUE(open.ready());
        open.time.settle(700);
        EXPECT_FALSE(open.page->typeView()->isClosed.value());
        EXPECT_EQ(explanations, 0);
    }
    OrderFormOnSimulator form(QStringLiteral("124"));
    ASSERT_TRUE(form.ready());
    form.time.settle(700);
    form.window->layoutIfNeeded();
    BVTradeConfigTypeView* row = form.page->typeView();
    ASSERT_TRUE(row->isClosed.value());
    EXPECT_EQ(explanations, 1);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::orderTips));

    form.tapAt(form.centre(row));
    auto* sheet = form.presentedSheet<BVTradeConfigTypeViewController>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isClose);
    const double rows = BVTradeConfigTypeViewController::rowHeight(0, true) + BVTradeConfigTypeViewController::rowHeight(1, true);
    const QRectF frame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_NEAR(frame.height(), rows + scaledToWidth(56) + bottomSafeAreaInset(), 1) << "the safe area counted once";
    EXPECT_NEAR(frame.bottom(), form.window->bounds().height(), 1);
    kit::TableViewCell* greyed = sheet->tableView()->cellForRow({0, 0});
    ASSERT_NE(greyed, nullptr);
    EXPECT_NEAR(greyed->frame().height(), BVTradeConfigTypeViewController::rowHeight(0, true), 0.5);
    EXPECT_GT(greyed->frame().height(), BVTradeConfigTypeViewController::rowHeight(0, false) + scaledToWidth(16));
    form.tapAt(form.centre(greyed));
    EXPECT_EQ(form.navigation->presentedViewController(), sheet) << "the greyed market row keeps the sheet";
    EXPECT_EQ(row->buyType.value(), std::nullopt);
    ASSERT_TRUE(form.tapRowAndWaitClosed(sheet->tableView(), 1));
    EXPECT_EQ(row->buyType.value(), std::optional<int>(2));
    EXPECT_EQ(explanations, 1) << "explained once per installation";
    BVURLNavigator::shared().reset();
}

// A pending order by taps: the type row, "挂单" in its sheet, the stepper's plus, "设定挂单". The
// broker holds a pending order of the lots the field shows.
TEST(OrderSubmission, APendingOrderMadeByTapsIsHeldWithTheSteppedLots) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.window->layoutIfNeeded();
    form.tapAt(form.centre(form.page->typeView()));
    auto* sheet = form.presentedSheet<BVTradeConfigTypeViewController>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(form.tapRowAndWaitClosed(sheet->tableView(), 1));  // "挂单"
    form.time.settle(700);
    form.window->layoutIfNeeded();
    ASSERT_FALSE(form.page->entrustConfigButton()->isHidden());

    BVTradeNumbersView* lots = form.page->numbersView();
    const QString before = lots->editTextField()->text();
    const QRectF stepper = lots->stepper()->convertRect(lots->stepper()->bounds(), nullptr);
    form.tapAt({stepper.right() - stepper.width() / 4, stepper.center().y()});
    const QString stepped = lots->editTextField()->text();
    EXPECT_GT(stepped.toDouble(), before.toDouble());

    form.tapAt(form.centre(form.page->entrustConfigButton()));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !BVPositionsStore::shared().entrustOrderList().value().isEmpty(); }));
    EXPECT_EQ(form.openOrders(), 0);
    EXPECT_EQ(BVPositionsStore::shared().entrustOrderList().value().first().nums.toDouble(), stepped.toDouble());

    // The success sheet of a pending order: its number's copy button copies it; "查看挂单" turns
    // the positions tab to its pending orders.
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    form.time.settle(700);
    form.window->layoutIfNeeded();
    BVTradeSuccessViewController* success = form.successSheet();
    EXPECT_NEAR(success->view()->convertRect(success->view()->bounds(), nullptr).height(), scaledToWidth(544) + bottomSafeAreaInset(), 0.5);
    kit::Button* copy = nullptr;
    for (kit::Button* button : success->view()->findChildren<kit::Button*>())
        if (button != success->resumeButton() && button != success->seeButton() && button != success->rememberButton()) copy = button;
    ASSERT_NE(copy, nullptr);
    form.tapAt(form.centre(copy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), success->model->ordersn);
    EXPECT_FALSE(success->model->ordersn.isEmpty());
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("复制成功")));
    BVProgressHUD::hide();
    QList<QVariant> indexes;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("seePositionEnturstList"), [&](const sys::Notification& n) {
        indexes.append(n.userInfo.value(QStringLiteral("index")));
    }, bag);
    EXPECT_EQ(success->seeButton()->currentTitle(), sys::localized(QStringLiteral("查看挂单")));
    form.tapAt(form.centre(success->seeButton()));
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() == nullptr; }));
    EXPECT_EQ(indexes, QList<QVariant>{QVariant(1)});
    EXPECT_EQ(BVPositionsStore::shared().positionIndex, 1);
}

// The form's own inputs by typing and taps: lots typed into their field, a leverage tapped in its
// sheet, the stop-loss switched on and stepped down once. The broker holds the position with them.
TEST(OrderSubmission, TypedLotsATappedLeverageAndASteppedStopLossGoWithTheOrder) {
    bvtest::LocaleScope locale("en_US");
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.window->show();
    QApplication::setActiveWindow(form.window.get());
    form.window->layoutIfNeeded();

    kit::TextField* lots = form.page->numbersView()->editTextField();
    lots->becomeFirstResponder();
    lots->lineEdit()->selectAll();
    QTest::keyClick(lots->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(lots->lineEdit(), "0.37");
    lots->resignFirstResponder();
    form.time.settle(700);
    EXPECT_EQ(form.page->numbersView()->finalNumberValue.value(), "0.37");

    form.tapAt(form.centre(form.page->selectLevelView()));
    auto* levels = form.presentedSheet<BVTradeLevelViewController>();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->multis.value_or(QStringList()).size(), 2);
    const QString picked = levels->multis->at(1);
    ASSERT_NE(picked, form.page->selectLevelView()->selectMultis.value());
    ASSERT_TRUE(form.tapRowAndWaitClosed(levels->tableView(), 1));
    EXPECT_EQ(form.page->selectLevelView()->selectMultis.value(), picked);

    kit::ScrollView* scroll = form.page->bgScrollView();
    scroll->setContentOffset({0, std::max(0.0, scroll->contentSize().height() - scroll->bounds().height())});
    form.window->layoutIfNeeded();
    BVTradeStopLossView* stopLoss = form.page->stopLossView();
    form.tapAt(form.centre(stopLoss->offSwitch()));
    ASSERT_TRUE(stopLoss->stopLossIsOn().value());
    const QString preset = stopLoss->stopLossPrice().value();
    ASSERT_FALSE(preset.isEmpty());
    const QRectF stepper = stopLoss->priceSettingView()->stepper()->convertRect(stopLoss->priceSettingView()->stepper()->bounds(), nullptr);
    form.tapAt({stepper.left() + stepper.width() / 4, stepper.center().y()});  // its minus
    const QString stepped = stopLoss->stopLossPrice().value();
    EXPECT_LT(stepped.toDouble(), preset.toDouble());

    form.tapAt(form.centre(form.page->configButton()));
    ASSERT_TRUE(bvtest::waitUntil([&] { return form.successSheet() != nullptr; }));
    ASSERT_EQ(form.openOrders(), 1);
    const BVPSPositionItemModel& held = BVPositionsStore::shared().positionList().value().first().list.first();
    EXPECT_EQ(held.nums.toDouble(), 0.37);
    EXPECT_EQ(held.multi, picked);
    EXPECT_DOUBLE_EQ(held.stoploss.toDouble(), stepped.toDouble());
}
