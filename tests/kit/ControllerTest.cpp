#include "kit/Touch.h"
#include "kit/View.h"
#include "kit/anim/Clock.h"
#include "kit/controller/DimmingPresentationController.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Transition.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

using namespace kit;

namespace {

using Log = std::vector<std::string>;
Log* journal = nullptr;

class Screen : public ViewController {
public:
    explicit Screen(std::string name) : m_name(std::move(name)) {}
    std::function<void()> onAppear;

protected:
    void log(const char* what) {
        if (journal) journal->push_back(m_name + "." + what);
    }
    void viewDidLoad() override { log("didLoad"); }
    void viewWillAppear(bool) override { log("willAppear"); }
    void viewDidAppear(bool) override {
        log("didAppear");
        if (onAppear) onAppear();
    }
    void viewWillDisappear(bool) override { log("willDisappear"); }
    void viewDidDisappear(bool) override { log("didDisappear"); }

private:
    std::string m_name;
};

class ControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    Clock::Mock mock{clock};
    Log events;
    std::unique_ptr<Window> window = std::make_unique<Window>();
    void SetUp() override { journal = &events; }
    void TearDown() override {
        window.reset();
        flushDeletes();
        journal = nullptr;
    }
    void run(int ms = 1000) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    Log take() { return std::exchange(events, {}); }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void mouse(QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); }
    // A finger from `fromX` to `toX` across the middle of the screen, one step a frame.
    void drag(double fromX, double toX, double step) {
        mouse(QEvent::MouseButtonPress, {fromX, 400});
        for (double x = fromX + step; x < toX; x += step) {
            run(16);
            mouse(QEvent::MouseMove, {x, 400});
        }
        run(16);
        mouse(QEvent::MouseMove, {toX, 400});
        run(200); // held still before letting go: no fling
        mouse(QEvent::MouseButtonRelease, {toX, 400});
        run();
    }
};

} // namespace

