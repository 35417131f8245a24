// The market lists and the watchlist edit against the simulator on a loopback port: rows from its
// REST answers, quotes handed to the app's quote stream as the stream delivers them.
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/routing/BVURLNavigator.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshFooter.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "sys/UserDefaults.h"
#include "kit/empty/EmptyState.h"
#include "kit/text/Label.h"
#include "simulator/SimFaults.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/controller/Screenshot.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "socket/BVWebSocketManager.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/SignedInSimulator.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketCell.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVIndustryClassificationViewController.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/market/BVTradeMarketChildViewController.h"
#include "trade/market/BVTradeMarketHotViewController.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "trade/market/BVTradeThirdCollectionViewCell.h"
#include "trade/market/BVTradeMarketVerifyView.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewController.h"
#include "trade/watchlist/BVTradeEditViewModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Runs the market list screens in a window against a simulator started anew for each test, and
// checks both the presenter's rows and what the cells show. Rows come from the simulator's REST
// answers; quotes are then pushed by hand into the socket manager's shared quoteSubject and change
// the row first and its cell later. Much of this is asynchronous, so tests wait on a condition
// before they assert. The stores, the navigator, the user defaults and the cells' configure
// counter outlive a test, so counts are taken relative to a starting value and tests that sign a
// user in sign him out again.
struct MarketOnSimulator : testing::Test {
    bvtest::SignedInSimulator sim;
    std::unique_ptr<kit::Window> window;

    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test's body, so no test waits
        // on a server that did not start.
        ASSERT_TRUE(sim.start());
        // Written before a screen exists, so each test starts from the same display type whatever
        // was stored earlier. Several tests cast the first cell to BVTradeThirdCollectionViewCell
        // and stop if a cell of another class comes up.
        BVUserDefaults::set(2, BVUserDefaultsKey::tradeDisplayTypeKey);
    }
    void TearDown() override {
        // The window goes while the server still runs, so its screens do not see the connection
        // drop as they are torn down.
        window.reset();
        sim.stop();
        // Objects given to deleteLater() would otherwise wait for an event loop and could live on
        // into the next test; this deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns with the rows loaded and laid out, so callers can use row and cell indexes at once.
    // The waits use EXPECT because ASSERT needs a function that returns void: after a timeout the
    // test is marked failed but goes on with the screen.
    BVTradeMarketHotViewController* openHotList() {
        auto* screen = new BVTradeMarketHotViewController;
        window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        EXPECT_TRUE(bvtest::waitUntil([screen] { return screen->host()->presenter()->rows().size() == 14; }));
        // Rows can be in the presenter before the list has laid out its cells, so visibility needs
        // a wait of its own.
        EXPECT_TRUE(bvtest::waitUntil([screen] { return !screen->host()->presenter()->visibleRows().isEmpty(); }));
        return screen;
    }
    // Builds a quote that finds its row by quoteCode. The other prices follow from the buy price:
    // a buy of 101 gives a sale of 100.9999, and a maximum and minimum of 101.
    static BVMarketSocketModel quoteFor(const BVProductModel& row, double buy) {
        BVMarketSocketModel quote;
        quote.quoteCode = row.quoteCode;
        quote.buyPrice = buy;
        quote.salePrice = buy - 0.0001;
        quote.maxPrice = buy;
        quote.minPrice = buy;
        quote.date = 1;
        return quote;
    }
    // For checks that something did not happen, where there is no condition to wait for. Several
    // rounds are run because handling one event can post another. It does not wait for timers that
    // are not yet due.
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
};

