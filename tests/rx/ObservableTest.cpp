/*
 * Checks the basic contract of Observable: what the element operators send, how streams end, when
 * disposal takes effect and how subscriptions are shared. Cold sources such as from and just run
 * to their end during subscription, so their results can be checked straight away; subjects let a
 * test place events before, between and after subscriptions. Recorders hold what arrived, while
 * hasObservers and counters in the dispose callbacks show whether the upstream was let go. The
 * DisposeBag test covers the lifetime side of the same subscriptions.
 */
#include "Recorder.h"
#include "rx/MapTo.h"

#include <gtest/gtest.h>
#include <set>

using rxtest::failure;
using rxtest::Recorder;
using V = std::vector<int>;

TEST(Observable, ElementOperatorsTransformInOrder) {
    struct Case {
        const char* name;
        std::function<rx::Observable<int>(rx::Observable<int>)> apply;
        V expected;
    };
    // The input is 1, 2, 2, 3, 1. The comparator row measures against the last element sent, not
    // the last one seen: 2 is within 1 of 1 and dropped, 3 is then compared with 1 and passes.
    // scan sends each new total but not its seed. takeWhile stops for good at 3, so the final 1 is
    // lost although it is below 3.
    const std::vector<Case> cases = {
        {"map", [](auto o) { return o.map([](int x) { return x * 10; }); }, {10, 20, 20, 30, 10}},
        {"filter", [](auto o) { return o.filter([](int x) { return x != 2; }); }, {1, 3, 1}},
        {"compactMap",
         [](auto o) { return o.compactMap([](int x) { return x == 2 ? std::nullopt : std::optional<int>(x + 1); }); },
         {2, 4, 2}},
        {"distinctUntilChanged", [](auto o) { return o.distinctUntilChanged(); }, {1, 2, 3, 1}},
        {"distinctUntilChanged by key", [](auto o) { return o.distinctUntilChanged([](int x) { return x % 2; }); },
         {1, 2, 3}},
        {"distinctUntilChanged by comparator",
         [](auto o) { return o.distinctUntilChanged([](int a, int b) { return std::abs(a - b) <= 1; }); },
         {1, 3, 1}},
        {"scan", [](auto o) { return o.scan(0, [](int acc, int x) { return acc + x; }); }, {1, 3, 5, 8, 9}},
        {"scanInto", [](auto o) { return o.scanInto(0, [](int& sum, int x) { sum += x; }); }, {1, 3, 5, 8, 9}},
        {"startWith", [](auto o) { return o.startWith(7, 8); }, {7, 8, 1, 2, 2, 3, 1}},
        {"skip", [](auto o) { return o.skip(3); }, {3, 1}},
        {"skip past the end", [](auto o) { return o.skip(9); }, {}},
        {"take", [](auto o) { return o.take(2); }, {1, 2}},
        {"take none", [](auto o) { return o.take(0); }, {}},
        {"takeWhile", [](auto o) { return o.takeWhile([](int x) { return x < 3; }); }, {1, 2, 2}},
        {"mapTo", [](auto o) { return rx::mapTo(o, 4); }, {4, 4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        Recorder<int> r;
        r.subscribe(c.apply(rx::from({1, 2, 2, 3, 1})));
        EXPECT_EQ(r.values, c.expected) << c.name;
        // Holds for the rows that send nothing as well: take(0) and skipping past the end still
        // complete.
        EXPECT_EQ(r.completed, 1) << c.name;
    }
}

// A state that counts the copies made of it.
struct CopyCountedList {
    // Shared by every copy, so one counter sees the copies made anywhere inside the operator.
    std::shared_ptr<int> copies;
    V items;
    CopyCountedList(std::shared_ptr<int> counter) : copies(std::move(counter)) {}
    // Declaring the copy operations keeps the compiler from generating moves, so a move of this
    // type counts as a copy too.
    CopyCountedList(const CopyCountedList& other) : copies(other.copies), items(other.items) { ++*copies; }
    CopyCountedList& operator=(const CopyCountedList& other) {
        copies = other.copies;
        items = other.items;
        ++*copies;
        return *this;
    }
};

// scanInto edits one state per subscriber where it lives and sends that state out: no copy
// between elements, each subscriber from the seed, a failure passed on after the states so far.
TEST(Observable, ScanIntoEditsEachSubscribersStateInPlace) {
    const auto copies = std::make_shared<int>(0);
    rx::PublishSubject<int> source;
    const auto lists = source.asObservable().scanInto(CopyCountedList(copies), [](CopyCountedList& list, int x) { list.items.push_back(x); });
    std::vector<V> first, second;
    std::vector<const CopyCountedList*> firstStates;
    int failures = 0;
    rx::DisposeBag bag;
    bag.insert(lists.subscribe(
        [&](const CopyCountedList& list) {
            first.push_back(list.items);
            // The address is kept only for comparison and is not read through later.
            firstStates.push_back(&list);
        },
        [&failures](const rx::Error&) { ++failures; }));
    source.onNext(1);
    bag.insert(lists.subscribe([&second](const CopyCountedList& list) { second.push_back(list.items); }));
    // Taken once both subscribers are in, because giving each one its own state from the seed may
    // copy. After this point the number must stand still.
    const int copiesAtSubscribing = *copies;
    source.onNext(2);
    source.onNext(3);
    EXPECT_EQ(*copies, copiesAtSubscribing) << "an element edits the state, it does not copy it";
    EXPECT_EQ(first, (std::vector<V>{{1}, {1, 2}, {1, 2, 3}}));
    EXPECT_EQ(second, (std::vector<V>{{2}, {2, 3}})) << "a later subscriber starts from the seed";
    // Three states were sent from one address, so the set holds a single entry.
    EXPECT_EQ(std::set(firstStates.begin(), firstStates.end()).size(), 1u) << "one state goes out each time";
    source.onError(failure());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(first.size(), 3u);
}

// Every subscriber gets the one value for each element, of the value's own type; a failure goes on.
TEST(Observable, MapToGivesTheValueForEachElementAndPassesFailures) {
    rx::PublishSubject<int> source;
    // A std::string and not a literal, so that the stream's element type is std::string, as the
    // recorders expect.
    const auto words = rx::mapTo(source.asObservable(), std::string("tap"));
    Recorder<std::string> first, second;
    first.subscribe(words);
    source.onNext(1);
    // Joins after the first element, so it gets the value once where the first recorder gets it
    // twice.
    second.subscribe(words);
    source.onNext(2);
    source.onError(failure());
    EXPECT_EQ(first.values, (std::vector<std::string>{"tap", "tap"}));
    EXPECT_EQ(second.values, std::vector<std::string>{"tap"});
    EXPECT_EQ(first.errors.size(), 1u);
    EXPECT_EQ(second.errors.size(), 1u);
}

TEST(Observable, TerminalEventsEndTheStreamExactlyOnce) {
    int subscribed = 0;
    int disposed = 0;
    // Breaks the rules on purpose by sending more after its first failure, and does so before it
    // returns its cleanup. The operator chain has to drop the late events itself.
    auto misbehaving = rx::Observable<int>::create([&](const rx::Observer<int>& o) {
        ++subscribed;
        o.onNext(1);
        o.onError(failure(1));
        o.onError(failure(2));
        o.onNext(2);
        o.onCompleted();
        return rx::Disposable::create([&] { ++disposed; });
    });
    Recorder<int> r;
    r.subscribe(misbehaving.map([](int x) { return x; }));
    EXPECT_EQ(r.values, V{1});
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, 1);
    EXPECT_EQ(r.completed, 0);
    EXPECT_EQ(subscribed, 1);
    // The stream was already over when the cleanup was handed back, so it must be run then and not
    // wait for a disposal that has no reason to come.
    EXPECT_EQ(disposed, 1) << "the production ends with the stream";
}

TEST(Observable, DisposalStopsDeliveryAndEndsProduction) {
    rx::PublishSubject<int> subject;
    bool productionEnded = false;
    // Placed above map, so it shows that disposal travels through the operator up to the source.
    auto stream = subject.asObservable().doOnDispose([&] { productionEnded = true; });
    Recorder<int> r;
    auto d = r.subscribe(stream.map([](int x) { return x + 1; }));
    subject.onNext(1);
    d.dispose();
    subject.onNext(2);
    EXPECT_EQ(r.values, V{2});
    EXPECT_TRUE(productionEnded);
    EXPECT_FALSE(subject.hasObservers());
}

TEST(Observable, DisposalDuringADeliveryStopsTheDisposedSubscriberAtOnce) {
    rx::PublishSubject<int> subject;
    Recorder<int> second;
    rx::Disposable secondSubscription;
    // Runs first, as it subscribed first, and disposes the other subscriber in the middle of the
    // same delivery. The variable is captured by reference because it is filled only on the next
    // line.
    subject.subscribe([&](int) { secondSubscription.dispose(); });
    secondSubscription = second.subscribe(subject.asObservable().map([](int x) { return x; }));
    subject.onNext(1);
    EXPECT_TRUE(second.values.empty());
}

TEST(Observable, CreationFunctions) {
    Recorder<int> just, empty, never, err, deferred;
    just.subscribe(rx::just(5));
    empty.subscribe(rx::empty<int>());
    never.subscribe(rx::never<int>());
    err.subscribe(rx::error<int>(failure()));
    int built = 0;
    auto lazy = rx::deferred([&] {
        ++built;
        return rx::just(built);
    });
    // Making a deferred stream must not run its factory; each of the two subscriptions below does,
    // giving 1 and then 2.
    EXPECT_EQ(built, 0);
    deferred.subscribe(lazy);
    deferred.subscribe(lazy);
    EXPECT_EQ(just.values, V{5});
    EXPECT_EQ(just.completed, 1);
    EXPECT_TRUE(empty.values.empty());
    EXPECT_EQ(empty.completed, 1);
    EXPECT_FALSE(never.ended());
    EXPECT_EQ(err.errors.size(), 1u);
    EXPECT_EQ(deferred.values, (V{1, 2}));
}

TEST(Observable, MergeAndCombineLatest) {
    rx::PublishSubject<int> a;
    rx::PublishSubject<QString> b;
    Recorder<QString> combined;
    combined.subscribe(rx::combineLatest(a.asObservable(), b.asObservable(),
                                         [](int x, const QString& s) { return s + QString::number(x); }));
    a.onNext(1);
    EXPECT_TRUE(combined.values.empty()) << "waits for every source";
    b.onNext("x");
    a.onNext(2);
    // Each change is paired with the latest of the other side: x with 1, x with 2, then y with 2.
    b.onNext("y");
    EXPECT_EQ(combined.values, (std::vector<QString>{"x1", "x2", "y2"}));
    // The last value of a remains usable after a ends, so the combination stays open until b has
    // ended too.
    a.onCompleted();
    EXPECT_EQ(combined.completed, 0);
    b.onCompleted();
    EXPECT_EQ(combined.completed, 1);

    rx::PublishSubject<int> c, d;
    Recorder<int> merged;
    merged.subscribe(rx::merge(c.asObservable(), d.asObservable()));
    c.onNext(1);
    d.onNext(2);
    c.onCompleted();
    d.onNext(3);
    EXPECT_EQ(merged.completed, 0);
    d.onCompleted();
    EXPECT_EQ(merged.values, (V{1, 2, 3}));
    EXPECT_EQ(merged.completed, 1);
}

TEST(Observable, FlatMapLatestDisposesThePreviousInnerStream) {
    rx::PublishSubject<int> outer;
    std::vector<rx::PublishSubject<int>> inners(2);
    std::vector<int> disposed;
    Recorder<int> r;
    r.subscribe(outer.asObservable().flatMapLatest([&](int i) {
        // i is captured by value because the callback runs after the selecting function has
        // returned and its argument is gone.
        return inners[i].asObservable().doOnDispose([&disposed, i] { disposed.push_back(i); });
    }));
    outer.onNext(0);
    inners[0].onNext(10);
    outer.onNext(1);
    EXPECT_EQ(disposed, V{0});
    EXPECT_FALSE(inners[0].hasObservers());
    // Sent by the stream that was replaced, so it must not reach the recorder.
    inners[0].onNext(11);
    inners[1].onNext(20);
    EXPECT_EQ(r.values, (V{10, 20}));
    outer.onCompleted();
    EXPECT_EQ(r.completed, 0) << "the live inner stream keeps it going";
    inners[1].onCompleted();
    EXPECT_EQ(r.completed, 1);
}

TEST(Observable, FlatMapMergesAllInnerStreams) {
    rx::PublishSubject<int> outer;
    std::vector<rx::PublishSubject<int>> inners(2);
    Recorder<int> r;
    r.subscribe(outer.asObservable().flatMap([&](int i) { return inners[i].asObservable(); }));
    outer.onNext(0);
    outer.onNext(1);
    inners[0].onNext(1);
    inners[1].onNext(2);
    inners[0].onNext(3);
    // The outer stream and the first inner one end here, yet the second inner stream keeps the
    // result open, and its failure is what ends it.
    outer.onCompleted();
    inners[0].onCompleted();
    EXPECT_EQ(r.completed, 0);
    inners[1].onError(failure());
    EXPECT_EQ(r.values, (V{1, 2, 3}));
    EXPECT_EQ(r.errors.size(), 1u);
}

TEST(Observable, WithLatestFromSamplesTheOtherStream) {
    rx::PublishSubject<int> taps;
    rx::BehaviorSubject<QString> text("a");
    Recorder<QString> r;
    // Only taps cause output. b is overwritten by c before the second tap and is not seen; the
    // starting value a makes the first tap count.
    r.subscribe(taps.asObservable().withLatestFrom(text.asObservable()));
    taps.onNext(0);
    text.onNext("b");
    text.onNext("c");
    taps.onNext(0);
    EXPECT_EQ(r.values, (std::vector<QString>{"a", "c"}));
}

TEST(Observable, CatchAndSideEffects) {
    QStringList log;
    Recorder<int> r;
    // doOn stands above catchAndReturn, so it logs the failure but neither the 9 nor the
    // completion, which are produced below it. Its dispose callback runs after the error, once the
    // failed stream is released.
    r.subscribe(rx::concat(rx::from({1, 2}), rx::error<int>(failure()))
                    .doOn([&](int x) { log << QString("next %1").arg(x); },
                          [&](const rx::Error&) { log << "error"; }, [&] { log << "completed"; },
                          [&] { log << "subscribe"; }, [&] { log << "dispose"; })
                    .catchAndReturn(9));
    EXPECT_EQ(r.values, (V{1, 2, 9}));
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(log, (QStringList{"subscribe", "next 1", "next 2", "error", "dispose"}));
}

TEST(Observable, ShareMakesOneUpstreamSubscriptionWhileSubscribed) {
    int subscriptions = 0;
    rx::PublishSubject<int> source;
    // Counts real connections: two subscribers at the same time make one, and subscribing after
    // both have left makes a second.
    auto shared = rx::deferred([&] {
                      ++subscriptions;
                      return source.asObservable();
                  }).share();
    Recorder<int> a, b;
    auto da = a.subscribe(shared);
    source.onNext(1);
    auto db = b.subscribe(shared);
    source.onNext(2);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a.values, (V{1, 2}));
    EXPECT_EQ(b.values, V{2}) << "share does not replay";
    da.dispose();
    db.dispose();
    EXPECT_FALSE(source.hasObservers()) << "the last subscriber leaving ends the upstream subscription";
    Recorder<int> c;
    c.subscribe(shared);
    EXPECT_EQ(subscriptions, 2);
}

