// The add and edit screens of the watchlist against the simulator on a loopback port.
#include "trade/SignedInSimulator.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BVTradeSearchNavigationBar.h"
#include "foundation/BVLanguageManager.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVProgressHUD.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "trade/palette/TradePalette.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "support/Keys.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/lists/BVHubMarketAddViewController.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "shared/market/BVMarketListRows.h"
#include "trade/watchlist/BVSearchHistory.h"
#include "trade/watchlist/BVTradeAddCountryView.h"
#include "trade/watchlist/BVTradeAddRows.h"
#include "trade/watchlist/BVTradeAddSubViewController.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"
#include "trade/watchlist/BVTradeAddViewController.h"
#include "trade/watchlist/BVTradeEditBottomView.h"
#include "trade/watchlist/BVTradeEditConfirmViewController.h"
#include "trade/watchlist/BVTradeEditTableViewCell.h"
#include "trade/watchlist/BVTradeEditViewController.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewController.h"
#include "trade/watchlist/BVTradeOptionalFooterView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "trade/watchlist/BVTradeOptionalViewController.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Drives the add, edit and hub picker screens and the watchlist page with taps, typed keys and
// posted notifications, then checks the outcome on screen and in the simulator's own watchlist.
// The fixture starts a signed-in simulator, show() pushes a screen into a phone window, and the
// tap helpers settle the layout before they aim. Rows arrive some time after a screen opens, so
// tests wait for them before they tap one. Screens and tests meet in app-wide state (the
// instrument store's product list, the search history, the navigator's handlers, theme and
// language), which outlives a single test.
struct WatchlistOnSimulator : testing::Test {
    // Declared first, so it is built before the simulator and the window and destroyed after both.
    bvtest::PacedTime time;
    bvtest::SignedInSimulator sim;
    std::unique_ptr<kit::Window> window;
    // Not owned here: show() points it at the controller it has just made, so it speaks for the
    // latest window only.
    kit::NavigationController* navigation = nullptr;

