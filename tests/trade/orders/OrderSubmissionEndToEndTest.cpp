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
