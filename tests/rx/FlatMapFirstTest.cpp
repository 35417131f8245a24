/*
 * Checks that flatMapFirst drops an outer element while an inner stream runs, and that its per-key
 * form does so separately for each key. Subjects play the taps and the requests, so a test decides
 * exactly when a request answers, ends or fails. A Recorder collects values, errors and
 * completions, while hasObservers tells whether the operator has let go of a stream. Request
 * numbers index the requests vector, so a tap must stay within its size.
 */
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
    // Subscribes during construction, so the members it uses have to be declared above it. The
    // lambda holds this, so the struct must stay where it was built and not be copied.
    rx::Disposable subscription = r.subscribe(taps.asObservable().flatMapFirst([this](int i) {
        ++started;
        return requests[i].asObservable();
    }));
};

} // namespace

TEST(FlatMapFirst, CompletesOnlyOnceTheOuterStreamAndTheRunningInnerOneHaveEnded) {
    Taps t;
    t.taps.onNext(0);
    // The end of the taps is remembered, not passed on: completion needs both the outer stream
    // ended and no request running, in either order. The idle case below takes the other order.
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
    // Sent after the failure, so it must not start request 1; started stays at the one request
    // from before.
    inner.taps.onNext(1);
    EXPECT_EQ(inner.started, 1);

    Taps outer;
    outer.taps.onNext(0);
    outer.taps.onError(failure(8));
    ASSERT_EQ(outer.r.errors.size(), 1u);
    EXPECT_EQ(outer.r.errors[0].code, 8);
    EXPECT_FALSE(outer.requests[0].hasObservers()) << "the running request is ended";
    // A failure is the only end the subscriber sees; no completion may follow it.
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
    // rx::just ends while it is being subscribed to. The operator must notice an end that comes
    // before subscribing returns, or it would stay busy and drop the second tap.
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
        // The catch sits inside the request's own stream, so the operator sees an ordinary
        // completion and becomes free. Placed after flatMapFirst, it would end the taps as well.
        return requests[i].asObservable().catchError([](const rx::Error&) { return rx::empty<int>(); });
    }));
    taps.onNext(0);
    taps.onNext(1); // dropped: request 0 runs
    requests[0].onError(failure());
    taps.onNext(2);
    requests[2].onNext(9);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.values, V{9});
    // The dropped tap was not queued for later: request 1 was not picked up when request 0 ended.
    EXPECT_FALSE(requests[1].hasObservers());
}

namespace {

// Taps into requests, one request at a time for each key: a tap names its key and its request.
struct KeyedTaps {
    struct Tap {
        char key;
        int request;
    };
    rx::PublishSubject<Tap> taps;
    std::vector<rx::PublishSubject<int>> requests{4};
    std::vector<int> started;
    // Only a description until someone subscribes. Both lambdas hold this or the tap, so a
    // KeyedTaps must outlive its subscriptions and stay in place.
    rx::Observable<int> answers = taps.asObservable().flatMapFirstPerKey([](const Tap& tap) { return tap.key; }, [this](const Tap& tap) {
        started.push_back(tap.request);
        return requests[tap.request].asObservable();
    });
};

} // namespace

// A tap waits for nothing: it is dropped while its key's request runs, another key's starts at
// once, and the key is free again when its request has ended; each subscriber keeps its own keys.
TEST(FlatMapFirstPerKey, DropsATapWhileItsKeysRequestRunsAndStartsOtherKeys) {
    KeyedTaps t;
    Recorder<int> r;
    r.subscribe(t.answers);
    struct Step {
        const char* what;
        std::function<void()> act;
        // The running totals after the step, not what the step added; the steps build on each
        // other and must run in this order.
        V started;
        V values;
    };
    const std::vector<Step> steps = {
        {"a first tap of a starts", [&] { t.taps.onNext({'a', 0}); }, {0}, {}},
        {"a second tap of a is dropped", [&] { t.taps.onNext({'a', 1}); }, {0}, {}},
        {"a tap of b starts meanwhile", [&] { t.taps.onNext({'b', 2}); }, {0, 2}, {}},
        {"a's answer", [&] { t.requests[0].onNext(5); }, {0, 2}, {5}},
        {"a still runs until its request ends", [&] { t.taps.onNext({'a', 1}); }, {0, 2}, {5}},
        {"a's request ends", [&] { t.requests[0].onCompleted(); }, {0, 2}, {5}},
        {"a starts again", [&] { t.taps.onNext({'a', 1}); }, {0, 2, 1}, {5}},
        {"b is still held", [&] { t.taps.onNext({'b', 3}); }, {0, 2, 1}, {5}},
        {"both answer", [&] {
             t.requests[2].onNext(7);
             t.requests[1].onNext(6);
         }, {0, 2, 1}, {5, 7, 6}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(t.started, step.started) << step.what;
        EXPECT_EQ(r.values, step.values) << step.what;
    }
    EXPECT_EQ(r.completed, 0);

    // A second subscriber: b runs for the first one, not for it.
    Recorder<int> other;
    other.subscribe(t.answers);
    // For the first subscriber b is still busy with request 2, which answered but has not ended.
    // For the new one b is free, so request 3 is started once, by it alone.
    t.taps.onNext({'b', 3});
    EXPECT_EQ(t.started, (V{0, 2, 1, 3}));
    t.requests[3].onNext(8);
    EXPECT_EQ(other.values, V{8});
    EXPECT_EQ(r.values, (V{5, 7, 6})) << "the first subscriber dropped that tap";
}

// A failed request ends the stream with its failure, as flatMapFirst does; a subscriber that
// leaves ends the requests it started.
TEST(FlatMapFirstPerKey, AFailureEndsTheStreamAndLeavingEndsTheRequests) {
    KeyedTaps t;
    Recorder<int> r;
    r.subscribe(t.answers);
    t.taps.onNext({'a', 0});
    t.requests[0].onError(failure());
    EXPECT_EQ(r.errors.size(), 1u);
    t.taps.onNext({'b', 1});
    EXPECT_EQ(t.started, V{0}) << "nothing after the failure";

    // The failure ended only the first subscription; the subject still lives, so a new subscriber
    // starts with no key taken.
    Recorder<int> second;
    rx::Disposable running = second.subscribe(t.answers);
    t.taps.onNext({'a', 2});
    t.taps.onNext({'b', 3});
    EXPECT_TRUE(t.requests[2].hasObservers());
    running.dispose();
    EXPECT_FALSE(t.requests[2].hasObservers());
    EXPECT_FALSE(t.requests[3].hasObservers());
}
