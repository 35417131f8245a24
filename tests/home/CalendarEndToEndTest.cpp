// The economic calendar against the simulator: the tab's pages and strip, a day list's row and
// bell, the date sheet, the detail with its bell and the share poster.
#include "base/progress/BVProgressHUD.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareButton.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/BVLanguageManager.h"
#include "base/alert/BVErrorView.h"
#include "base/display/ScreenMetrics.h"
#include "base/progress/BVLoading.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/controller/ViewController.h"
#include "foundation/keys/BVUserDefaults.h"
#include "home/calendar/days/BVCalendarDataCell.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/days/BVCalendarDataViewController.h"
#include "home/calendar/days/BVCalendarHolidayViewController.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/featured/BVCalendarEconomyViewController.h"
#include "home/calendar/featured/BVCalendarEconomyCell.h"
#include "home/calendar/featured/BVCalendarEconomyItemCell.h"
#include "home/calendar/featured/BVCalendarFeaturedCell.h"
#include "home/calendar/featured/BVCalendarFeaturedHeaderView.h"
#include "home/calendar/featured/BVCalendarFeaturedViewController.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "home/calendar/BVHomeCalendarSelectView.h"
#include "home/calendar/BVHomeCalendarSheetView.h"
#include "home/calendar/BVHomeCalendarViewController.h"
#include "kit/text/Label.h"
#include "kit/calendar/MonthCalendarView.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/controller/NavigationController.h"
#include "kit/alert/ShareSheet.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/CalendarStore.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The shared set-up: a simulator server, a window and a navigation controller whose root is the
// screen under test. The constructor points process-wide objects (base URLs, navigator, calendar
// access) at this set-up, and the destructor takes down the parts that hold pointers into it, so
// two of these must not overlap in time.
struct CalendarOnSimulator {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    // Borrowed: the window is given it as its root controller, so it must not be used once the
    // window is reset.
    kit::NavigationController* navigation = nullptr;
    // The URLs of the handled routes, in the order they were asked for. Tests compare the whole
    // list, so a route opened twice by one tap also shows as a failure.
    QStringList opened;