// All three steps are measured against one starting count: a visible row's quote adds one, then an
// off-screen quote and a quote during a drag must leave it there.
TEST_F(MarketOnSimulator, QuotesReachOnlyVisibleCellsAndNeverDuringADrag) {
    BVTradeMarketHotViewController* screen = openHotList();
    BVMarketListPresenter* list = screen->host()->presenter();
    const QList<int> visible = list->visibleRows();
    // The counts below prove something only if row 0 is on screen and row 13 is not.
    ASSERT_TRUE(visible.contains(0));
    ASSERT_FALSE(visible.contains(13)) << "the small phone shows the first rows only";
    auto& quotes = BVWebSocketManager::shared().quoteSubject;

    const long long before = BVMarketCell::configureCount();
    // A copy, not a reference: the quote changes the presenter's row, and the old price is still
    // needed to work out the expected one.
    const BVProductModel first = list->rows().at(0);
    quotes.onNext(quoteFor(first, first.buyPrice + 1));
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVMarketCell::configureCount() == before + 1; }));
    auto* cell = dynamic_cast<BVTradeThirdCollectionViewCell*>(screen->collectionView()->cellForItem(kit::IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    // Exact comparison of doubles works here because both sides are the same sum of the same two
    // numbers, carried through the quote unchanged.
    EXPECT_EQ(list->rows().at(0).buyPrice, first.buyPrice + 1);
    EXPECT_FALSE(list->rows().at(0).originData);

    // Off screen: the rows keep the price, no cell is configured.
    const BVProductModel last = list->rows().at(13);
    quotes.onNext(quoteFor(last, last.buyPrice + 2));
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().at(13).buyPrice == last.buyPrice + 2; }));
    // The row has its price by now, but a cell update could still be queued. Without this the
    // count could be read too early and pass wrongly.
    settle();
    EXPECT_EQ(BVMarketCell::configureCount(), before + 1);

    // During a drag nothing is configured; the row still takes the price.
    list->scrollViewWillBeginDragging(screen->collectionView());
    const BVProductModel second = list->rows().at(1);
    quotes.onNext(quoteFor(second, second.buyPrice + 3));
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().at(1).buyPrice == second.buyPrice + 3; }));
    settle();
    EXPECT_EQ(BVMarketCell::configureCount(), before + 1);
    // No wait follows, so the end of the drag has to update the subscribed symbols within this
    // call. The argument false means the list does not glide on, so the scroll ends here.
    list->scrollViewDidEndDragging(screen->collectionView(), false);
    EXPECT_EQ(BVWebSocketManager::shared().currentSymbols.value().size(), visible.size())
        << "the visible rows' codes are subscribed when the scroll ends";
}

// A fast feed changes a row several times a frame: its cell shows the latest once.
TEST_F(MarketOnSimulator, QuotesOfOneFrameReachTheirCellOnceWithTheLatestPrice) {
    bvtest::PacedTime paced;
    BVTradeMarketHotViewController* screen = openHotList();
    BVMarketListPresenter* list = screen->host()->presenter();
    ASSERT_TRUE(list->visibleRows().contains(0));
    auto& quotes = BVWebSocketManager::shared().quoteSubject;
    // Lets work left from opening the list finish before the count is taken; a late configure
    // would otherwise be put down to the quotes.
    paced.settle(100);

    const long long before = BVMarketCell::configureCount();
    const BVProductModel first = list->rows().at(0);
    // The three quotes go out with no event handling between them, so they fall into one frame.
    // The row ends at the old price plus 3, and the cell is to be configured once, not three
    // times.
    for (double step : {1.0, 2.0, 3.0}) quotes.onNext(quoteFor(first, first.buyPrice + step));
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().at(0).buyPrice == first.buyPrice + 3; }));
    // Gives a second or third configure time to happen before the count is checked.
    paced.settle(100);
    EXPECT_EQ(BVMarketCell::configureCount(), before + 1);

    // The next frame's quote shows in its own frame.
    quotes.onNext(quoteFor(first, first.buyPrice + 4));
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVMarketCell::configureCount() == before + 2; }));
}

