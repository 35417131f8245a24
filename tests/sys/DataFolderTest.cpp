#include "support/TestSupport.h"
#include "sys/DataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(DataFolder, EveryTestHasItsOwnFolder) {
    EXPECT_EQ(sys::DataFolder::path(), QDir(bvtest::dataFolder()).absolutePath());
    EXPECT_TRUE(QDir(sys::DataFolder::path()).exists());
}

TEST(DataFolder, ArgumentWinsOverEnvironmentAndListenersHearTheChange) {
    int heard = 0;
    const int id = sys::DataFolder::onChange([&] { ++heard; });
    const QString chosen = bvtest::dataFolder() + QStringLiteral("/chosen");
    qputenv("BRISVALE_DATA_DIR", (bvtest::dataFolder() + QStringLiteral("/env")).toUtf8());
    sys::DataFolder::configureFromArguments({QStringLiteral("brisvale"), QStringLiteral("--data-dir"), chosen});
    qunsetenv("BRISVALE_DATA_DIR");
    sys::DataFolder::removeListener(id);
    EXPECT_EQ(sys::DataFolder::path(), chosen);
    EXPECT_EQ(heard, 1);
}