TEST(DisposeBag, EndsItsSubscriptionsWhenDestroyedOrReplaced) {
    rx::PublishSubject<int> subject;
    Recorder<int> r;
    {
        // The inner scope destroys the bag, and with it the subscription, before 2 is sent.
        rx::DisposeBag bag;
        r.subscribe(subject.asObservable()).disposed(bag);
        subject.onNext(1);
    }
    subject.onNext(2);
    EXPECT_EQ(r.values, V{1});
    EXPECT_FALSE(subject.hasObservers());

    rx::DisposeBag bag;
    r.subscribe(subject.asObservable()).disposed(bag);
    // Assigning a fresh bag ends what the old one held, so 3 is not recorded.
    bag = rx::DisposeBag();
    subject.onNext(3);
    EXPECT_EQ(r.values, V{1});
    r.subscribe(subject.asObservable()).disposed(bag);
    subject.onNext(4);
    EXPECT_EQ(r.values, (V{1, 4})) << "the new bag works";
}

TEST(Observable, StartWithAnEmptyListOnAStreamOfLists) {
    Recorder<V> r;
    // Here {} has to mean one element that is an empty list, not an empty list of elements to put
    // in front; otherwise only {1} would come out.
    r.subscribe(rx::just(V{1}).startWith({}));
    EXPECT_EQ(r.values, (std::vector<V>{{}, {1}}));
}