    explicit CalendarOnSimulator(kit::ViewController* screen) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created) ADD_FAILURE() << qPrintable(created.error());
        server = std::move(*created);
        if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
        // The address is read from the server once it has been started and is set before the
        // window is shown, so that what the screen asks for as it appears goes to the simulator.
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        // The bell tests read the reminder back from the store's file, so access is granted before
        // a bell can be tapped.
        sys::CalendarStore::setAccess(sys::CalendarStore::Access::granted);
        // The handlers record the URL and report it as handled instead of opening a screen. A
        // tapped row therefore leaves its list in place, and the test can go on with it. They
        // capture this object and must be removed before it goes.
        for (const char* route : {"bv://calendar/detail", "bv://user/login"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        window = std::make_unique<kit::Window>();
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // The order matters: the window and its screens go first, while the server and the paced time
    // still exist, then the shared settings are put back. Members are destroyed after this body,
    // in reverse order of declaration, so the time goes last.
    ~CalendarOnSimulator() {
        BVProgressHUD::hide();
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        // The token lives in the user defaults, outside this object. The share test stores one,
        // which would otherwise carry over into the next test.
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        // The route handlers hold a pointer to this object, so they are dropped while it is still
        // alive.
        appNavigator().reset();
        // Objects released with deleteLater() wait for an event loop. Sending their deferred
        // deletions here destroys them before the server and the time are gone, and not in the
        // middle of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Polls a condition until it holds or the limit runs out. The layout pass before each look
    // lets conditions rely on cells and frames that exist only after layout. The result must be
    // checked, because a timeout shows in nothing but the returned value.
    [[nodiscard]] bool wait(const std::function<bool()>& done) {
        return bvtest::waitUntil([&] {
            window->layoutIfNeeded();
            return done();
        }, 15000);
    }
    // A tap in the window on `view` where it is laid out now.
    void tap(kit::View* view) {
        // A failed assertion returns from this helper, not from the test: the failure is recorded
        // and the test carries on without the tap.
        ASSERT_TRUE(view);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    // The calendar store's file as text. A file that cannot be opened gives an empty string, so a
    // search in it fails as an expectation and needs no separate check.
    QString storeFile() const {
        QFile file(sys::CalendarStore::shared().filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

// Goes through one entry's whole path: found on the data page by moving the strip's day, opened by
// its row, given a reminder by its bell, then looked up again in the store, in the manager and on
// a newly made detail.
TEST(CalendarEndToEnd, TheTabsPagesFollowTheStripAndARowsBellAddsAReminder) {
    auto* tab = new BVHomeCalendarViewController;
    CalendarOnSimulator app(tab);
    // Pages are fetched by the index of their title: 0 the featured page, 1 the data list, 3 the
    // holidays. The cast gives null for a page of another type as well as for none, and the
    // assertion catches both.
    auto* featured = qobject_cast<BVCalendarFeaturedViewController*>(tab->madePage(0));
    ASSERT_NE(featured, nullptr);
    // The featured page has two sections once loaded, the hot releases at 0 and the economies at
    // 1. Until then its presenter holds none, so the count serves as the sign that loading is
    // done.
    ASSERT_TRUE(app.wait([&] { return featured->presenter()->sections().size() == 2; }));
    EXPECT_EQ(tab->listTopOffset(), 0);
    EXPECT_EQ(tab->currentListView(), featured->collectionView());

    // The data page: shown with the strip, it loads the strip's day; tomorrow's rows still ring.
    tab->tapSegment(1);
    auto* data = qobject_cast<BVCalendarDataViewController*>(tab->madePage(1));
    ASSERT_NE(data, nullptr);
    EXPECT_GT(tab->listTopOffset(), 0);
    EXPECT_EQ(tab->currentListView(), data->collectionView());
    BVHomeCalendarSelectView* strip = tab->selectView();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The list is in and its first record lies after the moment the test took as now. An empty
    // list, whether still loading or without releases, counts as not yet.
    const auto coming = [&] { return !data->list().isEmpty() && data->list().first().datetime.toLongLong() > now; };
    // The loop raises the index before it selects, so the first day tried is the one after the
    // strip's own selection, and today is passed over.
    int day = BVHomeCalendarModel::selectedIndex;
    do {
        strip->selectDay(++day); // a coming day with releases
    } while (!app.wait(coming) && day < 70);
    // The loop also ends when it has run out of days, so the condition is asked once more to tell
    // a day that was found from a search that was given up.
    ASSERT_TRUE(coming());
    EXPECT_EQ(data->list().first().type, "data");

    // A copy, not a reference: the page's list changes when the reminder is added, while the title
    // and id are still compared further down.
    const BVCalendarDataModel first = data->list().first();
    app.tap(data->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first(), QStringLiteral("bv://calendar/detail?a=%1").arg(first.id));

    data->collectionView()->layoutIfNeeded();
    // The cell is looked up again after the tap and the layout, since the list may have put
    // another cell in this place than the one that was tapped.
    auto* cell = qobject_cast<BVCalendarDataCell*>(data->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->msgButton()->isHidden());
    app.tap(cell->msgButton());
    ASSERT_TRUE(app.wait([&] { return data->list().first().isAdd; }));
    // Twenty characters are enough to know the title and keep clear of line folding, which
    // iCalendar applies beyond 75 octets: the 8 of "SUMMARY:" and 20 characters of 3 bytes make
    // 68.
    EXPECT_TRUE(app.storeFile().contains(QStringLiteral("SUMMARY:") + first.title.left(20)));
    // The manager's own set must agree with the file, as the two are read here by separate ways.
    EXPECT_TRUE(BVCalendarManager::shared().reminderUids().contains(reminderUid(first.id)));

    // The reminder shows on the entry's detail too.
    auto* detail = new BVCalendarDetailViewController;
    // The id is given before the push, because the detail has nothing else to tell it which entry
    // to load.
    detail->id = QString::number(first.id);
    app.navigation->pushViewController(detail, false);
    ASSERT_TRUE(app.wait([&] { return detail->model.has_value(); }));
    // This controller was made from the id alone, so its flag cannot come from the list's record:
    // it has to be found from the stored reminder.
    EXPECT_TRUE(detail->model->isAdd);
    EXPECT_TRUE(detail->headerView()->msgButton()->isSelected());
    app.navigation->popViewController(false);

    // The events and holiday pages share the strip's day.
    tab->tapSegment(3);
    auto* holidays = qobject_cast<BVCalendarHolidayViewController*>(tab->madePage(3));
    ASSERT_NE(holidays, nullptr);
    EXPECT_EQ(holidays->currentDate->value(), strip->currentDate.value());
}

// The tab driven by taps on its bar and a swipe of its pages: "数据" uncovers the strip (the pages
// 72 under the bar, the strip's 60 and a gap of 12) and makes the data list the current one; a
// swipe back to the featured page covers the strip again but keeps the current list; a theme switch
// recolours the titles not selected at once.
TEST(CalendarEndToEnd, TheBarsTapsAndTheSwipesShowOrCoverTheStrip) {
    auto* tab = new BVHomeCalendarViewController;
    CalendarOnSimulator app(tab);
    app.window->layoutIfNeeded();
    BVSegmentedTitleView* bar = tab->segmentedView();
    // Taps a title on the bar and waits for the pages to come to rest, so that frames read
    // afterwards are final ones. The title's cell is looked up anew for each tap. A missing cell
    // ends this lambda, not the test.
    const auto tapTitle = [&](int index) {
        app.window->layoutIfNeeded();
        kit::CollectionViewCell* title = bar->collectionView()->cellForItem(kit::IndexPath::forItem(index, 0));
        ASSERT_NE(title, nullptr) << index;
        bvtest::tapOn(app.window.get(), title);
        app.time.settle(600);
        app.window->layoutIfNeeded();
    };
    // The distance from the bar's lower edge to the top of the pages: 0 while they cover the
    // strip, 72 scaled units once it is uncovered.
    const auto pagesTop = [&] { return tab->listContainerView()->frame().top() - bar->frame().bottom(); };
    EXPECT_NEAR(pagesTop(), 0, 0.5) << "the featured page covers the strip";
    tapTitle(1);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_NEAR(pagesTop(), scaledToWidth(72), 0.5);
    EXPECT_NEAR(tab->selectView()->frame().top(), bar->frame().bottom(), 0.5);
    EXPECT_NEAR(tab->selectView()->frame().height(), scaledToWidth(60), 0.5);
    auto* data = qobject_cast<BVCalendarDataViewController*>(tab->madePage(1));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(tab->currentListView(), data->collectionView());
    // The day's records are in before the swipe (a reload under the finger is not what is tried here).
    ASSERT_TRUE(app.wait([&] { return !data->list().isEmpty(); }));
    app.time.settle(300);

    // A swipe to the right brings the featured page back.
    BVPagingListView* pages = tab->listContainerView();
    // Mouse events are sent to the window, so the pages' area is converted to the window's
    // coordinates first.
    const QRectF area = pages->convertRect(pages->bounds(), nullptr);
    {
        // Held for the length of this block, from the press to the release, and gone before the
        // longer settling that follows.
        const bvtest::PacedTime::Finger finger(app.time);
        // The drag starts 60 in from the left edge to leave room for its 250 to the right.
        const QPointF from(area.left() + 60, area.center().y());
        bvtest::mouse(app.window.get(), QEvent::MouseButtonPress, from);
        // Ten moves of 25 end at 250, the very point of the release, so the release itself adds no
        // jump to the drag.
        for (int i = 1; i <= 10; ++i) {
            app.time.settle(16);
            bvtest::mouse(app.window.get(), QEvent::MouseMove, from + QPointF(25.0 * i, 0));
        }
        bvtest::mouse(app.window.get(), QEvent::MouseButtonRelease, from + QPointF(250, 0));
    }
    app.time.settle(800);
    app.window->layoutIfNeeded();
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_NEAR(pagesTop(), 0, 0.5);
    EXPECT_EQ(tab->currentListView(), data->collectionView()) << "a swipe keeps the list the last tap chose";

    // Both values are worked out before the first pass. With theme 0 in force the list is {1, 0}:
    // it switches away and back, so both themes are seen and the one found at the start is left in
    // place.
    for (int theme : {1 - kit::Theme::index(), kit::Theme::index()}) {
        kit::Theme::setIndex(theme);
        app.window->layoutIfNeeded();
        // An alpha of 204 is 0.8 of 255.
        EXPECT_EQ(bar->dataSource().titleNormalColor, theme == 0 ? QColor(255, 255, 255, 204) : QColor(0, 0, 0, 204)) << theme;
    }
}

TEST(CalendarEndToEnd, TheDateSheetRebuildsTheStripAroundThePickedDay) {
    auto* tab = new BVHomeCalendarViewController;
    CalendarOnSimulator app(tab);
    BVHomeCalendarSelectView* strip = tab->selectView();
    // The featured page covers the strip: its calendar button is reached from a day list.
    app.tap(tab->segmentedView()->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0)));
    app.time.settle(600);
    bvtest::tapOn(app.window.get(), strip->calendarButton());
    BVHomeCalendarSheetView* sheet = nullptr;
    // The condition assigns the pointer while it tests it, so once the wait succeeds the sheet is
    // at hand. The same form is used wherever a test waits for a presented or pushed screen.
    ASSERT_TRUE(app.wait([&] { return (sheet = qobject_cast<BVHomeCalendarSheetView*>(tab->presentedViewController())) != nullptr; }));
    app.time.settle(600);
    const QDate today = QDate::currentDate();
    // The grid names its page by the first day of the month, so pages are compared with day 1 and
    // not with today.
    EXPECT_EQ(sheet->calendarView()->page(), QDate(today.year(), today.month(), 1));
    // The strip's day wears the filled today mark; no day is selected yet.
    const QDate stripDay = strip->currentDate.value().date();
    EXPECT_EQ(sheet->calendarView()->todayDate(), stripDay);
    EXPECT_FALSE(sheet->calendarView()->selectedDate().isValid());
    // Day buttons are addressed by their place in the grid, 0 to 41, and positionOf() turns a date
    // on the shown page into that place.
    kit::Button* marked = sheet->calendarView()->dayButton(sheet->calendarView()->positionOf(stripDay));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->titleColor(), GlobalPicker::textOnAccent());
    EXPECT_EQ(marked->backgroundColor(), GlobalPicker::themeBlueColor());
    app.tap(sheet->headerView()->nextMonthButton());
    // QDate::addMonths() shortens the day where it must: 31 January plus one month is the last day
    // of February. The month is thus the next one on any day the test runs, and day 1 is put in
    // separately.
    const QDate next = today.addMonths(1);
    EXPECT_EQ(sheet->calendarView()->page(), QDate(next.year(), next.month(), 1));
    EXPECT_EQ(sheet->headerView()->date(), sheet->calendarView()->page());
    const QDate picked(next.year(), next.month(), 1);
    app.tap(sheet->calendarView()->dayButton(sheet->calendarView()->positionOf(picked)));
    ASSERT_TRUE(app.wait([&] { return tab->presentedViewController() == nullptr; }));
    EXPECT_EQ(strip->currentDate.value().date(), picked);
    // The strip holds 60 days on either side of its day: 60 + 1 + 60 = 121, with the picked day at
    // index 60 and the first one 60 days before it.
    EXPECT_EQ(strip->modelList().size(), 121);
    EXPECT_EQ(strip->modelList().at(60).date.date(), picked);
    EXPECT_EQ(strip->modelList().first().date.date(), picked.addDays(-60));

    // Again from the picked day: a sideways swipe turns the month and back, and a tap on a greyed
    // day of the next month goes to that day.
    bvtest::tapOn(app.window.get(), strip->calendarButton());
    // The first sheet has been closed, so the pointer is set afresh here and the grid below is
    // taken from the new sheet.
    ASSERT_TRUE(app.wait([&] { return (sheet = qobject_cast<BVHomeCalendarSheetView*>(tab->presentedViewController())) != nullptr; }));
    app.time.settle(600);
    app.window->layoutIfNeeded();
    kit::MonthCalendarView* grid = sheet->calendarView();
    // The picked day is the first of its month and so is equal to the page's own date. The
    // comparisons after the swipes rest on this too.
    ASSERT_EQ(grid->page(), picked);
    // Drags across the middle of the grid by dx, negative to the left, in eight even moves: -150
    // goes by -18.75 at a time. The last move lands on the point of the release, and the settling
    // lets the turned page come to rest.
    const auto swipe = [&](double dx) {
        const bvtest::PacedTime::Finger finger(app.time);
        const QPointF from = grid->convertRect(grid->bounds(), nullptr).center();
        bvtest::mouse(app.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i) {
            app.time.settle(16);
            bvtest::mouse(app.window.get(), QEvent::MouseMove, from + QPointF(dx * i / 8, 0));
        }
        bvtest::mouse(app.window.get(), QEvent::MouseButtonRelease, from + QPointF(dx, 0));
        app.time.settle(400);
        app.window->layoutIfNeeded();
    };
    // A swipe to the left goes forward one month, and the one to the right after it comes back to
    // the picked month.
    swipe(-150);
    EXPECT_EQ(grid->page(), picked.addMonths(1));
    EXPECT_EQ(sheet->headerView()->date(), grid->page());
    swipe(150);
    EXPECT_EQ(grid->page(), picked);
    // The drag begins and ends over the day buttons, so a release taken for a tap would pick a day
    // and close the sheet.
    EXPECT_EQ(tab->presentedViewController(), sheet) << "a swipe picks no day";
    // Walks back from the last of the 42 places until the place before belongs to the picked
    // month, which leaves the first greyed day after it. If the month ends at place 34, the walk
    // stops at 35. Even 7 leading days and a month of 31 fill just 38 places, so there is a greyed
    // day to find.
    int greyed = 41;
    while (grid->firstShownDay().addDays(greyed - 1).month() != picked.month()) --greyed;
    const QDate nextMonthDay = grid->firstShownDay().addDays(greyed);
    ASSERT_EQ(nextMonthDay.month(), picked.addMonths(1).month());
    EXPECT_EQ(grid->dayButton(greyed)->titleColor(), grid->dimmedTextColor);
    bvtest::tapOn(app.window.get(), grid->dayButton(greyed));
    ASSERT_TRUE(app.wait([&] { return tab->presentedViewController() == nullptr; }));
    EXPECT_EQ(strip->currentDate.value().date(), nextMonthDay);
    EXPECT_EQ(strip->modelList().at(60).date.date(), nextMonthDay);
}

// The day strip in a right-to-left language: the calendar button stands at the left edge with its
// grown touch area swapped (the wider side towards the days), and a tap on a day shown in the row
// picks the very day shown there.
TEST(CalendarStrip, RightToLeftEachTouchAreaIsTheDayShownUnderIt) {
    // The language is set on the shared manager and on the window, both before the strip is made,
    // so the strip is built and laid out right to left from the start.
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    kit::Window window;
    window.setLanguage(QStringLiteral("ar"));
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* strip = new BVHomeCalendarSelectView;
    root->view()->addSubview(strip);
    strip->setFrame({14, 120, 347, 60});
    window.layoutIfNeeded();

    kit::Button* calendar = strip->calendarButton();
    EXPECT_LT(calendar->frame().center().x(), strip->bounds().width() / 2) << "the trailing end is the left";
    // Negative insets grow the touch area beyond the button's frame: here 14 past the left side,
    // 10 past the right and 16 above, all scaled to the screen's width.
    const kit::Insets reach = calendar->hitAreaInsets();
    EXPECT_DOUBLE_EQ(reach.left, -scaledToWidth(14));
    EXPECT_DOUBLE_EQ(reach.right, -scaledToWidth(10));
    EXPECT_DOUBLE_EQ(reach.top, -scaledToWidth(16));

    // Finds the cell by the date it shows and not by its index, since the match between what is
    // shown and what is picked is the thing under test. Hidden cells are passed over. Null means
    // the day is not in view.
    const auto dayAt = [&](const QDate& day) -> kit::CollectionViewCell* {
        for (kit::CollectionViewCell* cell : strip->collectionView()->visibleCells())
            for (kit::Label* label : cell->findChildren<kit::Label*>())
                if (label->text() == day.toString("dd-MM") && !cell->isHidden()) return cell;
        return nullptr;
    };
    // Taken once before the taps, so the offsets below count from the same day although the
    // selection moves with each tap.
    const QDate today = strip->modelList().at(60).date.date();
    // Days on both sides are tried, so a mirrored match would pick the wrong one. Offset 0 is left
    // out: that day is selected from the start, and a tap on it would show nothing.
    for (int offset : {-2, -1, 1, 2}) {
        const QDate day = today.addDays(offset);
        kit::CollectionViewCell* cell = dayAt(day);
        ASSERT_NE(cell, nullptr) << offset;
        bvtest::tapOn(&window, cell);
        window.layoutIfNeeded();
        EXPECT_EQ(strip->currentDate.value().date(), day) << offset;
    }
    // The manager is shared by the whole process, so the tests that follow would otherwise run in
    // Arabic.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The selected day's pill, 40 high, stands in the middle of the 60-high strip with its weekday and
// date inside it, as it opens and after a tap on another day, in both themes.
TEST(CalendarStrip, TheSelectedDaysPillStandsInTheMiddleOfTheStrip) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        // Set before the strip is made, so that its first look is already that of this theme. The
        // switch of theme on a living strip is tried further down.
        kit::Theme::setIndex(theme);
        kit::Window window;
        auto* root = new kit::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        auto* strip = new BVHomeCalendarSelectView;
        root->view()->addSubview(strip);
        strip->setFrame({14, 120, 347, scaledToWidth(60)});
        window.layoutIfNeeded();
        // Measures the pill of whichever day is selected now. It is run on the strip as it opens
        // and again after the tap, and the trace tells which of the two failed.
        const auto checkSelected = [&](const char* when) {
            SCOPED_TRACE(when);
            window.layoutIfNeeded();
            kit::CollectionViewCell* cell = strip->collectionView()->cellForItem(kit::IndexPath::forItem(strip->selectedIndex(), 0));
            ASSERT_NE(cell, nullptr);
            kit::View* pill = nullptr;
            // The pill has no accessor here, so it is known by its background, the theme's blue,
            // among the cell's descendants.
            for (kit::View* view : cell->findChildren<kit::View*>())
                if (view->backgroundColor() == GlobalPicker::themeBlueColor()) pill = view;
            ASSERT_NE(pill, nullptr);
            // The pill and the strip have different parents, so both are converted to the window
            // before their middles are compared.
            const QRectF onScreen = pill->convertRect(pill->bounds(), nullptr), band = strip->convertRect(strip->bounds(), nullptr);
            EXPECT_NEAR(onScreen.height(), scaledToWidth(40), 0.5);
            EXPECT_NEAR(onScreen.center().y(), band.center().y(), 0.5);
            for (kit::Label* label : cell->findChildren<kit::Label*>()) {
                const QRectF text = label->convertRect(label->bounds(), nullptr);
                EXPECT_GE(text.top(), onScreen.top() - 0.5) << label->text().toStdString();
                EXPECT_LE(text.bottom(), onScreen.bottom() + 0.5) << label->text().toStdString();
            }
        };
        checkSelected("at first");
        kit::CollectionViewCell* next = strip->collectionView()->cellForItem(kit::IndexPath::forItem(BVHomeCalendarModel::selectedIndex + 1, 0));
        ASSERT_NE(next, nullptr);
        bvtest::tapOn(&window, next);
        EXPECT_EQ(strip->selectedIndex(), BVHomeCalendarModel::selectedIndex + 1);
        EXPECT_EQ(strip->currentDate.value().date(), strip->modelList().at(BVHomeCalendarModel::selectedIndex + 1).date.date());
        checkSelected("after a tap");

        // A theme switch recolours the days not selected at once: the weekday at 0.7, the date whole.
        const int other = 1 - theme;
        // The strip made in one theme is switched to the other, 0 to 1 or 1 to 0, without being
        // built again.
        kit::Theme::setIndex(other);
        window.layoutIfNeeded();
        // The day selected at first has lost its selection to the tap, so it now stands for the
        // days not selected.
        kit::CollectionViewCell* idle = strip->collectionView()->cellForItem(kit::IndexPath::forItem(BVHomeCalendarModel::selectedIndex, 0));
        ASSERT_NE(idle, nullptr);
        const QList<kit::Label*> lines = idle->findChildren<kit::Label*>();
        ASSERT_EQ(lines.size(), 2);
        const QColor strong = other == 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
        for (kit::Label* line : lines) {
            // The cell's two labels come in no order the test relies on: the weekday is the one
            // whose text is the model's week.
            const bool weekday = line->text() == strip->modelList().at(BVHomeCalendarModel::selectedIndex).week;
            QColor expected = strong;
            if (weekday) expected.setAlphaF(0.7);
            // Alpha and colour are compared apart. QColor keeps alpha in whole steps, so 0.7 needs
            // a tolerance, and rgb() leaves alpha out.
            EXPECT_NEAR(line->textColor().alphaF(), expected.alphaF(), 0.01) << line->text().toStdString();
            EXPECT_EQ(line->textColor().rgb(), expected.rgb()) << line->text().toStdString();
        }
    }
}

// The date sheet opened from the strip's button by a tap: its header's year and month buttons turn
// the month, never before January 2019 nor after December of next year; "回到今天" hands the strip
// the moment it is pressed (not midnight), closes the sheet, and the strip's days keep that time.
TEST(CalendarSheet, TheHeadersButtonsStayInTheRangeAndTodayReportsTheMoment) {
    bvtest::PacedTime time;
    kit::Window window;
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* strip = new BVHomeCalendarSelectView;
    root->view()->addSubview(strip);
    strip->setFrame({14, 120, 347, scaledToWidth(60)});
    // A day two months above the lower limit, so that a few taps reach January 2019. The 9:30 also
    // makes the strip's old time differ from the moment "today" will report, unless the test runs
    // at that minute.
    strip->currentDate.accept(QDateTime(QDate(2019, 3, 14), QTime(9, 30)));
    // Taps and then lets the page's slide end, so the next tap meets a grid at rest. The check of
    // the slide itself calls bvtest::tapOn directly, without this wait.
    const auto tapOn = [&](kit::View* view) {
        window.layoutIfNeeded();
        bvtest::tapOn(&window, view);
        time.settle(600);
        window.layoutIfNeeded();
    };
    const auto openSheet = [&]() -> BVHomeCalendarSheetView* {
        tapOn(strip->calendarButton());
        return qobject_cast<BVHomeCalendarSheetView*>(root->presentedViewController());
    };
    BVHomeCalendarSheetView* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    kit::MonthCalendarView* grid = sheet->calendarView();
    BVCalendarSheetHeaderView* header = sheet->headerView();
    EXPECT_EQ(grid->page(), QDate(2019, 3, 1));
    EXPECT_EQ(header->date(), grid->page());
    // The weekday names take a row of 35 over the six weeks.
    const double week = (grid->bounds().height() - scaledToWidth(35)) / 6;
    // Place 0 is in the first week and place 41 in the sixth (41 / 7 = 5), so their middles lie
    // half a week inside the top and the bottom of the six rows.
    EXPECT_NEAR(grid->dayButton(0)->frame().center().y(), scaledToWidth(35) + week / 2, 0.5);
    EXPECT_NEAR(grid->dayButton(41)->frame().center().y(), grid->bounds().height() - week / 2, 0.5);
    // A turn of the page slides the next month in from the right.
    window.layoutIfNeeded();
    // The place where the button rests. Each page uses the same places, so it must stand here
    // again once the next month is in.
    const QRectF place = grid->dayButton(10)->frame();
    bvtest::tapOn(&window, header->nextMonthButton());
    time.settle(100);
    // frame() holds the final place at once, while presentationFrame() gives the place shown
    // during the slide. Part way in, the button is still drawn to the right of where it belongs.
    EXPECT_GT(grid->dayButton(10)->presentationFrame().left(), place.left() + 1) << "on its way in";
    EXPECT_EQ(grid->dayButton(10)->frame(), place);
    time.settle(600);
    EXPECT_EQ(grid->dayButton(10)->presentationFrame(), place);
    // Back to March 2019, the page the table of steps starts from.
    tapOn(header->lastMonthButton());
    // One tap on a header button, named by a pointer to its accessor, and the page expected after
    // it.
    struct Step {
        const char* button;
        kit::Button* (BVCalendarSheetHeaderView::*which)() const;
        QDate page;
    };
    const int last = QDate::currentDate().year() + 1;
    // The steps build on one another and cannot be reordered. From March 2019 they go to February,
    // then January, stay there for two presses that would leave the range, and then go to February
    // 2019, February 2020 and February 2019.
    for (const Step& step : {Step{"last month", &BVCalendarSheetHeaderView::lastMonthButton, {2019, 2, 1}},
                             Step{"last month", &BVCalendarSheetHeaderView::lastMonthButton, {2019, 1, 1}},
                             Step{"last month at the first month", &BVCalendarSheetHeaderView::lastMonthButton, {2019, 1, 1}},
                             Step{"last year at the first month", &BVCalendarSheetHeaderView::lastYearButton, {2019, 1, 1}},
                             Step{"next month", &BVCalendarSheetHeaderView::nextMonthButton, {2019, 2, 1}},
                             Step{"next year", &BVCalendarSheetHeaderView::nextYearButton, {2020, 2, 1}},
                             Step{"last year", &BVCalendarSheetHeaderView::lastYearButton, {2019, 2, 1}}}) {
        // The outer parentheses are needed: a call binds tighter than ->*, so the accessor must be
        // joined to the header before it is called.
        tapOn((header->*step.which)());
        EXPECT_EQ(grid->page(), step.page) << step.button;
        EXPECT_EQ(header->date(), grid->page()) << step.button;
        EXPECT_EQ(sheet->pageDate.date(), grid->page()) << step.button;
    }
    while (grid->page().year() < last) tapOn(header->nextYearButton());
    while (grid->page().month() < 12) tapOn(header->nextMonthButton());
    // The year was raised first and the months after it, so the page arrives at the last December
    // without passing the limit.
    EXPECT_EQ(grid->page(), QDate(last, 12, 1));
    // Both forward buttons are pressed at the limit, as a month and a year each would lead past
    // it.
    tapOn(header->nextMonthButton());
    tapOn(header->nextYearButton());
    EXPECT_EQ(grid->page(), QDate(last, 12, 1)) << "no month after December of next year";

    // The moment of the press is known only to lie between two readings of the clock, so the
    // reported time is checked against both, with a millisecond to spare on either side.
    const QDateTime before = QDateTime::currentDateTime();
    tapOn(sheet->todayButton());
    const QDateTime after = QDateTime::currentDateTime();
    ASSERT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; }));
    const QDateTime reported = strip->currentDate.value();
    EXPECT_GE(reported, before.addMSecs(-1));
    EXPECT_LE(reported, after.addMSecs(1));
    ASSERT_EQ(strip->modelList().size(), 121);
    EXPECT_EQ(strip->selectedIndex(), BVHomeCalendarModel::selectedIndex);
    // The whole date and time are compared, not the day alone: a strip rebuilt from midnight would
    // pass a comparison of days.
    EXPECT_EQ(strip->modelList().at(60).date, reported);
    EXPECT_EQ(strip->modelList().first().date.time(), reported.time());
    EXPECT_EQ(strip->modelList().last().date.date(), reported.date().addDays(60));
}

