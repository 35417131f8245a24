/*
 * Checks how the table and collection list screens choose between loading, content, empty and
 * failed, and how retry, pull to refresh, the keyboard, the theme and the view model registry act
 * on them. PageModel stands for the server: start opens a request, and succeed or fail answers it
 * by hand. The fixture builds the screen its parameter names and keeps it through the common list
 * controller type, so one test body drives both kinds. Time moves only when a test advances the
 * mock clock, so events are followed by a run before their effect is checked.
 */
#include "base/alert/BVErrorView.h"
#include "base/model/BVListRefresh.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/model/ErrorTracker.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/screen/BVBaseCollectionController.h"
#include "base/screen/BVClassRegistry.h"
#include "base/screen/BVBaseTableViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QApplication>
#include <QCoreApplication>
#include "kit/control/TextField.h"
#include "base/navbar/BaseNavigationBar.h"
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/ViewHost.h"

namespace {

// A paged view model whose one request the test answers by hand.
class PageModel : public BVRefreshViewModel {
public:
    std::vector<QString> rows;
    // The screen's reload hook, set in setupUI; it is empty for a model without a loaded screen,
    // so succeed tests it before calling.
    std::function<void()> changed;
    int headerLoads = 0;
    // Declared after the fields its subscriptions write, so it is destroyed before them and no
    // callback can reach a field that is already gone.
    rx::DisposeBag bag;

    PageModel() {
        // Only counts the header's requests and loads nothing, so a pulled header keeps refreshing
        // until the test ends it.
        refreshOutputs.headerRefreshRespond.drive([this](const rx::Unit&) { ++headerLoads; }).disposed(bag);
    }
    void start() {
        // Each load needs a new subject, because one that has completed or failed delivers nothing
        // more.
        m_request = rx::PublishSubject<std::vector<QString>>();
        // One request feeds both trackers. The error tracker is the outer one, so a failure has
        // passed the activity tracker and then the error tracker when it reaches the handler that
        // ends the header refresh.
        trackError(trackActivity(m_request.asObservable(), loading), error)
            .subscribe([this](const std::vector<QString>& page) { rows.insert(rows.end(), page.begin(), page.end()); },
                       [this](const rx::Error&) { refreshInputs.endHeaderRefresh.onNext(rx::Unit{}); })
            .disposed(bag);
    }
    // Needs a start before it, since without a subscriber the page is lost. Numbering goes on from
    // the rows already held: with 3 rows, a page of 3 adds "row 3" to "row 5".
    void succeed(int count) {
        std::vector<QString> page;
        for (int i = 0; i < count; ++i) page.push_back(QStringLiteral("row %1").arg(rows.size() + i));
        // This runs start's subscription, which appends the page to rows, so the reload and the
        // footer choice below see the new total.
        m_request.onNext(page);
        if (changed) changed();
        refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
        // The footer goes by all rows held, not by this page: an empty page after earlier rows
        // leaves it in its default state.
        refreshInputs.endFooterRefresh.onNext(rows.empty() ? BVFooterState::Hidden : BVFooterState::Default);
        // Completed last, so the request stays open until the rows, the list and both refresh
        // views have been updated.
        m_request.onCompleted();
    }
    // Leaves the rows as they are, so a failed next page keeps the list's content.
    void fail() { m_request.onError(rx::Error{QStringLiteral("test"), 500, QStringLiteral("down"), {}}); }

private:
    rx::PublishSubject<std::vector<QString>> m_request;
};

// What a test registers in place of the screens' own view model.
class FakePageModel : public PageModel {};

class RowsScreen : public BVBaseTableViewController<PageModel>, private kit::TableViewDataSource {
protected:
    void setupUI() override {
        view()->addSubview(tableView());
        tableView()->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        tableView()->registerCell<kit::TableViewCell>(QStringLiteral("Row"));
        tableView()->setRowHeight(44);
        tableView()->setDataSource(this);
        // Called by succeed once the new rows are in place; without it the table would go on
        // showing the old count.
        viewModel().changed = [this] { tableView()->reloadData(); };
    }
    int numberOfRows(kit::TableView*, int) override { return int(viewModel().rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = table->dequeueReusableCell(QStringLiteral("Row"), path);
        cell->textLabel()->setText(viewModel().rows.at(path.row));
        return cell;
    }
};

class ItemsScreen : public BVBaseCollectionController<PageModel>, private kit::CollectionViewDataSource {
protected:
    void setupUI() override {
        view()->addSubview(collectionView());
        collectionView()->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        collectionView()->registerCell<kit::CollectionViewCell>(QStringLiteral("Item"));
        collectionView()->setDataSource(this);
        viewModel().changed = [this] { collectionView()->reloadData(); };
    }
    int numberOfItems(kit::CollectionView*, int) override { return int(viewModel().rows.size()); }
    // The cells stay bare, because these tests look at the list's state and not at what an item
    // shows.
    kit::CollectionViewCell* cellForItem(kit::CollectionView* collection, kit::IndexPath path) override {
        return collection->dequeueReusableCell(QStringLiteral("Item"), path);
    }
};

enum class Kind { Table, Collection };

// Each test runs over both list screens.
class ListScreenTest : public ::testing::TestWithParam<Kind> {
protected:
    // Built before the two mocks, which take it, and before the window, so the screens are made
    // under mock time. Members are destroyed in reverse order, so the mocks go before the clock
    // handle.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    std::unique_ptr<kit::Window> window;
    // Both pointers refer to the screen in the current window and are stale after TearDown until
    // SetUp sets them again.
    BVBaseListController* screen = nullptr;
    PageModel* model = nullptr;

