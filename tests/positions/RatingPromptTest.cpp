// When a profitable close may ask for a rating, and the sheet that asks.
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
#include "positions/results/BVProfitRatingPromptPolicy.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "support/Taps.h"
#include "sys/StoreReview.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kRatingDay = 86400;

// Runs the policy on a hand-moved clock: it reads the time through a callback, so a test moves
// time by changing now. The defaults are the shared standard ones, so tests read and remove the
// stored keys directly.
class RatingPolicyTest : public testing::Test {
protected:
    double now = 1'000 * kRatingDay;
    sys::UserDefaults& defaults = sys::UserDefaults::standard();
    // Declared after now and defaults because members are built in declaration order, and the
    // policy stores the first launch time from this clock on construction.
    BVProfitRatingPromptPolicy policy{defaults, [this] { return now; }};

    qint64 count() const { return defaults.integer("bv_rating_profitable_close_count"); }
    // Profits in order; the decisions.
    std::vector<bool> closes(std::initializer_list<double> profits) {
        std::vector<bool> out;
        // Each call is a close of its own that may raise the stored count, so the order of profits
        // matters.
        for (double p : profits) out.push_back(policy.shouldPrompt(p));
        return out;
    }
};

} // namespace

TEST_F(RatingPolicyTest, ThreeProfitableClosesAfterTwoDays) {
    EXPECT_EQ(defaults.doubleValue("bv_rating_first_launch_at"), now);
    now += 2 * kRatingDay;
    // 9.99 is too small to count, so only 50 and 12 do and the count stands at 2.
    EXPECT_EQ(closes({50, 12, 9.99}), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(count(), 2);
    // NaN neither asks nor counts. The close of exactly 10 is then the third to count, so the
    // limit is inclusive.
    EXPECT_FALSE(policy.shouldPrompt(std::nan("")));
    EXPECT_TRUE(policy.shouldPrompt(10));
    EXPECT_EQ(count(), 3);
}

TEST_F(RatingPolicyTest, FirstTwoDaysCountButNeverAsk) {
    // One second short of two days after the first launch. Four closes are more than enough, so
    // only the time holds the question back.
    now += 2 * kRatingDay - 1;
    EXPECT_EQ(closes({20, 20, 20, 20}), (std::vector<bool>{false, false, false, false}));
    now += 1;
    EXPECT_TRUE(policy.shouldPrompt(20));
    EXPECT_EQ(count(), 5);
}

TEST_F(RatingPolicyTest, CooldownFollowsTheLastAnswer) {
    const struct { std::optional<BVRatingPromptAction> action; int days; } cases[] = {
        {BVRatingPromptAction::later, 14}, {BVRatingPromptAction::feedback, 60}, {std::nullopt, 30},
    };
    for (const auto& c : cases) {
        // Without these removals the third round would reach the limit of three showings, and the
        // row without an answer would inherit feedback and its 60 days.
        defaults.removeObject("bv_rating_shown_count");
        defaults.removeObject("bv_rating_last_action");
        now += 10 * kRatingDay;
        policy.markShown();
        if (c.action) policy.recordAction(*c.action);
        // Showing the sheet resets the count, so after the two closes below the refused one is the
        // third: only the cooldown can refuse it.
        EXPECT_EQ(count(), 0);
        closes({20, 20});
        now += (c.days - 1) * kRatingDay + kRatingDay - 1;  // one second short of the cooldown
        EXPECT_FALSE(policy.shouldPrompt(20)) << c.days;
        now += 1;
        EXPECT_TRUE(policy.shouldPrompt(20)) << c.days;
    }
}

TEST_F(RatingPolicyTest, RatedOrShownThriceNeverAsksAgain) {
    // 5000 days is far beyond the longest cooldown, so the refusals below come from the three
    // showings.
    now += 5000 * kRatingDay;
    for (int i = 0; i < 3; ++i) policy.markShown();
    now += 5000 * kRatingDay;
    EXPECT_EQ(closes({20, 20, 20, 20}), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(count(), 4);  // still counted

    // Lifts the limit on showings, so the next refusals come from the rating alone.
    defaults.removeObject("bv_rating_shown_count");
    policy.recordAction(BVRatingPromptAction::rate);
    EXPECT_TRUE(defaults.boolValue("bv_rating_has_rated"));
    EXPECT_EQ(defaults.string("bv_rating_last_action"), "rate");
    EXPECT_EQ(closes({20, 20, 20, 20}), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(count(), 4);  // no longer counted
}

namespace {

class RatingSheetTest : public testing::Test {
protected:
    // Declared before both mocks, which are built from it. Sharing one scheduler, rx delivery and
    // kit time advance together in run.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>();
    kit::ViewController* root = new kit::ViewController;

    void SetUp() override {
        window->makeKeyAndVisible();
        window->setRootViewController(root);
    }
    void TearDown() override {
        // The window goes while the mocked clocks still stand, as fixture members outlive
        // TearDown. Deletions that Qt deferred are then carried out here instead of waiting for an
        // event loop.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void run(int ms) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    BVProfitEvaluationPanelViewController* shownPanel() const {
        // Null when nothing is presented or the presented controller is of another type.
        return dynamic_cast<BVProfitEvaluationPanelViewController*>(root->presentedViewController());
    }
};

} // namespace

TEST_F(RatingSheetTest, ThirdProfitableCloseShowsTheSheetLaterAndRateOpensTheStore) {
    auto& defaults = sys::UserDefaults::standard();
    defaults.set(1.0, "bv_rating_first_launch_at");  // long ago
    triggerRatingPrompt(0);
    triggerRatingPrompt(-5);
    EXPECT_EQ(defaults.integer("bv_rating_profitable_close_count"), 0);
    for (int i = 0; i < 3; ++i) triggerRatingPrompt(25);
    // The third close only schedules the sheet, which appears at 1600 ms.
    run(1599);
    EXPECT_EQ(shownPanel(), nullptr);
    run(1);
    BVProfitEvaluationPanelViewController* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(defaults.integer("bv_rating_shown_count"), 1);
    EXPECT_EQ(defaults.integer("bv_rating_profitable_close_count"), 0);

    run(500);  // the sheet slides up
    bvtest::tapOn(window.get(), panel->onlineButton());
    run(2000);
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_EQ(defaults.string("bv_rating_last_action"), "rate");
    ASSERT_EQ(sys::StoreReview::recordedURLs().size(), 1);
    EXPECT_EQ(sys::StoreReview::recordedURLs()[0].query(), "action=write-review");
}

TEST_F(RatingSheetTest, LaterRunsItsCompletionOnceAfterTheSheetHasGone) {
    auto* panel = new BVProfitEvaluationPanelViewController;
    int later = 0, rate = 0;
    panel->cancelCompletion = [&] { ++later; };
    panel->onlineCompletion = [&] { ++rate; };
    root->present(panel, false);
    run(100);
    bvtest::tapOn(window.get(), panel->cancelButton());
    // Long enough for the sheet to go and for a wrongly repeated completion to show up in the
    // counter.
    run(2000);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
