// The stores on a bad day: a full disk, a file that cannot be read, the temporaries of writes that
// a kill cut short. Every store keeps what it had and says when a change could not be kept.
#include "support/FileTrouble.h"
#include "support/TestSupport.h"
#include "sys/AtomicFile.h"
#include "sys/BVOutsideServices.h"
#include "sys/CalendarStore.h"
#include "sys/DataFolder.h"
#include "sys/Keychain.h"
#include "sys/NotificationAuthorization.h"
#include "sys/PhotoLibrary.h"
#include "sys/SettingsNotice.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every store reads its file again, as at the next start of the app.
void restartStores() {
    const QString folder = sys::DataFolder::path();
    sys::DataFolder::setPath(folder + QStringLiteral("/elsewhere"));
    sys::DataFolder::setPath(folder);
}

sys::CalendarStore::Event reminderAt(qint64 seconds, const QString& title) {
    const auto calendar = sys::CalendarStore::shared().defaultCalendarForNewEvents();
    return {QString(), title, QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()),
            QDateTime::fromSecsSinceEpoch(seconds + 60, QTimeZone::utc()), calendar ? calendar->identifier : QString()};
}

const QStringList kStoreFiles{QStringLiteral("UserDefaults.dat"), QStringLiteral("Keychain.json"),
                              QStringLiteral("Calendars.ics")};

} // namespace

