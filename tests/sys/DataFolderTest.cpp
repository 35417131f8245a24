/*
 * Checks where the data folder points and who can read it. One test compares the current path with
 * the folder the test support hands out, one sets a command-line choice against an environment
 * variable while a listener counts changes, and one names a folder with wide permissions and
 * inspects it afterwards. The folder is process-wide state that the settings store also writes
 * into, so the variable, the listener and the path are put back within the tests that touch them.
 */
#include "support/TestSupport.h"
#include "sys/DataFolder.h"
#include "sys/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(DataFolder, EveryTestHasItsOwnFolder) {
    EXPECT_EQ(sys::DataFolder::path(), QDir(bvtest::dataFolder()).absolutePath());
    EXPECT_TRUE(QDir(sys::DataFolder::path()).exists());
}

TEST(DataFolder, ArgumentWinsOverEnvironmentAndListenersHearTheChange) {
    int heard = 0;
    const int id = sys::DataFolder::onChange([&] { ++heard; });
    const QString chosen = bvtest::dataFolder() + QStringLiteral("/chosen");
    // The variable names a different folder, so the path check below can tell which source won. It
    // is set only around the call that reads it, so that later tests don't inherit it.
    qputenv("BRISVALE_DATA_DIR", (bvtest::dataFolder() + QStringLiteral("/env")).toUtf8());
    sys::DataFolder::configureFromArguments({QStringLiteral("brisvale"), QStringLiteral("--data-dir"), chosen});
    qunsetenv("BRISVALE_DATA_DIR");
    // The listener writes to a local of this test, so it has to go before the test returns.
    sys::DataFolder::removeListener(id);
    EXPECT_EQ(sys::DataFolder::path(), chosen);
    EXPECT_EQ(heard, 1);
}

// The data folder is the user's alone: a folder others could read is closed to them when it is
// named, its caches are made closed, and what the app writes there (the settings) only the user
// reads.
TEST(DataFolder, FolderCachesAndFilesAreTheUsersAlone) {
    const QString open = bvtest::dataFolder() + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    const auto readableByAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                               | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(open, readableByAll));
    sys::DataFolder::setPath(open);
    // Strips the user's and the owner's bits, which Qt reports separately, and returns what is
    // left. For the mode set above, group and other read and execute would remain; a folder open
    // to its owner alone gives an empty set.
    const auto ownerOnly = [](const QString& path) {
        return (QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser))
               & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    EXPECT_EQ(ownerOnly(open), QFileDevice::Permissions()) << std::oct << QFileInfo(open).permissions().toInt();
    EXPECT_EQ(ownerOnly(sys::DataFolder::cachesPath()), QFileDevice::Permissions());
    sys::UserDefaults::standard().set(QStringLiteral("v"), QStringLiteral("k"));
    // The flush puts the settings on disk, so the listing below has a file to check.
    ASSERT_TRUE(sys::UserDefaults::standard().flush());
    const QStringList files = QDir(open).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) EXPECT_EQ(ownerOnly(open + QLatin1Char('/') + name), QFileDevice::Permissions()) << name.toStdString();
    // Created through QFile directly, so the check doesn't lean on the settings store's own way of
    // writing.
    QFile plain(open + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(ownerOnly(plain.fileName()), QFileDevice::Permissions()) << "a file made with the default mode";
    sys::DataFolder::setPath(bvtest::dataFolder());
}
