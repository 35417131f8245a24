/*
 * Checks when and on which thread each scheduler runs its work, and that disposed work stays
 * silent. The virtual-time tests move the clock by hand, so their outcome does not depend on real
 * time. The main, serial and background tests use real threads and poll with waitUntil until the
 * work has reported back.
 */
#include "Recorder.h"
#include "support/TestSupport.h"

#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using rxtest::Recorder;
using V = std::vector<int>;
using namespace std::chrono_literals;

TEST(TestScheduler, RunsActionsInDueOrderWithTiesInSchedulingOrder) {
    auto s = rx::TestScheduler::make();
    QStringList log;
    s->scheduleAfter(20ms, [&] { log << QString("b@%1").arg(s->now().count()); });
    s->scheduleAfter(10ms, [&] {
        log << QString("a@%1").arg(s->now().count());
        s->scheduleAfter(5ms, [&] { log << QString("nested@%1").arg(s->now().count()); });
    });
    s->scheduleAfter(20ms, [&] { log << QString("c@%1").arg(s->now().count()); });
    s->schedule([&] { log << "now"; });
    EXPECT_TRUE(log.empty()) << "nothing runs before the clock moves";
    // The nested action is scheduled at 10 for 10 + 5 = 15, exactly the target, so this one call
    // must run it as well.
    s->advanceBy(15ms);
    EXPECT_EQ(log, (QStringList{"now", "a@10", "nested@15"}));
    EXPECT_EQ(s->now(), 15ms);
    s->advanceTo(100ms);
    EXPECT_EQ(log, (QStringList{"now", "a@10", "nested@15", "b@20", "c@20"}));
    EXPECT_EQ(s->now(), 100ms);
}

TEST(TestScheduler, DisposedWorkNeverRuns) {
    auto s = rx::TestScheduler::make();
    int ran = 0;
    auto once = s->scheduleAfter(10ms, [&] { ++ran; });
    auto periodic = s->schedulePeriodic(10ms, [&] { ran += 100; });
    s->advanceBy(25ms);
    // The ticks at 10 and 20 add 200 and the single action adds 1; the tick due at 30 lies beyond
    // the 25 ms played so far.
    EXPECT_EQ(ran, 201);
    once.dispose();
    periodic.dispose();
    s->advanceBy(100ms);
    EXPECT_EQ(ran, 201);
    EXPECT_EQ(s->pendingCount(), 0);
}

TEST(TestScheduler, DisposalStopsPendingDeliveryOfObserveOn) {
    auto s = rx::TestScheduler::make();
    rx::PublishSubject<int> subject;
    Recorder<int> r;
    auto d = r.subscribe(subject.asObservable().observeOn(s));
    subject.onNext(1);
    subject.onNext(2);
    EXPECT_TRUE(r.values.empty());
    // Moving by zero still runs what is already due, which is all observeOn needs here.
    s->advanceBy(0ms);
    EXPECT_EQ(r.values, (V{1, 2}));
    // 3 is already queued on the scheduler when the disposal comes, so the disposal has to reach
    // queued elements too.
    subject.onNext(3);
    d.dispose();
    s->advanceBy(1ms);
    EXPECT_EQ(r.values, (V{1, 2}));
}

TEST(MainScheduler, RunsInlineOnTheMainThreadAndPostsFromOthers) {
    auto main = rx::MainScheduler::instance();
    bool inline_ = false;
    main->schedule([&] { inline_ = true; });
    EXPECT_TRUE(inline_);

    std::atomic<bool> onMain{false};
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        main->schedule([&] {
            onMain = rx::MainScheduler::isMainThread();
            ran = true;
        });
    });
    worker.join();
    // join() blocks the main thread without running posted work, so ran can only turn true in the
    // wait below.
    EXPECT_FALSE(ran) << "posted, not run on the worker";
    ASSERT_TRUE(bvtest::waitUntil([&] { return ran.load(); }));
    EXPECT_TRUE(onMain);
}

TEST(MainScheduler, DisposedPostedWorkNeverRuns) {
    auto main = rx::MainScheduler::instance();
    bool ran = false;
    rx::Disposable d;
    std::thread worker([&] { d = main->schedule([&] { ran = true; }); });
    worker.join();
    d.dispose();
    // The marker is posted after the disposed work. Once it has run, the earlier post has had its
    // turn, so the check needs no fixed delay.
    bool marker = false;
    std::thread([&] { main->schedule([&] { marker = true; }); }).join();
    ASSERT_TRUE(bvtest::waitUntil([&] { return marker; }));
    EXPECT_FALSE(ran);
}

TEST(SerialScheduler, RunsOneAtATimeInOrderOffTheMainThread) {
    auto serial = rx::makeSerialScheduler("decode");
    std::mutex m;
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> sawMain{false};
    std::atomic<int> done{0};
    for (int i = 0; i < 200; ++i) {
        serial->schedule([&, i] {
            // fetch_add returns the count before the addition, so anything but 0 means another
            // action has not yet reached its fetch_sub.
            if (running.fetch_add(1) != 0) overlapped = true;
            if (rx::MainScheduler::isMainThread()) sawMain = true;
            {
                std::lock_guard lock(m);
                order.push_back(i);
            }
            running.fetch_sub(1);
            // Counted last: when done reaches 200, every push into order has finished and the test
            // can read it without the lock.
            done.fetch_add(1);
        });
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return done.load() == 200; }));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(sawMain);
    V expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

TEST(BackgroundScheduler, RunsOffTheMainThread) {
    std::atomic<int> state{0}; // 1: ran on main, 2: ran elsewhere
    // 0 is kept for "not run yet", so the wait ends on either outcome and the check after it tells
    // them apart.
    rx::BackgroundScheduler::instance()->schedule([&] { state = rx::MainScheduler::isMainThread() ? 1 : 2; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return state.load() != 0; }));
    EXPECT_EQ(state.load(), 2);
}