// A quote that came just before the finger starts dragging the list still reaches its cell at the
// drag's start; only quotes that come during the drag wait.
TEST_F(MarketOnSimulator, AQuoteJustBeforeADragStillReachesItsCell) {
    bvtest::PacedTime paced;
    BVTradeMarketHotViewController* screen = openHotList();
    BVMarketListPresenter* list = screen->host()->presenter();
    ASSERT_TRUE(list->visibleRows().contains(0));
    paced.settle(100);
    auto* cell = dynamic_cast<BVTradeThirdCollectionViewCell*>(screen->collectionView()->cellForItem(kit::IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);

    BVProductModel row = list->rows().at(0);
    row.buyPrice += 1;
    // Goes to the presenter directly instead of through the quote stream, so the row has changed
    // when the call returns and its cell's update is still pending when the finger comes down.
    list->updateRow(0, row);
    // Read after updateRow and still the old text, because the cell is not changed within that
    // call. The last check compares against this text, so it would fail if the cell had been
    // updated at once.
    const QString shown = cell->buyPriceLabel()->text();
    kit::CollectionView* view = screen->collectionView();
    const QPointF start = view->rect().center();
    bvtest::mouse(view, QEvent::MouseButtonPress, start);
    // Four moves of 10 each, 40 upwards in all. The assertion after them confirms that this is far
    // enough for the list to take it as a drag and not as a tap.
    for (int step = 1; step <= 4; ++step) bvtest::mouse(view, QEvent::MouseMove, start - QPointF(0, 10 * step));
    ASSERT_TRUE(list->isScrolling()) << "the finger drags the list";
    // The finger is still down while time passes, so a changed text shows that the update came
    // with the drag and did not wait for the release.
    paced.settle(100);
    EXPECT_NE(cell->buyPriceLabel()->text(), shown) << "the cell shows the quote that came before the drag";
    // Let go at the point of the last move, 4 times 10 up, so the release adds no movement of its
    // own.
    bvtest::mouse(view, QEvent::MouseButtonRelease, start - QPointF(0, 40));
}

// Until the first load ends the hot list shows twenty covered cells, shimmering; then the rows.
TEST_F(MarketOnSimulator, TheSkeletonStandsForTheRowsUntilTheFirstLoadEnds) {
    // The screen is opened by hand because openHotList() returns only after the rows are there,
    // when the skeleton is already gone.
    auto* screen = new BVTradeMarketHotViewController;
    window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
    window->setRootViewController(new kit::NavigationController(screen));
    window->makeKeyAndVisible();
    // Creates the cells without running the event loop, so the load's answer cannot arrive before
    // the skeleton is looked at.
    window->layoutIfNeeded();
    BVMarketListPresenter* list = screen->host()->presenter();
    EXPECT_TRUE(list->isShowingSkeleton());
    EXPECT_EQ(screen->collectionView()->numberOfItems(0), 20);
    auto* covered = dynamic_cast<BVMarketCell*>(screen->collectionView()->cellForItem(kit::IndexPath(0, 0)));
    ASSERT_NE(covered, nullptr);
    EXPECT_TRUE(covered->showsSkeleton());
    EXPECT_TRUE(covered->skeletonBlocks().front()->isShimmering());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !list->isShowingSkeleton(); }));
    EXPECT_EQ(screen->collectionView()->numberOfItems(0), 14);
    // The real rows need a layout before they have cells. The cell is then looked up again, since
    // the covered one need not be the one that now shows row 0.
    window->layoutIfNeeded();
    auto* shown = dynamic_cast<BVMarketCell*>(screen->collectionView()->cellForItem(kit::IndexPath(0, 0)));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->showsSkeleton());
}

// A rotation lays the hot list out anew: once it has its new size it reports the rows then visible,
// so the rows that came into sight take live prices without a scroll.
TEST_F(MarketOnSimulator, AfterARotationTheHotListReportsTheRowsNowVisible) {
    BVTradeMarketHotViewController* screen = openHotList();
    QList<QList<int>> reports;
    rx::DisposeBag bag;
    // Subscribed after the list has opened, so reports from its first layout are not collected.
    bag.insert(screen->host()->scrollDidEnd.asObservable().subscribe([&](const QList<int>& rows) { reports.append(rows); }));
    // Both sides are sorted before they are compared, because the test is about which rows are
    // visible and not about the order they are listed in.
    const auto rowsShown = [&] {
        QList<int> rows = screen->host()->presenter()->visibleRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // Portrait comes last because the size check after the loop reads the portrait list.
    for (const kit::Orientation orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        reports.clear();
        window->setOrientation(orientation);
        // The first layout gives the list its new size, settle() lets the queued report run, and
        // the second layout places whatever that changed before the visible rows are read.
        window->layoutIfNeeded();
        settle();
        window->layoutIfNeeded();
        ASSERT_FALSE(reports.isEmpty()) << int(orientation);
        // Only the last report counts: one made partway through the rotation may name rows of a
        // size that has since changed.
        QList<int> reported = reports.last();
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, rowsShown()) << int(orientation);
    }
    EXPECT_GT(rowsShown().size(), 6) << "the portrait list shows more rows than the landscape one";
}

