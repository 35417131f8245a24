/*
 * Checks subscribeFor, which ties a subscription to the life of a QObject: the handler is given
 * the owner as a reference, and deleting the owner or disposing the returned handle takes the
 * observer off the source. The subjects are asked hasObservers() afterwards, so the detachment
 * itself is seen and not only the silence. The driver test runs a mocked sharing scheduler on a
 * virtual clock, which lets a value be in flight while the owner is deleted.
 */
#include "base/model/SubscribeFor.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

class Owner : public QObject {
public:
    QStringList seen;
};

rx::Error subscriptionFailure() { return rx::Error{QStringLiteral("test"), 3, QStringLiteral("boom"), {}}; }

} // namespace

TEST(SubscribeFor, TheHandlerGetsTheLiveOwnerAndTheOwnersEndEndsTheSubscription) {
    rx::PublishSubject<QString> titles;
    rx::PublishSubject<rx::Unit> taps;
    auto* owner = new Owner;
    subscribeFor(owner, titles.asObservable(), [](Owner& o, const QString& title) { o.seen << title; });
    subscribeFor(owner, taps.asObservable(), [](Owner& o) { o.seen << QStringLiteral("tap"); });
    titles.onNext(QStringLiteral("a"));
    taps.onNext(rx::Unit{});
    EXPECT_EQ(owner->seen, (QStringList{"a", "tap"}));

    delete owner;
    EXPECT_FALSE(titles.hasObservers());
    EXPECT_FALSE(taps.hasObservers());
    titles.onNext(QStringLiteral("after")); // reaches no one
}

TEST(SubscribeFor, FailuresGoToTheOwnersHandlerAndTheHandleEndsItEarlier) {
    rx::PublishSubject<int> values;
    Owner owner;
    int errors = 0;
    subscribeFor(
        &owner, values.asObservable(), [](Owner& o, int v) { o.seen << QString::number(v); },
        [&errors](Owner& o, const rx::Error& e) {
            ++errors;
            o.seen << e.message;
        });
    values.onNext(1);
    values.onError(subscriptionFailure());
    EXPECT_EQ(owner.seen, (QStringList{"1", "boom"}));
    EXPECT_EQ(errors, 1);

    rx::PublishSubject<int> more;
    const rx::Disposable handle = subscribeFor(&owner, more.asObservable(), [](Owner& o, int) { o.seen << QStringLiteral("more"); });
    // The owner is still alive here, so the detachment comes from dispose() alone; seen keeps its
    // two entries, "1" and "boom".
    handle.dispose();
    EXPECT_FALSE(more.hasObservers());
    more.onNext(2);
    EXPECT_EQ(owner.seen.size(), 2);
}

TEST(SubscribeFor, DriversDeliverOnTheSharingSchedulerAndNotAfterTheOwnerHasGone) {
    const auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing(clock);
    rx::BehaviorRelay<QString> title{QStringLiteral("first")};
    auto* owner = new Owner;
    // A local list and not owner->seen, because it is read again after the owner has been deleted.
    QStringList seen;
    subscribeFor(owner, title.asDriver(), [&seen](Owner&, const QString& t) { seen << t; });
    clock->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(seen, QStringList{"first"});

    // An element already on its way when the owner goes is dropped.
    title.accept(QStringLiteral("late"));
    delete owner;
    clock->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(seen, QStringList{"first"});
    EXPECT_FALSE(title.hasObservers());
}
