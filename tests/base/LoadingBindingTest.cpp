/*
 * Checks that bindLoadingViews ties a screen's views to its view model's trackers: an inline load
 * covers the screen, a blocking load holds a claim on the progress overlay, and a failure brings
 * up the error view. LoadViewModel opens a new request at each reload trigger, and the test
 * answers the latest one by hand. OneTrackerViewModel runs its load through a single tracker, to
 * tell their effects apart. Claims are counted for the whole process and not per screen, so each
 * load must end before the next count means anything.
 */
#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/screen/BVBaseViewController.h"
#include "base/screen/LoadingBinding.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Each load (the first and every retry) runs until the test answers it: `loading` the inline
// one, `hudLoading` the blocking one, both failing through `error`.
class LoadViewModel : public BVBaseViewModel {
public:
    LoadViewModel() {
        reloadTrigger.asObservable()
            .subscribe([this](const rx::Unit&) {
                // A subject that has ended cannot be used again, so each load gets its own. The
                // copy kept in answers shares its state with this one, which is how the test's
                // answer reaches the subscriptions below.
                const auto answer = rx::PublishSubject<int>();
                answers.push_back(answer);
                // Only this pipeline passes through the error tracker, so one failure is reported
                // once. The second one feeds just the overlay.
                loading.track(error.track(answer.asObservable())).subscribe([](int) {}, [](const rx::Error&) {});
                hudLoading.track(answer.asObservable()).subscribe([](int) {}, [](const rx::Error&) {});
            })
            .disposed(disposeBag());
    }
    std::vector<rx::PublishSubject<int>> answers;
};

class LoadScreen : public BVBaseViewController<LoadViewModel> {};

// Each load is tracked by one of the two trackers only, so that a test sees which view each drives.
class OneTrackerViewModel : public BVBaseViewModel {
public:
    void load(bool blocking) {
        // A reference, so the load is counted by the model's own tracker, which the screen is
        // bound to.
        const ActivityIndicator& tracker = blocking ? hudLoading : loading;
        tracker.track(answer.asObservable()).subscribe([](int) {}).disposed(disposeBag());
    }
    // Ends with its first answer, so a model serves one load; the test makes a new screen for each
    // case.
    rx::PublishSubject<int> answer;
};

class OneTrackerScreen : public BVBaseViewController<OneTrackerViewModel> {};

class LoadingBindingTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>();

    void SetUp() override { window->makeKeyAndVisible(); }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The overlay does not belong to the window, so it is hidden separately to keep a failed
        // test from leaving it to the next.
        BVProgressHUD::hide();
    }
    void run(int ms = 1) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    LoadScreen* show(LoadingBinding binding) {
        auto* screen = new LoadScreen;
        window->setRootViewController(screen);
        // Bound after the screen is in the window, and to the very model the screen keeps, so
        // triggers sent through viewModel() reach these views.
        bindLoadingViews(screen, screen->viewModel(), binding);
        return screen;
    }
    static bool covered(LoadScreen* screen) { return screen->view()->viewWithTag(BVLoading::coverTag) != nullptr; }
    static rx::Error failure() { return rx::Error{QStringLiteral("http"), 500, QStringLiteral("down"), {}}; }
};

} // namespace

TEST_F(LoadingBindingTest, ALoadCoversTheScreenHoldsTheOverlayAndItsFailureShowsTheErrorView) {
    struct Case {
        const char* what;
        LoadingBinding binding;
    };
    // The flags are cover, overlay and raiseErrorView, in that order, and {} takes the defaults.
    // The expectations read the same flags, so a new case needs no results of its own.
    const Case cases[] = {
        {"everything", {}},
        {"no overlay", {true, false, true}},
        {"errors only", {false, false, true}},
        {"error view left in its place", {true, true, false}},
    };
    for (const Case& c : cases) {
        LoadScreen* screen = show(c.binding);
        LoadViewModel& vm = screen->viewModel();
        vm.reloadTrigger.onNext(rx::Unit{});
        run();
        EXPECT_EQ(covered(screen), c.binding.cover) << c.what;
        EXPECT_EQ(BVProgressHUD::loadingClaims(), c.binding.overlay ? 1 : 0) << c.what;

        vm.answers.back().onError(failure());
        run();
        EXPECT_FALSE(covered(screen)) << c.what;
        EXPECT_EQ(BVProgressHUD::loadingClaims(), 0) << c.what;
        BVErrorView* error = screen->errorView();
        EXPECT_FALSE(error->isHidden()) << c.what;
        // The last subview is the topmost. The error view is shown in each case; the flag decides
        // only whether it is raised above the others.
        const bool onTop = screen->view()->subviews().back() == error;
        EXPECT_EQ(onTop, c.binding.raiseErrorView) << c.what;
    }
}

TEST_F(LoadingBindingTest, TheInlineTrackerCoversTheScreenAndTheBlockingTrackerHoldsTheOverlay) {
    struct Case {
        const char* what;
        bool blocking;
        bool covered;
        int overlayClaims;
    };
    const Case cases[] = {
        {"loading", false, true, 0},
        {"hudLoading", true, false, 1},
    };
    for (const Case& c : cases) {
        auto* screen = new OneTrackerScreen;
        window->setRootViewController(screen);
        // Uses the default binding for both cases, so a view that stays away does so because of
        // the tracker and not a flag.
        bindLoadingViews(screen, screen->viewModel());
        screen->viewModel().load(c.blocking);
        run();
        EXPECT_EQ(screen->view()->viewWithTag(BVLoading::coverTag) != nullptr, c.covered) << c.what;
        EXPECT_EQ(BVProgressHUD::loadingClaims(), c.overlayClaims) << c.what;

        screen->viewModel().answer.onCompleted();
        run();
        EXPECT_EQ(screen->view()->viewWithTag(BVLoading::coverTag), nullptr) << c.what;
        EXPECT_EQ(BVProgressHUD::loadingClaims(), 0) << c.what;
    }
}

TEST_F(LoadingBindingTest, RetryFromTheErrorViewLoadsAgainAndTheBindingEndsWithTheScreen) {
    LoadScreen* screen = show({});
    // Holding the pointer keeps the model alive after the window has taken the screen down, for
    // the last part of the test.
    const std::shared_ptr<LoadViewModel> vm = screen->viewModelPointer();
    vm->reloadTrigger.onNext(rx::Unit{});
    vm->answers.back().onError(failure());
    run();
    BVErrorView* error = screen->errorView();
    ASSERT_FALSE(error->isHidden());

    bvtest::tapOn(window.get(), error->reloadButton());
    run();
    EXPECT_TRUE(error->isHidden());
    // Stops here if the tap started no load, because back() would then be the first answer, which
    // has already failed.
    ASSERT_EQ(vm->answers.size(), 2u);
    EXPECT_TRUE(covered(screen));
    vm->answers.back().onNext(1);
    vm->answers.back().onCompleted();
    run();
    EXPECT_FALSE(covered(screen));
    EXPECT_TRUE(error->isHidden());

    // The view model outlives the screen: its next load holds no overlay and reaches no view.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The model's own subscription lives in its dispose bag, so the trigger still opens a load
    // with the screen gone.
    vm->reloadTrigger.onNext(rx::Unit{});
    run();
    EXPECT_EQ(BVProgressHUD::loadingClaims(), 0);
    vm->answers.back().onError(failure());
    // Nothing is checked after this run: it gives the failure time to reach a binding that had
    // outlived the screen, which would then touch deleted views.
    run();
}