// A failed first load of the hot list and of a category shows the list's failure state with no
// load-more footer over it (the skeleton's stand-in rows are no rows of the list); a tap on the
// failure state loads the rows again.
TEST_F(MarketOnSimulator, AFailedLoadShowsTheFailureStateAloneAndATapLoadsTheRows) {
    struct Screen {
        const char* what;
        std::function<BVBaseCollectionControllerCore*()> make;
        // The test holds both screens as their shared base class, so each entry brings its own way
        // to the host. The casts are unchecked: an entry's host function may only be given a
        // screen made by the same entry.
        std::function<BVLiveListHost*(BVBaseCollectionControllerCore*)> host;
    };
    const Screen screens[] = {
        {"hot", [] { return new BVTradeMarketHotViewController; },
         [](BVBaseCollectionControllerCore* s) { return static_cast<BVTradeMarketHotViewController*>(s)->host(); }},
        {"category",
         [] {
             auto* child = new BVTradeMarketChildViewController;
             BVProductCategoryModel category;
             category.id = QStringLiteral("5");
             child->categoryModel = category;
             return child;
         },
         [](BVBaseCollectionControllerCore* s) { return static_cast<BVTradeMarketChildViewController*>(s)->host(); }},
    };
    for (const Screen& c : screens) {
        SCOPED_TRACE(c.what);
        SimFault down;
        down.status = 500;
        // A count well above what one screen asks for, so the failure lasts until the faults are
        // reset below and a repeated load cannot end it early.
        down.remaining = 100;
        // Set before the screen is made; otherwise its first load could still succeed.
        sim.server->faults().add(QStringLiteral("app.index/get_qihuo_list"), down);
        BVBaseCollectionControllerCore* screen = c.make();
        window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        kit::EmptyState* state = screen->emptyState();
        // Waits for the error and the state's view together, since one can be set before the
        // other, and lays the window out on each try so the view's state is current.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            window->layoutIfNeeded();
            return screen->isError.value().has_value() && state->isShown();
        }));
        settle();
        window->layoutIfNeeded();
        EXPECT_TRUE(c.host(screen)->presenter()->rows().isEmpty());
        EXPECT_EQ(state->titleLabel()->text(), screen->noConnectionTitle());
        // Asks whether the footer would be seen if the window were, so the answer does not depend
        // on the window being on a real display.
        EXPECT_FALSE(screen->refreshFooter()->isVisibleTo(window.get())) << "no load-more footer over the failure";
        // The fault is lifted before the tap because the tap starts the load; the other way round
        // the reload could fail again.
        sim.server->faults().reset();
        bvtest::tapOn(window.get(), state->view());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !c.host(screen)->presenter()->rows().isEmpty(); }));
        EXPECT_FALSE(screen->isError.value().has_value());
    }
}

// Without instruments the hot list shows the empty state with its own picture; a category shows
// none (only its strip and headers), while a failed load still shows the failure.
TEST_F(MarketOnSimulator, AnEmptyHotListShowsItsPictureAndAnEmptyCategoryNothing) {
    SimFault empty;
    empty.status = 200;
    empty.remaining = 100;
    // A successful answer with no instruments: the load ends without an error, which is what sets
    // the empty state apart from the failure state.
    empty.body = R"({"code":200,"message":"","response":{"total":"0","data":[]},"time":0})";
    sim.server->faults().add(QStringLiteral("app.index/get_qihuo_list"), empty);
    auto* hot = new BVTradeMarketHotViewController;
    window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
    window->setRootViewController(new kit::NavigationController(hot));
    window->makeKeyAndVisible();
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window->layoutIfNeeded();
        return !hot->host()->presenter()->isShowingSkeleton() && hot->emptyState()->isShown();
    }));
    EXPECT_EQ(hot->emptyState()->imageView()->image().name(), "bv_empty_lt");

    BVProductCategoryModel category;
    category.id = QStringLiteral("5");
    auto* child = new BVTradeMarketChildViewController;
    child->categoryModel = category;
    child->restoreFilterSelection();
    window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
    window->setRootViewController(new kit::NavigationController(child));
    window->makeKeyAndVisible();
    // Both screens ask the same endpoint and the hot list has already made a request, so a count
    // of two is the sign that the category has asked too. Without it the empty rows below could
    // just mean that nothing had been loaded yet.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->faults().requestCount(QStringLiteral("app.index/get_qihuo_list")) >= 2; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !child->host()->presenter()->isShowingSkeleton(); }));
    settle();
    window->layoutIfNeeded();
    EXPECT_TRUE(child->host()->presenter()->rows().isEmpty());
    EXPECT_FALSE(child->emptyState()->isShown());
}

