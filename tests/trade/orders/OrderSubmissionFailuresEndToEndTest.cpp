// Orders from the order form that do not go through, against the simulated broker on a loopback port:
// a server failure places nothing and shows no success; short of funds the confirm tap sends nothing
// and offers the way to more funds; a failed load shows the error view, whose retry loads the page.
#include "OrderSubmissionFixture.h"
#include "support/Taps.h"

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
