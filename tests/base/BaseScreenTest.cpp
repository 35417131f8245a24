/*
 * Puts screens built on the base controllers into a real window and drives them with taps and
 * swipes, checking the title bar, screen-view logging, retry throttling, view models, safe areas
 * and going back. The fixture replaces the schedulers with one test clock, so animations and
 * throttles move on only when a test calls run(). Screens go in through the root controller, a
 * stack, a tab bar or a sheet, and the checks then read the resulting frames, stacks and recorded
 * events.
 */
#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/navbar/BVTradeBaseNavBar.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BVBaseViewController.h"
#include "base/screen/BVClassRegistry.h"
#include "base/screen/OwningViewController.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/LayoutGuide.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "sys/Analytics.h"
#include "foundation/BVLanguageManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/Taps.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"

namespace {

class PlainScreen : public BaseViewController {};

// Overrides only the reported name, so that a screen view can show the name and the class apart.
class RenamedScreen : public BaseViewController {
public:
    QString screenName() const override { return QStringLiteral("Renamed"); }
};

class ReloadViewModel : public BVBaseViewModel {};
// Fits wherever a ReloadViewModel is expected, which lets the registry test tell a registered
// object from the screen's own.
class FakeReloadViewModel : public ReloadViewModel {};

class ReloadScreen : public BVBaseViewController<ReloadViewModel> {};

class BaseScreenTest : public ::testing::Test {
protected:
    // Declared before the two mocks because they are built from it, and so destroyed after them.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>();

    void SetUp() override {
        window->makeKeyAndVisible();
        sys::Analytics::clear();
    }
    // The window goes first, then the objects waiting for deleteLater(). Both happen while the
    // mocks are still in place, since members are destroyed only after TearDown().
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void run(int ms) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    // A finger from the leading edge across most of the window.
    void swipe() {
        // The moves go from 25 to 285 in steps of 20, each 16 ms after the last. The finger then
        // rests for 200 ms before it lifts, and the last second lets the transition finish.
        const auto mouse = [&](QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); };
        mouse(QEvent::MouseButtonPress, {5, 400});
        for (double x = 25; x < 300; x += 20) {
            run(16);
            mouse(QEvent::MouseMove, {x, 400});
        }
        run(200);
        mouse(QEvent::MouseButtonRelease, {300, 400});
        run(1000);
    }

    // Gives the name and class of each recorded screen view in the order logged, leaving out other
    // events.
    static std::vector<std::pair<QString, QString>> screenViews() {
        std::vector<std::pair<QString, QString>> views;
        for (const auto& e : sys::Analytics::recorded())
            if (e.name == QLatin1String("screen_view"))
                views.emplace_back(e.params.value(QStringLiteral("screen_name")).toString(),
                                   e.params.value(QStringLiteral("screen_class")).toString());
        return views;
    }
};

} // namespace

TEST_F(BaseScreenTest, BarShowsTheTitleSetBeforeAndAfterTheViewLoads) {
    // The title is set before the window loads the view, so the bar must pick it up when it is
    // built; the later changes must reach a bar that already exists.
    auto* screen = new PlainScreen;
    screen->setTitle(QStringLiteral("Deposit"));
    window->setRootViewController(screen);
    EXPECT_EQ(screen->xNavBar()->titleLabel()->text(), QStringLiteral("Deposit"));
    EXPECT_EQ(screen->xNavBar()->superview(), screen->view());

    screen->setTitle(QStringLiteral("Withdraw"));
    EXPECT_EQ(screen->xNavBar()->titleLabel()->text(), QStringLiteral("Withdraw"));
    screen->setTitle({});
    EXPECT_TRUE(screen->xNavBar()->titleLabel()->text().isEmpty());
}

TEST_F(BaseScreenTest, EveryAppearanceLogsAScreenViewAndTheBackArrowPops) {
    auto* first = new PlainScreen;
    auto* nav = new kit::NavigationController(first);
    window->setRootViewController(nav);
    auto* second = new RenamedScreen;
    nav->pushViewController(second, false);
    run(1000);
    // The arrow of the screen on top takes it away; the one below comes back and reports again.
    bvtest::tapOn(window.get(), second->xNavBar()->leftButton());
    run(1000);
    EXPECT_EQ(nav->topViewController(), first);

    // One entry for each appearance. The first screen is logged again when it comes back, and the
    // middle entry shows that overriding the name leaves the class as it is.
    const std::vector<std::pair<QString, QString>> expected{
        {"PlainScreen", "PlainScreen"}, {"Renamed", "RenamedScreen"}, {"PlainScreen", "PlainScreen"}};
    EXPECT_EQ(screenViews(), expected);

    // Outside a navigation stack the arrow does nothing.
    auto* alone = new PlainScreen;
    window->setRootViewController(alone);
    bvtest::tapOn(window.get(), alone->xNavBar()->leftButton());
    run(1000);
    EXPECT_EQ(window->rootViewController(), alone);
}

