// The instrument page against the simulator on a loopback port: REST answers and live quotes of
// its stream server, real time, waiting on events only.
#include "InstrumentPageFixture.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/gesture/TouchDispatch.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshComponent.h"
#include "kit/scroll/ScrollView.h"
#include "kit/KeyboardManager.h"
#include "kit/controller/Window.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVNotificationName.h"
#include "support/TestSupport.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "base/display/ScreenMetrics.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "sys/NotificationCenter.h"
#include "sys/BVServiceLog.h"
#include "trade/instrument/menu/BVProductListViewController.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewController.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"
#include "trade/instrument/menu/TranslucentPopupViewController.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/kline/BVChartView.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "chart/keys/BVChartNotificationNames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

TEST(InstrumentPageEndToEnd, OpensMovesSwitchesRefreshesAndShares) {
    BVTradeBottomBar::install();  // the share button is the bar's
    struct Forget {
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    BVServiceLog::clear();
    kit::KeyboardManager::shared().setEnabled(true);  // as the app starts it
    // An instrument that trades every day, so that live quotes arrive on any day the test runs.
    InstrumentPageOnSimulator sim("135");
    auto* page = sim.page;
    const auto name = [&] { return sim.name(); };
    const auto price = [&] { return sim.price(); };
    auto* server = sim.server.get();
    // Opened: the bar shows the instrument and, once a quote came, its live price.
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == "Bitcoin / US Dollar"; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != "2--  --  --%"; }));
    const QString first = price();
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != first; })) << "no live quote moved the price";
    // While the page shows, a swipe back starts only near the edge and the keyboard manager is off.
    kit::NavigationController* navigation = page->navigationController();
    ASSERT_NE(navigation, nullptr);
    EXPECT_DOUBLE_EQ(navigation->swipeBackCoverRatio(), BVTradeDetailsViewController::swipeBackCoverRatio);
    EXPECT_FALSE(kit::KeyboardManager::shared().isEnabled());

    // The switch button opens the menu; a row of the category page switches the page in place.
    sim.tap(page->navBar()->switchButton());
    auto* popup = page->popupViewController();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == popup; }));
    BVTradeDetailMenuViewController* menu = popup->detailVC();
    // The search box finds instruments through the simulator; clearing it shows the tabs again.
    menu->searchView()->searchText.accept(QStringLiteral("GBP"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !menu->searchResults().isEmpty(); }));
    EXPECT_FALSE(menu->searchTableView()->isHidden());
    for (const BVProductModel& found : menu->searchResults())
        EXPECT_TRUE(found.productCode.contains("GBP", Qt::CaseInsensitive) || found.name.contains("GBP", Qt::CaseInsensitive))
            << qPrintable(found.productCode);
    menu->searchView()->searchText.accept(QString());
    ASSERT_TRUE(bvtest::waitUntil([&] { return menu->searchResults().isEmpty(); }));
    EXPECT_TRUE(menu->searchTableView()->isHidden());
    auto* list = dynamic_cast<BVProductListViewController*>(menu->listAt(0));
    ASSERT_NE(list, nullptr);  // signed out: the first tab is the first listed category
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource.size() > 2; }));
    const BVProductModel picked = list->dataSource[1];
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->tableView()->cellForRow({0, 1}) != nullptr; }));
    sim.tap(list->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == picked.name; })) << qPrintable(name());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));

    // Pull to refresh loads the base records again and ends.
    const int before = server->requestCount("app.future/base_detail");
    page->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->refreshHeader()->state() == kit::RefreshState::Idle; }));
    EXPECT_GT(server->requestCount("app.future/base_detail"), before);
    // One attribution event per instrument shown: the first, the switched-to; none for the refresh.
    QStringList attributed;
    for (const BVServiceLog::Call& call : BVServiceLog::calls("attribution"))
        if (call.arguments.value(0) == QLatin1String(BVTradeDetailsViewController::instrumentShownEvent))
            attributed.append(call.arguments.value(1).toMap().value("id").toString());
    EXPECT_EQ(attributed, QStringList({"135", picked.id}));

    // Share: three pictures reach the share screen's stand-in.
    QList<QImage> shared;
    BVTradeDetailsViewController::setShareDelivery(
        [&](BVTradeDetailsViewController&, const QImage& visible, const QImage& whole, const QImage& top) { shared = {visible, whole, top}; });
    sim.signIn();
    auto* bar = page->view()->findChild<BVDetailBottomView*>();
    ASSERT_NE(bar, nullptr);
    sim.window->layoutIfNeeded();
    sim.tap(bar->shareButton());
    ASSERT_EQ(shared.size(), 3);
    EXPECT_FALSE(shared[0].isNull());
    EXPECT_GT(shared[1].height(), shared[0].height());  // the whole content is longer than the screen

    // Another screen over the page: swipes back as the stack allows, the keyboard manager on again.
    navigation->pushViewController(new kit::ViewController, false);
    EXPECT_DOUBLE_EQ(navigation->swipeBackCoverRatio(), 1);
    EXPECT_TRUE(kit::KeyboardManager::shared().isEnabled());
    kit::KeyboardManager::shared().setEnabled(false);
}