    void SetUp() override {
        ASSERT_TRUE(sim.start());
        // Tests compare the stored searches as a whole list, and one expects a header height of 0
        // without any, so entries left by an earlier test would fail them.
        BVSearchHistory::clear();
    }
    void TearDown() override {
        // The window is let go while the simulator still runs; stopping the server first would
        // leave the screens open without it.
        window.reset();
        sim.stop();
        BVSearchHistory::clear();
        // Objects handed to deleteLater() die only when their deferred-delete event is delivered.
        // Sending those events here, for every receiver, ends them within their own test instead
        // of during the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Puts `screen` above `root` in a new phone window. The root gives the screen something to go
    // back to, which is how the edit tests see that it has left: one controller remains. A second
    // call in the same test replaces the window, and the new one is built before the assignment
    // destroys the old one.
    void show(kit::ViewController* root, kit::ViewController* screen) {
        window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone")).value());
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
        // Handles what is already queued and does not wait for replies from the simulator; a test
        // that needs rows waits for them itself.
        QCoreApplication::processEvents();
    }
    // A tap on `view` where the window shows it.
    void tapOn(kit::View* view) {
        // The tap is aimed at the view's place in the window, so pending layout has to be applied
        // first or the point could come from an outdated frame.
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    // A tap on the middle of `table`'s row at `path`, where the window shows it.
    void tapRow(kit::TableView* table, kit::IndexPath path) {
        // A failed ASSERT leaves only this helper, with the failure recorded; the calling test
        // carries on with its next line.
        ASSERT_TRUE(bvtest::waitUntil([table, path] { return table->cellForRow(path) != nullptr; }));
        window->layoutIfNeeded();
        // rectForRow speaks in the table's coordinates and the tap in the window's, hence the
        // conversion with a null target.
        bvtest::tap(window.get(), table->convertRect(table->rectForRow(path), nullptr).center());
    }
    // A tap on the mark of the edit list's row `row`, once the row is on screen.
    void tapMark(BVTradeEditViewController* edit, int row) {
        ASSERT_TRUE(bvtest::waitUntil([edit, row] { return edit->tableView()->cellForRow({0, row}) != nullptr; }));
        window->layoutIfNeeded();
        // The index path is section 0 and the given row. The cast is unchecked, so this helper
        // fits only the edit screen's table.
        tapOn(static_cast<BVTradeEditTableViewCell*>(edit->tableView()->cellForRow({0, row}))->iconImageView());
    }
};

TEST_F(WatchlistOnSimulator, SearchAddsFromTheResultsAndCategoryPagesListTheirRegion) {
    auto* add = new BVTradeAddViewController;
    show(new BaseViewController, add);
    const BVProductCategoryModel first = BVInstrumentStore::shared().productCategories()->first();
    BVTradeAddSubViewController* hot = add->page(0);
    ASSERT_NE(hot, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([hot] { return !hot->rows()->rows().isEmpty(); }));
    // The page is expected to start on the first country of the first category, or on an empty id
    // when that category has no countries.
    EXPECT_EQ(hot->countryID().value(), first.country.isEmpty() ? QString() : first.country.first().id);
    EXPECT_TRUE(add->tableView()->isHidden()) << "no text, no results";
    EXPECT_EQ(add->headerHeight(), 0) << "no recent searches";

    // A recent search picked from the history reaches the search at once.
    QString code;
    // Rows already on the watchlist carry "1" in `selected`. The isEmpty() test keeps the first
    // match, as the loop runs on to the end.
    for (const BVProductModel& row : hot->rows()->rows())
        if (row.selected != "1" && code.isEmpty()) code = row.productCode;
    ASSERT_FALSE(code.isEmpty()) << "a hot instrument off the watchlist";
    // Stands in for a tap on a recent search. The field's text is checked right after without a
    // wait, so the notification has to be handled within post().
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), code}});
    EXPECT_EQ(add->navBar()->searchView()->textField()->text(), code);
    ASSERT_TRUE(bvtest::waitUntil([add] { return !add->results()->rows().isEmpty(); }));
    EXPECT_FALSE(add->tableView()->isHidden());

    // A star in the results adds the instrument on the server and lights every list's star.
    const BVProductModel result = add->results()->rows().first();
    // The result has to start unstarred, or the waits after the tap could be met without the tap
    // having done anything.
    ASSERT_NE(result.selected, "1");
    ASSERT_TRUE(bvtest::waitUntil([add] { return add->tableView()->cellForRow({0, 0}) != nullptr; }));
    tapOn(static_cast<BVTradeAddTableViewCell*>(add->tableView()->cellForRow({0, 0}))->collectBtn());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist().contains(result.id); }));
    ASSERT_TRUE(bvtest::waitUntil([add] { return add->results()->rows().first().selected == "1"; }));
    // There is no wait here: once the results show the star, the category page's row with the same
    // id is expected to show it too.
    for (const BVProductModel& row : hot->rows()->rows()) {
        if (row.id == result.id) {
            EXPECT_EQ(row.selected, "1") << "the category page follows the store";
        }
    }

    // Opening the result remembers the text.
    tapRow(add->tableView(), {0, 0});
    // The whole list is compared, so the text must be stored exactly once although it was
    // searched, starred and opened.
    EXPECT_EQ(BVSearchHistory::stored(), QStringList{code});
}

