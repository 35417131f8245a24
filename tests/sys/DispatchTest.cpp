/*
 * Checks how work is handed between threads and delayed. The first two tests use the real main
 * loop and background pool and wait for results; the last swaps in a virtual clock, so its delays
 * pass only when the test advances them.
 */
#include "support/TestSupport.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "sys/Dispatch.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>

TEST(Dispatch, MainRunsOnALaterTurnOfTheMainLoopFromAnyThread) {
    QThread* const mainThread = QCoreApplication::instance()->thread();
    QStringList order;
    sys::Dispatch::main([&] { order << "queued"; });
    order << "caller";
    sys::Dispatch::background([&] {
        // Even the pool's result is appended from the main thread, so the list needs no lock.
        sys::Dispatch::main([&] { order << (QThread::currentThread() == mainThread ? "from pool" : "wrong thread"); });
    });
    // Disposed before the main loop turns again, so its text must not appear.
    sys::Dispatch::main([&] { order << "cancelled"; }).dispose();
    ASSERT_TRUE(bvtest::waitUntil([&] { return order.size() == 3; }));
    // One more turn gives a closure that should not run the chance to show itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (QStringList{"caller", "queued", "from pool"}));
}

TEST(Dispatch, BackgroundRunsOffTheMainThread) {
    // Atomic because the pool thread writes it while the main thread polls.
    std::atomic<QThread*> ranOn = nullptr;
    sys::Dispatch::background([&] { ranOn = QThread::currentThread(); });
    ASSERT_TRUE(bvtest::waitUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_NE(ranOn.load(), QCoreApplication::instance()->thread());
}

TEST(Dispatch, DelaysRunInTheSharingSchedulersTime) {
    auto scheduler = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock(scheduler);
    QStringList ran;
    sys::Dispatch::mainAfter(300, [&] { ran << "300"; });
    sys::Dispatch::mainAfter(std::chrono::milliseconds(100), [&] { ran << "100"; });
    sys::Dispatch::mainAfter(200, [&] { ran << "cancelled"; }).dispose();
    // At 299 ms the 100 ms closure has run, the 200 ms one was disposed, and the 300 ms one is
    // still a millisecond away.
    scheduler->advanceBy(std::chrono::milliseconds(299));
    EXPECT_EQ(ran, QStringList{"100"});
    scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(ran, (QStringList{"100", "300"}));
}