TEST_F(BaseScreenTest, RetryTapsAreThrottledAndHideTheErrorView) {
    auto* screen = new ReloadScreen;
    window->setRootViewController(screen);
    int reloads = 0;
    // Counts what comes out towards the view model, so the throttling lies between the button and
    // this trigger.
    screen->viewModel().reloadTrigger.asObservable().subscribe([&](const rx::Unit&) { ++reloads; });
    BVErrorView* error = screen->errorView();
    ASSERT_TRUE(error->isHidden());
    error->showBelowNavigationBar();

    // Two taps 100 ms apart: one reload at once, the second at the end of the 500 ms window.
    bvtest::tapOn(window.get(), error->reloadButton());
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(error->isHidden());
    run(100);
    const auto reached = bvtest::countTaps(error->reloadButton());
    bvtest::tapOn(window.get(), error->reloadButton());
    EXPECT_EQ(*reached, 0) << "the first tap hid the view: no finger reaches its button";
    error->reloadButton()->sendActions(kit::ControlEvent::TouchUpInside);  // so the second tap is sent
    EXPECT_EQ(reloads, 1);
    // The first tap is at 0 and the second at 100 ms. This brings the clock to 499, just inside
    // the window, and the next millisecond to 500, where the held tap is let through.
    run(399);
    EXPECT_EQ(reloads, 1);
    run(1);
    EXPECT_EQ(reloads, 2);
    // Nothing more is due: the second tap gives one reload, not a repeating one.
    run(2000);
    EXPECT_EQ(reloads, 2);
}

TEST_F(BaseScreenTest, ErrorViewKeepsItsMinimumHeightBelowTheBar) {
    auto* screen = new ReloadScreen;
    window->setRootViewController(screen);
    screen->view()->layoutIfNeeded();
    BVErrorView* error = screen->errorView();
    EXPECT_DOUBLE_EQ(error->frame().top(), screen->xNavBar()->frame().bottom());
    EXPECT_DOUBLE_EQ(error->frame().bottom(), screen->view()->frame().height());

    // A content area shorter than 200 keeps the view 200 high.
    window->setFrame(QRectF(0, 0, 375, screen->xNavBar()->frame().height() + 120));
    screen->view()->layoutIfNeeded();
    // Only 120 is left below the bar, so the height must come from the minimum and not from the
    // space.
    EXPECT_DOUBLE_EQ(error->frame().height(), 200);
}

TEST_F(BaseScreenTest, ViewModelComesFromTheRegistryWhenItFitsElseFromItsOwnType) {
    const QString name = QStringLiteral("ReloadViewModel");
    struct Case {
        const char* what;
        BVClassRegistry::ViewModelFactory factory;
        bool fake;
    };
    // An empty factory stands for no registration. The last one makes a plain BVBaseViewModel,
    // which is not a ReloadViewModel, so the screen must turn it down and build its own type.
    const std::vector<Case> cases{
        {"nothing registered", {}, false},
        {"a subclass registered", [] { return std::make_shared<FakeReloadViewModel>(); }, true},
        {"another type registered", [] { return std::make_shared<BVBaseViewModel>(); }, false},
    };
    for (const Case& c : cases) {
        // Each turn replaces the factory under the same name, before the screen exists and asks
        // for its view model.
        BVClassRegistry::registerViewModel(name, c.factory);
        ReloadScreen screen;
        ReloadViewModel& vm = screen.viewModel();
        EXPECT_EQ(dynamic_cast<FakeReloadViewModel*>(&vm) != nullptr, c.fake) << c.what;
        // A second call must return the same object, or subscriptions made on the first would be
        // lost.
        EXPECT_EQ(&screen.viewModel(), &vm) << c.what;
    }
    // The registry is shared by the process; an empty factory keeps the last case from reaching
    // other tests.
    BVClassRegistry::registerViewModel(name, {});
}

TEST_F(BaseScreenTest, ScreenOnTopIsFoundThroughTabsStacksAndSheets) {
    auto* tabs = new kit::TabBarController;
    auto* home = new PlainScreen;
    auto* positions = new PlainScreen;
    auto* stack = new kit::NavigationController(positions);
    tabs->setViewControllers({new kit::NavigationController(home), stack});
    // The second tab, so a search that merely took the first would find home and fail.
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    EXPECT_EQ(topViewControllerOfKeyWindow(), positions);

    auto* sheetTop = new PlainScreen;
    auto* sheet = new kit::NavigationController(new PlainScreen);
    // The sheet's stack holds two screens, so the search has to go into the presented stack and on
    // to its top.
    sheet->pushViewController(sheetTop, false);
    positions->present(sheet, false);
    run(1000);
    EXPECT_EQ(topViewControllerOfKeyWindow(), sheetTop);

    // A view deep in a screen finds that screen and its stack.
    auto* deep = new kit::View;
    sheetTop->xNavBar()->contentView()->addSubview(deep);
    EXPECT_EQ(owningViewController(deep), sheetTop);
    EXPECT_EQ(owningNavigationController(deep), sheet);
    // The window lies above every screen's view, so the walk upwards ends without an owner.
    EXPECT_EQ(owningViewController(window.get()), nullptr);
}

