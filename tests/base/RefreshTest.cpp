/*
 * Drives the pull-to-refresh header and the load-more footer of a scroll view in virtual time, and
 * checks their state, the list's insets and its resting offset. The fixture owns one scheduler
 * that stands in for the sharing and animation clocks, so springs and signals move on only when a
 * helper advances it. Touches go straight to the list's handlers, while some tests set the content
 * offset directly to reach an exact position. The last test puts a view model between the two
 * controls and sends its end and error signals back to them.
 */
#include "base/model/BVListRefresh.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshBinding.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "sys/Localization.h"
#include "base/model/ErrorTracker.h"

#include <gtest/gtest.h>

using kit::RefreshState;

namespace {

// A list in virtual time with a finger that drags it frame by frame.
class RefreshTest : public ::testing::Test {
protected:
    // Declared before the two mocks because members are initialised in declaration order and both
    // mocks take this scheduler.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    kit::View root;
    kit::ScrollView* list = new kit::ScrollView;
    // Touch timestamp in milliseconds. frame() moves it in step with the scheduler, whereas
    // settle() and flush() advance the scheduler alone.
    double t = 1000;

    void SetUp() override {
        kit::Theme::setIndex(0);
        root.setFrame({0, 0, 375, 812});
        root.addSubview(list);
        list->setFrame({0, 0, 375, 600});
        // Without automatic inset adjustment, the insets and offsets the tests compare come from
        // the header and footer alone.
        list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        list->setContentSize({375, 2000});
        list->setAlwaysBounceVertical(true);
    }
    // The theme index is static and outlives the fixture, and one test switches it to 1.
    void TearDown() override { kit::Theme::setIndex(0); }

    kit::Touch touch(kit::Touch::Phase phase, QPointF p) {
        kit::Touch tt;
        tt.phase = phase;
        tt.rootLocation = p;
        tt.view = list;
        tt.timestamp = t;
        return tt;
    }
    void frame() {
        t += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
    }
    // Holds the finger still at the end, so that the list does not fly on.
    void drag(double fromY, double toY) {
        list->touchesBegan(touch(kit::Touch::Phase::Began, {100, fromY}));
        // A drag from 100 to 600 moves 25 points a frame. With the ten still frames and the last
        // one before the lift it takes 31 frames, or 496 ms.
        const int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            frame();
            list->touchesMoved(touch(kit::Touch::Phase::Moved, {100, fromY + (toY - fromY) * i / steps}));
        }
        for (int i = 0; i < 10; ++i) {
            frame();
            list->touchesMoved(touch(kit::Touch::Phase::Moved, {100, toY}));
        }
        frame();
        list->touchesEnded(touch(kit::Touch::Phase::Ended, {100, toY}));
    }
    // Three seconds of virtual time is meant to outlast any spring, so offsets can be compared
    // with their exact resting values.
    void settle() { clock->advanceBy(std::chrono::milliseconds(3000)); }
    // Lets the drivers deliver.
    void flush() { clock->advanceBy(std::chrono::milliseconds(1)); }
};

} // namespace

// Runs a short and a long pull through the same steps. Only the long one may start a refresh, call
// back once and leave the list resting below its start to make room for the header.
TEST_F(RefreshTest, HeaderRefreshesOnlyWhenLetGoPastItsHeight) {
    struct Case {
        double pull;           // finger travel downwards
        RefreshState after;    // state once let go
        int callbacks;
        double restingOffset;  // where the list comes to rest
    };
    const Case cases[] = {
        {60, RefreshState::Idle, 0, 0},      // resisted pull: the header stays short of its height
        {500, RefreshState::Refreshing, 1, -kit::RefreshHeader::defaultHeight},
    };
    // The cases share one list, so each attaches its own header and must hand the list back at
    // offset 0 with no top inset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pull);
        auto* header = new BVRefreshHeader;
        header->attach(list);
        int calls = 0;
        header->setRefreshingCallback([&] { ++calls; });
        EXPECT_TRUE(header->loadingDarkView()->isHidden()) << "at rest no logo shows";

        drag(100, 100 + c.pull);
        // Checked before settle(): the refresh starts on the lift itself, not when the spring
        // comes to rest.
        EXPECT_EQ(header->state(), c.after);
        EXPECT_EQ(calls, c.callbacks);
        settle();
        EXPECT_DOUBLE_EQ(list->contentOffset().y(), c.restingOffset);
        if (c.after == RefreshState::Refreshing) {
            EXPECT_FALSE(header->loadingDarkView()->isHidden());
            EXPECT_TRUE(header->loadingDarkView()->isAnimationPlaying());
            // Scrolling while refreshing keeps the logo looping.
            list->setContentOffset({0, 30});
            EXPECT_TRUE(header->loadingDarkView()->isAnimationPlaying());
            header->endRefreshing();
            // The inset is gone as soon as endRefreshing() returns, with no virtual time passing
            // in between.
            EXPECT_EQ(list->contentInset().top, 0);
            EXPECT_FALSE(header->loadingDarkView()->isAnimationPlaying());
            EXPECT_EQ(header->loadingDarkView()->currentFrame(), 0);
        }
        // The refreshing case leaves the list at 30 and the short pull at 0. Going back to the
        // start must hide the logo in both.
        list->setContentOffset({0, 0});
        EXPECT_TRUE(header->loadingDarkView()->isHidden());
        delete header;
    }
}