// The grid's colours, chosen by the theme the sheet opens in: the weekday names in the text colour
// at half opacity, the neighbouring months' days white at 0.2 in the dark theme and a light grey in
// the light one.
TEST(CalendarSheet, TheNeighbouringDaysAndWeekdaysTakeTheThemesColours) {
    struct Case {
        int theme;
        QColor weekday, neighbour, day;
    };
    // Alphas out of 255: 128 is one half, and 51 is 0.2.
    const Case cases[] = {{0, QColor(255, 255, 255, 128), QColor(255, 255, 255, 51), QColor(255, 255, 255)},
                          {1, QColor(51, 51, 51, 128), QColor(214, 216, 225), QColor(51, 51, 51)}};
    for (const Case& c : cases) {
        kit::Theme::setIndex(c.theme);
        BVHomeCalendarSheetView sheet;
        // The page's date is set before view() is called, because that call builds the grid, which
        // opens on the month of this date.
        sheet.pageDate = QDateTime(QDate(2024, 3, 14), QTime(9, 30));
        sheet.view();
        kit::MonthCalendarView* grid = sheet.calendarView();
        EXPECT_EQ(grid->page(), QDate(2024, 3, 1));
        // Allows a difference of one in each channel, for opacities that do not fall on a whole
        // step: half of 255 is 127.5 and may come out as 127 or 128.
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 && std::abs(a.blue() - b.blue()) <= 1 && std::abs(a.alpha() - b.alpha()) <= 1;
        };
        EXPECT_TRUE(near(grid->weekdayTextColor, c.weekday)) << c.theme << " " << grid->weekdayTextColor.name(QColor::HexArgb).toStdString();
        EXPECT_TRUE(near(grid->dimmedTextColor, c.neighbour)) << c.theme << " " << grid->dimmedTextColor.name(QColor::HexArgb).toStdString();
        // 26 February is among the leading days of March 2024's page, so its button wears the
        // neighbours' colour. 20 March stands for an ordinary day, away from the marked 14th.
        EXPECT_TRUE(near(grid->dayButton(grid->positionOf(QDate(2024, 2, 26)))->titleColor(), c.neighbour)) << c.theme;
        EXPECT_TRUE(near(grid->dayButton(grid->positionOf(QDate(2024, 3, 20)))->titleColor(), c.day)) << c.theme;
        // The strip's day carries the today mark.
        EXPECT_EQ(grid->dayButton(grid->positionOf(QDate(2024, 3, 14)))->backgroundColor(), GlobalPicker::themeBlueColor());
    }
}

