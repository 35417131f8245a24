// The price-alert screens against the simulator on a loopback port: the page with both tabs, an
// alert made there that the simulator fires when its price crosses it, and the hub's lists.

#include "AlertsOnSimulator.h"
#include "kit/control/TextField.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "support/Hud.h"
#include "support/Keys.h"
#include "support/Taps.h"

#include <QLineEdit>

namespace {

TEST(AlertsEndToEnd, AnAlertMadeOnThePageFiresWhenTheSimulatedPriceCrossesIt) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    // The demo user gets alerts by e-mail, push is off at the server: the banner says so.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->bannerShown(); }));
    EXPECT_FALSE(page->priceVC()->view()->isHidden());
    EXPECT_TRUE(page->alertVC()->view()->isHidden());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->infoView()->titleLabel()->text() == "Euro / US Dollar"; }));

    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    const QString target = QString::number(buy + 0.005, 'f', 5);
    kit::TextField* field = page->priceVC()->priceView()->editTextField();
    bvtest::tapOn(sim.window.get(), field);
    bvtest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    bvtest::keyClicks(field->lineEdit(), target);
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    EXPECT_EQ(sim.alertChanges.first().value(QStringLiteral("state")), QVariant(true));
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target) << "the typed price stays";

    // Switching tabs keeps what was typed.
    bvtest::tapSegment(sim.window.get(), page->segmentView(), 1, 2);
    sim.time.settle(100);
    EXPECT_TRUE(page->priceVC()->view()->isHidden());
    bvtest::tapSegment(sim.window.get(), page->segmentView(), 0, 2);
    sim.time.settle(100);
    EXPECT_EQ(page->priceVC()->priceView()->editTextField()->text(), target);

    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.004);
    EXPECT_TRUE(sim.book().pushes().isEmpty());
    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.006);
    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.007);
    ASSERT_EQ(sim.book().pushes().size(), 1);
    EXPECT_EQ(sim.book().pushes()[0].toObject()["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=0");
    EXPECT_EQ(sim.book().alertCount(), 0) << "remind only once: gone after firing";
}

// The page by taps in its window. A failed load shows the error view and its retry loads the page;
// the page control's titles switch the tabs (the typed price stays), the bar's "提醒列表" presents
// this instrument's list, and the set button sends the typed price.
TEST(AlertsEndToEnd, ThePageByTapsFromItsErrorViewsRetryToASetAlert) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    SimFault refused;
    refused.status = 500;
    refused.remaining = 10;  // whatever the client tries again
    sim.server->faults().add(QStringLiteral("app.future/price"), refused);
    auto* page = alertPage(QStringLiteral("101"), 0);
    sim.navigation->pushViewController(page, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->errorView()->isHidden(); }));
    EXPECT_FALSE(page->priceVC()->defaultModel.value().has_value()) << "no part of a failed load reaches the tabs";
    sim.server->faults().reset();
    sim.time.settle(1000);
    sim.window->layoutIfNeeded();
    sim.tap(page->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    EXPECT_GE(sim.server->requestCount(QStringLiteral("app.future/price")), 1);
    sim.time.settle(400);
    sim.window->layoutIfNeeded();

    // The page control, tapped on its second title and back on its first.
    kit::SegmentedControl* segments = page->segmentView();
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    const QString target = QString::number(buy + 0.005, 'f', 5);
    auto* field = page->priceVC()->priceView()->editTextField();
    sim.tap(field);
    sim.time.settle(400);
    bvtest::keyClicks(field->lineEdit(), target);
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target);
    kit::KeyboardManager::resignFirstResponder();
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(100);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_TRUE(page->priceVC()->view()->isHidden());
    EXPECT_FALSE(page->alertVC()->view()->isHidden());
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.25, bar.center().y()));
    sim.time.settle(100);
    EXPECT_FALSE(page->priceVC()->view()->isHidden());
    EXPECT_EQ(field->text(), target);

    // The set button sends the typed price on the buy side. Refused by the server, nothing is
    // announced and the typed price stays for the next tap.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    SimFault down;
    down.status = 500;
    sim.server->faults().add(QStringLiteral("app.future/price_reminder"), down);
    QStringList refusals;
    BVApiManager::setToastPresenter([&refusals](int, const QString& text) { refusals << text; });
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !refusals.isEmpty(); })) << "the request manager tells the user";
    sim.time.settle(1000);
    EXPECT_TRUE(refusals.contains("Simulated failure"));
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/price_reminder")), 1);
    EXPECT_EQ(sim.book().alertCount(), 0);
    EXPECT_TRUE(sim.alertChanges.isEmpty());
    EXPECT_EQ(field->text(), target);
    EXPECT_TRUE(page->priceVC()->settingButton()->isEnabled());
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    const QJsonObject alert = sim.book().alerts(kAlertDemoUser, QStringLiteral("101"))[0].toObject();
    EXPECT_EQ(alert["price"].toString(), target);
    EXPECT_EQ(alert["price_type"].toString(), "1");

    // The bar's list button: this instrument's list, with the new alert.
    sim.time.settle(400);  // the blocking overlay of the request has gone
    sim.tap(page->rightButton());
    BVAlertsListViewController* list = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        list = qobject_cast<BVAlertsListViewController*>(page->presentedViewController());
        return list && list->rows().size() == 1;
    }));
    EXPECT_EQ(list->futuresId.value_or(QString()), "101");
    EXPECT_EQ(list->rows().at(0).price, target);
    BVApiManager::setToastPresenter({});
}

TEST(AlertsEndToEnd, TheHubListsEverythingAndOpensTheInstrumentsTabs) {
    auto* hub = new BVHubMarketViewController;
    AlertsOnSimulator sim(hub);
    SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    sim.seedHubRows();
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    sim.tap(hub->priceList()->tableView()->cellForRow({0, 0}));
    // The watches are the second page: its title in the segmented control brings them in.
    bvtest::tapSegment(sim.window.get(), hub->segmentedView(), 1, 2);
    sim.time.settle(600);
    sim.tap(hub->monitorList()->tableView()->cellForRow({0, 0}));
    EXPECT_EQ(sim.opened, (QStringList{"bv://trade/watch/setting/detail?a=101&b=0", "bv://trade/watch/setting/detail?a=102&b=1"}));

    // An alert made elsewhere reaches the price list by the notification.
    sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.3"), 1.3, 1, 1.08);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::updatePriceAlertList, {}, {{QStringLiteral("state"), true}});
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList()->rows().size() == 2; }));

    // Switching a watch off asks; cancel keeps it, confirm closes it.
    const auto watchSwitch = [&] {
        kit::TableViewCell* cell = hub->monitorList()->tableView()->cellForRow({0, 0});
        return cell ? cell->findChild<kit::Switch*>() : nullptr;
    };
    sim.tap(watchSwitch());
    auto* tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->cancelButton);
    EXPECT_EQ(hub->monitorList()->rows().size(), 1);
    sim.tap(watchSwitch());
    ASSERT_NE(qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView()), nullptr);
    sim.tap(qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView())->sureButton);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().isEmpty(); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("102")));
}

} // namespace
