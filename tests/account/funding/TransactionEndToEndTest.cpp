// The transaction records page against the simulated broker, the demo user signed in, in a window:
// the list loads, the order and instrument panels narrow it by taps, a tap on a record opens its
// trade's route.
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/transactions/BVTransactionDetailsCells.h"
#include "account/transactions/BVTransactionRecordViewController.h"
#include "account/transactions/BVTransactionRecordModel.h"
#include "account/transactions/BVTransactionScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "kit/text/Label.h"
#include "base/recordfilter/BVDetailBreedSearchView.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/control/Keyboard.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

// Signed in on the simulator, the funds and transaction screens registered and the window shown; the
// trade routes that the cards open are recorded in `opened`.
static kit::NavigationController* showTransactions(bvtest::SimulatorWindow& sim, QStringList& opened) {
    sim.signIn();
    BVFundsScreens::registerScreens();
    BVTransactionScreens::registerScreens();
    kit::NavigationController* navigation = sim.show();
    for (const char* route : {"bv://position/history/detail", "bv://position/order/detail"})
        BVURLNavigator::shared().handle(QString::fromUtf8(route), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened << url.toString();
            return true;
        });
    return navigation;
}

// The funds details pushed on its trades page, once the trades' first page shows.
static BVTransactionRecordViewController* openTrades(bvtest::SimulatorWindow& sim, kit::NavigationController* navigation,
                                                     BVTransactionDetailsViewController*& details) {
    details = new BVTransactionDetailsViewController;
    details->selectIndex = 1;
    navigation->pushViewController(details, false);
    sim.window->layoutIfNeeded();
    auto* page = qobject_cast<BVTransactionRecordViewController*>(details->madePage(1));
    if (page && bvtest::waitUntil([&] { return !page->dataList().isEmpty(); })) return page;
    ADD_FAILURE() << "the trades' first page never shows";
    return nullptr;
}

TEST(TransactionEndToEnd, ListFilterByTapsAndOpenATrade) {
    bvtest::SimulatorWindow sim;
    QStringList opened;
    kit::NavigationController* navigation = showTransactions(sim, opened);
    const QString shots = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                        : bvtest::dataFolder() + QStringLiteral("/shots");

    BVTransactionDetailsViewController* details = nullptr;
    BVTransactionRecordViewController* page = openTrades(sim, navigation, details);
    ASSERT_NE(page, nullptr);
    // Sixty trades: a full first page, of both kinds.
    EXPECT_EQ(page->dataList().size(), 20);
    EXPECT_TRUE(std::ranges::any_of(page->dataList(), [](const BVTransactionRecordModel& r) { return r.typeName != QLatin1String("1"); }));
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(sim.window.get(), 2), shots + QStringLiteral("/transactions-phone-dark.png")));

    // Profit and loss only, by taps on the order panel.
    sim.tapOn(page->buttonView()->orderButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    sim.time.settle(400);
    sim.tapOn(page->orderFilter()->selectView()->optionButton(1, 2));
    sim.tapOn(page->orderFilter()->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !page->dataList().isEmpty() &&
               std::ranges::all_of(page->dataList(), [](const BVTransactionRecordModel& r) { return r.typeName == QLatin1String("1"); });
    }));

    // One instrument, by its search: what the text finds lists in the panel, a tap on it closes the
    // panel, titles the button with its code and narrows the records to it.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->orderFilter()->isHidden(); }));
    sim.time.settle(400);
    sim.tapOn(page->buttonView()->breedButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->breedFilter()->isHidden(); }));
    sim.time.settle(400);
    QTest::keyClicks(page->breedFilter()->searchView()->textField()->lineEdit(), "EURUSD");
    sim.time.settle(400);  // past the search's pause
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->breedFilter()->rows().isEmpty(); }));
    EXPECT_EQ(page->breedFilter()->rows().first().productCode, "EURUSD");
    sim.window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(sim.window.get(), 2), shots + QStringLiteral("/transactions-breed-phone-dark.png")));
    sim.tapOn(page->breedFilter()->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !page->dataList().isEmpty() && std::ranges::all_of(page->dataList(), [](const BVTransactionRecordModel& r) {
            return r.order && r.order->productCode == QLatin1String("EURUSD");
        });
    }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->breedFilter()->isHidden(); }));
    EXPECT_EQ(page->buttonView()->breedButton()->title(), "EURUSD");
    EXPECT_FALSE(page->buttonView()->breedButton()->isSelected());

    // A tap on a record opens its trade's history detail.
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    kit::CollectionViewCell* first = page->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0));
    ASSERT_NE(first, nullptr);
    sim.tapOn(first);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().startsWith("bv://position/history/detail?a=")) << opened.first().toStdString();

    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::transactionRecordsPage})
        BVRouteScreens::add(name, {});
}