// Also when the order-entry facts, whose failure is silent, fail before the records whose failure
// the page shows have answered.
TEST(InstrumentPageEndToEnd, AnUnknownInstrumentShowsTheErrorView) {
    for (const int heldMs : {0, 400}) {
        SCOPED_TRACE(heldMs);
        InstrumentPageOnSimulator sim("999");
        SimFault held;
        held.delayMs = heldMs;
        if (heldMs > 0)
            for (const char* path : {"app.future/base_detail", "app.future/get_trade_time_list", "app.future/price", "app.call_ai/getAnalyzingProductList"})
                sim.server->faults().add(QString::fromLatin1(path), held);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.page->errorView()->isHidden(); }));
        EXPECT_EQ(sim.name(), "");
    }
}

// One record of the first load failing on every try: the basics, the hours, the prices and the
// strategies show the error view, whose retry loads the page; the order-entry facts and the margin
// levels fail silently, and the page stays empty without the error view until a pull loads it. In
// neither case are the follow-ups asked for.
TEST(InstrumentPageEndToEnd, AFailedRecordOfTheFirstLoadShowsTheErrorViewOrStaysSilent) {
    struct Case {
        QStringList paths;
        bool showsError;
    };
    const Case cases[] = {{{"app.future/base_detail"}, true},
                          {{"app.future/get_trade_time_list"}, true},
                          {{"app.future/price"}, true},
                          {{"app.call_ai/getAnalyzingProductList"}, true},
                          {{"app.future/trade_info"}, false},
                          {{"app.index/get_trade_config"}, false},
                          {{"app.future/trade_info", "app.index/get_trade_config"}, false},
                          {{"app.future/trade_info", "app.future/price"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths.join(", ").toStdString());
        InstrumentPageOnSimulator sim("101");
        for (const QString& path : c.paths) sim.server->faults().add(path, SimFault{1000, 400});
        const QString path = c.paths.last();
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return sim.server->requestCount(path) >= 1 && !sim.page->view()->viewWithTag(BVLoading::coverTag);
        }));
        sim.time.settle(300);
        EXPECT_EQ(!sim.page->errorView()->isHidden(), c.showsError);
        EXPECT_TRUE(sim.name().isEmpty()) << qPrintable(sim.name());
        EXPECT_EQ(sim.server->requestCount("app.future/info"), 0);
        sim.server->faults().reset();
        if (c.showsError) {
            sim.tap(sim.page->errorView()->reloadButton());
        } else {
            // A finger pulls the page down and lets go.
            const bvtest::PacedTime::Finger finger(sim.time);
            kit::ScrollView* scroll = sim.page->bgScrollView();
            const QPointF from = scroll->convertRect(scroll->bounds(), nullptr).center() - QPointF(0, 150);
            bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
            for (int i = 1; i <= 20; ++i) {
                sim.time.settle(16);
                bvtest::mouse(sim.window.get(), QEvent::MouseMove, from + QPointF(0, 12 * i));
            }
            sim.time.settle(200);
            bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 240));
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; })) << qPrintable(sim.name());
        EXPECT_TRUE(sim.page->errorView()->isHidden());
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount("app.future/info") == 1; }));
    }
}

