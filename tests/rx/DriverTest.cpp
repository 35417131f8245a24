/*
 * Checks how drivers and signals share a stream and deliver it on the main thread. Where a
 * SharingScheduler::Mock is in place, delivery waits on a TestScheduler, so advancing by 0 ms
 * releases what is due without real waiting. The first test uses no mock and a real second thread
 * instead.
 */
#include "Recorder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;
using namespace std::chrono_literals;

TEST(Driver, DeliversOnTheMainThreadWhenTheSourceEmitsElsewhere) {
    rx::PublishSubject<int> subject;
    std::vector<bool> onMain;
    V values;
    rx::DisposeBag bag;
    subject.asObservable().asDriver(-1).drive([&](int v) {
        values.push_back(v);
        onMain.push_back(rx::MainScheduler::isMainThread());
    }).disposed(bag);
    std::thread([&] {
        subject.onNext(1);
        subject.onError(failure());
    }).join();
    // Both events were sent before the join returned, but delivery hops to the main thread, so the
    // test has to wait for it.
    ASSERT_TRUE(bvtest::waitUntil([&] { return values.size() == 2; }));
    EXPECT_EQ(values, (V{1, -1})) << "a failure becomes the fallback element";
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

TEST(Driver, ReplaysItsLatestElementButASignalDoesNot) {
    auto s = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock(s);
    rx::PublishRelay<int> relay;
    auto driver = relay.asDriver();
    auto signal = relay.asSignal();
    Recorder<int> first, lateDriver, lateSignal;
    first.subscribe(driver.asObservable());
    // Keeps the signal subscribed while 1 is sent, so the empty late recorder shows missing replay
    // and not a missing connection.
    signal.emitTo([](int) {});
    relay.accept(1);
    s->advanceBy(0ms);
    lateDriver.subscribe(driver.asObservable());
    lateSignal.subscribe(signal.asObservable());
    EXPECT_EQ(first.values, V{1});
    EXPECT_EQ(lateDriver.values, V{1});
    EXPECT_EQ(lateSignal.values, V{});
}

TEST(Driver, MockedSharingSchedulerHoldsDeliveryUntilTimeMoves) {
    auto s = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock(s);
    rx::BehaviorRelay<int> relay(3);
    Recorder<int> r;
    r.subscribe(relay.asDriver().map([](int x) { return x * 2; }).distinctUntilChanged().asObservable());
    EXPECT_TRUE(r.values.empty());
    s->advanceBy(0ms);
    EXPECT_EQ(r.values, V{6});
    // 3 maps to 6 again and is dropped as a repeat; 4 maps to 8 and goes through.
    relay.accept(3);
    relay.accept(4);
    s->advanceBy(0ms);
    EXPECT_EQ(r.values, (V{6, 8}));
}

TEST(Driver, CombinesDrivers) {
    auto s = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock(s);
    rx::BehaviorRelay<int> a(1);
    rx::BehaviorRelay<int> b(10);
    rx::Driver<int> sum = rx::combineLatest(a.asDriver(), b.asDriver(), [](int x, int y) { return x + y; });
    int last = 0;
    rx::DisposeBag bag;
    sum.drive([&](int v) { last = v; }).disposed(bag);
    // Both first values are due now: 1 + 10 = 11. Later only b changes, giving 1 + 20 = 21.
    s->advanceBy(0ms);
    EXPECT_EQ(last, 11);
    b.accept(20);
    s->advanceBy(0ms);
    EXPECT_EQ(last, 21);
}
