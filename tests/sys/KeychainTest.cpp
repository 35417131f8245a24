/*
 * Stores, reads and removes keychain items by service and account, and opens the JSON file behind
 * them to check or change what is on disk. That file holds an "items" array whose entries carry
 * the service, the account and the bytes in Base64. Its place comes from sys::DataFolder, which
 * the keychain and these tests share, so changing the folder moves both to another file. Missing
 * items and failed writes come back as values that test false.
 */
#include "sys/DataFolder.h"
#include "sys/Keychain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

using sys::Keychain;

namespace {
const QString service = QStringLiteral("app.brisvale.test");
// The path is worked out at each call, so it follows DataFolder::setPath(); a stored copy would go
// on naming the old folder's file.
const QString file() { return sys::DataFolder::filePath(QStringLiteral("Keychain.json")); }
} // namespace

TEST(Keychain, ItemsAreKeptPerServiceAndAccountAndReplacedInPlace) {
    // This needs a data folder in which the item has not been saved yet.
    EXPECT_FALSE(Keychain::password(service, "device_uuid"));
    ASSERT_TRUE(Keychain::setPassword(service, "device_uuid", "A-1"));
    ASSERT_TRUE(Keychain::setPassword(service, "device_uuid", "B-2"));
    ASSERT_TRUE(Keychain::setPassword(service, "BVTokenKey", "tok"));
    ASSERT_TRUE(Keychain::setPassword("other.service", "device_uuid", "C-3"));
    ASSERT_TRUE(Keychain::setPassword(service, "empty", ""));

    EXPECT_EQ(Keychain::password(service, "device_uuid"), "B-2");
    EXPECT_EQ(Keychain::password(service, "BVTokenKey"), "tok");
    EXPECT_EQ(Keychain::password("other.service", "device_uuid"), "C-3");
    // An empty password is an item, not a missing one: an optional without a value would not equal
    // QString("").
    EXPECT_EQ(Keychain::password(service, "empty"), QString(""));

    // Saving twice leaves exactly one item.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The two hits are the accounts of the two services. A third would mean that saving "B-2" had
    // added an item beside "A-1" instead of replacing it.
    EXPECT_EQ(f.readAll().count("\"device_uuid\""), 2);
    f.close();

    EXPECT_TRUE(Keychain::remove(service, "device_uuid"));
    // Removing an item that is already gone succeeds as well, so a caller need not look for it
    // first.
    EXPECT_TRUE(Keychain::remove(service, "device_uuid"));
    EXPECT_FALSE(Keychain::password(service, "device_uuid"));
    EXPECT_EQ(Keychain::password("other.service", "device_uuid"), "C-3");
}

TEST(Keychain, FileIsReadableOnlyByItsOwner) {
    // Even a file that others could read before is tightened by the next write.
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"items":[]})");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    }
    ASSERT_TRUE(Keychain::setPassword(service, "device_uuid", "secret"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto perms = QFile::permissions(file());
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    // The mask joins all group and other bits, so a single one left on the file fails the check.
    EXPECT_FALSE(perms & others);
}

TEST(Keychain, BytesThatAreNotTextReadAsNoPassword) {
    // The bytes 0xff and 0xfe cannot occur in UTF-8. data() hands them back unchanged, while
    // password() has no text to give.
    const QByteArray notUtf8("\xff\xfe\x41", 3);
    ASSERT_TRUE(Keychain::setData(service, "device_uuid", notUtf8));
    EXPECT_EQ(Keychain::data(service, "device_uuid"), notUtf8);
    EXPECT_FALSE(Keychain::password(service, "device_uuid"));
}

TEST(Keychain, BrokenOrUnwritableFileIsAFailureValue) {
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("garbage");
    }
    EXPECT_FALSE(Keychain::password(service, "device_uuid"));
    ASSERT_TRUE(Keychain::setPassword(service, "device_uuid", "new"));
    EXPECT_EQ(Keychain::password(service, "device_uuid"), "new");
    // The failed read and the save after it leave one set-aside copy between them, and the save
    // starts a new file in the old one's place.
    EXPECT_EQ(QDir(sys::DataFolder::path()).entryList({"Keychain.json.corrupt-*"}).size(), 1);

    // A folder in the file's place cannot be replaced.
    sys::DataFolder::setPath(sys::DataFolder::path() + "/blocked");
    // mkpath() makes a directory named Keychain.json, so the path exists but can be neither read
    // nor replaced as a file.
    ASSERT_TRUE(QDir().mkpath(file()));
    EXPECT_FALSE(Keychain::setPassword(service, "device_uuid", "x"));
    EXPECT_FALSE(Keychain::password(service, "device_uuid"));
}

// Reads take the items from memory only while the file is as the keychain last saw it: a file
// rewritten, removed or put in another folder behind its back is read again.
TEST(Keychain, AFileChangedBehindItsBackIsReadAgain) {
    ASSERT_TRUE(Keychain::setPassword(service, "BVTokenKey", "first"));
    EXPECT_EQ(Keychain::password(service, "BVTokenKey"), "first");
    const auto rewrite = [](const QString& password) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString item = QStringLiteral(R"({"items":[{"service":"%1","account":"BVTokenKey","data":"%2"}]})")
                                 .arg(service, QString::fromLatin1(password.toUtf8().toBase64()));
        f.write(item.toUtf8());
    };
    // The new password has 25 characters and "first" has 5, so the change need not show in the
    // modification time alone, which two quick writes may share.
    rewrite("a token of another length");
    EXPECT_EQ(Keychain::password(service, "BVTokenKey"), "a token of another length");
    ASSERT_TRUE(QFile::remove(file()));
    EXPECT_FALSE(Keychain::password(service, "BVTokenKey"));

    const QString before = sys::DataFolder::path();
    ASSERT_TRUE(Keychain::setPassword(service, "BVTokenKey", "here"));
    sys::DataFolder::setPath(before + "/elsewhere");
    ASSERT_TRUE(QDir().mkpath(sys::DataFolder::path()));
    EXPECT_FALSE(Keychain::password(service, "BVTokenKey")) << "another folder holds no token";
    sys::DataFolder::setPath(before);
    // Going back to the first folder finds its token again: the change of folder switched files
    // and dropped nothing.
    EXPECT_EQ(Keychain::password(service, "BVTokenKey"), "here");
}