// Real taps in the window: the menu opens again after a tap on the dimmed backdrop closed it, and
// the back chevron goes back from anywhere on its side of the bar, never opening the menu.
TEST(InstrumentPageEndToEnd, TheMenuOpensAgainAfterTheBackdropAndTheChevronGoesBack) {
    InstrumentPageOnSimulator sim("101");
    auto* page = sim.page;
    kit::ViewController* below = sim.putAScreenBelow();
    ASSERT_NE(below, nullptr);
    kit::NavigationController* navigation = page->navigationController();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; }));
    kit::Window* window = sim.window.get();

    for (int round = 0; round < 3; ++round) {
        sim.tap(page->navBar()->switchButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() != nullptr; })) << "round " << round;
        auto* popup = qobject_cast<TranslucentPopupViewController*>(page->presentedViewController());
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return popup->detailVC()->view()->frame().left() >= -0.5; }));
        // The dark strip beside the panel closes it.
        bvtest::tap(window, QPointF(window->width() - 20, window->height() / 2));
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; })) << "round " << round;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the dismissed popup goes
    }

    // Every point beside the chevron, over the bar's height, belongs to the back button.
    kit::Button* back = page->navBar()->leftButton();
    const QRectF bar = page->navBar()->contentView()->convertRect(page->navBar()->contentView()->bounds(), nullptr);
    for (double x : {4.0, 9.0, 14.0, 30.0})
        for (double y = bar.top() + 2; y < bar.bottom() - 1; y += 6) {
            kit::View* hit = window->hitTest(QPointF(x, y));
            EXPECT_TRUE(hit == back || (hit && back->isAncestorOf(hit))) << x << "," << y;
        }
    QPointer<BVTradeDetailsViewController> shown(page);
    // A finger's tap: down, a moment, up.
    const QPointF beside(9, bar.center().y());
    bvtest::mouse(window, QEvent::MouseButtonPress, beside);
    sim.time.settle(80);
    bvtest::mouse(window, QEvent::MouseButtonRelease, beside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->topViewController() == below; }));
    EXPECT_TRUE(!shown || shown->presentedViewController() == nullptr) << "the tap opened the menu";
}