// The picker is driven through the same page(), results() and tableView() calls as the add screen,
// but its mark follows `priceReminder` instead of the watchlist, and its rows lead to the alerts
// page instead of the instrument.
TEST_F(WatchlistOnSimulator, TheHubPickerMarksAlertedInstrumentsAndOpensTheirAlertsPage) {
    auto* picker = new BVHubMarketAddViewController;
    show(new BaseViewController, picker);
    BVTradeAddSubViewController* hot = picker->page(0);
    ASSERT_NE(hot, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([hot] { return !hot->rows()->rows().isEmpty(); }));
    const BVProductModel first = hot->rows()->rows().first();
    // The starting point: without an alert the mark is off, so the "1" seen later comes from the
    // alert added below.
    EXPECT_NE(first.priceReminder, "1");

    // An alert set meanwhile: searching the instrument shows its mark in the accent colour.
    sim.server->state().alertBook().addAlert(sim.demoUser, {first.id, first.name, 5}, 1, QStringLiteral("9.9"), 9.9, 1, 1);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), first.productCode}});
    ASSERT_TRUE(bvtest::waitUntil([picker] { return !picker->results()->rows().isEmpty(); }));
    ASSERT_TRUE(bvtest::waitUntil([picker] { return picker->tableView()->cellForRow({0, 0}) != nullptr; }));
    // The checked cast is part of the test: it gives null, and fails below, if the picker's
    // results use a cell of another type.
    auto* cell = dynamic_cast<BVHubMarketAddTableViewCell*>(picker->tableView()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(picker->results()->rows().first().priceReminder, "1");
    EXPECT_EQ(cell->collectBtn()->imageView()->tintColor(), GlobalPicker::themeBlueColor());
    EXPECT_FALSE(cell->collectBtn()->isUserInteractionEnabled()) << "the mark takes no touches";

    // A result opens the instrument's alerts page on its first tab and leaves the recent searches.
    tapRow(picker->tableView(), {0, 0});
    auto* alerts = qobject_cast<BVPriceAlertsViewController*>(navigation->viewControllers().back());
    ASSERT_NE(alerts, nullptr);
    EXPECT_EQ(alerts->futureId(), picker->results()->rows().first().id);
    EXPECT_EQ(alerts->showIndex(), 0);
    // Unlike the add screen, where opening a result remembers the search text, the picker stores
    // nothing.
    EXPECT_TRUE(BVSearchHistory::stored().isEmpty());

    // So does a category page's row, tapped in the window with the search text cleared.
    navigation->popViewController(false);
    // An empty value clears the search. A window tap lands on whatever is on top, so the results
    // table has to be hidden before a category row can be tapped.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), QString()}});
    ASSERT_TRUE(bvtest::waitUntil([picker] { return picker->tableView()->isHidden(); }));
    tapRow(hot->tableView(), {0, 1});
    alerts = qobject_cast<BVPriceAlertsViewController*>(navigation->viewControllers().back());
    ASSERT_NE(alerts, nullptr);
    // Table rows and rows() match one to one: the tap on row 1 must open the instrument at index
    // 1.
    EXPECT_EQ(alerts->futureId(), hot->rows()->rows().at(1).id);

    // The category row's page opens on its first tab.
    navigation->popViewController(false);
    window->layoutIfNeeded();
    kit::TableView* page = hot->tableView();
    bvtest::tap(window.get(), page->convertRect(page->rectForRow({0, 0}), nullptr).center());
    alerts = qobject_cast<BVPriceAlertsViewController*>(navigation->viewControllers().back());
    ASSERT_NE(alerts, nullptr);
    EXPECT_EQ(alerts->futureId(), hot->rows()->rows().at(0).id);
    EXPECT_EQ(alerts->showIndex(), 0);
}

// A theme switch while the hub's picker is open gives its category titles black or white, the
// selected one too, the others at 0.8; before it, the selected title is in the accent colour.
TEST_F(WatchlistOnSimulator, TheHubPickersCategoryTitlesTakeTheThemeSwitchsColours) {
    const int oldTheme = kit::Theme::index();
    auto* picker = new BVHubMarketAddViewController;
    show(new BaseViewController, picker);
    BVPagingTitleBar* bar = picker->pagingView()->titleBar();
    ASSERT_TRUE(bar->titleButton(0) && bar->titleButton(1));
    EXPECT_EQ(bar->titleButton(0)->titleColor(), GlobalPicker::themeBlueColor());
    // The theme index is 0 or 1, so 1 - oldTheme is the other one. Starting at 0 the loop runs 1,
    // then 0, and so ends on the theme the test found.
    for (int theme : {1 - oldTheme, oldTheme}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        window->layoutIfNeeded();
        // The second round is back on the starting theme, yet the title is expected in the strong
        // text colour and not in the accent it opened with: the switch itself changes the colour
        // for good.
        EXPECT_EQ(bar->titleButton(0)->titleColor(), GlobalPicker::themeTextStrong().at(theme));
        EXPECT_EQ(bar->titleButton(1)->titleColor(), GlobalPicker::themeTabTitleIdle().at(theme));
    }
}

