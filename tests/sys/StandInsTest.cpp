/*
 * Checks the device profile and the recorders that note analytics events, haptic feedback and
 * service calls. They keep their state behind static functions, so it outlasts a single call and
 * has to be reset, cleared or left behind with the data folder. The recorders hold a limited
 * number of calls and drop the oldest first.
 */
#include "sys/Analytics.h"
#include "sys/BVServiceLog.h"
#include "sys/Recording.h"
#include "sys/DataFolder.h"
#include "sys/Device.h"
#include "sys/Haptics.h"

#include <gtest/gtest.h>

TEST(Device, ProfileDecidesScreenAndModel) {
    EXPECT_EQ(sys::Device::screenBounds(), QRect(0, 0, 375, 812));
    EXPECT_EQ(sys::Device::model(), "iPhone");
    sys::Device::setProfile(QSize(1024, 768), sys::Device::Idiom::Pad);
    EXPECT_TRUE(sys::Device::isPad());
    EXPECT_EQ(sys::Device::model(), "iPad");
    EXPECT_EQ(sys::Device::screenSize(), QSize(1024, 768));
    // The profile is shared by the whole program; without the reset, later tests would run with
    // the Pad's screen.
    sys::Device::resetProfile();
    EXPECT_FALSE(sys::Device::isPad());
}

TEST(Recorders, KeepWhatWasRequestedForTheCurrentDataFolderOnly) {
    sys::Analytics::logEvent("login", {{"method", "email"}});
    sys::Haptics::play(sys::Haptics::Kind::ImpactHeavy);
    // The requested intensity of 3.0 is recorded as 1.0, the same value a call without an
    // intensity gets.
    sys::Haptics::play(sys::Haptics::Kind::ImpactMedium, 3.0);
    EXPECT_EQ(sys::Analytics::recorded(),
              (QList<sys::Analytics::Event>{{"login", {{"method", "email"}}}}));
    EXPECT_EQ(sys::Haptics::recorded(),
              (QList<sys::Haptics::Feedback>{{sys::Haptics::Kind::ImpactHeavy, 1.0},
                                             {sys::Haptics::Kind::ImpactMedium, 1.0}}));

    sys::DataFolder::setPath(sys::DataFolder::path() + "/next");
    EXPECT_TRUE(sys::Analytics::recorded().isEmpty());
    EXPECT_TRUE(sys::Haptics::recorded().isEmpty());
}

TEST(Recorders, KeepOnlyTheNewestCallsOfALongRun) {
    const int extra = 5;
    const int total = int(sys::Recording<int>::capacity) + extra;
    // The numbers run from 0 to capacity + 4. The five oldest drop out, so the first one kept is 5
    // and the last is total - 1.
    for (int i = 0; i < total; ++i) {
        sys::Analytics::logEvent(QStringLiteral("tick"), {{"n", i}});
        BVServiceLog::record(QStringLiteral("attribution"), QStringLiteral("trackEvent"), {i});
    }
    const QList<sys::Analytics::Event> events = sys::Analytics::recorded();
    ASSERT_EQ(events.size(), sys::Recording<int>::capacity);
    EXPECT_EQ(events.first().params.value("n").toInt(), extra);
    EXPECT_EQ(events.last().params.value("n").toInt(), total - 1);
    const QList<BVServiceLog::Call> calls = BVServiceLog::calls();
    ASSERT_EQ(calls.size(), sys::Recording<int>::capacity);
    EXPECT_EQ(calls.first().arguments.value(0).toInt(), extra);
    BVServiceLog::clear();
}
