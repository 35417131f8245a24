/*
 * Plays scripted streams through the time-based operators on a virtual clock. Timeline schedules
 * pushes at absolute times, the operator under test gets the same scheduler, and advancing the
 * clock runs both in due order. The recorder then holds the elements and, where it was given the
 * clock, their times. Subscriptions come before the pushes, since the subject keeps nothing for
 * latecomers.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;
using T = std::vector<long long>;
using namespace std::chrono_literals;

namespace {

// Pushes `value` into `subject` at virtual time `at`.
struct Timeline {
    std::shared_ptr<rx::TestScheduler> s = rx::TestScheduler::make();
    rx::PublishSubject<int> subject;
    void at(long long ms, int value) {
        // Turns an absolute time into a delay, so it also works midway: with the clock at 100,
        // at(200, v) waits 100 ms. The action holds a raw this, so the Timeline must outlive the
        // scheduled work and not move.
        s->scheduleAfter(rx::Duration(ms) - s->monotonicNow(), [this, value] { subject.onNext(value); });
    }
    void completeAt(long long ms) {
        s->scheduleAfter(rx::Duration(ms) - s->monotonicNow(), [this] { subject.onCompleted(); });
    }
    void failAt(long long ms) {
        s->scheduleAfter(rx::Duration(ms) - s->monotonicNow(), [this] { subject.onError(failure()); });
    }
};

} // namespace

TEST(TimeOperators, DebounceEmitsTheLastOfABurstAfterAQuietPeriod) {
    Timeline t;
    Recorder<int> r(t.s);
    r.subscribe(t.subject.asObservable().debounce(100ms, t.s));
    // 1 and 2 are each replaced within 100 ms; 3 stands alone from 120 and comes out at 220. 5
    // replaces 4 at 350 and would be due at 450, but the completion at 400 sends it early.
    for (auto [ms, v] : std::vector<std::pair<int, int>>{{0, 1}, {50, 2}, {120, 3}, {300, 4}, {350, 5}}) t.at(ms, v);
    t.completeAt(400);
    t.s->advanceTo(1000ms);
    EXPECT_EQ(r.values, (V{3, 5}));
    EXPECT_EQ(r.times, (T{220, 400})) << "completion flushes the waiting element";
    EXPECT_EQ(r.completed, 1);
}

TEST(TimeOperators, ThrottleGivesTheFirstAtOnceAndTheLatestAtTheEndOfTheWindow) {
    struct Case {
        const char* name;
        bool latest;
        V values;
        T times;
    };
    // With latest, 3 comes out when the window ends at 500 and opens a second one, so 4 from 700
    // waits until 1000. Without it, 2 and 3 are lost, the window is over at 500, and 4 passes at
    // once at 700.
    for (const auto& c : {Case{"latest", true, {1, 3, 4}, {0, 500, 1000}}, Case{"first only", false, {1, 4}, {0, 700}}}) {
        Timeline t;
        Recorder<int> r(t.s);
        r.subscribe(t.subject.asObservable().throttle(500ms, t.s, c.latest));
        t.at(0, 1);   // at once
        t.at(100, 2); // inside the window
        t.at(200, 3); // the latest of the burst
        t.at(700, 4); // inside the second window when latest, else free
        t.s->advanceTo(2000ms);
        EXPECT_EQ(r.values, c.values) << c.name;
        EXPECT_EQ(r.times, c.times) << c.name;
    }
}

// The window is an interval: a clock set back does not hold elements back for the length of the
// jump, nor does one set forward open the window early.
TEST(TimeOperators, ThrottleWindowIgnoresTheClockBeingSet) {
    for (const auto jump : {rx::Duration(-1h), rx::Duration(1h)}) {
        Timeline t;
        Recorder<int> r(t.s);
        r.subscribe(t.subject.asObservable().throttle(500ms, t.s, false));
        t.at(0, 1);
        t.s->advanceTo(100ms);
        t.s->moveTimeOfDay(jump);
        // at() counts on the monotonic clock, so after the jump these pushes still fall 200 and
        // 600 ms after the start.
        t.at(200, 2); // inside the window
        t.at(600, 3); // after it
        t.s->advanceTo(2000ms);
        EXPECT_EQ(r.values, (V{1, 3})) << jump.count();
    }
}

TEST(TimeOperators, DelayShiftsElementsAndCompletionButNotErrors) {
    Timeline t;
    Recorder<int> r(t.s);
    r.subscribe(t.subject.asObservable().delay(50ms, t.s));
    t.at(10, 1);
    t.at(20, 2);
    // Due at 30 + 50 = 80, after both elements. Passed on without the delay, it would end the
    // stream before either came out.
    t.completeAt(30);
    t.s->advanceTo(200ms);
    EXPECT_EQ(r.times, (T{60, 70}));
    EXPECT_EQ(r.completed, 1);

    Timeline u;
    Recorder<int> failed(u.s);
    failed.subscribe(u.subject.asObservable().delay(50ms, u.s));
    u.at(10, 1);
    // The error goes through at 20, while 1 is still waiting for its turn at 60.
    u.failAt(20);
    u.s->advanceTo(200ms);
    EXPECT_TRUE(failed.values.empty()) << "the error ends the stream before the delayed element";
    EXPECT_EQ(failed.errors.size(), 1u);
}

TEST(TimeOperators, TimeoutFailsOrSwitchesWhenTheGapIsTooLong) {
    Timeline t;
    Recorder<int> r(t.s);
    r.subscribe(t.subject.asObservable().timeout(100ms, t.s));
    t.at(50, 1);
    // 90 ms after the first element, so still in time. It restarts the wait, which runs out at
    // 240, before 3 arrives.
    t.at(140, 2);
    t.at(260, 3); // too late: 120 ms after the previous one
    t.s->advanceTo(1000ms);
    EXPECT_EQ(r.values, (V{1, 2}));
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].domain, "timeout");

    Timeline u;
    Recorder<int> switched(u.s);
    switched.subscribe(u.subject.asObservable().timeout(100ms, u.s, rx::just(9)));
    // The wait begins at the subscription, not at the first element, so it runs out at 100 and the
    // stream switches to just(9) before this push.
    u.at(150, 1);
    u.s->advanceTo(1000ms);
    EXPECT_EQ(switched.values, V{9});
    EXPECT_EQ(switched.times, T{100});
    EXPECT_EQ(switched.completed, 1);
}

TEST(TimeOperators, IntervalAndTimerTickInVirtualTime) {
    auto s = rx::TestScheduler::make();
    Recorder<int> ticks(s), once(s), repeating(s);
    auto d = ticks.subscribe(rx::interval(100ms, s));
    once.subscribe(rx::timer(250ms, s));
    // First after 50 ms, then every 100 ms; take(3) ends it at 250 and must also cancel the next
    // tick.
    repeating.subscribe(rx::timer(50ms, 100ms, s).take(3));
    s->advanceTo(350ms);
    // An interval has no end of its own, so without this it would tick on to 1000 and leave work
    // pending.
    d.dispose();
    s->advanceTo(1000ms);
    EXPECT_EQ(ticks.values, (V{0, 1, 2}));
    EXPECT_EQ(ticks.times, (T{100, 200, 300}));
    EXPECT_EQ(once.values, V{0});
    EXPECT_EQ(once.times, T{250});
    EXPECT_EQ(once.completed, 1);
    EXPECT_EQ(repeating.times, (T{50, 150, 250}));
    EXPECT_EQ(s->pendingCount(), 0) << "nothing left scheduled after disposal and completion";
}

TEST(TimeOperators, DisposalCancelsPendingTimedWork) {
    Timeline t;
    int delivered = 0;
    // Throttle passes its first element at once, hence the skip(1): only elements that had to wait
    // may count in delivered.
    std::vector<rx::Disposable> subs = {
        t.subject.asObservable().debounce(100ms, t.s).subscribe([&](int) { ++delivered; }),
        t.subject.asObservable().throttle(100ms, t.s).skip(1).subscribe([&](int) { ++delivered; }),
        t.subject.asObservable().delay(100ms, t.s).subscribe([&](int) { ++delivered; }),
        t.subject.asObservable().observeOn(t.s).subscribe([&](int) { ++delivered; }),
    };
    // Pushed directly at time 0, so that each operator has work waiting when the subscriptions are
    // disposed.
    t.subject.onNext(1);
    t.subject.onNext(2);
    for (auto& d : subs) d.dispose();
    t.s->advanceTo(1000ms);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(t.s->pendingCount(), 0);
}

TEST(TimeOperators, SubscribeOnDefersTheSubscription) {
    auto s = rx::TestScheduler::make();
    int subscribed = 0;
    Recorder<int> r;
    // deferred runs its factory on subscription, so the counter shows exactly when the
    // subscription takes place.
    r.subscribe(rx::deferred([&] {
                    ++subscribed;
                    return rx::just(1);
                }).subscribeOn(s));
    EXPECT_EQ(subscribed, 0);
    s->advanceBy(0ms);
    EXPECT_EQ(subscribed, 1);
    EXPECT_EQ(r.values, V{1});
}