// The hot list and the watchlist page: a tap opens the instrument's page; a long press opens the
// row's menu, which closes when the app goes to the background.
TEST_F(MarketOnSimulator, ARowTapOpensTheInstrumentAndTheMenuClosesInTheBackground) {
    // The handler stays registered in the navigator after this test, so it holds the list by
    // shared pointer; a reference to a local would dangle.
    auto opened = std::make_shared<QStringList>();
    appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    for (bool watchlist : {false, true}) {
        BVLiveListHost* host = nullptr;
        if (watchlist) {
            auto* page = new BVTradeOptionalChildAllViewController;
            window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
            window->setRootViewController(new kit::NavigationController(page));
            window->makeKeyAndVisible();
            host = page->host();
            ASSERT_TRUE(bvtest::waitUntil([host] { return !host->presenter()->rows().isEmpty(); }));
        } else {
            host = openHotList()->host();
        }
        window->layoutIfNeeded();
        kit::CollectionViewCell* cell = host->collectionView()->cellForItem(kit::IndexPath(0, 0));
        ASSERT_NE(cell, nullptr) << watchlist;
        // The cell's centre in window coordinates: the taps go to the window and have to find the
        // cell the way a finger would.
        const QPointF centre = cell->convertRect(cell->bounds(), nullptr).center();
        // Emptied for each pass, so a size of one afterwards means that this tap opened exactly
        // one page.
        opened->clear();
        bvtest::tap(window.get(), centre);
        ASSERT_EQ(opened->size(), 1) << watchlist;
        EXPECT_EQ(opened->first(), instrumentRoute(host->presenter()->rows().at(0))) << watchlist;

        // The press is held until the menu is there; an earlier release would make it a tap. The
        // release that follows must not close the menu, which is checked next.
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, centre);
        ASSERT_TRUE(bvtest::waitUntil([&] { return window->findChild<kit::ContextMenuOverlay*>() != nullptr; })) << watchlist;
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, centre);
        auto* menu = window->findChild<kit::ContextMenuOverlay*>();
        EXPECT_FALSE(menu->isHidden());
        // Each action stands with its symbol: trade, watch alert, then add to or remove from the watchlist.
        const bool watched = watchlist || host->presenter()->rows().at(0).selected == QLatin1String("1");
        // The third symbol depends on the row: a watchlist row always offers removal, a hot row
        // does so only when its selected is "1" and offers adding otherwise.
        const QString symbols[] = {QStringLiteral("arrow.left.arrow.right.circle"), QStringLiteral("bell.badge"),
                                   watched ? QStringLiteral("trash") : QStringLiteral("plus")};
        for (int i = 0; i < 3; ++i) {
            kit::ImageView* symbol = menu->actionImageView(i);
            ASSERT_NE(symbol, nullptr) << watchlist << " " << i;
            EXPECT_EQ(symbol->image().name(), symbols[i]) << watchlist;
            // The name alone could match while the picture is missing, so the picture itself is
            // checked too.
            EXPECT_FALSE(symbol->image().isPlaceholder()) << symbols[i].toStdString();
        }
        kit::Application::shared().setState(kit::ApplicationState::Background);
        // Read with no wait: the menu has to hide within the state change, before pending
        // deletions are carried out below.
        EXPECT_TRUE(menu->isHidden()) << watchlist;
        // The application object is shared, so it goes back to the foreground for the next pass
        // and the tests after it.
        kit::Application::shared().setState(kit::ApplicationState::Active);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A category's list follows the region chip and the industry picked in its filter, by taps.