// The notch side from the safe area: left first, then right, else none; a screen reads its view's.
TEST_F(BaseScreenTest, TheNotchSideIsReadFromTheSafeArea) {
    // The insets are given as top, left, bottom, right. With 44 on both sides the left wins and
    // the answer is 0; with none on either side it is 2, even if the top has one.
    struct Case { kit::Insets safe; int side; };
    for (const Case& c : {Case{{0, 44, 21, 0}, 0}, Case{{0, 0, 21, 44}, 1}, Case{{0, 44, 0, 44}, 0}, Case{{44, 0, 34, 0}, 2}})
        EXPECT_EQ(notchSide(c.safe), c.side) << c.safe.left << " " << c.safe.right;
    auto* screen = new PlainScreen;
    window->setRootViewController(screen);
    run(100);
    EXPECT_EQ(notchSide(*screen), 2) << "upright: the notch is at the top";
    window->setOrientation(kit::Orientation::Landscape);
    run(100);
    const kit::Insets safe = screen->view()->safeAreaInsets();
    ASSERT_GT(safe.left + safe.right, 0);
    // The side depends on which way the window turned, so the expected value is read from the
    // insets.
    EXPECT_EQ(notchSide(*screen), safe.left > 0 ? 0 : 1);
}

TEST_F(BaseScreenTest, TradeBarKeepsOneBalanceBlockWhenASubclassBuildsOnIt) {
    // A virtual call made while the base is being constructed cannot reach this override, so the
    // subclass calls setupUI() itself once its title exists. The base's building may therefore run
    // more than once and must still leave a single balance block.
    struct TitledBar : BVTradeBaseNavBar {
        kit::Label* title = new kit::Label(QStringLiteral("Positions"));
        explicit TitledBar(const QRectF& frame) : BVTradeBaseNavBar(frame) { setupUI(); }
        void setupUI() override {
            BVTradeBaseNavBar::setupUI();
            contentView()->addSubview(title);
        }
    };
    BVTradeBaseNavBar::setBalanceInfoViewFactory([] {
        auto* block = new kit::View;
        block->setObjectName(QStringLiteral("balance"));
        return block;
    });
    TitledBar bar(QRectF(0, 0, 375, 88));
    bar.layoutIfNeeded();
    // The factory is shared by all bars, so it is cleared as soon as this bar has been built and
    // laid out.
    BVTradeBaseNavBar::setBalanceInfoViewFactory({});

    EXPECT_EQ(bar.balanceInfoView()->objectName(), QStringLiteral("balance"));
    // The whole list is compared, so a second balance block would show up here, as would a title
    // placed before it.
    EXPECT_EQ(bar.contentView()->subviews(), (std::vector<kit::View*>{bar.balanceInfoView(), bar.title}));
    // The content sits at the bottom of the bar: with a navigation bar height of 44 it would start
    // at 44 and end at 88.
    EXPECT_EQ(bar.contentView()->frame(), QRectF(0, 88 - navigationBarHeight(), 375, navigationBarHeight()));
    EXPECT_DOUBLE_EQ(bar.balanceInfoView()->frame().right(), 375);
}

TEST_F(BaseScreenTest, SafeAreaChangeRelaysTheScreenOutAtOnce) {
    // Pins a small view to the corner of the safe area, so its frame shows whether the layout has
    // followed the insets, and counts how often the change is reported.
    struct Pinned : BaseViewController {
        kit::View* content = new kit::View;
        int changes = 0;
        void viewDidLoad() override {
            BaseViewController::viewDidLoad();
            view()->addSubview(content);
            content->makeConstraints([this](kit::ConstraintMaker& make) {
                make.top().equalTo(view()->safeAreaLayoutGuide()->anchors().top());
                make.leading().equalTo(view()->safeAreaLayoutGuide()->anchors().leading());
                make.size().equalTo(QSizeF(10, 10));
            });
        }
        void viewSafeAreaInsetsDidChange() override {
            ++changes;
            BaseViewController::viewSafeAreaInsetsDidChange();
        }
    };
    auto* screen = new Pinned;
    window->setAllowsLandscape(true);
    window->setRootViewController(screen);
    screen->view()->layoutIfNeeded();
    // Showing the screen for the first time must not be reported as a change, so the 1 below
    // belongs to the turn alone.
    EXPECT_EQ(screen->changes, 0);
    const QRectF before = screen->content->frame();

    // Turned while something animates: the screen still jumps to its new layout.
    kit::animate(1.0, [&] { window->setOrientation(kit::Orientation::Landscape); });
    window->layoutIfNeeded();
    EXPECT_EQ(screen->changes, 1);
    const QRectF after = screen->content->frame();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.topLeft(), QPointF(screen->safeAreaInsets().left, screen->safeAreaInsets().top));
    // The turn was made inside a one-second animation and the test clock has not moved since. An
    // animated change would still be drawn at its start, so equal frames mean the screen jumped.
    EXPECT_EQ(screen->content->presentationFrame(), after);
}

