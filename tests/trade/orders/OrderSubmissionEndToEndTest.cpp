// Orders from the order form against the simulated broker on a loopback port: one order per
// confirmation, the store reloaded after the answer, the success sheet; a lost answer is never
// sent again and leaves the outcome to the reloaded lists; a page that goes away mid-request
// still leaves the store up to date; a quote stream that drops mid-request leaves the answer to
// decide.
#include "OrderSubmissionFixture.h"
#include "support/Taps.h"

TEST(OrderSubmission, TwoConfirmationsPlaceOneMarketOrderThenTheStoreAndTheSuccessSheetShowIt) {
    OrderFormOnSimulator form;
    ASSERT_TRUE(form.ready());
    form.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(form.window.get(), 2), picturePath(QStringLiteral("order-form-loaded-phone.png"))));
    bvtest::tapOn(form.window.get(), form.page->configButton());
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
        bvtest::tapOn(form.window.get(), view);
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
        bvtest::tapOn(form.window.get(), form.page->configButton());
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
            bvtest::tapOn(form.window.get(), adjust);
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
    bvtest::tapOn(form.window.get(), retry);
    ASSERT_TRUE(form.ready());
    EXPECT_TRUE(error->isHidden());
    form.window->layoutIfNeeded();
    bvtest::tapOn(form.window.get(), form.page->configButton());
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
