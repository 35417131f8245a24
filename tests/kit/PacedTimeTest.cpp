// The paced clock the window tests against a live simulator run on: work without a delay runs as on
// the main thread's clock, delays wait for virtual time, and settle() moves it on at once.
#include "kit/View.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(PacedTime, WorkWithoutADelayRunsAsOnTheMainClockInOrderAndDelaysWaitForSettle) {
    bvtest::PacedTime time;
    ASSERT_EQ(kit::Clock::scheduler(), time.clock);
    QStringList log;
    time.clock->schedule([&] {
        log << "now";
        time.clock->schedule([&] { log << "after now"; });
        log << "now ends";
    });
    EXPECT_EQ(log, (QStringList{"now", "now ends", "after now"})) << "at once, and what it schedules follows it";

    time.clock->scheduleAfter(0ms, [&] { log << "next turn"; });
    time.clock->scheduleAfter(10min, [&] { log << "later"; });
    EXPECT_EQ(log.size(), 3) << "a zero delay waits for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(log.last(), "next turn");
    QCoreApplication::processEvents();
    EXPECT_EQ(log.last(), "next turn") << "a delay waits for virtual time";
    time.settle(10 * 60 * 1000);
    EXPECT_EQ(log.last(), "later");
    EXPECT_EQ(time.clock->pendingCount(), 0);
}

TEST(PacedTime, AnAnimationEndsWhenSettledAndKeepsUpWithRealTimeWhileATestWaits) {
    bvtest::PacedTime time;
    kit::View view;
    bool finished = false;
    kit::animate(0.3, [&] { view.setAlpha(0); }, [&](bool done) { finished = done; });
    EXPECT_FALSE(finished);
    time.settle(400);  // past the frame after its end
    EXPECT_TRUE(finished);
    EXPECT_EQ(view.presentationAlpha(), 0);

    finished = false;
    kit::animate(0.05, [&] { view.setAlpha(1); }, [&](bool done) { finished = done; });
    EXPECT_TRUE(bvtest::waitUntil([&] { return finished; }));
}