// Takes one entry through its bell and then its share button twice. Signed out, the button asks
// for the login route, and with a token stored it presents the poster, whose own buttons save a
// picture and open the share sheet.
TEST(CalendarEndToEnd, TheDetailRingsSharesSignedInAndAsksToSignInOtherwise) {
    // An entry of tomorrow, so that its bell shows.
    qint64 day = QDateTime::currentSecsSinceEpoch() / 86400 + 1;
    while ((day % 7 + 7 + 3) % 7 >= 5) ++day; // a weekday: the simulator's busy days
    // The entry's id is its day, counted from 1970, times 1000: day 20000 gives 20000000. The test
    // can therefore name an entry without loading a list first.
    const QString id = QString::number(day * 1000);
    auto* detail = new BVCalendarDetailViewController;
    detail->id = id;
    CalendarOnSimulator app(detail);
    // Whether this entry exists depends on the simulator's data for the day, so its absence skips
    // the test and does not fail it.
    if (!app.wait([&] { return detail->model.has_value(); })) {
        GTEST_SKIP() << "no release on the first entries of the coming days";
    }
    EXPECT_FALSE(detail->headerView()->titleLabel()->text().isEmpty());
    kit::Button* bell = detail->headerView()->msgButton();
    EXPECT_FALSE(bell->isHidden());
    app.tap(bell);
    ASSERT_TRUE(app.wait([&] { return detail->model->isAdd && bell->isSelected(); }));
    EXPECT_TRUE(app.storeFile().contains(QStringLiteral("BEGIN:VEVENT")));

    app.tap(detail->shareButton());
    // The whole list is compared, so the first press has asked for the login and opened no other
    // recorded route.
    EXPECT_EQ(app.opened, QStringList{"bv://user/login"});
    // Signs in on the server's own state and not through the login screen. The token that comes
    // back is one this server has issued, and it is stored where the app looks for it.
    const auto token = app.server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
    BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    app.tap(detail->shareButton());
    BVCalendarShareV2ViewController* poster = nullptr;
    ASSERT_TRUE(app.wait([&] { return (poster = qobject_cast<BVCalendarShareV2ViewController*>(detail->presentedViewController())) != nullptr; }));
    EXPECT_FALSE(poster->centerImage.isNull());
    app.time.settle(600);
    // The library may already hold pictures, so the save is seen as one more than before and not
    // as a fixed count.
    const qsizetype pictures = sys::PhotoLibrary::imagePaths().size();
    app.tap(poster->bottomView()->saveButton());
    ASSERT_TRUE(app.wait([&] { return sys::PhotoLibrary::imagePaths().size() == pictures + 1; }));
    app.tap(poster->bottomView()->shareButton());
    kit::ShareSheet* sheet = nullptr;
    // The share sheet is presented by the poster, not by the detail beneath it.
    ASSERT_TRUE(app.wait([&] { return (sheet = qobject_cast<kit::ShareSheet*>(poster->presentedViewController())) != nullptr; }));
    EXPECT_TRUE(sheet->save().complete);
}