TEST_F(WatchlistOnSimulator, EditSavesRemovalAndOrderInOneDeleteAndOneSort) {
    // The edit screen takes its rows from the store, and the row count is checked right after
    // show() without a wait, so the store must hold the server's list before the screen is made.
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    const QStringList original = sim.watchlist();
    // Three rows are the least this test can use: it pins the row at index 2 and later removes
    // another.
    ASSERT_GE(original.size(), 3);
    auto* edit = new BVTradeEditViewController;
    show(new BaseViewController, edit);
    ASSERT_EQ(edit->dataList().size(), original.size());
    // The save button's alpha tells whether there is anything to save: 0.6 without a change, 1
    // with one.
    EXPECT_EQ(edit->rightButton()->alpha(), 0.6);
    tapMark(edit, 0);
    EXPECT_TRUE(edit->dataList().at(0).isSelect);
    EXPECT_EQ(edit->rightButton()->alpha(), 0.6) << "a mark alone is no change";
    tapMark(edit, 0);
    EXPECT_FALSE(edit->dataList().at(0).isSelect);

    // Every row shows its mark whole, its name and code, and its pin and sort icons, inside the row.
    ASSERT_TRUE(bvtest::waitUntil([edit] { return edit->tableView()->cellForRow({0, 2}) != nullptr; }));
    time.settle();
    window->layoutIfNeeded();
    // Each row must have a cell at this moment, so the whole list has to fit in the window; a row
    // without one ends the test.
    for (int row = 0; row < original.size(); ++row) {
        auto* cell = static_cast<BVTradeEditTableViewCell*>(edit->tableView()->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        const QRectF inside = cell->bounds();
        for (kit::View* part : std::initializer_list<kit::View*>{cell->iconImageView(), cell->titleLabel(), cell->codeLabel(), cell->pinButton()}) {
            // Converted to the cell's own coordinates so that it can be compared with the cell's
            // bounds; a part of no width or height fails as well.
            const QRectF at = part->convertRect(part->bounds(), cell);
            EXPECT_TRUE(at.width() > 0 && at.height() > 0 && inside.contains(at)) << "row " << row << " part at " << at.x() << "," << at.y();
        }
        EXPECT_FALSE(cell->titleLabel()->text().isEmpty()) << row;
    }

    // The third row pinned by its own button, then the first one (now second) marked and removed.
    tapOn(static_cast<BVTradeEditTableViewCell*>(edit->tableView()->cellForRow({0, 2}))->pinButton());
    ASSERT_EQ(edit->dataList().first().id, original.at(2));
    // Pinning moved the third row to the top, so the former first row now stands at index 1.
    tapMark(edit, 1);
    EXPECT_EQ(edit->rightButton()->alpha(), 1);
    tapOn(edit->bottomView()->deleteButton());
    ASSERT_TRUE(edit->hasUnsavedChanges());
    // The same two steps on the ids: a, b, c, d becomes c, a, b, d after the move, and c, b, d
    // once index 1 is removed.
    QStringList expected = original;
    expected.move(2, 0);
    expected.removeAt(1);
    QStringList shown;
    for (const BVProductModel& row : edit->dataList()) shown.append(row.id);
    EXPECT_EQ(shown, expected);

    // Leaving now asks first and stays.
    tapOn(edit->xNavBar()->leftButton());
    ASSERT_TRUE(bvtest::waitUntil([edit] { return qobject_cast<BVTradeEditConfirmViewController*>(edit->presentedViewController()); }));
    EXPECT_EQ(navigation->viewControllers().back(), edit);
    auto* prompt = qobject_cast<BVTradeEditConfirmViewController*>(edit->presentedViewController());
    // Gives the prompt time to come to rest, so that the tap meets the button where it finally
    // stands.
    time.settle(400);
    tapOn(prompt->saveButton());

    // The lists are compared in order, so this one wait covers both the removal and the new
    // sorting on the server.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist() == expected; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
    // The store is read without a wait: by the time the screen has left, the app-wide list must
    // already match what was saved.
    QStringList inStore;
    for (const BVProductModel& row : BVInstrumentStore::shared().userProductList().value()) inStore.append(row.id);
    EXPECT_EQ(inStore, expected);
    // A tenth of a second after the list is saved, the toast says so.
    time.settle(100);
    EXPECT_TRUE(BVProgressHUD::isShowNow());
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("保存成功")));
}

