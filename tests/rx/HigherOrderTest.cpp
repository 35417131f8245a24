/*
 * Checks operators that build one stream out of several, then failure handling, Single and the
 * sharing operators. Subjects serve where a test must step between events; from, just, empty and
 * error serve where a source that finishes during subscription is the point. A Recorder keeps
 * values, errors and completions, so a test can tell a stream that is still open from one that has
 * ended. Counters raised inside deferred or using_ factories show how often the upstream was
 * really subscribed to.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;
using namespace std::chrono_literals;

TEST(HigherOrder, FlatMapFirstIgnoresElementsWhileBusy) {
    rx::PublishSubject<int> taps;
    std::vector<rx::PublishSubject<int>> requests(3);
    Recorder<int> r;
    r.subscribe(taps.asObservable().flatMapFirst([&](int i) { return requests[i].asObservable(); }));
    taps.onNext(0);
    taps.onNext(1); // dropped: request 0 is running
    EXPECT_FALSE(requests[1].hasObservers());
    requests[0].onNext(10);
    requests[0].onCompleted();
    // Request 0 has ended, so this tap is accepted, unlike the one sent while it ran.
    taps.onNext(2);
    requests[2].onNext(20);
    EXPECT_EQ(r.values, (V{10, 20}));
}

TEST(HigherOrder, ConcatMapRunsInnerStreamsOneAfterAnother) {
    rx::PublishSubject<int> outer;
    std::vector<rx::PublishSubject<int>> inners(3);
    Recorder<int> r;
    r.subscribe(outer.asObservable().concatMap([&](int i) { return inners[i].asObservable(); }));
    outer.onNext(0);
    outer.onNext(1);
    outer.onNext(2);
    // The outer stream ends with streams 1 and 2 still queued. They must run all the same, and
    // completion comes only after the last of them.
    outer.onCompleted();
    EXPECT_FALSE(inners[1].hasObservers()) << "waits for the first";
    inners[0].onNext(1);
    inners[0].onCompleted();
    inners[1].onNext(2);
    inners[1].onCompleted();
    inners[2].onNext(3);
    EXPECT_EQ(r.completed, 0);
    inners[2].onCompleted();
    EXPECT_EQ(r.values, (V{1, 2, 3}));
    EXPECT_EQ(r.completed, 1);

    // Many inner streams that end at once go through without deepening the stack.
    Recorder<int> many;
    V range(20000);
    std::iota(range.begin(), range.end(), 0);
    // Each inner stream ends while it is being subscribed to. Starting the next from within that
    // completion would nest one level for each of the 20000 elements, so the operator has to loop.
    many.subscribe(rx::from(range).concatMap([](int x) { return rx::just(x); }));
    EXPECT_EQ(many.values.size(), range.size());
    EXPECT_EQ(many.completed, 1);
}

TEST(HigherOrder, ConcatMergeZipAndCombineOverArrays) {
    Recorder<int> concatenated;
    concatenated.subscribe(rx::concat(rx::from({1, 2}), rx::empty<int>(), rx::just(3)));
    EXPECT_EQ(concatenated.values, (V{1, 2, 3}));
    EXPECT_EQ(concatenated.completed, 1);

    rx::PublishSubject<int> a, b;
    Recorder<QString> zipped;
    zipped.subscribe(rx::zip(a.asObservable(), b.asObservable(),
                             [](int x, int y) { return QString("%1%2").arg(x).arg(y); }));
    a.onNext(1);
    a.onNext(2);
    b.onNext(10);
    // An ended source does not end the zip while it has elements waiting for a partner. Once b
    // sends 20, the pair 2 and 20 empties the queue of a, and the zip completes although b is
    // still open.
    a.onCompleted();
    EXPECT_EQ(zipped.completed, 0) << "a still has 2 to pair";
    b.onNext(20);
    EXPECT_EQ(zipped.values, (std::vector<QString>{"110", "220"}));
    EXPECT_EQ(zipped.completed, 1);

    Recorder<V> combined, zippedArray, none;
    // Sources are subscribed to in order, so the first has already sent 1 and 2 when the second
    // sends 5: only the latest, 2, is combined.
    combined.subscribe(rx::combineLatest(std::vector{rx::from({1, 2}), rx::just(5)}));
    // The 3 has no partner, since the second list ends after two elements, and it is dropped.
    zippedArray.subscribe(rx::zip(std::vector{rx::from({1, 2, 3}), rx::from({4, 5})}));
    // With no sources there is nothing to wait for: one empty list goes out, then completion.
    none.subscribe(rx::combineLatest(std::vector<rx::Observable<int>>{}));
    EXPECT_EQ(combined.values, (std::vector<V>{{2, 5}}));
    EXPECT_EQ(zippedArray.values, (std::vector<V>{{1, 4}, {2, 5}}));
    EXPECT_EQ(none.values, (std::vector<V>{{}}));
    EXPECT_EQ(none.completed, 1);

    Recorder<int> mergedArray;
    mergedArray.subscribe(rx::merge(std::vector{rx::just(1), rx::just(2)}));
    EXPECT_EQ(mergedArray.values, (V{1, 2}));
}

TEST(HigherOrder, CombineLatestOfSixSourcesAndAsTuple) {
    std::vector<rx::BehaviorSubject<int>> s;
    for (int i = 0; i < 6; ++i) s.emplace_back(i);
    Recorder<int> sum;
    // Nothing goes out until the sixth source has a value, so subscribing gives one sum,
    // 0+1+2+3+4+5 = 15. Replacing the 5 with 10 gives 20.
    sum.subscribe(rx::combineLatest(s[0].asObservable(), s[1].asObservable(), s[2].asObservable(),
                                    s[3].asObservable(), s[4].asObservable(), s[5].asObservable(),
                                    [](int a, int b, int c, int d, int e, int f) { return a + b + c + d + e + f; }));
    s[5].onNext(10);
    EXPECT_EQ(sum.values, (V{15, 20}));

    std::tuple<int, QString> last;
    // Without a combining function the latest values arrive as a tuple.
    rx::combineLatest(rx::just(1), rx::just(QString("a"))).subscribe([&](const auto& t) { last = t; });
    EXPECT_EQ(last, std::make_tuple(1, QString("a")));
}

TEST(HigherOrder, CombineLatestEndsWhenASourceEndsEmpty) {
    rx::PublishSubject<int> a;
    Recorder<int> r;
    // The second source ended without a value, so no combination can ever form. The stream ends at
    // once instead of waiting for a, which stays open.
    r.subscribe(rx::combineLatest(a.asObservable(), rx::empty<int>(), [](int x, int) { return x; }));
    EXPECT_EQ(r.completed, 1);
}

TEST(HigherOrder, TakeUntilEndsWhenTheOtherStreamEmits) {
    rx::PublishSubject<int> source;
    rx::PublishSubject<rx::Unit> stop;
    Recorder<int> r;
    r.subscribe(source.asObservable().takeUntil(stop.asObservable()));
    source.onNext(1);
    stop.onNext({});
    source.onNext(2);
    EXPECT_EQ(r.values, V{1});
    EXPECT_EQ(r.completed, 1);
    // Ending through stop must release both subscriptions, not just silence the output.
    EXPECT_FALSE(source.hasObservers());
    EXPECT_FALSE(stop.hasObservers());
}

TEST(Failures, RetryResubscribesUpToTheGivenAttempts) {
    // The number given to retry is the total of subscriptions, the first included. With 3
    // attempts, 2 failures leave the third to succeed; 3 failures use them all up.
    for (auto [attempts, failuresBeforeSuccess, expectValue] :
         std::vector<std::tuple<int, int, bool>>{{3, 2, true}, {3, 3, false}, {1, 1, false}}) {
        int subscriptions = 0;
        // deferred runs its factory anew for each subscription, which is what lets the source
        // change its outcome. The error code is the number of the subscription, so the code
        // received tells which failure came through.
        auto flaky = rx::deferred([&, n = failuresBeforeSuccess] {
            return ++subscriptions <= n ? rx::error<int>(failure(subscriptions)) : rx::just(42);
        });
        Recorder<int> r;
        r.subscribe(flaky.retry(attempts));
        EXPECT_EQ(subscriptions, std::min(attempts, failuresBeforeSuccess + 1));
        EXPECT_EQ(r.values.empty(), !expectValue);
        EXPECT_EQ(r.errors.size(), expectValue ? 0u : 1u);
        if (!expectValue) {
            EXPECT_EQ(r.errors[0].code, attempts) << "the last failure goes through";
        }
    }
    // Without a bound, a source that fails at once many times does not exhaust the stack.
    int subscriptions = 0;
    Recorder<int> r;
    // The first 49999 subscriptions fail on the spot and the 50000th gives the value, so retrying
    // must not nest one subscription in another.
    r.subscribe(rx::deferred([&] { return ++subscriptions < 50000 ? rx::error<int>(failure()) : rx::just(1); }).retry());
    EXPECT_EQ(r.values, V{1});
}

TEST(Failures, CatchErrorSwitchesToTheRecoveryStream) {
    Recorder<int> r;
    // The element sent before the failure is kept, and the recovery stream is built from the
    // error: code 5 gives 50.
    r.subscribe(rx::concat(rx::just(1), rx::error<int>(failure(5))).catchError([](const rx::Error& e) {
        return rx::just(e.code * 10);
    }));
    EXPECT_EQ(r.values, (V{1, 50}));
    EXPECT_EQ(r.completed, 1);

    // A source that fails while being subscribed still leaves a later recovery stream in place.
    rx::PublishSubject<int> later;
    Recorder<int> recovered;
    recovered.subscribe(rx::error<int>(failure()).catchError([&](const rx::Error&) { return later.asObservable(); }));
    later.onNext(7);
    EXPECT_EQ(recovered.values, V{7});
    EXPECT_TRUE(recovered.errors.empty());
}

TEST(Failures, MaterializeTurnsEndsIntoElements) {
    Recorder<rx::Event<int>> r;
    // The failure arrives as an ordinary element and the stream then completes, so the recorder
    // has two values and no error.
    r.subscribe(rx::concat(rx::just(1), rx::error<int>(failure())).materialize());
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[0], rx::Event<int>::next(1));
    EXPECT_EQ(r.values[1], rx::Event<int>::failure(failure()));
    EXPECT_EQ(r.completed, 1);
    EXPECT_TRUE(r.errors.empty());
}

TEST(Single, OneElementOrAnError) {
    struct Case {
        const char* name;
        rx::Observable<int> source;
        std::optional<int> value;
        // 0 stands for no error. asSingle itself reports code 1 for a source without an element
        // and code 2 for one with more than one; a failure of the source keeps its own code.
        int errorCode;
    };
    const std::vector<Case> cases = {
        {"one", rx::just(1), 1, 0},
        {"empty", rx::empty<int>(), std::nullopt, 1},
        {"two", rx::from({1, 2}), std::nullopt, 2},
        {"failed", rx::error<int>(failure(9)), std::nullopt, 9},
    };
    for (const auto& c : cases) {
        std::optional<int> value;
        int code = 0;
        c.source.asSingle().map([](int x) { return x; }).subscribe([&](int v) { value = v; },
                                                                      [&](const rx::Error& e) { code = e.code; });
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(code, c.errorCode) << c.name;
    }

    std::optional<QString> chained;
    rx::Single<int>::just(2)
        .flatMap([](int x) { return rx::Single<QString>::just(QString::number(x * 2)); })
        .subscribe([&](const QString& v) { chained = v; });
    EXPECT_EQ(chained, QString("4"));

    bool cancelled = false;
    // This Single never answers, so the only way its cleanup can run is through the disposal
    // below.
    auto pending = rx::Single<int>::create([&](const rx::SingleObserver<int>&) {
        return rx::Disposable::create([&] { cancelled = true; });
    });
    pending.subscribe([](int) {}).dispose();
    EXPECT_TRUE(cancelled);
}

TEST(Sharing, ShareReplayGivesLateSubscribersTheLatestWhileConnected) {
    int subscriptions = 0;
    rx::PublishSubject<int> source;
    // The counter sits above shareReplay, so it counts connections to the source and not
    // subscribers.
    auto shared = rx::deferred([&] {
                      ++subscriptions;
                      return source.asObservable();
                  }).shareReplay(1);
    Recorder<int> a, b, c;
    auto da = a.subscribe(shared);
    source.onNext(1);
    source.onNext(2);
    auto db = b.subscribe(shared);
    EXPECT_EQ(b.values, V{2});
    EXPECT_EQ(subscriptions, 1);
    da.dispose();
    db.dispose();
    // Both earlier subscribers have left, which closed the connection. This one opens a second and
    // gets nothing until the source sends again.
    c.subscribe(shared);
    EXPECT_TRUE(c.values.empty()) << "the replay ends with the connection";
    EXPECT_EQ(subscriptions, 2);
}

TEST(Sharing, UsingTiesAResourceToTheSubscription) {
    int live = 0;
    rx::PublishSubject<int> source;
    // The first function makes the resource at each subscription and the second builds the stream
    // that uses it. live goes up on subscribing and must return to 0 both on disposal and on
    // completion.
    auto guarded = rx::using_(
        [&] {
            ++live;
            return rx::Disposable::create([&] { --live; });
        },
        [&](const rx::Disposable&) { return source.asObservable(); });
    auto d = guarded.subscribe([](int) {});
    EXPECT_EQ(live, 1);
    d.dispose();
    EXPECT_EQ(live, 0);
    guarded.subscribe([](int) {});
    source.onCompleted();
    EXPECT_EQ(live, 0) << "released when the stream ends by itself too";
}