    void SetUp() override {
        // The theme index is shared by the whole process, so it is set before the screen is made
        // and does not depend on the test that ran earlier.
        kit::Theme::setIndex(0);
        window = std::make_unique<kit::Window>();
        window->makeKeyAndVisible();
        if (GetParam() == Kind::Table) {
            auto* rows = new RowsScreen;
            model = &rows->viewModel();
            screen = rows;
        } else {
            auto* items = new ItemsScreen;
            model = &items->viewModel();
            screen = items;
        }
        window->setRootViewController(screen);
        run(10);
    }
    void TearDown() override {
        window.reset();
        // No event loop runs here, so objects waiting in deleteLater are deleted by hand;
        // otherwise they would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void run(int ms) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    PageModel& vm() { return *model; }
    kit::EmptyState* empty() { return screen->emptyState(); }
    // The table shows its failure view, the collection the failure text and image.
    bool showsFailure() {
        // The cast gives null both when there is no custom view and when it is of another type, so
        // either counts as no failure.
        if (GetParam() == Kind::Table) return qobject_cast<BVListErrorView*>(empty()->customView()) != nullptr;
        return empty()->titleLabel()->text() == screen->noConnectionTitle() &&
               empty()->imageView()->image().name() == screen->noConnectionImage();
    }
    void mouse(QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); }
    void tap(QPointF p) {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
    }
};

} // namespace

// The cases fix an order of precedence. Any items mean content, even with an error, without
// network or during a load. With no items a running load comes next and hides an earlier error,
// then an error or a lost connection means failed, and only what is left is empty.
TEST(ListStateTest, FollowsLoadingItemsErrorAndNetwork) {
    struct Case {
        bool loading;
        int items;
        bool error;
        bool connected;
        BVListState state;
    };
    const std::vector<Case> cases{
        {true, 0, false, true, BVListState::Loading},  {true, 0, true, true, BVListState::Loading},
        {true, 3, false, true, BVListState::Content},  {false, 3, true, true, BVListState::Content},
        {false, 3, false, false, BVListState::Content}, {false, 0, false, true, BVListState::Empty},
        {false, 0, true, true, BVListState::Failed},   {false, 0, false, false, BVListState::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listState(c.loading, c.items, c.error, c.connected), c.state)
            << c.loading << " " << c.items << " " << c.error << " " << c.connected;
}

TEST_P(ListScreenTest, EmptyStateAndFooterFollowLoadsAndFailures) {
    enum Step { Start, Empty, Rows, Fail, Offline };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        BVListState state;
        bool emptyShown;
        bool failure;
        bool footerHidden;
    };
    // In the next-page case three rows are held when the second load fails, so the list stays
    // content and keeps its footer. In the offline case the load itself succeeds with no rows, yet
    // the lost connection makes the state failed.
    const std::vector<Case> cases{
        {"a load running on an empty list", {Start}, BVListState::Loading, false, false, false},
        {"a load with no rows", {Start, Empty}, BVListState::Empty, true, false, true},
        {"a load with rows", {Start, Rows}, BVListState::Content, false, false, false},
        {"a failed first load", {Start, Fail}, BVListState::Failed, true, true, true},
        {"a failure, then a reload with no rows", {Start, Fail, Start, Empty}, BVListState::Empty, true, false, true},
        {"a failed next page under rows", {Start, Rows, Start, Fail}, BVListState::Content, false, false, false},
        {"no network", {Offline, Start, Empty}, BVListState::Failed, true, true, true},
    };
    for (const Case& c : cases) {
        // gtest calls SetUp once for the whole test, so each case replaces the screen by hand to
        // start without rows or errors from the last one. The final screen is left to gtest's own
        // TearDown.
        TearDown();
        SetUp();
        for (Step step : c.steps) {
            switch (step) {
            case Start: vm().start(); break;
            case Empty: vm().succeed(0); break;
            case Rows: vm().succeed(3); break;
            case Fail: vm().fail(); break;
            case Offline: screen->reachabilityConnection.accept(sys::Reachability::Connection::Unavailable); break;
            }
            // Runs after each step and not once at the end, so a state is delivered before the
            // next step changes it.
            run(10);
        }
        EXPECT_EQ(screen->listState(), c.state) << c.what;
        EXPECT_EQ(empty()->isShown(), c.emptyShown) << c.what;
        // showsFailure looks only at what the empty state holds, not whether it is visible, so
        // both are asked.
        EXPECT_EQ(empty()->isShown() && showsFailure(), c.failure) << c.what;
        EXPECT_EQ(screen->refreshFooter()->isHidden(), c.footerHidden) << c.what;
        if (c.emptyShown && !c.failure) {
            EXPECT_EQ(empty()->titleLabel()->text(), sys::localized(QStringLiteral("暂无数据"))) << c.what;
            EXPECT_EQ(empty()->imageView()->image().name(), QStringLiteral("empty_lt")) << c.what;
        }
    }
}

TEST_P(ListScreenTest, RetryFromTheEmptyStateCountsOncePerHeldError) {
    int reloads = 0;
    screen->reloadTrigger.asObservable().subscribe([&](const rx::Unit&) { ++reloads; });
    // The table retries from a tap on its failure view's button, the collection from a tap anywhere.
    QPointF spot;  // where the last tap on a failure view's button landed
    // Taps where this screen would retry and lets the clock run. A table without a failure view
    // gets no tap at all, only the time.
    const auto retry = [&] {
        if (auto* failure = qobject_cast<BVListErrorView*>(empty()->customView())) {
            window->layoutIfNeeded();  // the next frame lays the failure view out
            // The centre is taken in window coordinates, as tap sends its events to the window,
            // and is kept for the second tap.
            spot = failure->reloadButton()->convertRect(failure->reloadButton()->bounds(), nullptr).center();
            tap(spot);
        } else if (GetParam() == Kind::Collection) {
            tap({180, 500});
        }
        run(10);
    };
    vm().start();
    vm().succeed(0);
    run(500);
    retry(); // nothing held
    EXPECT_EQ(reloads, 0);

    vm().start();
    vm().fail();
    run(500);
    ASSERT_TRUE(showsFailure());
    // Taken before the retry, which removes the view from the screen; where there is one, the
    // second tap is tried on its button below.
    auto* failureView = empty()->customView();
    retry();
    EXPECT_EQ(reloads, 1);
    // The retry uses up the held error. PageModel starts no load on the trigger, so with no error,
    // no rows and nothing running the state falls back to empty.
    EXPECT_FALSE(screen->isError.value().has_value());
    EXPECT_EQ(screen->listState(), BVListState::Empty);
    // A second tap before a new error does nothing. The table's failure view has left the window,
    // so a finger where its button was does not reach it; until the first tap's event is over the
    // view is still there, so its button's action is sent as a second tap then would be.
    if (failureView) {
        kit::Button* button = qobject_cast<BVListErrorView*>(failureView)->reloadButton();
        const auto reached = bvtest::countTaps(button);
        tap(spot);
        EXPECT_EQ(*reached, 0);
        button->sendActions(kit::ControlEvent::TouchUpInside);  // no finger reaches the gone view
    } else {
        retry();
    }
    EXPECT_EQ(reloads, 1);
}

TEST_P(ListScreenTest, EmptyListCanBePulledToRefresh) {
    vm().start();
    vm().succeed(0);
    run(500);
    ASSERT_TRUE(empty()->isShown());
    // The finger lands on the empty state, which hands the drag to the table.
    const double x = 180, top = 400;
    mouse(QEvent::MouseButtonPress, {x, top});
    // The drag goes from 400 to 700 in steps of 10, so 31 moves, with 16 ms before each, about
    // half a second in all.
    for (double y = top; y <= top + 300; y += 10) {
        run(16);
        mouse(QEvent::MouseMove, {x, y});
    }
    // The finger rests before it lifts, so the release ends a held pull and not a moving one.
    run(200);
    mouse(QEvent::MouseButtonRelease, {x, top + 300});
    run(1000);
    EXPECT_EQ(vm().headerLoads, 1);
    EXPECT_TRUE(screen->refreshHeader()->isRefreshing());
    // The model never answers a pull by itself, so the header must still be refreshing until this
    // event ends it.
    vm().refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
    run(1000);
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
}

// The names become the suffix of each test, so a failure tells which screen it was. The theme test
// below is included too, since gtest expands the parameters when the program starts, not where
// this line stands.
INSTANTIATE_TEST_SUITE_P(BothLists, ListScreenTest, ::testing::Values(Kind::Table, Kind::Collection),
                         [](const auto& info) { return info.param == Kind::Table ? "Table" : "Collection"; });

TEST_P(ListScreenTest, EmptyStateImagesStayThoseOfTheThemeAtCreation) {
    // Made in the dark theme; the light theme comes later.
    kit::Theme::setIndex(1);
    vm().start();
    vm().succeed(0);
    run(500);
    // SetUp made the screen at index 0 and the empty state first shows at index 1, so this name
    // proves that the image was chosen at creation.
    EXPECT_EQ(empty()->imageView()->image().name(), QStringLiteral("empty_lt"));
    vm().start();
    vm().fail();
    run(500);
    const QString failureImage = GetParam() == Kind::Table ? QStringLiteral("bv_empty_lt")
                                                           : QStringLiteral("position_unverified_lt");
    EXPECT_EQ(screen->noConnectionImage(), failureImage);
    // The table shows its failure in a custom view, so only the collection has the image in the
    // empty state's own image view.
    if (GetParam() == Kind::Collection) {
        EXPECT_EQ(empty()->imageView()->image().name(), failureImage);
    }
    // Put back for tests outside this fixture, which do not all set the index themselves.
    kit::Theme::setIndex(0);
}

// A tap on the empty table puts the keyboard away: the field that had it lets it go.
TEST(ListScreenKeyboard, ATapOnTheEmptyTableEndsEditing) {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    auto window = std::make_unique<kit::Window>();
    window->makeKeyAndVisible();
    window->show();
    // Qt gives keyboard focus only within the active window, so the window is shown and activated
    // before the field asks for it.
    QApplication::setActiveWindow(window.get());
    auto* screen = new RowsScreen;
    window->setRootViewController(screen);
    clock->advanceBy(std::chrono::milliseconds(10));
    auto* field = new kit::TextField;
    screen->xNavBar()->contentView()->addSubview(field);
    // The field covers 100 to 250 across and 4 to 34 down in the bar's content, so the tap at
    // (180, 200) falls below it, on the empty list.
    field->setFrame({100, 4, 150, 30});
    screen->viewModel().start();
    screen->viewModel().succeed(0);
    clock->advanceBy(std::chrono::milliseconds(500));
    window->layoutIfNeeded();
    ASSERT_TRUE(screen->emptyState()->isShown());
    field->becomeFirstResponder();
    clock->advanceBy(std::chrono::milliseconds(100));
    ASSERT_TRUE(field->isFirstResponder());
    bvtest::tap(window.get(), {180, 200});  // above the keyboard
    clock->advanceBy(std::chrono::milliseconds(100));
    EXPECT_FALSE(field->isFirstResponder());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both list screens take the view model registered under their model's type name when it is of
// that type (tests hand in their fakes so), else one of their own type, and keep the one they made.
TEST(ListScreenViewModel, ComesFromTheRegistryWhenItFitsElseFromItsOwnType) {
    // Both screens use PageModel, so one registration under this name serves them both.
    const QString name = QStringLiteral("PageModel");
    struct Case {
        const char* what;
        BVClassRegistry::ViewModelFactory factory;
        bool fake;
    };
    // An empty factory stands for no registration. The base view model in the last case is not a
    // PageModel, so the screens must turn it down and make their own.
    const std::vector<Case> cases{
        {"nothing registered", {}, false},
        {"a subclass registered", [] { return std::make_shared<FakePageModel>(); }, true},
        {"another type registered", [] { return std::make_shared<BVBaseViewModel>(); }, false},
    };
    for (const Case& c : cases) {
        // Registered before the screens exist, so the factory is in place whenever they pick their
        // model.
        BVClassRegistry::registerViewModel(name, c.factory);
        RowsScreen rows;
        ItemsScreen items;
        PageModel& rowsModel = rows.viewModel();
        PageModel& itemsModel = items.viewModel();
        EXPECT_EQ(dynamic_cast<FakePageModel*>(&rowsModel) != nullptr, c.fake) << c.what;
        EXPECT_EQ(dynamic_cast<FakePageModel*>(&itemsModel) != nullptr, c.fake) << c.what;
        // The same address on a second call shows that the model was kept and not made again.
        EXPECT_EQ(&rows.viewModel(), &rowsModel) << c.what;
        EXPECT_EQ(&items.viewModel(), &itemsModel) << c.what;
    }
    // The registry is shared by the process, so the entry is emptied to keep the last factory from
    // later tests.
    BVClassRegistry::registerViewModel(name, {});
}