namespace {

// The code of a hot instrument on the add screen's first page that is off the watchlist, once the
// page has its rows; empty when there is none.
QString hotCodeOffTheWatchlist(BVTradeAddViewController* add) {
    BVTradeAddSubViewController* hot = add->page(0);
    // A timeout gives an empty code and not a failure, since ASSERT cannot be used in a function
    // that returns a value; callers therefore check for an empty string.
    if (!bvtest::waitUntil([hot] { return !hot->rows()->rows().isEmpty(); })) return {};
    for (const BVProductModel& row : hot->rows()->rows())
        if (row.selected != "1") return row.productCode;
    return {};
}

} // namespace

// The add screen typed and tapped: the typed code lists its instrument, its star adds it on the
// server, and a tap on the row opens the instrument and remembers the text.
TEST_F(WatchlistOnSimulator, ATypedSearchAddsByItsStarAndATappedResultOpensTheInstrument) {
    auto* add = new BVTradeAddViewController;
    show(new BaseViewController, add);
    const QString code = hotCodeOffTheWatchlist(add);
    ASSERT_FALSE(code.isEmpty()) << "a hot instrument off the watchlist";
    QStringList opened;
    // Takes the place of opening the page: the address is recorded, and true reports it as
    // handled.
    appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    // Hides the fixture's tapOn within this test and adds a pause of 400 before each tap, so that
    // whatever the previous step set moving can end.
    const auto tapOn = [this](kit::View* view) {
        time.settle(400);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    };

    tapOn(add->navBar()->searchView()->textField());
    // The keys go to the line edit inside the field, after the tap has put the cursor there. Typed
    // text is searched only after a pause, unlike a recent search, which is searched at once.
    bvtest::keyClicks(add->navBar()->searchView()->textField()->lineEdit(), code);
    time.settle(600);  // past the search's pause
    ASSERT_TRUE(bvtest::waitUntil([add] { return !add->results()->rows().isEmpty(); }));
    const BVProductModel result = add->results()->rows().first();
    EXPECT_EQ(result.productCode, code);
    ASSERT_TRUE(bvtest::waitUntil([add] { return add->tableView()->cellForRow({0, 0}) != nullptr; }));
    tapOn(static_cast<BVTradeAddTableViewCell*>(add->tableView()->cellForRow({0, 0}))->collectBtn());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist().contains(result.id); }));
    ASSERT_TRUE(bvtest::waitUntil([add] { return add->results()->rows().first().selected == "1"; }));
    // The star lies within the row, so this shows that its tap does not also count as a tap on the
    // row.
    EXPECT_TRUE(opened.isEmpty()) << "the star only adds";

    window->layoutIfNeeded();
    const QRectF row = add->tableView()->convertRect(add->tableView()->rectForRow({0, 0}), nullptr);
    // Aims a quarter of the way across, at the row itself and not at its star: on a row 400 wide,
    // 100 from the left edge.
    bvtest::tap(window.get(), QPointF(row.left() + row.width() / 4, row.center().y()));
    EXPECT_EQ(opened, QStringList{instrumentRoute(result)});
    EXPECT_EQ(BVSearchHistory::stored(), QStringList{code});
    // The handler refers to the local list `opened`, so it is taken off before that list goes out
    // of scope.
    appNavigator().reset();
}