TEST_F(MarketOnSimulator, TheCategoryListNarrowsToTheTappedRegionAndPickedIndustry) {
    // Choices of region and industry are stored and outlast a run. One left from before would
    // narrow the list at the start, and the first wait for 8 rows would fail.
    for (const char* key : {"Market5", "MarketCategory5-us", "MarketCategory5-cn"}) sys::UserDefaults::standard().removeObject(QString::fromLatin1(key));
    BVProductCategoryModel stocks;
    // If no category has this id, stocks stays empty and the check on its two countries stops the
    // test.
    for (const BVProductCategoryModel& c : *BVInstrumentStore::shared().productCategories())
        if (c.id == "5") stocks = c;
    ASSERT_EQ(stocks.country.size(), 2);
    auto* screen = new BVTradeMarketChildViewController;
    screen->categoryModel = stocks;
    screen->restoreFilterSelection();
    window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
    window->setRootViewController(new kit::NavigationController(screen));
    window->makeKeyAndVisible();
    BVMarketListPresenter* list = screen->host()->presenter();
    // Neighbouring steps expect different counts (8, 1, 8, then 2), so a wait cannot be met by the
    // rows of the step before.
    const auto rowsSettle = [&](int count) {
        return bvtest::waitUntil([&] { return !list->isShowingSkeleton() && list->rows().size() == count; });
    };
    ASSERT_TRUE(rowsSettle(8)) << "the first region's instruments";
    // The strip is 40 high with a hairline along its top edge; the list starts below it.
    window->layoutIfNeeded();
    BVMarketCountryView* strip = screen->countryView();
    EXPECT_NEAR(strip->frame().height(), scaledToWidth(40), 0.01);
    const QImage picture = kit::renderView(window.get());
    const QRectF onWindow = strip->convertRect(strip->bounds(), nullptr);
    // The picture has two pixels to a point, hence the doubling. A strip whose top is at 100
    // points has its hairline sampled at pixel row 200 and the page at 208, 4 points lower and
    // clear of the line.
    const QColor page = picture.pixelColor(QPointF(onWindow.center().x() * 2, onWindow.top() * 2 + 8).toPoint());
    const QColor top = picture.pixelColor(QPointF(onWindow.center().x() * 2, onWindow.top() * 2).toPoint());
    EXPECT_EQ(page, QColor("#151A20"));
    // White at 0.1 over a red of 21 gives about 21 × 0.9 + 25.5 = 44, some 23 above the page. The
    // margin of 10 leaves room for a line that only partly covers its pixel.
    EXPECT_GT(top.red(), page.red() + 10) << "the top hairline, white at 0.1 over the page";
    // Lays the window out before each tap, because the reload before it may have moved the chips.
    const auto tapOn = [&](kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    };
    BVMarketCountryView* regions = screen->countryView();
    tapOn(regions->chips()[1]);
    ASSERT_TRUE(rowsSettle(1)) << "China";
    tapOn(regions->chips()[0]);
    ASSERT_TRUE(rowsSettle(8));
    tapOn(regions->screenButton());
    BVIndustryClassificationViewController* picker = nullptr;
    // The picker is presented some time after the tap, and its table may come later still. The
    // lambda sets picker by reference, so it is filled when the wait succeeds.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        picker = qobject_cast<BVIndustryClassificationViewController*>(screen->presentedViewController());
        return picker && picker->tableView();
    }));
    ASSERT_EQ(picker->tableView()->numberOfRows(0), 4);
    picker->pickRow(3);  // media
    ASSERT_TRUE(rowsSettle(2));
    for (const BVProductModel& row : list->rows()) EXPECT_FALSE(row.id.isEmpty());
    // The choice is stored per category and region: the key joins category 5 with the region of
    // the chip tapped last.
    EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("MarketCategory5-us")), 3);
}

// The identity banner over the list shows for a signed-in user who is not verified, with the text of
// the user's state, and goes once the user is verified.
TEST_F(MarketOnSimulator, TheIdentityBannerFollowsTheSignedInUsersState) {
    BVTradeMarketHotViewController* screen = openHotList();
    BVTradeMarketVerifyView* banner = screen->host()->banner();
    EXPECT_TRUE(banner->isHidden());
    // Stands in for a sign-in by putting a user straight into the session store, which the banner
    // follows. Of the states used here, "2" and "0" show the banner and "1" hides it.
    const auto signIn = [](const char* state) {
        BVUserModel user;
        user.isRealName = QString::fromLatin1(state);
        BVSessionStore::shared().userModel().accept(user);
    };
    auto routes = std::make_shared<QStringList>();
    for (const char* route : {"bv://account/verification/status", "bv://account/user/real/name/verifi"})
        appNavigator().handle(QLatin1String(route), [routes](const QUrl& url, const QVariantMap&, QObject*) {
            routes->append(url.toString());
            return true;
        });
    const auto s = [](double v) { return scaledToWidth(v); };
    // In the second pass the banner is already visible from the first, so the text and the route
    // are what tell the two states apart.
    for (const char* state : {"2", "0"}) {
        signIn(state);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !banner->isHidden(); })) << state;
        EXPECT_EQ(banner->titleLabel()->text(), BVTradeMarketVerifyView::text(QString::fromLatin1(state)));
        // The text stands 10 from the top and the bottom, 4 after the 14-point icon 10 from the
        // leading edge and 4 before the 8-point arrow 10 from the trailing edge.
        window->layoutIfNeeded();
        const QRectF text = banner->titleLabel()->frame();
        EXPECT_NEAR(text.top(), s(10), 0.5) << state;
        EXPECT_NEAR(banner->bounds().height() - text.bottom(), s(10), 0.5) << state;
        EXPECT_NEAR(text.left(), s(10 + 14 + 4), 0.5) << state;
        EXPECT_NEAR(banner->bounds().width() - text.right(), s(4 + 8 + 10), 0.5) << state;
        EXPECT_NEAR(screen->collectionView()->frame().top(), banner->frame().bottom(), 0.5) << "the list starts below the banner";
        routes->clear();
        bvtest::tapOn(window.get(), banner);
        // The QLatin1String makes this a comparison of the text; two plain character pointers
        // would be compared by address.
        EXPECT_EQ(*routes, QStringList{QString::fromLatin1(state == QLatin1String("0") ? "bv://account/verification/status"
                                                                                       : "bv://account/user/real/name/verifi")});
    }
    // A text of several lines makes the banner taller by its lines.
    const double oneLine = banner->bounds().height();
    banner->titleLabel()->setText(BVTradeMarketVerifyView::text("0").repeated(4));
    // Setting the label's text does not go through the banner, so the change of height is
    // announced by hand before the layout that is to use it.
    banner->onHeightChange();
    window->layoutIfNeeded();
    EXPECT_GT(banner->bounds().height(), oneLine + s(10));
    EXPECT_NEAR(banner->bounds().height() - banner->titleLabel()->frame().bottom(), s(10), 0.5);
    EXPECT_NE(BVTradeMarketVerifyView::text("2"), BVTradeMarketVerifyView::text("0"));
    signIn("1");
    EXPECT_TRUE(bvtest::waitUntil([&] { return banner->isHidden(); }));
    // The session store outlives the test; a user left in it would change what the next test's
    // screens show.
    BVSessionStore::shared().userModel().accept(std::nullopt);
}