TEST_F(BaseScreenTest, PopInterceptorVetoesTheArrowAndTheSwipeBack) {
    auto* first = new PlainScreen;
    auto* nav = new kit::NavigationController(first);
    window->setRootViewController(nav);
    auto* second = new PlainScreen;
    bool allow = false;
    int asked = 0;
    // The comma counts the question first and then returns the answer, so asked shows how often
    // the screen was consulted, even when it refuses.
    second->setPopInterceptor([&] { return ++asked, allow; });
    nav->pushViewController(second, false);
    run(1000);

    bvtest::tapOn(window.get(), second->xNavBar()->leftButton());
    run(1000);
    swipe();
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    // One question for the arrow and one for the whole swipe, not one for each move of the finger.
    EXPECT_EQ(asked, 2);

    allow = true;
    swipe();
    EXPECT_EQ(nav->topViewController(), first);
}

// A swipe-back condition stops the swipe only; the bar's arrow still goes back.
TEST_F(BaseScreenTest, ASwipeBackConditionStopsTheSwipeOnly) {
    auto* first = new PlainScreen;
    auto* nav = new kit::NavigationController(first);
    window->setRootViewController(nav);
    auto* third = new PlainScreen;
    bool swipeAllowed = false;
    third->setSwipeBackAllowed([&] { return swipeAllowed; });
    nav->pushViewController(third, false);
    run(1000);
    swipe();
    EXPECT_EQ(nav->topViewController(), third);
    swipeAllowed = true;
    swipe();
    EXPECT_EQ(nav->topViewController(), first);
    // The allowed swipe took the earlier screen away, so a new one is pushed; its condition
    // refuses all swipes, which leaves the arrow as the way back.
    nav->pushViewController(third = new PlainScreen, false);
    third->setSwipeBackAllowed([] { return false; });
    run(1000);
    bvtest::tapOn(window.get(), third->xNavBar()->leftButton());
    run(1000);
    EXPECT_EQ(nav->topViewController(), first);
}

// The bar's back arrow, tapped in the window, takes the screen away; its touch area reaches scaled
// 16 beyond its leading edge (the right one under a right-to-left language) and no further on its
// trailing side.
TEST_F(BaseScreenTest, TheBackArrowTakesTapsBeyondItsLeadingEdgeInEitherReadingDirection) {
    // The language is shared by the process, so it is kept here and set back at the end.
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        auto* first = new PlainScreen;
        auto* nav = new kit::NavigationController(first);
        window->setRootViewController(nav);
        run(1000);
        // Pushes a new screen and returns its arrow's rectangle in window coordinates, the ones
        // tapAt() uses. The transition must have finished and the layout be done first, or the
        // rectangle would be out of date.
        const auto pushed = [&] {
            auto* second = new PlainScreen;
            second->setTitle(QStringLiteral("Deposit"));
            nav->pushViewController(second, false);
            run(1000);
            window->layoutIfNeeded();
            return second->xNavBar()->leftButton()->convertRect(second->xNavBar()->leftButton()->bounds(), nullptr);
        };
        const auto tapAt = [&](QPointF p) {
            bvtest::tap(window.get(), p);
            run(1000);
        };
        QRectF arrow = pushed();
        const double reach = scaledToWidth(12);  // within the 16 beyond the leading edge
        // Past the trailing edge the arrow takes nothing.
        tapAt({rtl ? arrow.left() - 4 : arrow.right() + 4, arrow.center().y()});
        // The screen must still be there, because the next tap uses the same arrow.
        EXPECT_EQ(nav->viewControllers().size(), 2u) << "past the trailing edge";
        tapAt({rtl ? arrow.right() + reach : arrow.left() - reach, arrow.center().y()});
        EXPECT_EQ(nav->topViewController(), first) << "beyond the leading edge";
        // The last tap took the screen away, so the tap on the arrow itself needs a new one.
        arrow = pushed();
        tapAt(arrow.center());
        EXPECT_EQ(nav->topViewController(), first) << "on the arrow";
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}
