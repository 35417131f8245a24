// The price-alert hub by taps, by swipe and on a turned tablet, against the simulator on a loopback
// port.

#include "AlertsOnSimulator.h"
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/PriceAlertRoutes.h"
#include "foundation/palette/TextColors.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/Font.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The hub pushed on the simulator's navigation, its toasts going to `toast`.
BVHubMarketViewController* pushHub(AlertsOnSimulator& sim, const std::shared_ptr<bvtest::FakeToast>& toast) {
    BVAlertServices services = BVAlertServices::live();
    services.toast = toast;
    auto* hub = new BVHubMarketViewController(services);
    sim.navigation->pushViewController(hub, false);
    return hub;
}

// A tablet turned with the hub open: the page control, the add button, both lists' rows and
// headers and the switch-off prompt take the lengths and fonts of the new scale (the control's
// fonts a moment later).
TEST(AlertsEndToEnd, ATurnedTabletRescalesTheHubItsListsAndThePrompt) {
    kit::DeviceProfile wide = kit::DeviceProfile::tablet();
    wide.portraitSize = QSizeF(834, 1194);
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host, wide);
    sim.seedHubRows();
    auto* hub = new BVHubMarketViewController;
    sim.navigation->pushViewController(hub, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    for (kit::Orientation turn : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        SCOPED_TRACE(int(turn));
        sim.window->setOrientation(turn);
        sim.window->layoutIfNeeded();
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        const auto s = [](double v) { return scaledToWidth(v); };
        kit::SegmentedControl* segments = hub->segmentedView();
        EXPECT_NEAR(segments->frame().left(), s(16), 0.5);
        EXPECT_NEAR(segments->frame().height(), s(30), 0.5);
        EXPECT_NEAR(hub->addButton()->frame().width(), s(20), 0.5);
        EXPECT_TRUE(bvtest::waitUntil([&] { return kit::fontSize(segments->font(true)) == kit::fontSize(appFont(s(14), kit::FontWeight::Medium)); }))
            << "the control's fonts follow a moment later";
        kit::TableView* prices = hub->priceList()->tableView();
        EXPECT_NEAR(prices->rectForRow({0, 0}).height(), s(66), 0.5);
        hub->selectList(1, false);
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        kit::TableView* watches = hub->monitorList()->tableView();
        EXPECT_NEAR(watches->rectForRow({0, 0}).height(), s(62), 0.5);
        kit::TableViewCell* cell = watches->cellForRow({0, 0});
        ASSERT_TRUE(cell);
        const auto labels = cell->findChildren<kit::Label*>();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_DOUBLE_EQ(kit::fontSize(labels.first()->font()), kit::fontSize(appFont(s(13))));
        hub->selectList(0, false);

        auto* tip = new BVHubMarketTipView;
        BVAlertView::showAlert(tip);
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        EXPECT_NEAR(tip->sureButton->frame().height(), s(45), 0.5);
        EXPECT_NEAR(tip->cancelButton->frame().height(), s(47), 0.5);
        EXPECT_NEAR(tip->titleLabel->frame().top(), s(24), 0.5);
        EXPECT_NEAR(tip->bgCoverView->frame().width(), s(260), 0.5);
        // Turned while it shows, the prompt follows too.
        const kit::Orientation other = turn == kit::Orientation::Landscape ? kit::Orientation::Portrait : kit::Orientation::Landscape;
        sim.window->setOrientation(other);
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        EXPECT_NEAR(tip->sureButton->frame().height(), s(45), 0.5) << "the prompt turned";
        EXPECT_NEAR(tip->tipLabel->frame().left(), s(30), 0.5);
        sim.window->setOrientation(turn);
        BVAlertView::hideAlert();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The hub by taps. A failed watch list shows its error view and the retry loads it; a price row
// opens its instrument's price tab; the page control's second title pages to the watch list, whose
// switch asks (cancel keeps the watch with its switch on, confirm closes it with "关闭成功"); the
// bar's add button pushes the picker. A theme switch gives the page control its own colours.
TEST(AlertsEndToEnd, TheHubByTapsFromItsErrorViewToAClosedWatch) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.seedHubRows();
    SimFault refused;
    refused.status = 500;
    refused.remaining = 10;  // whatever the client tries again
    sim.server->faults().add(QStringLiteral("app.future/fixaction_product"), refused);
    auto toast = std::make_shared<bvtest::FakeToast>();
    BVHubMarketViewController* hub = pushHub(sim, toast);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !hub->monitorList()->errorView()->isHidden(); }));
    sim.server->faults().reset();

    // The price row: its instrument's page on the price tab.
    kit::TableView* prices = hub->priceList()->tableView();
    sim.window->layoutIfNeeded();
    bvtest::tap(sim.window.get(), prices->convertRect(prices->rectForRow({0, 0}), nullptr).center());
    EXPECT_EQ(sim.opened, QStringList{"bv://trade/watch/setting/detail?a=101&b=0"});

    // A finger drags the lists towards the watch list: the capsule slides with it and the titles
    // cross-fade; let go past half way, the watch list is the selection.
    kit::SegmentedControl* segments = hub->segmentedView();
    kit::ScrollView* pages = hub->listContainerView()->scrollView();
    const QRectF area = pages->convertRect(pages->bounds(), nullptr);
    const double y = area.center().y(), from = area.right() - 20, reach = area.width() * 0.6;
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, {from, y});
    for (int i = 1; i <= 10; ++i) {
        sim.time.settle(16);
        bvtest::mouse(sim.window.get(), QEvent::MouseMove, {from - reach * i / 10, y});
    }
    EXPECT_GT(segments->selectionPosition(), 0.3);
    EXPECT_LT(segments->selectionPosition(), 0.9);
    const QColor crossing = segments->drawnTitleColor(1);
    EXPECT_GT(crossing.alphaF(), segments->titleColor(false).alphaF());
    EXPECT_LT(crossing.alphaF(), segments->titleColor(true).alphaF());
    sim.time.settle(16);
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, {from - reach, y});
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_DOUBLE_EQ(segments->selectionPosition(), 1);
    EXPECT_EQ(segments->drawnTitleColor(1), segments->titleColor(true));

    // Back by the first title, and to the watch list by the second; its retry loads it.
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.25, bar.center().y()));
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 0);
    EXPECT_NEAR(pages->contentOffset().x(), 0, 0.5);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    sim.tap(hub->monitorList()->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    kit::TableView* watches = hub->monitorList()->tableView();
    kit::TableViewCell* cell = watches->cellForRow({0, 0});
    ASSERT_TRUE(cell);
    auto* onOff = cell->findChild<kit::Switch*>();
    ASSERT_TRUE(onOff);
    EXPECT_TRUE(onOff->isOn());

    // Off asks; cancel keeps the watch and shows its switch on again.
    sim.tap(onOff);
    auto* tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->cancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/fixaction_delete")), 0);
    cell = watches->cellForRow({0, 0});
    ASSERT_TRUE(cell);
    onOff = cell->findChild<kit::Switch*>();
    EXPECT_TRUE(onOff->isOn());
    // Off again and confirmed: closed at the server, the row gone, the toast.
    sim.tap(onOff);
    tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->sureButton);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().isEmpty(); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("102")));
    ASSERT_TRUE(bvtest::waitUntil([&] { return toast->texts().contains(sys::localized(QStringLiteral("关闭成功"))); }));

    // A theme switch while the hub is open: titles black or white, the capsule faint in both themes.
    const int oldTheme = kit::Theme::index();
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(segments->titleColor(true), GlobalPicker::themeTextStrong().at(theme)) << theme;
        EXPECT_EQ(segments->selectedSegmentTintColor(), GlobalPicker::themeHubSegmentSelectedSwitched().at(theme)) << theme;
    }
    kit::Theme::setIndex(oldTheme);

    // The add button pushes the instrument picker.
    BVRouteScreens::add<BVHubMarketAddViewController>(BVScreenName::hubMarketAdd);
    sim.tap(hub->addButton());
    EXPECT_TRUE(qobject_cast<BVHubMarketAddViewController*>(sim.navigation->topViewController()));
}