// A swipe over the dimmed strip beside the menu closes it at once, without the slide that a tap
// beside it plays.
TEST(InstrumentPageEndToEnd, ASwipeBesideTheMenuClosesItAtOnceATapSlidesItOut) {
    InstrumentPageOnSimulator sim("101");
    auto* page = sim.page;
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; }));
    kit::Window* window = sim.window.get();
    const auto open = [&] {
        sim.tap(page->navBar()->switchButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() != nullptr; }));
        auto* popup = qobject_cast<TranslucentPopupViewController*>(page->presentedViewController());
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return popup->detailVC()->view()->frame().left() >= -0.5; }));
    };
    open();
    const double x = window->width() - 30, top = window->height() / 3;
    {
        bvtest::PacedTime::Finger held(sim.time);
        bvtest::mouse(window, QEvent::MouseButtonPress, {x, top});
        for (int i = 1; i <= 8; ++i) bvtest::mouse(window, QEvent::MouseMove, {x, top + 20 * i});
        bvtest::mouse(window, QEvent::MouseButtonRelease, {x, top + 160});
        EXPECT_EQ(page->presentedViewController(), nullptr) << "the swipe left the menu up";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A tap beside it slides the panel out first, by its width and as far again past its resting
    // place just beyond the leading edge.
    open();
    {
        bvtest::PacedTime::Finger held(sim.time);
        auto* popup = qobject_cast<TranslucentPopupViewController*>(page->presentedViewController());
        ASSERT_NE(popup, nullptr);
        bvtest::tap(window, QPointF(x, top));
        EXPECT_NE(page->presentedViewController(), nullptr) << "the tap closed the menu without its slide";
        EXPECT_NEAR(popup->detailVC()->view()->frame().left(), -2 * TranslucentPopupViewController::panelWidth(), 0.5);
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
}

// The menu is the page's for as long as the page lives: a tab chosen before the menu closed is
// the one shown when it opens again.
TEST(InstrumentPageEndToEnd, TheMenuKeepsItsTabFromOneOpeningToTheNext) {
    InstrumentPageOnSimulator sim("101");
    auto* page = sim.page;
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; }));
    kit::Window* window = sim.window.get();
    const auto open = [&]() -> BVTradeDetailMenuViewController* {
        sim.tap(page->navBar()->switchButton());
        if (!bvtest::waitUntil([&] { return page->presentedViewController() != nullptr; })) return nullptr;
        auto* popup = qobject_cast<TranslucentPopupViewController*>(page->presentedViewController());
        if (!popup || !bvtest::waitUntil([&] { return popup->detailVC()->view()->frame().left() >= -0.5; })) return nullptr;
        sim.time.settle(400);
        return popup->detailVC();
    };
    BVTradeDetailMenuViewController* menu = open();
    ASSERT_NE(menu, nullptr);
    BVTradeDetailTabStrip* tabs = menu->segmentedView();
    ASSERT_GE(tabs->itemFrames().size(), 2);
    const QRectF second = tabs->itemFrames().at(1);
    bvtest::tap(window, tabs->convertRect(second, nullptr).center());
    sim.time.settle(600);
    ASSERT_EQ(tabs->selectedIndex(), 1);
    bvtest::tap(window, QPointF(window->width() - 20, window->height() / 2));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the dismissed popup goes

    BVTradeDetailMenuViewController* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->segmentedView()->selectedIndex(), 1);
    EXPECT_NE(again->listAt(1), nullptr);
    // The switch button still closes it.
    sim.tap(again->switchButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));
}

// The one-click switch brings its new state: the bottom bar grows by the one-click bar when the
// switch says on, whatever the setting held before, shrinks when it says off, and a notice
// without a state changes nothing.
TEST(InstrumentPageEndToEnd, TheOneClickSwitchSizesTheBottomBarByTheStateItCarries) {
    BVTradeBottomBar::install();
    struct Forget {
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
    InstrumentPageOnSimulator sim("135");  // trades every day: its market is open whenever the test runs
    sim.signIn();
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Bitcoin / US Dollar"; }));
    ASSERT_FALSE(sim.page->isClosed());
    auto* bar = sim.window->findChild<BVDetailBottomView*>();
    ASSERT_NE(bar, nullptr);
    const double base = scaledToWidth(56) + bottomSafeAreaInset();
    const auto height = [&] {
        sim.window->layoutIfNeeded();
        return bar->frame().height();
    };
    EXPECT_NEAR(height(), base, 0.01);
    auto& center = sys::NotificationCenter::defaultCenter();
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), true}});
    EXPECT_NEAR(height(), base + scaledToWidth(66), 0.01);
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), QStringLiteral("off")}});
    EXPECT_NEAR(height(), base + scaledToWidth(66), 0.01) << "a notice without a state";
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), false}});
    EXPECT_NEAR(height(), base, 0.01);
}

// Every widget of a page goes with its window: after the first close, which may leave the app's
// shared views made, the count of live widgets comes back to the same figure each time.
TEST(InstrumentPageEndToEnd, AClosedPageLeavesNoWidgetBehind) {
    std::vector<qsizetype> live;
    for (int round = 0; round < 3; ++round) {
        {
            InstrumentPageOnSimulator sim("101");
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; }));
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.price() != "2--  --  --%"; }));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        live.push_back(QApplication::allWidgets().size());
    }
    EXPECT_EQ(live[1], live[0]);
    EXPECT_EQ(live[2], live[0]);
}