// A refresh that ends quickly, while the let-go list still springs back towards the header's
// room, leaves the list at its start, not pulled down by the header's height.
TEST_F(RefreshTest, RefreshEndingDuringTheSpringBackLeavesTheListAtItsStart) {
    auto* header = new BVRefreshHeader;
    header->attach(list);
    drag(100, 600);
    EXPECT_EQ(header->state(), RefreshState::Refreshing);
    // Five frames are 80 ms, short enough that the list is still above its resting offset; the
    // assertion below stops the test if that no longer holds.
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_LT(list->contentOffset().y(), -kit::RefreshHeader::defaultHeight) << "still springing back";
    header->endRefreshing();
    settle();
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), 0);
    delete header;
}

TEST_F(RefreshTest, HeaderLogoFollowsThePullAndTheTheme) {
    auto* header = new BVRefreshHeader;
    header->attach(list);
    kit::LottieView* light = header->loadingView();
    kit::LottieView* dark = header->loadingDarkView();
    // Both logos exist at once and the theme picks one by alpha: index 0 shows the dark view,
    // index 1 the light one.
    EXPECT_EQ(std::pair(dark->alpha(), light->alpha()), std::pair(1.0, 0.0));

    // A pull of a sixth of the screen plays half the animation; the state follows the offset.
    list->touchesBegan(touch(kit::Touch::Phase::Began, {100, 100}));
    frame();
    // The finger is down and has moved 20 points before the offset is set by hand, so the offset
    // changes below happen during a touch.
    list->touchesMoved(touch(kit::Touch::Phase::Moved, {100, 120}));
    list->setContentOffset({0, -screenHeight() / 6});
    EXPECT_NEAR(dark->currentProgress(), 0.5, 1e-9);
    EXPECT_EQ(header->state(), RefreshState::Pulling);
    EXPECT_EQ(header->stateLabel()->text(), BVRefreshHeader::caption);
    // At 20 points the pull is short of the header's height again, so the state falls back to Idle
    // although the pull percentage stays above zero.
    list->setContentOffset({0, -20});
    EXPECT_EQ(header->state(), RefreshState::Idle);
    EXPECT_GT(header->pullingPercent(), 0);

    kit::Theme::setIndex(1);
    EXPECT_EQ(header->loadingView(), light) << "the same views, swapped";
    EXPECT_EQ(std::pair(dark->alpha(), light->alpha()), std::pair(0.0, 1.0));
    // Ends the touch begun above, so the list is not left with a finger down.
    list->touchesCancelled(touch(kit::Touch::Phase::Cancelled, {100, 120}));
}

