/*
 * Registers observers on a local NotificationCenter, posts to them by name and checks who is
 * called, when and on which thread. A post on the main thread runs the observers before it
 * returns; one from another thread waits for the main loop. An observer ends through
 * removeObserver() with its id, through the DisposeBag it was added with, or by disposing its
 * stream subscription.
 */
#include "support/TestSupport.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using sys::Notification;
using sys::NotificationCenter;

TEST(NotificationCenter, PostOnTheMainThreadReachesObserversOfThatNameAtOnce) {
    NotificationCenter center;
    QList<Notification> heard;
    int others = 0;
    const auto a = center.addObserver("switchSecretMode", [&](const Notification& n) { heard.append(n); });
    const auto b = center.addObserver("signOut", [&](const Notification&) { ++others; });

    center.post("switchSecretMode", QVariant("sender"), {{"state", true}});
    // No event loop runs between the post and this check, so the observer must have been called
    // inside post().
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, "switchSecretMode");
    EXPECT_EQ(heard[0].object, QVariant("sender"));
    EXPECT_EQ(heard[0].userInfo.value("state"), QVariant(true));
    EXPECT_EQ(others, 0);

    center.removeObserver(a);
    center.post("switchSecretMode");
    EXPECT_EQ(heard.size(), 1);
    center.removeObserver(b);
}

TEST(NotificationCenter, ObserversChangedDuringADeliveryTakeEffectAtOnce) {
    NotificationCenter center;
    QStringList calls;
    // Declared ahead of the first observer, whose callback captures it by reference; the real id
    // is filled in before the post.
    NotificationCenter::ObserverId second = 0;
    center.addObserver("x", [&](const Notification&) {
        calls << "first";
        center.removeObserver(second);                              // not called for this post
        center.addObserver("x", [&](const Notification&) { calls << "late"; }); // nor this one
    });
    second = center.addObserver("x", [&](const Notification&) { calls << "second"; });
    center.post("x");
    EXPECT_EQ(calls, QStringList{"first"});
}

TEST(NotificationCenter, PostFromAnotherThreadIsDeliveredOnTheMainThread) {
    NotificationCenter center;
    QThread* deliveredOn = nullptr;
    int count = 0;
    center.addObserver("loginSuccess", [&](const Notification&) {
        deliveredOn = QThread::currentThread();
        ++count;
    });
    std::thread poster([&] { center.post("loginSuccess"); });
    poster.join();
    // join() has ended the posting thread, so the post is made but still queued: nothing has run
    // the main loop yet.
    EXPECT_EQ(count, 0); // waits for the main loop
    ASSERT_TRUE(bvtest::waitUntil([&] { return count == 1; }));
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

TEST(NotificationCenter, StreamsAndBagObserversEndWithTheirSubscription) {
    NotificationCenter center;
    QList<QVariantMap> streamed;
    int called = 0;
    {
        // The bag is the last local of its scope, and its end takes both the stream subscription
        // and the plain observer with it. The post after the scope must therefore reach neither,
        // leaving one map and a count of 1.
        rx::DisposeBag bag;
        center.observe("balanceInfo").subscribe([&](const Notification& n) { streamed.append(n.userInfo); }).disposed(bag);
        center.addObserver("balanceInfo", [&](const Notification&) { ++called; }, bag);
        center.post("balanceInfo", {}, {{"state", true}});
        center.post("other");
        EXPECT_EQ(called, 1);
    }
    center.post("balanceInfo", {}, {{"state", false}});
    EXPECT_EQ(streamed, (QList<QVariantMap>{{{"state", true}}}));
    EXPECT_EQ(called, 1);

    // Each subscription of the stream is an observer of its own; disposing one leaves the other.
    int first = 0, second = 0;
    const auto stream = center.observe("x");
    rx::Disposable a = stream.subscribe([&](const Notification&) { ++first; });
    rx::Disposable b = stream.subscribe([&](const Notification&) { ++second; });
    a.dispose();
    center.post("x");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    b.dispose();
}