TEST(CalendarEndToEnd, AnEconomysMoreOpensItsListWhoseRowsOpenTheirDetail) {
    auto* featured = new BVCalendarFeaturedViewController;
    CalendarOnSimulator app(featured);
    ASSERT_TRUE(app.wait([&] { return featured->presenter()->sections().size() == 2; }));
    const BVCalendarFeaturedSectionModel economies = featured->presenter()->sections().at(1);
    // std::get throws if the item is of another kind, so this line also checks that the second
    // section holds economies.
    const auto us = std::get<BVCalendarEconomyModel>(economies.items.at(0));
    EXPECT_EQ(us.countryCode, "US");
    // The action is called on the presenter itself. The look and place of the more button are
    // tried in a test of their own.
    featured->presenter()->onMore(us);
    BVCalendarEconomyViewController* list = nullptr;
    ASSERT_TRUE(app.wait([&] { return (list = qobject_cast<BVCalendarEconomyViewController*>(app.navigation->topViewController())) != nullptr; }));
    EXPECT_EQ(list->countryCode, "US");
    // The emptiness checks come first in the condition, since first() may not be called on an
    // empty list.
    ASSERT_TRUE(app.wait([&] { return !list->presenter()->sections().isEmpty() && !list->presenter()->sections().first().items.isEmpty(); }));
    const auto row = std::get<BVCalendarFeaturedHotModel>(list->presenter()->sections().first().items.first());
    // Selects the row through the presenter. The id was copied beforehand, so the route is checked
    // against the record that was shown.
    list->presenter()->didSelectItem(list->collectionView(), kit::IndexPath::forItem(0, 0));
    EXPECT_EQ(app.opened, QStringList{QStringLiteral("bv://calendar/detail?a=") + row.id});
}