TEST(AtomicFile, AFullDiskKeepsEveryStoresFileAndTheWriteFails) {
    bvtest::FullDisk disk;
    ASSERT_FALSE(disk.path().isEmpty());
    sys::DataFolder::setPath(disk.path());
    sys::UserDefaults& settings = sys::UserDefaults::standard();
    ASSERT_TRUE(settings.set(QStringLiteral("en"), QStringLiteral("BVLanguageCode")));
    ASSERT_TRUE(settings.flush());
    ASSERT_TRUE(sys::Keychain::setPassword(QStringLiteral("app"), QStringLiteral("BVTokenKey"), QStringLiteral("t-1")));
    sys::CalendarStore::Event kept = reminderAt(1'800'000'000, QStringLiteral("CPI"));
    ASSERT_TRUE(sys::CalendarStore::shared().saveEvent(kept));
    ASSERT_TRUE(QDir().mkpath(sys::PhotoLibrary::folder()));
    QMap<QString, QByteArray> before;
    for (const QString& name : kStoreFiles) before.insert(name, bytesOf(sys::DataFolder::filePath(name)));
    if (!disk.fill()) GTEST_SKIP() << "this machine can neither mount a small file system nor limit file sizes";

    settings.set(QStringLiteral("fr"), QStringLiteral("BVLanguageCode"));
    EXPECT_FALSE(settings.flush());
    EXPECT_FALSE(sys::Keychain::setPassword(QStringLiteral("app"), QStringLiteral("BVTokenKey"), QStringLiteral("t-2")));
    sys::CalendarStore::Event refused = reminderAt(1'800'003'600, QStringLiteral("GDP"));
    QString error;
    EXPECT_FALSE(sys::CalendarStore::shared().saveEvent(refused, &error));
    EXPECT_FALSE(error.isEmpty());
    // What could not be written is not shown as added either.
    EXPECT_EQ(sys::CalendarStore::shared().events(kept.startDate, refused.startDate.addSecs(1)),
              QList<sys::CalendarStore::Event>{kept});
    EXPECT_FALSE(sys::PhotoLibrary::save(QImage(64, 64, QImage::Format_RGB32), &error));
    EXPECT_TRUE(QDir(sys::PhotoLibrary::folder()).entryList(QDir::Files).isEmpty()) << "no empty picture";

    for (const QString& name : kStoreFiles)
        EXPECT_EQ(bytesOf(sys::DataFolder::filePath(name)), before.value(name)) << qPrintable(name);
    QStringList left = QDir(disk.path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("filler"));
    EXPECT_EQ(left.size(), kStoreFiles.size()) << qPrintable(left.join(' '));

    // Once there is room again, the next start finds everything as it was.
    disk.free();
    restartStores();
    EXPECT_EQ(settings.string(QStringLiteral("BVLanguageCode")), QStringLiteral("en"));
    EXPECT_EQ(sys::Keychain::password(QStringLiteral("app"), QStringLiteral("BVTokenKey")), QStringLiteral("t-1"));
    EXPECT_EQ(sys::CalendarStore::shared().events(kept.startDate, kept.startDate.addSecs(1)).size(), 1);
}

// A file that is there but cannot be read (mode 0200) may still hold everything: a store that could
// not read it refuses to write over it.
TEST(AtomicFile, AStoreThatCouldNotReadItsFileDoesNotWriteOverIt) {
    ASSERT_TRUE(sys::UserDefaults::standard().set(QStringLiteral("en"), QStringLiteral("BVLanguageCode")));
    ASSERT_TRUE(sys::UserDefaults::standard().flush());
    ASSERT_TRUE(sys::Keychain::setPassword(QStringLiteral("app"), QStringLiteral("BVTokenKey"), QStringLiteral("t-1")));
    sys::CalendarStore::Event kept = reminderAt(1'800'000'000, QStringLiteral("CPI"));
    ASSERT_TRUE(sys::CalendarStore::shared().saveEvent(kept));
    QMap<QString, QByteArray> before;
    for (const QString& name : kStoreFiles) {
        const QString path = sys::DataFolder::filePath(name);
        before.insert(name, bytesOf(path));
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    {
        const bvtest::PermissionsBind bound;
        restartStores();
        if (QFile(sys::DataFolder::filePath(kStoreFiles[0])).open(QIODevice::ReadOnly))
            GTEST_SKIP() << "file permissions do not bind this thread";
        EXPECT_FALSE(sys::UserDefaults::standard().set(QStringLiteral("fr"), QStringLiteral("BVTheme")));
        EXPECT_FALSE(sys::UserDefaults::standard().flush());
        EXPECT_FALSE(sys::Keychain::setPassword(QStringLiteral("app"), QStringLiteral("BVOther"), QStringLiteral("x")));
        EXPECT_FALSE(sys::Keychain::remove(QStringLiteral("app"), QStringLiteral("BVTokenKey")));
        sys::CalendarStore::Event added = reminderAt(1'800'003'600, QStringLiteral("GDP"));
        EXPECT_FALSE(sys::CalendarStore::shared().saveEvent(added));
    }
    for (const QString& name : kStoreFiles) {
        const QString path = sys::DataFolder::filePath(name);
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(bytesOf(path), before.value(name)) << qPrintable(name);
    }
}

// A kill during a write leaves the write's temporary ("<file>.XXXXXX"); the next run removes the
// temporaries of every file it writes, and nothing else.
TEST(AtomicFile, TheTemporariesOfKilledWritesAreRemoved) {
    const QStringList leftovers{QStringLiteral("UserDefaults.dat.Ab12Cd"),  QStringLiteral("Keychain.json.Zx98Yw"),
                                QStringLiteral("Calendars.ics.Qq11Ww"),     QStringLiteral("PhotoLibraryAuthorization.aB3cD4"),
                                QStringLiteral("NotificationAuthorization.eF5gH6"), QStringLiteral("PushRegistrationID.iJ7kL8")};
    const QStringList others{QStringLiteral("UserDefaults.dat.corrupt-20260101120000000"), QStringLiteral("UserDefaults.dat.bak"),
                             QStringLiteral("notes.backup"), QStringLiteral("Keychain.json.old-copy")};
    for (const QString& name : leftovers + others) {
        QFile file(sys::DataFolder::filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    restartStores();
    sys::UserDefaults::standard().contains(QStringLiteral("BVLanguageCode"));
    sys::Keychain::password(QStringLiteral("app"), QStringLiteral("BVTokenKey"));
    sys::CalendarStore::shared().calendars();
    sys::PhotoLibrary::authorizationStatus();
    sys::NotificationAuthorization::status();
    EXPECT_TRUE(BVOutsideServices::shared().pushRegistrationID().startsWith(QStringLiteral("local-")));
    for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(sys::DataFolder::filePath(name))) << qPrintable(name);
    for (const QString& name : others) EXPECT_TRUE(QFile::exists(sys::DataFolder::filePath(name))) << qPrintable(name);
}

// A choice that fails before anything can show the notice (early in the start) is told once the
// presenter is there, and only once.
TEST(SettingsNotice, AFailureBeforeThePresenterIsToldWhenItComes) {
    sys::SettingsNotice::setPresenter({});
    sys::SettingsNotice::noteWrite(false);
    int told = 0;
    sys::SettingsNotice::setPresenter([&told] { ++told; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return told == 1; }));
    sys::SettingsNotice::noteWrite(false);
    sys::SettingsNotice::setPresenter([&told] { ++told; });
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1);
    sys::SettingsNotice::setPresenter({});
}
