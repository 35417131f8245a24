#include "Recorder.h"

#include <gtest/gtest.h>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;

namespace {

// Taps into requests, one request at a time.
struct Taps {
    rx::PublishSubject<int> taps;
    std::vector<rx::PublishSubject<int>> requests{3};
    int started = 0;
    Recorder<int> r;
    rx::Disposable subscription = r.subscribe(taps.asObservable().flatMapFirst([this](int i) {
        ++started;
        return requests[i].asObservable();
    }));
};

} // namespace

TEST(FlatMapFirst, CompletesOnlyOnceTheOuterStreamAndTheRunningInnerOneHaveEnded) {
    Taps t;
    t.taps.onNext(0);
    t.taps.onCompleted();
    EXPECT_EQ(t.r.completed, 0) << "the running request goes on";
    t.requests[0].onNext(5);
    t.requests[0].onCompleted();
    EXPECT_EQ(t.r.values, V{5});
    EXPECT_EQ(t.r.completed, 1);

    Taps idle;
    idle.taps.onNext(0);
    idle.requests[0].onCompleted();
    EXPECT_EQ(idle.r.completed, 0) << "an ended request does not end the taps";
    idle.taps.onCompleted();
    EXPECT_EQ(idle.r.completed, 1);
}

TEST(FlatMapFirst, AFailureOfEitherStreamEndsEverything) {
    Taps inner;
    inner.taps.onNext(0);
    inner.requests[0].onError(failure(7));
    ASSERT_EQ(inner.r.errors.size(), 1u);
    EXPECT_EQ(inner.r.errors[0].code, 7);
    EXPECT_FALSE(inner.taps.hasObservers()) << "the taps are let go";
    inner.taps.onNext(1);
    EXPECT_EQ(inner.started, 1);

    Taps outer;
    outer.taps.onNext(0);
    outer.taps.onError(failure(8));
    ASSERT_EQ(outer.r.errors.size(), 1u);
    EXPECT_EQ(outer.r.errors[0].code, 8);
    EXPECT_FALSE(outer.requests[0].hasObservers()) << "the running request is ended";
    EXPECT_EQ(outer.r.completed, 0);
}

TEST(FlatMapFirst, DisposalEndsTheRunningRequestAndARequestEndedAtOnceFreesTheNextTap) {
    Taps t;
    t.taps.onNext(0);
    t.subscription.dispose();
    EXPECT_FALSE(t.requests[0].hasObservers());
    EXPECT_FALSE(t.taps.hasObservers());

    rx::PublishSubject<int> taps;
    Recorder<int> r;
    r.subscribe(taps.asObservable().flatMapFirst([](int i) { return rx::just(i * 10); }));
    taps.onNext(1);
    taps.onNext(2);
    EXPECT_EQ(r.values, (V{10, 20}));
}

TEST(FlatMapFirst, ACaughtFailureEndsOnlyItsRequestAndTheTapsGoOn) {
    rx::PublishSubject<int> taps;
    std::vector<rx::PublishSubject<int>> requests(3);
    Recorder<int> r;
    r.subscribe(taps.asObservable().flatMapFirst([&](int i) {
        return requests[i].asObservable().catchError([](const rx::Error&) { return rx::empty<int>(); });
    }));
    taps.onNext(0);
    taps.onNext(1); // dropped: request 0 runs
    requests[0].onError(failure());
    taps.onNext(2);
    requests[2].onNext(9);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.values, V{9});
    EXPECT_FALSE(requests[1].hasObservers());
}