// The instrument panel pages what a text finds: the first twenty, the rest when the list is
// pushed past its end, and a pull searching the text afresh from its first page.
TEST(TransactionEndToEnd, TheInstrumentPanelLoadsMoreAtItsEndAndSearchesAgainOnAPull) {
    bvtest::SimulatorWindow sim;
    sim.signIn();
    BVFundsScreens::registerScreens();
    BVTransactionScreens::registerScreens();
    auto* navigation = sim.show();
    BVTransactionDetailsViewController* details = nullptr;
    BVTransactionRecordViewController* page = openTrades(sim, navigation, details);
    ASSERT_NE(page, nullptr);
    sim.time.settle(400);
    sim.tapOn(page->buttonView()->breedButton());
    BVDetailBreedFilterView* panel = page->breedFilter();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !panel->isHidden(); }));
    sim.time.settle(400);
    QTest::keyClicks(panel->searchView()->textField()->lineEdit(), "U");
    sim.time.settle(400);
    ASSERT_TRUE(bvtest::waitUntil([&] { return panel->rows().size() == 20; }));
    sim.time.settle(400);
    kit::TableView* table = panel->tableView();
    ASSERT_FALSE(table->isHidden());
    ASSERT_TRUE(panel->refreshFooter());
    EXPECT_FALSE(panel->refreshFooter()->isHidden()) << "more to come";
    // A finger drag over the table's upper part (clear of the keyboard), `dy` down (negative: up).
    const auto drag = [&](double dy) {
        const QRectF box = table->convertRect(table->bounds(), nullptr);
        const QPointF from{box.center().x(), dy > 0 ? box.top() + 20 : box.top() + 20 - dy};
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 20; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, from + QPointF(0, dy * i / 20));
        }
        sim.time.settle(200);
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, dy));
        sim.time.settle(600);
    };
    for (int i = 0; i < 8 && panel->rows().size() == 20; ++i) drag(-180);
    ASSERT_TRUE(bvtest::waitUntil([&] { return panel->rows().size() > 20; })) << "the next page at the end";
    const qsizetype all = panel->rows().size();
    EXPECT_EQ(all, 24);
    sim.time.settle(600);
    EXPECT_EQ(panel->refreshFooter()->state(), kit::RefreshState::NoMoreData);

    table->setContentOffset({0, 0});
    sim.time.settle(400);
    drag(180);
    ASSERT_TRUE(bvtest::waitUntil([&] { return panel->rows().size() == 20; })) << "a pull starts again from the first page";
    ASSERT_TRUE(bvtest::waitUntil([&] { return !panel->refreshHeader()->isRefreshing(); }));
    EXPECT_NE(panel->refreshFooter()->state(), kit::RefreshState::NoMoreData);

    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::transactionRecordsPage})
        BVRouteScreens::add(name, {});
}

// A screen that comes over the page while the instrument search is typed in (a notice's route,
// say) takes the keyboard down with it.
TEST(TransactionEndToEnd, LeavingThePageWhileTheSearchIsTypedInTakesTheKeyboardDown) {
    bvtest::SimulatorWindow sim;
    QStringList opened;
    kit::NavigationController* navigation = showTransactions(sim, opened);
    BVTransactionDetailsViewController* details = nullptr;
    BVTransactionRecordViewController* page = openTrades(sim, navigation, details);
    ASSERT_NE(page, nullptr);
    sim.time.settle(400);
    sim.tapOn(page->buttonView()->breedButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->breedFilter()->isHidden(); }));
    sim.time.settle(400);
    sim.tapOn(page->breedFilter()->searchView()->textField());
    sim.time.settle(400);
    ASSERT_TRUE(kit::Keyboard::isVisible(sim.window.get()));
    navigation->pushViewController(new kit::ViewController, false);
    sim.time.settle(600);
    EXPECT_FALSE(kit::Keyboard::isVisible(sim.window.get()));

    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::transactionRecordsPage})
        BVRouteScreens::add(name, {});
}

// A change that belongs to no trade (the broker's adjustments) comes without an order: its card
// is titled by the description, shows the equity after it, copies its own number, and a tap on it
// opens nothing.
TEST(TransactionEndToEnd, AnAdjustmentWithoutAnOrderShowsItsPlainCard) {
    bvtest::SimulatorWindow sim;
    QStringList opened;
    kit::NavigationController* navigation = showTransactions(sim, opened);
    BVTransactionDetailsViewController* details = nullptr;
    BVTransactionRecordViewController* page = openTrades(sim, navigation, details);
    ASSERT_NE(page, nullptr);
    const auto& records = page->dataList();
    const auto plain = std::ranges::find_if(records, [](const BVTransactionRecordModel& r) { return !r.order; });
    ASSERT_NE(plain, records.end()) << "the first page holds an adjustment";
    const int item = int(plain - records.begin());
    sim.time.settle(400);
    page->collectionView()->scrollToItem(kit::IndexPath::forItem(item, 0), kit::CollectionScrollPosition::CenteredVertically, false);
    sim.window->layoutIfNeeded();
    auto* cell = dynamic_cast<BVTransactionDetailsItemCell*>(page->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "NullCell");
    EXPECT_EQ(cell->titleLabel()->text(), plain->description);
    EXPECT_TRUE(plain->description == "Overnight fee" || plain->description == "Profit and loss adjustment");
    EXPECT_TRUE(cell->allLabel()->isVisible());
    EXPECT_TRUE(cell->allLabel()->text().startsWith(sys::localized("净值") + ": $"));
    EXPECT_FALSE(cell->leverView()->isVisible());
    EXPECT_TRUE(plain->ordersn.startsWith("AJ2026"));
    QGuiApplication::clipboard()->clear();
    sim.tapOn(cell->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plain->ordersn);
    sim.tapOn(cell->titleLabel());
    sim.time.settle(400);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();

    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::transactionRecordsPage})
        BVRouteScreens::add(name, {});
}
