/*
 * Pins down what subjects and relays hand to their subscribers: what a late one receives, how
 * nested and concurrent pushes are ordered, and how bind feeds a target. Outside the thread test,
 * delivery happens inside the pushing call, so results are compared straight afterwards without a
 * scheduler.
 */
#include "Recorder.h"

#include <gtest/gtest.h>
#include <thread>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;

TEST(Subjects, OnlyBehaviourKindsAndReplayGiveEarlierElements) {
    rx::PublishSubject<int> publish;
    rx::BehaviorSubject<int> behavior(0);
    // Room for two elements: pushing 3 drops the 1, so a late subscriber gets 2 and 3.
    rx::ReplaySubject<int> replay(2);
    rx::PublishRelay<int> publishRelay;
    rx::BehaviorRelay<int> behaviorRelay(0);
    for (int v : {1, 2, 3}) {
        publish.onNext(v);
        behavior.onNext(v);
        replay.onNext(v);
        publishRelay.accept(v);
        behaviorRelay.accept(v);
    }
    Recorder<int> p, b, r, pr, br;
    p.subscribe(publish.asObservable());
    b.subscribe(behavior.asObservable());
    r.subscribe(replay.asObservable());
    pr.subscribe(publishRelay.asObservable());
    br.subscribe(behaviorRelay.asObservable());
    EXPECT_EQ(p.values, V{});
    EXPECT_EQ(b.values, V{3});
    EXPECT_EQ(r.values, (V{2, 3}));
    EXPECT_EQ(pr.values, V{});
    EXPECT_EQ(br.values, V{3});
    EXPECT_EQ(behavior.value(), 3);
    EXPECT_EQ(behaviorRelay.value(), 3);
}

TEST(Subjects, EndedSubjectGivesOnlyItsEndToLateSubscribers) {
    rx::BehaviorSubject<int> subject(1);
    subject.onError(failure(7));
    subject.onNext(2);
    subject.onCompleted();
    Recorder<int> r;
    r.subscribe(subject.asObservable());
    EXPECT_EQ(r.values, V{1});
    // The error came first, so the onCompleted() after it leaves no trace.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, 7);
    EXPECT_EQ(r.completed, 0);
}

TEST(Subjects, PushingFromInsideASubscriberDoesNotDeadlockAndKeepsOrder) {
    rx::PublishSubject<int> subject;
    std::vector<std::pair<char, int>> seen;
    subject.subscribe([&](int v) {
        seen.push_back({'a', v});
        // This push arrives while v is still being handed round, so the subject has to hold it
        // until 'b' has v too. The limit ends the chain at 3.
        if (v < 3) subject.onNext(v + 1);
    });
    subject.subscribe([&](int v) { seen.push_back({'b', v}); });
    subject.onNext(1);
    // Every subscriber sees 1 before anyone sees 2.
    const std::vector<std::pair<char, int>> expected = {{'a', 1}, {'b', 1}, {'a', 2}, {'b', 2}, {'a', 3}, {'b', 3}};
    EXPECT_EQ(seen, expected);

    rx::BehaviorRelay<int> relay(0);
    Recorder<int> r;
    // Subscribed before r, so it pushes 2 before r has been given 1. If the nested push were
    // delivered at once, r would record 0, 2, 1.
    relay.subscribe([&](int v) {
        if (v == 1) relay.accept(2);
    });
    r.subscribe(relay.asObservable());
    relay.accept(1);
    EXPECT_EQ(r.values, (V{0, 1, 2}));
    EXPECT_EQ(relay.value(), 2);
}

TEST(Subjects, SafeToPushFromSeveralThreads) {
    rx::PublishSubject<int> subject;
    long long sum = 0;
    int count = 0;
    subject.subscribe([&](int v) { // serialised delivery: plain counters are enough
        sum += v;
        ++count;
    });
    constexpr int kThreads = 4, kEach = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 1; i <= kEach; ++i) subject.onNext(i);
        });
    // Meanwhile subscribers come and go.
    for (int i = 0; i < 200; ++i) subject.subscribe([](int) {}).dispose();
    // Once the threads have joined no push is running, so the plain counters can be read here.
    for (auto& t : threads) t.join();
    EXPECT_EQ(count, kThreads * kEach);
    // Each thread adds 1 to 5000, which is 12,502,500; four threads give 50,010,000. A lost or
    // torn update would show in the count or the sum.
    EXPECT_EQ(sum, kThreads * (long long)kEach * (kEach + 1) / 2);
}

TEST(Subjects, BindForwardsToRelaysSubjectsAndCallables) {
    rx::BehaviorRelay<int> relay(0);
    rx::PublishSubject<int> subject;
    Recorder<int> fromSubject;
    // Subscribed before the bind, because a publish subject keeps nothing for latecomers.
    fromSubject.subscribe(subject.asObservable());
    int last = 0;
    rx::from({1, 2}).bind(relay);
    // The source's completion ends the subject as well, so it could take no further elements after
    // this.
    rx::from({3, 4}).bind(subject);
    rx::just(5).bind([&](int v) { last = v; });
    EXPECT_EQ(relay.value(), 2);
    EXPECT_EQ(fromSubject.values, (V{3, 4}));
    EXPECT_EQ(fromSubject.completed, 1) << "a subject receives the end too";
    EXPECT_EQ(last, 5);
}
