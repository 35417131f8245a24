#include "sys/Analytics.h"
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
    sys::Device::resetProfile();
    EXPECT_FALSE(sys::Device::isPad());
}

TEST(Recorders, KeepWhatWasRequestedForTheCurrentDataFolderOnly) {
    sys::Analytics::logEvent("login", {{"method", "email"}});
    sys::Haptics::play(sys::Haptics::Kind::ImpactHeavy);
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