// A price alert deleted from the hub by taps: a refused delete keeps the row and shows no toast; a
// confirmed one removes the row and shows the toast. Neither tells the app that the alerts changed,
// since the rows span every instrument (an instrument page's alert count would drop), nor loads the
// list again.
TEST(AlertsEndToEnd, TheHubsPriceListDeletesWithoutTellingTheApp) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.book().addAlert(kAlertDemoUser, {QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5}, 2, QStringLiteral("1.2"), 1.2, 1, 1.08);
    sim.book().addAlert(kAlertDemoUser, {QStringLiteral("102"), QStringLiteral("British Pound / US Dollar"), 5}, 1, QStringLiteral("1.3"), 1.3, 2, 1.27);
    auto toast = std::make_shared<bvtest::FakeToast>();
    BVHubMarketViewController* hub = pushHub(sim, toast);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 2; }));
    sim.time.settle(400);
    const auto deleteFirstRow = [&] {
        auto* cell = dynamic_cast<BVAlertsListTableViewCell*>(hub->priceList()->tableView()->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        sim.tap(cell->deleteButton);
        auto* tip = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
        ASSERT_NE(tip, nullptr);
        sim.tap(tip->sureButton);
    };
    const QString first = hub->priceList()->rows().at(0).futuresId;

    SimFault refused;
    refused.status = 500;
    sim.server->faults().add(QStringLiteral("app.future/delete_price_reminder"), refused);
    deleteFirstRow();
    sim.time.settle(1000);
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/delete_price_reminder")), 1);
    EXPECT_EQ(hub->priceList()->rows().size(), 2);
    EXPECT_EQ(sim.book().alertCount(), 2);
    EXPECT_FALSE(toast->texts().contains(sys::localized(QStringLiteral("删除成功"))));

    deleteFirstRow();
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList()->rows().size() == 1; }));
    EXPECT_NE(hub->priceList()->rows().at(0).futuresId, first);
    EXPECT_EQ(sim.book().alertCount(), 1);
    ASSERT_TRUE(bvtest::waitUntil([&] { return toast->texts().contains(sys::localized(QStringLiteral("删除成功"))); }));
    sim.time.settle(1000);
    EXPECT_TRUE(sim.alertChanges.isEmpty());
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/get_price_reminder")), 1);
    EXPECT_EQ(hub->priceList()->rows().size(), 1);
}

// On its first page the hub's lists give way to the back swipe: a drag from the leading edge goes
// back. On the second page the same drag pages back to the first.
TEST(AlertsEndToEnd, TheHubGoesBackBySwipeFromItsFirstPage) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.seedHubRows();
    auto* hub = new BVHubMarketViewController;
    sim.navigation->pushViewController(hub, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList() && hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    kit::ScrollView* pages = hub->listContainerView()->scrollView();
    const QRectF area = pages->convertRect(pages->bounds(), nullptr);
    const auto dragFromEdge = [&] {
        const double y = area.center().y(), from = area.left() + 4, reach = area.width() * 0.7;
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, {from, y});
        for (int i = 1; i <= 12; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, {from + reach * i / 12, y});
        }
        sim.time.settle(16);
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, {from + reach, y});
        sim.time.settle(1000);
    };
    kit::SegmentedControl* segments = hub->segmentedView();
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(1000);
    ASSERT_EQ(segments->selectedSegmentIndex(), 1);
    dragFromEdge();
    EXPECT_EQ(sim.navigation->topViewController(), hub);
    EXPECT_EQ(segments->selectedSegmentIndex(), 0);
    dragFromEdge();
    EXPECT_EQ(sim.navigation->topViewController(), host);
}

} // namespace
