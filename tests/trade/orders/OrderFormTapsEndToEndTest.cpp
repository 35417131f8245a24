// Orders built by taps on the order form against the simulated broker: a quote stream that drops
// mid-request, the tablet's chart and voucher sheet, a voucher spent, a closed market's pending
// orders, stepped lots, a tapped leverage and a stepped stop-loss going with the order.
#include "OrderSubmissionFixture.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "support/Taps.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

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

    // A real account has the voucher row.
    BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        form.window->layoutIfNeeded();
        return form.page->selectCouponView()->isVisibleTo(form.window.get()) && form.page->selectCouponView()->height() > 0;
    }));
    bvtest::tapOn(form.window.get(), form.page->selectCouponView());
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
        bvtest::tapOn(form.window.get(), view);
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