TEST_F(ControllerTest, PushAndPopInLifecycleOrderWithCompletions) {
    auto* a = new Screen("A");
    auto* nav = new NavigationController(a);
    window->setRootViewController(nav);
    EXPECT_EQ(take(), (Log{"A.didLoad", "A.willAppear", "A.didAppear"}));

    auto* b = new Screen("B");
    bool pushed = false;
    nav->pushViewController(b, true, [&] { pushed = true; });
    EXPECT_EQ(take(), (Log{"B.didLoad", "A.willDisappear", "B.willAppear"}));
    EXPECT_TRUE(nav->isTransitioning());
    run(100);
    EXPECT_GT(b->view()->presentationFrame().left(), 0); // sliding in from the trailing side
    EXPECT_LT(b->view()->presentationFrame().left(), window->frame().width());
    run();
    EXPECT_TRUE(pushed);
    EXPECT_EQ(take(), (Log{"A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_EQ(a->view()->superview(), nullptr); // the screen underneath leaves the tree

    bool popped = false;
    EXPECT_EQ(nav->popViewController(true, [&] { popped = true; }), b);
    run();
    EXPECT_TRUE(popped);
    EXPECT_EQ(take(), (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(nav->viewControllers(), std::vector<ViewController*>{a});
    QPointer<ViewController> gone(b);
    flushDeletes();
    EXPECT_TRUE(gone.isNull());

    // A push while another one slides completes the first at once: nothing is lost.
    auto* c = new Screen("C");
    auto* d = new Screen("D");
    nav->pushViewController(c, true);
    run(50);
    nav->pushViewController(d, true);
    run();
    EXPECT_EQ(nav->viewControllers(), (std::vector<ViewController*>{a, c, d}));
    EXPECT_EQ(take(), (Log{"C.didLoad", "A.willDisappear", "C.willAppear", "A.didDisappear", "C.didAppear", "D.didLoad",
                           "C.willDisappear", "D.willAppear", "C.didDisappear", "D.didAppear"}));
    bool toRoot = false;
    nav->popToRootViewController(false, [&] { toRoot = true; });
    EXPECT_TRUE(toRoot);
    EXPECT_EQ(take(), (Log{"D.willDisappear", "A.willAppear", "D.didDisappear", "A.didAppear"}));
    EXPECT_EQ(topViewController(nav), a);
}

TEST_F(ControllerTest, PresentAndDismissInLifecycleOrderWithCompletions) {
    auto* a = new Screen("A");
    window->setRootViewController(a);
    take();
    auto* b = new Screen("B");
    bool presented = false, dismissed = false;
    a->present(b, true, [&] { presented = true; });
    EXPECT_TRUE(b->isBeingPresented());
    EXPECT_EQ(take(), (Log{"B.didLoad", "A.willDisappear", "B.willAppear"}));
    run();
    EXPECT_TRUE(presented);
    EXPECT_EQ(take(), (Log{"A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), a);
    EXPECT_TRUE(a->view()->isHidden()); // covered

    // Over full screen: the screen underneath stays and hears nothing.
    auto* c = new Screen("C");
    c->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    a->present(c, false); // goes over the top of the chain: B presents it
    EXPECT_EQ(c->presentingViewController(), b);
    EXPECT_EQ(take(), (Log{"C.didLoad", "C.willAppear", "C.didAppear"}));
    EXPECT_EQ(topViewController(a), c);

    // Dismissing B takes C away with it.
    a->dismiss(true, [&] { dismissed = true; });
    EXPECT_TRUE(b->isBeingDismissed());
    run();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(take(), (Log{"C.willDisappear", "C.didDisappear", "B.willDisappear", "A.willAppear", "B.didDisappear",
                           "A.didAppear"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_FALSE(a->view()->isHidden());
    QPointer<ViewController> pb(b), pc(c);
    flushDeletes();
    EXPECT_TRUE(pb.isNull());
    EXPECT_TRUE(pc.isNull());
    bool nothing = false;
    a->dismiss(true, [&] { nothing = true; }); // nothing to dismiss: the completion runs at once
    EXPECT_TRUE(nothing);
}

// The teardown paths that used to crash: transitions interrupted by others, dismissals started
// from code of the controller being dismissed, and owners going away mid-animation.
TEST_F(ControllerTest, NestedPresentAndDismissTearDownSafely) {
    auto* a = new Screen("A");
    window->setRootViewController(a);
    QPointer<Screen> b = new Screen("B"), c = new Screen("C"), d = new Screen("D");
    a->present(b, true);
    run();
    b->present(c, true);
    run();
    d->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    c->present(d, false);
    int done = 0;
    a->dismiss(true, [&] { ++done; });
    a->dismiss(true, [&] { ++done; }); // asked again while it runs: one dismissal, both told
    run();
    EXPECT_EQ(done, 2);
    flushDeletes();
    EXPECT_TRUE(!b && !c && !d);
    take();

    // Dismissed while still sliding in: the presentation completes, then the dismissal runs.
    QPointer<Screen> e = new Screen("E");
    a->present(e, true);
    run(50);
    e->dismiss(true);
    run();
    EXPECT_EQ(take(), (Log{"E.didLoad", "A.willDisappear", "E.willAppear", "A.didDisappear", "E.didAppear",
                           "E.willDisappear", "A.willAppear", "E.didDisappear", "A.didAppear"}));
    flushDeletes();
    EXPECT_TRUE(e.isNull());

    // The presented screen dismisses itself at once from its own code; it lives until that code
    // has returned.
    QPointer<Screen> f = new Screen("F");
    f->onAppear = [&] { f->dismiss(false); };
    a->present(f, false);
    EXPECT_FALSE(f.isNull());
    EXPECT_EQ(a->presentedViewController(), nullptr);
    flushDeletes();
    EXPECT_TRUE(f.isNull());

    // A presenter deleted while presenting takes its presentations with it.
    auto* g = new Screen("G");
    a->present(g, false);
    QPointer<Screen> h = new Screen("H");
    g->present(h, true);
    run(50);
    delete g;
    EXPECT_TRUE(h.isNull());
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_FALSE(a->view()->isHidden());
    run();

    // A presented controller deleted by someone else leaves its presenter as it was.
    auto* i = new Screen("I");
    a->present(i, false);
    delete i;
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_FALSE(a->view()->isHidden());
    take();

    // A new root ends what the old one presented; the window goes away mid-animation.
    QPointer<Screen> j = new Screen("J"), k = new Screen("K");
    a->present(j, false);
    QPointer<Screen> old(a);
    window->setRootViewController(new Screen("Z"));
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(j.isNull());
    window->rootViewController()->present(k, true);
    run(50);
    window.reset();
    EXPECT_TRUE(k.isNull());
    run();
}

// A screen that notes whether a view of its own is still there as it ends: screens keep plain
// pointers to their views and let go of them then (a scroll view's delegate).
class ScreenHoldingAView : public ViewController {
public:
    explicit ScreenHoldingAView(bool* viewAliveAtEnd) : m_viewAliveAtEnd(viewAliveAtEnd) {}
    ~ScreenHoldingAView() override { *m_viewAliveAtEnd = !m_held.isNull(); }

protected:
    void viewDidLoad() override {
        m_held = new View;
        view()->addSubview(m_held);
    }

private:
    bool* m_viewAliveAtEnd;
    QPointer<View> m_held;
};

TEST_F(ControllerTest, AScreenEndsBeforeTheViewsItHoldsWhenItsWindowOrItsStackGoes) {
    bool pushedAlive = false, rootAlive = false, childAlive = false;
    auto* navigation = new NavigationController(new ScreenHoldingAView(&rootAlive));
    auto* container = new Screen("container");
    container->addChild(navigation, nullptr);
    container->addChild(new ScreenHoldingAView(&childAlive), nullptr);
    window->setRootViewController(container);
    window->layoutIfNeeded();
    navigation->pushViewController(new ScreenHoldingAView(&pushedAlive), false);
    window->layoutIfNeeded();
    window.reset();
    EXPECT_TRUE(pushedAlive) << "a pushed screen";
    EXPECT_TRUE(rootAlive) << "a stack's first screen";
    EXPECT_TRUE(childAlive) << "a child screen";
}

TEST_F(ControllerTest, CustomPresentationWithAnimatorAndDimming) {
    struct Animator : TransitionAnimator {
        int* runs;
        explicit Animator(int* r) : runs(r) {}
        void animateTransition(const std::shared_ptr<TransitionContext>& ctx) override {
            ++*runs;
            ctx->completeTransition(true);
        }
    };
    struct Sheet : TransitioningDelegate {
        int runs = 0;
        std::shared_ptr<TransitionAnimator> animatorForPresented(ViewController*, ViewController*) override {
            return std::make_shared<Animator>(&runs);
        }
        std::shared_ptr<TransitionAnimator> animatorForDismissed(ViewController*) override {
            return std::make_shared<Animator>(&runs);
        }
        std::unique_ptr<PresentationController> presentationController(ViewController* p, ViewController* by) override {
            auto pc = std::make_unique<DimmingPresentationController>(p, by);
            pc->setFrameInContainer([](QSizeF s) { return QRectF(0, s.height() - 300, s.width(), 300); });
            return pc;
        }
    };
    auto* a = new Screen("A");
    window->setRootViewController(a);
    auto delegate = std::make_shared<Sheet>();
    auto* sheet = new Screen("S");
    sheet->setModalPresentationStyle(ModalPresentationStyle::Custom);
    sheet->setTransitioningDelegate(delegate);
    take();
    a->present(sheet, true);
    EXPECT_EQ(take(), (Log{"S.didLoad", "S.willAppear", "S.didAppear"})); // A stays on screen
    EXPECT_EQ(sheet->view()->frame(), QRectF(0, 812 - 300, 375, 300));
    auto* pc = static_cast<DimmingPresentationController*>(sheet->presentationController());
    ASSERT_NE(pc->dimmingView(), nullptr);
    // The window turns: the container and the sheet follow.
    window->setOrientation(Orientation::Landscape);
    window->layoutIfNeeded();
    EXPECT_EQ(sheet->view()->frame(), QRectF(0, 375 - 300, 812, 300));
    // A tap on the backdrop dismisses; a tap on the sheet does not.
    mouse(QEvent::MouseButtonPress, {100, 400});
    mouse(QEvent::MouseButtonRelease, {100, 400});
    EXPECT_EQ(a->presentedViewController(), sheet);
    mouse(QEvent::MouseButtonPress, {100, 30});
    mouse(QEvent::MouseButtonRelease, {100, 30});
    EXPECT_EQ(delegate->runs, 2);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(take(), (Log{"S.willDisappear", "S.didDisappear"}));
}

TEST_F(ControllerTest, SwipeBackFromTheEdgeUnlessVetoed) {
    auto* nav = new NavigationController(new Screen("A"));
    window->setRootViewController(nav);
    nav->pushViewController(new Screen("B"), false);
    take();
    bool allow = false;
    nav->setSwipeBackShouldBegin([&](ViewController*) { return allow; });
    drag(5, 300, 20);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_TRUE(take().empty());

    allow = true;
    drag(150, 350, 20); // not from the edge
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_TRUE(take().empty());
    drag(5, 100, 10); // from the edge, let go early and slowly: cancelled
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(take(), (Log{"B.willDisappear", "A.willAppear", "B.willAppear", "A.willDisappear", "A.didDisappear",
                           "B.didAppear"}));
    drag(5, 300, 20);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(take(), (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

TEST_F(ControllerTest, SwipeBackStartsWithinTheCoverRatio) {
    auto* nav = new NavigationController(new Screen("A"));
    window->setRootViewController(nav);
    struct Case {
        double ratio;
        double from;
        std::size_t screensAfter;
    };
    // A tenth of 375 is 37.5 points; the whole ratio keeps the edge strip of 24.
    for (const Case& c : {Case{0.1, 30, 1}, Case{0.1, 50, 2}, Case{1, 30, 2}, Case{1, 10, 1}}) {
        nav->pushViewController(new Screen("B"), false);
        nav->setSwipeBackCoverRatio(c.ratio);
        drag(c.from, c.from + 250, 20);
        run(1000);
        EXPECT_EQ(nav->viewControllers().size(), c.screensAfter) << c.ratio << " " << c.from;
        if (nav->viewControllers().size() == 2) nav->popViewController(false);
    }
    take();
}

TEST_F(ControllerTest, TabsSelectReselectAndHideTheirBarForPushedScreens) {
    auto* tabs = new TabBarController;
    auto* nav = new NavigationController(new Screen("A"));
    tabs->setViewControllers({nav, new Screen("B")});
    window->setRootViewController(tabs);
    EXPECT_EQ(take(), (Log{"A.didLoad", "A.willAppear", "A.didAppear"}));
    std::vector<int> selected, reselected;
    rx::DisposeBag bag;
    bag.insert(tabs->didSelectIndex().subscribe([&](int i) { selected.push_back(i); }));
    bag.insert(tabs->didReselectIndex().subscribe([&](int i) { reselected.push_back(i); }));
    tabs->selectTab(1);
    EXPECT_EQ(take(), (Log{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    tabs->selectTab(1);
    tabs->selectTab(0);
    EXPECT_EQ(selected, (std::vector<int>{1, 0}));
    EXPECT_EQ(reselected, (std::vector<int>{1}));
    tabs->setBadgeValue(0, "3");
    EXPECT_EQ(tabs->item(0).badgeValue, "3");
    EXPECT_EQ(tabs->tabBar()->frame().bottom(), window->frame().height());
    EXPECT_DOUBLE_EQ(tabs->tabBarHeight(), 49 + window->safeAreaInsets().bottom);

    auto* detail = new Screen("C");
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, false);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    nav->popViewController(false);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

// Going back to a tab shows its screen again, not the empty host behind it.
TEST_F(ControllerTest, ATabChosenAgainShowsItsContent) {
    auto* a = new Screen("A");
    auto* b = new Screen("B");
    auto* tabs = new TabBarController;
    tabs->setViewControllers({a, b});
    window->setRootViewController(tabs);
    window->show();
    a->view()->setBackgroundColor(Qt::red);
    b->view()->setBackgroundColor(Qt::blue);
    const QPoint middle(int(window->frame().width() / 2), int(window->frame().height() / 2));
    const auto shown = [&] { return renderView(window.get(), 1).pixelColor(middle); };
    EXPECT_EQ(shown(), QColor(Qt::red));
    tabs->selectTab(1);
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // The tab left stays in the tree, hidden: it keeps its layout and touches pass it by.
    EXPECT_EQ(a->view()->superview(), tabs->view());
    EXPECT_TRUE(a->view()->isHidden());
    View* hit = window->hitTest(QPointF(middle));
    EXPECT_TRUE(hit && hit->isDescendantOf(b->view()));
    tabs->selectTab(0);
    EXPECT_TRUE(a->view()->isVisible());
    EXPECT_TRUE(b->view()->isHidden());
    EXPECT_EQ(shown(), QColor(Qt::red)) << "A, B, then A again";
    // A tab taken out of the tabs leaves the tree.
    tabs->setViewControllers({a});
    EXPECT_EQ(b->viewIfLoaded() ? b->viewIfLoaded()->superview() : nullptr, nullptr);
}