// The search results' stars follow the app-wide watchlist by instrument id, as every list does: a
// watched id under another code lights the star, the code alone under another id does not.
TEST_F(WatchlistOnSimulator, TheSearchResultsStarsFollowTheWatchlistById) {
    auto* add = new BVTradeAddViewController;
    show(new BaseViewController, add);
    const QString code = hotCodeOffTheWatchlist(add);
    ASSERT_FALSE(code.isEmpty()) << "a hot instrument off the watchlist";
    time.settle(400);
    window->layoutIfNeeded();
    kit::TextField* field = add->navBar()->searchView()->textField();
    bvtest::tapOn(window.get(), field);
    bvtest::keyClicks(field->lineEdit(), code);
    time.settle(600);  // past the search's pause
    ASSERT_TRUE(bvtest::waitUntil([add] { return !add->results()->rows().isEmpty(); }));
    const BVProductModel result = add->results()->rows().first();
    // Looks the cell up on each call, as a reload may put another cell in the row, and gives null
    // while there is none. The return type is spelled out because the two branches differ in type.
    const auto star = [add]() -> kit::Button* {
        auto* cell = static_cast<BVTradeAddTableViewCell*>(add->tableView()->cellForRow({0, 0}));
        return cell ? cell->collectBtn() : nullptr;
    };
    ASSERT_TRUE(bvtest::waitUntil([&] { return star() != nullptr; }));
    EXPECT_FALSE(star()->isSelected());

    BVInstrumentStore& instruments = BVInstrumentStore::shared();
    // A copy of the list, put back at the end, because each accept() below replaces the app-wide
    // watchlist with a single instrument.
    const QList<BVProductModel> before = instruments.userProductList().value();
    BVProductModel sameId = result;
    sameId.productCode = QStringLiteral("ELSEWHERE");
    instruments.userProductList().accept({sameId});
    ASSERT_TRUE(bvtest::waitUntil([&] { return star() && star()->isSelected(); })) << "the id is watched";
    // The reverse case: the same code under another id. The star is lit at this point, so the wait
    // is met only once the new list has turned it off.
    BVProductModel sameCode = result;
    sameCode.id = QStringLiteral("999999");
    instruments.userProductList().accept({sameCode});
    ASSERT_TRUE(bvtest::waitUntil([&] { return star() && !star()->isSelected(); })) << "only the code is watched";
    instruments.userProductList().accept(before);
}