TEST(CalendarEndToEnd, ALongPressOnAnEconomysCardPreviewsItsDetailAndTheCommitOpensTheRoute) {
    auto* list = new BVCalendarEconomyViewController;
    // Set before the list is shown, as it decides which country's releases are loaded.
    list->countryCode = QStringLiteral("US");
    CalendarOnSimulator app(list);
    ASSERT_TRUE(app.wait([&] { return !list->presenter()->sections().isEmpty() && !list->presenter()->sections().first().items.isEmpty(); }));
    const auto row = std::get<BVCalendarFeaturedHotModel>(list->presenter()->sections().first().items.first());
    kit::CollectionViewCell* card = list->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0));
    ASSERT_NE(card, nullptr);
    // Each card stands on its own: round all round, no separator, 12 above the next.
    EXPECT_EQ(card->contentView()->maskedCorners(), unsigned(kit::AllCorners));
    EXPECT_TRUE(static_cast<BVCalendarFeaturedCell*>(card)->lineView()->isHidden());
    // A second card is not sure to be there, so the gap is measured only when there is one.
    if (kit::CollectionViewCell* next = list->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0))) {
        EXPECT_NEAR(next->frame().top() - card->frame().bottom(), 12, 0.5);
    }
    // Worked out before the press and used for the release too, so the finger does not move in
    // between and the gesture stays a long press.
    const QPointF pressed = card->convertRect(card->bounds(), nullptr).center();
    bvtest::mouse(app.window.get(), QEvent::MouseButtonPress, pressed);
    app.time.settle(700);
    bvtest::mouse(app.window.get(), QEvent::MouseButtonRelease, pressed);
    // Looked up after the release: the menu must stay open once the finger is lifted.
    kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(app.window.get());
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVCalendarDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->id, row.id);
    // The preview is a real detail controller that loads its entry by itself, not a picture of the
    // card.
    EXPECT_TRUE(app.wait([&] { return preview->model.has_value(); }));
    // A tap on the preview commits it, which must go through the route as a tapped row does.
    bvtest::tapOn(app.window.get(), menu->previewView());
    ASSERT_TRUE(app.wait([&] { return !app.opened.isEmpty(); }));
    EXPECT_EQ(app.opened, QStringList{QStringLiteral("bv://calendar/detail?a=") + row.id});
}