// The watchlist's banner too: shown at its text's height for a user who is not verified, whether
// the user was signed in when the page opened or signs in later.
TEST_F(MarketOnSimulator, TheWatchlistsBannerShowsForAUserWhoIsNotVerified) {
    BVUserModel user;
    user.isRealName = QStringLiteral("2");
    for (bool later : {false, true}) {
        SCOPED_TRACE(later);
        // Set before the page is made, so the first pass opens with the user there and the second
        // with nobody signed in.
        BVSessionStore::shared().userModel().accept(later ? std::nullopt : std::optional(user));
        auto* page = new BVTradeOptionalChildAllViewController;
        window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        BVTradeMarketVerifyView* banner = page->host()->banner();
        if (later) {
            EXPECT_TRUE(banner->isHidden());
            BVSessionStore::shared().userModel().accept(user);
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return !banner->isHidden(); }));
        window->layoutIfNeeded();
        // The margins above and below the text take 10 each, so a height over 20 means that the
        // text itself has been given room.
        EXPECT_GT(banner->frame().height(), scaledToWidth(20));
        EXPECT_EQ(banner->titleLabel()->text(), BVTradeMarketVerifyView::text("2"));
    }
    BVSessionStore::shared().userModel().accept(std::nullopt);
}

// Works on the first row that is not yet in the user's watchlist, so that adding is a real change
// and removing puts the list back as it was.
TEST_F(MarketOnSimulator, AddAndRemoveChangeTheUsersWatchlist) {
    BVTradeMarketHotViewController* screen = openHotList();
    const QList<BVProductModel>& rows = screen->host()->presenter()->rows();
    qsizetype index = 0;
    while (index < rows.size() && sim.watchlist().contains(rows.at(index).id)) ++index;
    ASSERT_LT(index, rows.size());
    // Copied, because the row it comes from is updated while the test runs.
    const QString id = rows.at(index).id;
    screen->host()->addTrigger.accept(int(index));
    // The simulator's list and the row are waited for separately: the server records the change
    // before its answer can reach the row.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist().contains(id); }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return screen->host()->presenter()->rows().at(index).selected == "1"; }));
    screen->host()->removeTrigger.accept(int(index));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.watchlist().contains(id); }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return screen->host()->presenter()->rows().at(index).selected == "0"; }));
}

