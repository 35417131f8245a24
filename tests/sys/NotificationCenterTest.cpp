#include "support/TestSupport.h"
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
    EXPECT_EQ(count, 0); // waits for the main loop
    ASSERT_TRUE(bvtest::waitUntil([&] { return count == 1; }));
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}
