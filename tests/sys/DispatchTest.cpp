#include "support/TestSupport.h"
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
        sys::Dispatch::main([&] { order << (QThread::currentThread() == mainThread ? "from pool" : "wrong thread"); });
        sys::Dispatch::mainAfter(0, [&] {
            order << (QThread::currentThread() == mainThread ? "after" : "wrong thread");
        });
    });
    ASSERT_TRUE(bvtest::waitUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (QStringList{"caller", "queued", "from pool", "after"}));
}

TEST(Dispatch, BackgroundRunsOffTheMainThread) {
    std::atomic<QThread*> ranOn = nullptr;
    sys::Dispatch::background([&] { ranOn = QThread::currentThread(); });
    ASSERT_TRUE(bvtest::waitUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_NE(ranOn.load(), QCoreApplication::instance()->thread());
}