// The edit screen tapped: a row's tap marks it, the bottom delete removes it, the back arrow asks,
// and the prompt's save button sends the shorter list and leaves.
TEST_F(WatchlistOnSimulator, EditByTapsMarksDeletesAndSavesFromTheLeavePrompt) {
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    const QStringList original = sim.watchlist();
    ASSERT_GE(original.size(), 3);
    auto* edit = new BVTradeEditViewController;
    show(new BaseViewController, edit);
    const auto tapOn = [this](kit::View* view) {
        time.settle(400);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    };
    ASSERT_TRUE(bvtest::waitUntil([edit] { return edit->tableView()->cellForRow({0, 1}) != nullptr; }));
    time.settle(400);
    window->layoutIfNeeded();
    const QRectF second = edit->tableView()->convertRect(edit->tableView()->rectForRow({0, 1}), nullptr);
    // A third of the way across the row, to show that the row answers as a whole and not just its
    // mark.
    bvtest::tap(window.get(), QPointF(second.left() + second.width() / 3, second.center().y()));
    EXPECT_TRUE(edit->dataList().at(1).isSelect) << "the tapped row is marked";
    tapOn(edit->bottomView()->deleteButton());
    EXPECT_EQ(edit->rightButton()->alpha(), 1) << "a removal is a change";
    QStringList expected = original;
    expected.removeAt(1);
    ASSERT_EQ(int(edit->dataList().size()), int(expected.size()));
    // Deleting changes only the screen's own list; the server keeps the full one until the
    // prompt's save.
    EXPECT_EQ(sim.watchlist(), original) << "nothing is sent before the save";

    tapOn(edit->xNavBar()->leftButton());
    ASSERT_TRUE(bvtest::waitUntil([edit] { return qobject_cast<BVTradeEditConfirmViewController*>(edit->presentedViewController()); }));
    auto* prompt = qobject_cast<BVTradeEditConfirmViewController*>(edit->presentedViewController());
    tapOn(prompt->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist() == expected; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
}

// A finger on a row's sort icon drags the row at once (no press and hold first), in either writing
// direction; the new order is a change.
TEST_F(WatchlistOnSimulator, EditRowsDragByTheirSortIcon) {
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    const QStringList original = sim.watchlist();
    ASSERT_GE(original.size(), 3);
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        // The first round's drag is never saved, so the second screen is expected to start from
        // the original order again.
        auto* edit = new BVTradeEditViewController;
        show(new BaseViewController, edit);
        // Each show() makes a new window, so the window's language has to be set after it, while
        // the app's language is set before the screen is built.
        window->setLanguage(QLatin1String(language));
        ASSERT_TRUE(bvtest::waitUntil([edit] { return edit->tableView()->cellForRow({0, 2}) != nullptr; }));
        time.settle(400);
        window->layoutIfNeeded();
        kit::TableView* table = edit->tableView();
        const QRectF first = table->convertRect(table->rectForRow({0, 0}), nullptr);
        const QRectF third = table->convertRect(table->rectForRow({0, 2}), nullptr);
        // The sort icon is sought at the row's trailing edge, the right in English and the left in
        // Arabic, with the same inset scaled to the screen.
        const double sortX = isInterfaceRightToLeft() ? first.left() + scaledToWidth(31) : first.right() - scaledToWidth(31);
        const QPointF from(sortX, first.center().y());
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        // Ten equal steps of 16 each: from 100 down to 220 the finger passes 112, 124 and so on to
        // 220. The first move follows the press almost at once, so a drag that needed a long hold
        // would fail.
        for (int i = 1; i <= 10; ++i) {
            time.settle(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, QPointF(sortX, from.y() + (third.center().y() - from.y()) * i / 10));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, QPointF(sortX, third.center().y()));
        time.settle(400);
        QStringList order;
        for (const BVProductModel& row : edit->dataList()) order.append(row.id);
        QStringList expected = original;
        // Dropping the first row on the third shifts the two between up: a, b, c becomes b, c, a.
        expected.move(0, 2);
        EXPECT_EQ(order, expected);
        EXPECT_EQ(edit->rightButton()->alpha(), 1) << "a new order is a change";
    }
    window->setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The watchlist page tapped: its footer opens the instrument search, and a long press's remove
// action takes the row off the server's watchlist and the page.
TEST_F(WatchlistOnSimulator, ThePagesFooterOpensTheSearchAndTheLongPressMenuRemovesTheRow) {
    BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
    auto* page = new BVTradeOptionalChildAllViewController;
    show(new BaseViewController, page);
    BVLiveListHost* host = page->host();
    ASSERT_TRUE(bvtest::waitUntil([host] { return !host->presenter()->rows().isEmpty(); }));
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://trade/add"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    time.settle(400);
    window->layoutIfNeeded();
    auto* footer = window->findChild<BVTradeOptionalFooterView*>();
    ASSERT_NE(footer, nullptr);
    ASSERT_FALSE(footer->isHidden());
    bvtest::tapOn(window.get(), footer);
    EXPECT_EQ(opened, QStringList{QStringLiteral("bv://trade/add")});

    // Read before the removal, because afterwards the first row is another instrument.
    const QString id = host->presenter()->rows().at(0).id;
    ASSERT_TRUE(sim.watchlist().contains(id));
    kit::CollectionViewCell* cell = host->collectionView()->cellForItem(kit::IndexPath(0, 0));
    ASSERT_NE(cell, nullptr);
    const QPointF centre = cell->convertRect(cell->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, centre);
    // The button stays down while waiting, as holding is what opens the menu; released earlier, it
    // would be a plain tap on the cell.
    ASSERT_TRUE(bvtest::waitUntil([&] { return window->findChild<kit::ContextMenuOverlay*>() != nullptr; }));
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, centre);
    auto* menu = window->findChild<kit::ContextMenuOverlay*>();
    time.settle(400);
    window->layoutIfNeeded();
    kit::ImageView* remove = menu->actionImageView(2);
    ASSERT_NE(remove, nullptr);
    // Confirms by its picture that the action at index 2 is the removal, so that a reordered menu
    // fails here and no other action is tapped.
    ASSERT_EQ(remove->image().name(), "trash");
    bvtest::tapOn(window.get(), remove);
    // The server is checked first, then the page, whose rows may follow a little later.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.watchlist().contains(id); }));
    EXPECT_TRUE(bvtest::waitUntil([&] {
        return std::ranges::none_of(host->presenter()->rows(), [&](const BVProductModel& row) { return row.id == id; });
    }));
    // The removal's toast follows a moment later; seen here, it shows on this test's window only.
    EXPECT_TRUE(bvtest::waitUntil([] { return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == sys::localized("已从自选移除"); }));
    appNavigator().reset();
}

} // namespace
