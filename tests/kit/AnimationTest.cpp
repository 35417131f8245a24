#include "kit/ShapeView.h"
#include "kit/View.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

struct VirtualTime {
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    Clock::Mock mock{scheduler};
    void advance(int ms) { scheduler->advanceBy(rx::Duration(ms)); }
};

} // namespace

TEST(Animation, AlphaMovesOverTheDurationAndCompletesFinished) {
    VirtualTime time;
    View v;
    std::optional<bool> finished;
    animate(0.3, [&] { v.setAlpha(0); }, [&](bool f) { finished = f; });
    EXPECT_EQ(v.alpha(), 0);              // the model value at once
    EXPECT_EQ(v.presentationAlpha(), 1);  // the picture not yet
    time.advance(150);
    EXPECT_GT(v.presentationAlpha(), 0.2);
    EXPECT_LT(v.presentationAlpha(), 0.8);
    EXPECT_FALSE(finished);
    time.advance(200);
    EXPECT_EQ(v.presentationAlpha(), 0);
    EXPECT_EQ(finished, true);
}

// Work for the next frame runs once, with the running animations' next step (so both are
// painted in one pass), and on its own within a frame when nothing animates.
TEST(Animation, NextFrameWorkRunsOnceWithTheAnimationsNextStep) {
    VirtualTime time;
    View v;
    animate(1, [&] { v.setAlpha(0); });
    time.advance(10); // between two steps
    std::vector<double> seenAlpha;
    atNextFrame([&] { seenAlpha.push_back(v.presentationAlpha()); });
    time.advance(5);
    EXPECT_TRUE(seenAlpha.empty());
    time.advance(1); // the animations' next step
    ASSERT_EQ(seenAlpha.size(), 1u);
    EXPECT_EQ(seenAlpha[0], 1) << "the work runs before the step moves the picture";
    EXPECT_LT(v.presentationAlpha(), 1);
    time.advance(100);
    EXPECT_EQ(seenAlpha.size(), 1u);

    time.advance(2000); // every animation over
    int runs = 0;
    atNextFrame([&] { ++runs; });
    time.advance(16);
    EXPECT_EQ(runs, 1);
    time.advance(100);
    EXPECT_EQ(runs, 1);
}

// Setting the device's clock mid-way neither ends an animation at once nor holds it back.
TEST(Animation, RunsItsDurationWhateverTheTimeOfDayDoes) {
    for (const auto jump : {rx::Duration(1h), rx::Duration(-1h)}) {
        VirtualTime time;
        View v;
        std::optional<bool> finished;
        animate(0.3, [&] { v.setAlpha(0); }, [&](bool f) { finished = f; });
        time.advance(100);
        time.scheduler->moveTimeOfDay(jump);
        time.advance(50);
        EXPECT_GT(v.presentationAlpha(), 0.2) << jump.count();
        EXPECT_LT(v.presentationAlpha(), 0.8) << jump.count();
        EXPECT_FALSE(finished) << jump.count();
        time.advance(200);
        EXPECT_EQ(v.presentationAlpha(), 0) << jump.count();
        EXPECT_EQ(finished, true) << jump.count();
    }
}

TEST(Animation, DelayChainedCompletionsAndInterruption) {
    VirtualTime time;
    View v;
    std::vector<std::string> log;
    // A flash: fade in, then out in the completion.
    v.setAlpha(0);
    animate(0.3, 0.1, AnimationOptions{}, [&] { v.setAlpha(1); }, [&](bool f) {
        log.push_back(f ? "in" : "in-cut");
        animate(0.3, [&] { v.setAlpha(0); }, [&](bool g) { log.push_back(g ? "out" : "out-cut"); });
    });
    time.advance(90);
    EXPECT_EQ(v.presentationAlpha(), 0); // still in the delay
    time.advance(330);
    EXPECT_EQ(log, (std::vector<std::string>{"in"}));
    // A new animation of the same property cuts the running one short.
    animate(1.0, [&] { v.setAlpha(0.5); }, [&](bool g) { log.push_back(g ? "half" : "half-cut"); });
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out-cut"}));
    time.advance(1100);
    EXPECT_EQ(log.back(), "half");
    EXPECT_EQ(v.presentationAlpha(), 0.5);
    // A block that changes nothing still completes, finished.
    bool empty = false;
    animate(0.2, [] {}, [&](bool f) { empty = f; });
    time.advance(1);
    EXPECT_TRUE(empty);
}

TEST(Animation, ConstraintChangesAnimateThroughLayoutIfNeeded) {
    VirtualTime time;
    View root;
    root.setFrame({0, 0, 375, 812});
    auto* sheet = new View;
    root.addSubview(sheet);
    Constraint top;
    sheet->makeConstraints([&](ConstraintMaker& make) {
        top = make.top().equalToSuperview().offset(812).constraint();
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(300);
    });
    root.layoutIfNeeded();
    top.updateOffset(512);
    animate(0.25, 0, Spring{0.8, 0}, AnimationOptions{}, [&] { root.layoutIfNeeded(); });
    EXPECT_EQ(sheet->frame().y(), 512);
    EXPECT_EQ(sheet->presentationFrame().y(), 812);
    time.advance(100);
    EXPECT_LT(sheet->presentationFrame().y(), 800);
    time.advance(200);
    EXPECT_EQ(sheet->presentationFrame().y(), 512);
    EXPECT_EQ(sheet->geometry().y(), 512);
}

TEST(Animation, RepeatingRotationRunsUntilRemoved) {
    VirtualTime time;
    ShapeView spinner;
    bool done = false, finished = true;
    addAnimation(&spinner, "rotationAnimation", {"transform.rotation", 0.0, 2 * M_PI, 1.0, repeatForever},
                 [&](bool f) { done = true, finished = f; });
    time.advance(250);
    EXPECT_NEAR(spinner.valueForKeyPath("transform.rotation").toDouble(), M_PI / 2, 0.1);
    time.advance(10000);
    EXPECT_TRUE(hasAnimation(&spinner, "rotationAnimation"));
    removeAnimation(&spinner, "rotationAnimation");
    EXPECT_TRUE(done);
    EXPECT_FALSE(finished);
    EXPECT_EQ(spinner.valueForKeyPath("transform.rotation").toDouble(), 0);
    // Stroke end drawn from 0 to 1, kept at its end value.
    spinner.setStrokeEnd(0);
    BasicAnimation draw{"strokeEnd", 0.0, 1.0, 0.5};
    draw.removedOnCompletion = false;
    addAnimation(&spinner, "draw", draw);
    time.advance(600);
    EXPECT_EQ(spinner.valueForKeyPath("strokeEnd").toDouble(), 1.0);
    EXPECT_EQ(spinner.strokeEnd(), 0);
}