TEST(CalendarEndToEnd, TheFeaturedTitlesAreHeaderViewsAndAnEconomysGridScrollsToEveryRelease) {
    auto* featured = new BVCalendarFeaturedViewController;
    CalendarOnSimulator app(featured);
    ASSERT_TRUE(app.wait([&] { return featured->presenter()->sections().size() == 2; }));
    kit::CollectionView* list = featured->collectionView();
    list->layoutIfNeeded();
    // Asked for as a supplementary view of section 0. A title built as an ordinary cell would not
    // be found here and would shift the items checked below.
    auto* header = qobject_cast<BVCalendarFeaturedHeaderView*>(list->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), featured->presenter()->sections().first().header);
    // The header's hairline runs 16 in from its card's sides.
    header->layoutIfNeeded();
    EXPECT_FALSE(header->lineView()->isHidden());
    // Taken off the width are 14 outside the card and 16 inside it on both sides, 60 in all: a
    // header 375 wide has a line of 315.
    EXPECT_NEAR(header->lineView()->frame().width(), header->width() - 2 * 14 - 2 * 16, 0.5);
    // The first item of a section is its first record, not its title; the hot cards are 116 high.
    EXPECT_EQ(list->numberOfItems(0), featured->presenter()->sections().first().items.size());
    ASSERT_GT(list->numberOfItems(0), 0);
    if (kit::CollectionViewCell* hot = list->cellForItem(kit::IndexPath::forItem(0, 0))) { EXPECT_EQ(hot->frame().height(), 116); }

    // The economies: find one with more releases than its grid shows at once (two rows of two).
    const BVCalendarFeaturedSectionModel economies = featured->presenter()->sections().at(1);
    // Stays -1 until an economy with at least five releases is found. Four fit in the grid at
    // once, so a fifth is the least that makes it scroll.
    int row = -1;
    for (int i = 0; i < economies.items.size() && row < 0; ++i)
        if (std::get<BVCalendarEconomyModel>(economies.items.at(i)).list.size() >= 5) row = i;
    ASSERT_GE(row, 0);
    // The row may lie below the visible part, so it is brought to the top before its cell is asked
    // for.
    list->scrollToItem(kit::IndexPath::forItem(row, 1), kit::CollectionScrollPosition::Top, false);
    list->layoutIfNeeded();
    auto* cell = qobject_cast<BVCalendarEconomyCell*>(list->cellForItem(kit::IndexPath::forItem(row, 1)));
    ASSERT_NE(cell, nullptr);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->frame().height(), 250);
    // The more button holds its whole title and the arrow after it.
    kit::Button* more = cell->moreButton();
    more->layoutIfNeeded();
    EXPECT_GE(more->titleLabel()->frame().left(), -0.5);
    EXPECT_LE(more->imageView()->frame().right(), more->bounds().width() + 0.5);
    const auto economy = std::get<BVCalendarEconomyModel>(economies.items.at(row));
    // There is a tile for each release, also for those scrolled out of the grid, which is why the
    // last one can be held and tapped below.
    ASSERT_EQ(cell->tiles().size(), economy.list.size());
    // Two a row: the second tile beside the first, the third under it.
    const QList<BVCalendarEconomyItemCell*> tiles = cell->tiles();
    EXPECT_EQ(tiles[1]->frame().top(), tiles[0]->frame().top());
    EXPECT_GT(tiles[1]->frame().left(), tiles[0]->frame().right());
    EXPECT_EQ(tiles[2]->frame().left(), tiles[0]->frame().left());
    EXPECT_EQ(tiles[2]->frame().top(), tiles[0]->frame().bottom() + 10);
    // The grid must have something to scroll, or the move to its end would prove nothing.
    EXPECT_GT(cell->stripView()->contentSize().height(), cell->stripView()->bounds().height());
    // Only the last economy closes the card: no separator under it, one under the others.
    EXPECT_EQ(cell->lineView()->isHidden(), row == economies.items.size() - 1);
    // The last release is reached by scrolling, and a tap on it opens its detail.
    cell->stripView()->setContentOffset({0, cell->stripView()->contentSize().height() - cell->stripView()->bounds().height()});
    // The tap goes to the tile's place in the window, so the new offset has to be laid out first.
    app.window->layoutIfNeeded();
    BVCalendarEconomyItemCell* last = tiles.last();
    bvtest::tapOn(app.window.get(), last);
    ASSERT_TRUE(app.wait([&] { return !app.opened.isEmpty(); }));
    EXPECT_EQ(app.opened.last(), QStringLiteral("bv://calendar/detail?a=") + economy.list.last().id);
}