// Runs the edit page's view model without the page: relays take the place of its list and buttons,
// and the simulator's watchlist shows what was saved.
TEST_F(MarketOnSimulator, EditedWatchlistIsSavedInOneDeleteAndOneSort) {
    const QStringList original = sim.watchlist();
    // With three or more, at least two are left after one is removed, so moving the last to the
    // top really changes the order.
    ASSERT_GE(original.size(), 3);
    QList<BVProductModel> rows;
    for (const QString& id : original) {
        BVProductModel row;
        row.id = id;
        rows.append(row);
    }
    BVTradeEditViewModel viewModel;
    // The list's relay holds its current value for a subscriber, while the button relays pass on
    // only what comes after subscribing. The view model is therefore connected before the first
    // event is sent.
    rx::BehaviorRelay<QList<BVProductModel>> data{rows};
    rx::PublishRelay<bool> selectAll;
    rx::PublishRelay<rx::Unit> remove, save;
    int saved = 0;
    rx::DisposeBag bag;
    bag.insert(viewModel.transform({rx::just(original), data.asObservable(), selectAll.asObservable(), remove.asObservable(),
                                    save.asObservable()})
                   .confirmSuccess.subscribe([&](const rx::Unit&) { ++saved; }));
    // The first one removed, the last one pinned to the top.
    rows[0].isSelect = true;
    // Publishes the selection before the remove event, so the view model has the marked row when
    // it is told to remove.
    data.accept(rows);
    remove.accept(rx::Unit{});
    QList<BVProductModel> kept = rows.mid(1);
    for (BVProductModel& row : kept) row.isSelect = false;
    // With a, b, c in the watchlist, a is removed and c goes to the top, so c, b is what the
    // simulator must hold at the end.
    kept.move(kept.size() - 1, 0);
    data.accept(kept);
    save.accept(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return saved == 1; }));
    QStringList expected;
    for (const BVProductModel& row : kept) expected.append(row.id);
    // Lists compare item by item, so this checks the order as well as the removal.
    EXPECT_EQ(sim.watchlist(), expected);
}

} // namespace

// A tenth of a second after the watchlist page reloads, a page in the window says so on the console
// and reports its visible rows (the quotes follow them); a page out of any window says so with its
// row count and reports nothing.
TEST_F(MarketOnSimulator, TheWatchlistPageSaysAfterAReloadWhetherItIsShown) {
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    // Static because a Qt message handler is a plain function pointer: a lambda that captures
    // cannot be one, so it can only reach storage that needs no capture.
    static QStringList lines;
    struct Case {
        bool inWindow;
        const char* line;
    };
    for (const Case& c : {Case{true, "A 页面正在显示"}, Case{false, "A 页面不在当前显示:"}}) {
        SCOPED_TRACE(c.inWindow);
        lines.clear();
        // Installed before the page is made, so none of its lines is missed. Until the old handler
        // is back, Qt's messages go into the list instead of to the console.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
        auto* page = new BVTradeOptionalChildAllViewController;
        std::unique_ptr<BVTradeOptionalChildAllViewController> loose;
        if (c.inWindow) {
            window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
            window->setRootViewController(new kit::NavigationController(page));
            window->makeKeyAndVisible();
        } else {
            // No window or navigation controller takes this page, so the test owns it and deletes
            // it at the end of the pass.
            loose.reset(page);
            // Called for its effect: asking for the view loads it and starts the reload, while the
            // page stays out of any window.
            page->view();
        }
        // The page's view has loaded: its first reload is under way, its report a tenth of a second off.
        QList<QList<int>> reports;
        rx::DisposeBag bag;
        bag.insert(page->host()->scrollDidEnd.asObservable().subscribe([&](const QList<int>& rows) { reports.append(rows); }));
        const bool said = bvtest::waitUntil([&] {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QString::fromUtf8(c.line)); });
        });
        // Put back before the assertion, which leaves the test when it fails and would leave the
        // handler in place for the tests after it.
        qInstallMessageHandler(previous);
        ASSERT_TRUE(said) << lines.join('\n').toStdString();
        // Filters by the start that both messages share, so a single match also shows that the
        // page did not say the opposite as well.
        const QStringList mine = lines.filter(QStringLiteral("A 页面"));
        ASSERT_EQ(mine.size(), 1) << mine.join('\n').toStdString();
        if (c.inWindow) {
            EXPECT_EQ(mine.first(), QStringLiteral("A 页面正在显示"));
            ASSERT_FALSE(reports.isEmpty());
            EXPECT_FALSE(reports.last().isEmpty()) << "the rows on screen are reported";
        } else {
            EXPECT_EQ(mine.first(), QStringLiteral("A 页面不在当前显示: %1").arg(page->host()->presenter()->rows().size()));
            // Rows are there, so the missing report comes from the page being out of sight and not
            // from an empty list.
            EXPECT_GT(page->host()->presenter()->rows().size(), 0);
            EXPECT_TRUE(reports.isEmpty()) << "a page out of sight reports nothing";
        }
        // The subscription writes into this pass's reports, so it ends before the window is torn
        // down and the list goes out of scope.
        bag = rx::DisposeBag();
        window.reset();
    }
}