// While the chart reloads behind its blocking overlay, a drag from the leading edge does not leave
// the page (over the chart its own drag takes it anyway); once the bars are in, the same drag above
// the chart goes back.
TEST(InstrumentPageEndToEnd, TheChartsReloadHoldsTheSwipeBack) {
    BVTradeKLineScreens::registerScreens();  // the page with its chart
    struct Forget {
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    InstrumentPageOnSimulator sim("101");
    auto* page = sim.page;
    kit::ViewController* below = sim.putAScreenBelow();
    ASSERT_NE(below, nullptr);
    kit::NavigationController* navigation = page->navigationController();
    auto* host = page->view()->findChild<BVChartView*>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !host->chartView()->data().empty() && !BVProgressHUD::isShowNow(); }));
    sim.time.settle(400);
    kit::Window* window = sim.window.get();
    const QRectF chart = host->convertRect(host->bounds(), nullptr);
    const auto dragFromEdge = [&](double y) {
        const double from = 4, reach = window->width() * 0.7;
        bvtest::mouse(window, QEvent::MouseButtonPress, {from, y});
        for (int i = 1; i <= 12; ++i) {
            sim.time.settle(16);
            bvtest::mouse(window, QEvent::MouseMove, {from + reach * i / 12, y});
        }
        sim.time.settle(16);
        bvtest::mouse(window, QEvent::MouseButtonRelease, {from + reach, y});
        sim.time.settle(1000);
    };
    const double aboveChart = chart.top() - 30;
    ASSERT_GT(aboveChart, page->navBar()->convertRect(page->navBar()->bounds(), nullptr).bottom());

    // A period change reloads the bars under the overlay; the answer is held back a while.
    sim.server->faults().add(QStringLiteral("app.future/get_thread_data"), SimFault{1, 0, 4000});
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineTimePeriod);
    ASSERT_TRUE(bvtest::waitUntil([] { return BVProgressHUD::isShowNow(); }));
    for (double y : {chart.center().y(), aboveChart}) {
        dragFromEdge(y);
        EXPECT_EQ(navigation->topViewController(), page) << "the swipe at " << y << " left the page while its chart loaded";
    }
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); }));
    sim.time.settle(1000);  // the overlay fades out
    dragFromEdge(aboveChart);
    EXPECT_EQ(navigation->topViewController(), below);
}

// The page's chart is made once as it opens, for its instrument: until the base answers came the
// loading cover hides the chart, and the answers bring the instrument's price digits and volume
// at once; the bars then change nothing it is made for. A change of the panes makes it again.
TEST(InstrumentPageEndToEnd, OpeningMakesTheChartOnceForItsInstrument) {
    BVTradeKLineScreens::registerScreens();  // the page with its chart
    struct Forget {
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    InstrumentPageOnSimulator sim("101");
    auto* host = sim.page->view()->findChild<BVChartView*>();
    ASSERT_NE(host, nullptr);
    const auto cover = [&] { return sim.page->view()->viewWithTag(BVLoading::coverTag); };
    ASSERT_TRUE(bvtest::waitUntil([&] { return cover() != nullptr; }));
    EXPECT_EQ(host->descriptorsMade(), 0) << "nothing is made for a chart no one sees";
    EXPECT_TRUE(cover()->convertRect(cover()->bounds(), nullptr).contains(host->convertRect(host->bounds(), nullptr).topLeft()));

    ASSERT_TRUE(bvtest::waitUntil([&] { return !host->chartView()->data().empty() && cover() == nullptr; }));
    sim.time.settle(400);
    EXPECT_EQ(host->descriptorsMade(), 1);
    const auto& groups = host->chartView()->descriptor().groups();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups[0].preferredFormatter->format(1.08), QStringLiteral("1.08000")) << "the price pane writes EURUSD's five digits";

    host->toggleIndicator(QStringLiteral("MACD"));
    EXPECT_EQ(host->descriptorsMade(), 2);
}