// The detail in the light theme: a white page, the tag's row closed by a 6-high band, only the band
// where the entry has no tag, and a hairline between the reading and the disclaimer.
TEST(CalendarEndToEnd, TheDetailsTagRowEndsInABandAndTheReadingInAHairline) {
    bvtest::LooksRestored looks;
    kit::Theme::setIndex(1);
    const qint64 today = QDateTime::currentSecsSinceEpoch() / 86400;
    // Moves a day forward to the next weekday and leaves a weekday as it is. Day 0 of 1970 was a
    // Thursday, so adding 3 makes Monday 0 and the weekend 5 and 6. Day 2, a Saturday, gives 5,
    // the Sunday after it gives 6, and day 4, a Monday, gives 0 and ends the loop.
    const auto weekday = [](qint64 day) {
        while ((day % 7 + 7 + 3) % 7 >= 5) ++day;  // the simulator's busy days
        return day;
    };
    struct Case {
        qint64 day;
        // The shift to a weekday adds two days at most, so the first case is still at least a week
        // past and the second still to come.
        bool tagged;  // a release already out carries its direction
    } cases[] = {{weekday(today - 9), true}, {weekday(today + 1), false}};
    for (const Case& c : cases) {
        auto* detail = new BVCalendarDetailViewController;
        detail->id = QString::number(c.day * 1000);
        // Made anew in each pass, so the first case's window and server are gone before the second
        // one's are set up.
        CalendarOnSimulator app(detail);
        if (!app.wait([&] { return detail->model.has_value(); })) {
            ADD_FAILURE() << "no release " << detail->id.toStdString();
            continue;
        }
        ASSERT_EQ(!detail->model->direction.isEmpty(), c.tagged);
        EXPECT_EQ(detail->view()->backgroundColor(), QColor("#FFFFFF"));
        EXPECT_EQ(detail->scrollView()->backgroundColor(), QColor("#FFFFFF"));
        kit::View* band = detail->tagBand();
        EXPECT_FALSE(band->isHidden());
        EXPECT_EQ(band->backgroundColor(), QColor("#FAFAFA"));
        EXPECT_NEAR(band->frame().height(), scaledToWidth(6), 0.01);
        EXPECT_NEAR(band->frame().width(), detail->scrollView()->width(), 0.01);
        const double headerBottom = detail->headerView()->frame().bottom();
        if (c.tagged) {
            EXPECT_FALSE(detail->stateView()->isHidden());
            // With a tag the row is 34 high from the header's lower edge, and the band takes its
            // last 6, starting at 28.
            EXPECT_NEAR(detail->stateView()->frame().top(), headerBottom, 0.01);
            EXPECT_NEAR(band->frame().bottom(), headerBottom + scaledToWidth(34), 0.01);
        } else {
            EXPECT_TRUE(detail->stateView()->isHidden());
            // Without a tag the band follows the header directly, and no empty room is left for
            // the missing row.
            EXPECT_NEAR(band->frame().top(), headerBottom, 0.01);
        }
        kit::View* line = detail->footerLine();
        const QRectF content = detail->contentLabel()->frame();
        EXPECT_NEAR(line->frame().top(), content.bottom() + scaledToWidth(12), 0.01);
        // A hairline is thin enough for the tolerance used elsewhere to matter, so its height is
        // held to a tighter one.
        EXPECT_NEAR(line->frame().height(), hairlineWidth(), 0.001);
        EXPECT_NEAR(line->frame().left(), scaledToWidth(16), 0.01);
        EXPECT_NEAR(line->frame().right(), detail->scrollView()->width() - scaledToWidth(16), 0.01);
        // The palette entry is a pair by theme, and index 1 is the light theme set at the top.
        EXPECT_EQ(line->backgroundColor(), GlobalPicker::themeFillFaint().at(1));
    }
}

// The featured page whose load fails: its error view shows below the bar over the page, and its
// retry loads the page again; the inline cover is gone once a load has ended.
TEST(CalendarEndToEnd, AFailedFeaturedPageShowsTheErrorViewWhoseRetryLoadsIt) {
    // Starts on an empty screen, so that the server is up and the fault in place before the
    // featured page makes its first request.
    CalendarOnSimulator app(new kit::ViewController);
    // Every try fails until the test clears the faults (a read is tried again on its own).
    app.server->faults().add(QStringLiteral("app.flash_news/finance"), SimFault{1000, 500});
    auto* featured = new BVCalendarFeaturedViewController;
    app.navigation->pushViewController(featured, false);
    // The error view may not exist until the load has failed, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(app.wait([&] { return featured->errorView() && featured->errorView()->isVisibleTo(app.window.get()); }));
    EXPECT_TRUE(featured->presenter()->sections().isEmpty());
    EXPECT_EQ(featured->view()->viewWithTag(BVLoading::coverTag), nullptr) << "the cover went with the load";
    // Converted to the page's own coordinates, as the view's top is compared with the height of
    // the bar above it.
    const QRectF shown = featured->errorView()->convertRect(featured->errorView()->bounds(), featured->view());
    EXPECT_NEAR(shown.top(), navigationBarTotalHeight(), 0.5);
    // The faults are cleared before the retry is tapped, or the second load would fail like the
    // first.
    app.server->faults().reset();
    kit::Button* retry = featured->errorView()->reloadButton();
    bvtest::tapOn(app.window.get(), retry);
    // Two separate waits: first the error view goes, then the sections arrive. A retry that hides
    // the view but loads nothing fails at the second.
    ASSERT_TRUE(app.wait([&] { return featured->errorView()->isHidden(); })) << "the retry hides the error view";
    ASSERT_TRUE(app.wait([&] { return featured->presenter()->sections().size() == 2; }));
    EXPECT_EQ(featured->view()->viewWithTag(BVLoading::coverTag), nullptr);
}