TEST_F(RefreshTest, FooterLoadsAtTheEndOfTheListAndFollowsTheFooterStates) {
    // The titles are compared as English text, so the language is fixed before the footer is made.
    sys::Localization::setLanguage(QStringLiteral("en"));
    auto* footer = new BVRefreshFooter;
    footer->attach(list);
    int calls = 0;
    footer->setRefreshingCallback([&] { ++calls; });
    EXPECT_DOUBLE_EQ(footer->footerHeight(), scaledToWidth(36));
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, scaledToWidth(36));
    EXPECT_EQ(footer->title(RefreshState::Refreshing), QStringLiteral("Loading …"));
    // A page more: the footer moves to the new end without any scrolling.
    list->setContentSize({375, 2600});
    EXPECT_DOUBLE_EQ(footer->frame().top(), 2600);

    // With 2600 of content in a 600 high list, offset 1000 shows content down to 1600, well short
    // of the footer at 2600, so nothing loads.
    list->setContentOffset({0, 1000});
    EXPECT_EQ(calls, 0);
    list->setContentOffset(list->maximumContentOffset());
    EXPECT_EQ(footer->state(), RefreshState::Refreshing);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(footer->stateLabel()->text(), QStringLiteral("Loading …"));

    struct Case {
        BVFooterState state;
        bool hidden;
        RefreshState footerState;
        double bottomInset;
    };
    // The order matters, as each state is applied on top of the one before. Hidden sits between
    // two NoMoredData entries to show that the bottom inset drops to 0 and comes back once, and
    // Default last shows that an exhausted footer can be made ready again.
    const Case cases[] = {
        {BVFooterState::NoMoredData, false, RefreshState::NoMoreData, scaledToWidth(36)},
        {BVFooterState::Hidden, true, RefreshState::Idle, 0},
        {BVFooterState::NoMoredData, false, RefreshState::NoMoreData, scaledToWidth(36)},
        {BVFooterState::Default, false, RefreshState::Idle, scaledToWidth(36)},
    };
    for (const Case& c : cases) {
        footer->apply(c.state);
        EXPECT_EQ(footer->isHidden(), c.hidden);
        EXPECT_EQ(footer->state(), c.footerState);
        EXPECT_DOUBLE_EQ(list->contentInset().bottom, c.bottomInset);
    }

    // No more data: reaching the end again asks for nothing.
    footer->apply(BVFooterState::NoMoredData);
    // Leaving the end first makes the next line a fresh arrival there. The count stays at 1, from
    // the load before the states were applied.
    list->setContentOffset({0, 0});
    list->setContentOffset(list->maximumContentOffset());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(footer->stateLabel()->text(), QStringLiteral("No more"));
}

// Follows one round trip for each control: beginRefreshing() must reach the view model's outputs,
// and the view model's end signal must bring the control out of its refreshing state.
TEST_F(RefreshTest, BindingCarriesPullsAnswersAndErrorsBetweenControlsAndViewModel) {
    BVRefreshViewModel vm;
    auto* header = new BVRefreshHeader;
    auto* footer = new BVRefreshFooter;
    header->attach(list);
    footer->attach(list);
    // Captured by reference, so the binding sees the count at the time of an error, not at the
    // time of binding. It is declared before the bag and so outlives the subscriptions.
    int rows = 0;
    rx::DisposeBag bag;
    BVRefreshBinding{[&] { return rows; }, {}}.bind(vm, header, footer, bag);
    std::vector<std::string> loads;
    vm.refreshOutputs.headerRefreshRespond.drive([&](const rx::Unit&) { loads.push_back("first page"); }).disposed(bag);
    vm.refreshOutputs.footerRefreshRespond.drive([&](const rx::Unit&) { loads.push_back("next page"); }).disposed(bag);

    header->beginRefreshing();
    // Signals are delivered through the scheduler, so the state is checked only after a flush; the
    // same holds after each onNext.
    flush();
    vm.refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
    flush();
    EXPECT_EQ(header->state(), RefreshState::Idle);

    footer->beginRefreshing();
    flush();
    vm.refreshInputs.endFooterRefresh.onNext(BVFooterState::NoMoredData);
    flush();
    EXPECT_EQ(footer->state(), RefreshState::NoMoreData);
    EXPECT_EQ(loads, (std::vector<std::string>{"first page", "next page"}));

    // A failed load: an empty list loses its footer, a list with rows keeps one ready to retry.
    const auto fail = [&] {
        vm.error.onError(rx::Error{QStringLiteral("test"), 1, {}, {}});
        flush();
    };
    // Puts the header into a refresh and takes the footer out of NoMoreData, so that the error has
    // something to change in both.
    header->beginRefreshing();
    footer->apply(BVFooterState::Default);
    fail();
    EXPECT_EQ(header->state(), RefreshState::Idle);
    EXPECT_TRUE(footer->isHidden());
    // The same binding and footer are used again: with 12 rows the second error must show the
    // footer that the first one hid.
    rows = 12;
    fail();
    EXPECT_FALSE(footer->isHidden());
    EXPECT_EQ(footer->state(), RefreshState::Idle);
}
