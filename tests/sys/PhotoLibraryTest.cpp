#include "sys/DataFolder.h"
#include "sys/PhotoLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Status = sys::PhotoLibrary::Status;

void writePicture(const QString& path, const QDateTime& modified) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// BRISVALE_PHOTOS names `path` while the scope lives.
struct PhotosVariable {
    explicit PhotosVariable(const QString& path) { qputenv("BRISVALE_PHOTOS", path.toUtf8()); }
    ~PhotosVariable() { qunsetenv("BRISVALE_PHOTOS"); }
};

} // namespace

TEST(PhotoLibrary, ListsTheAlbumsPicturesOldestFirstAndOnlyWithAccess) {
    const QString album = sys::PhotoLibrary::folder();
    ASSERT_TRUE(QDir().mkpath(album));
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    writePicture(album + "/b.png", base.addSecs(20));
    writePicture(album + "/a.jpg", base.addSecs(30));
    writePicture(album + "/c.png", base);
    QFile(album + "/notes.txt").open(QIODevice::WriteOnly);
    EXPECT_EQ(sys::PhotoLibrary::imagePaths(), (QStringList{album + "/c.png", album + "/b.png", album + "/a.jpg"}));

    // A saved picture is the newest.
    const auto saved = sys::PhotoLibrary::save(QImage(2, 2, QImage::Format_RGB32));
    ASSERT_TRUE(saved);
    EXPECT_EQ(sys::PhotoLibrary::imagePaths().last(), *saved);

    for (Status closed : {Status::denied, Status::restricted, Status::notDetermined}) {
        sys::PhotoLibrary::setAuthorizationStatus(closed);
        EXPECT_TRUE(sys::PhotoLibrary::imagePaths().isEmpty());
    }
}

TEST(PhotoLibrary, TheNamedFolderIsTheAlbum) {
    QTemporaryDir named;
    PhotosVariable variable(named.path());
    EXPECT_EQ(sys::PhotoLibrary::folder(), QDir(named.path()).absolutePath());
    writePicture(named.path() + "/one.png", QDateTime::currentDateTimeUtc());
    EXPECT_EQ(sys::PhotoLibrary::imagePaths(), QStringList{named.path() + "/one.png"});
}

TEST(PhotoLibrary, PermissionIsKeptInTheDataFolder) {
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::authorized);
    sys::PhotoLibrary::setAuthorizationStatus(Status::denied);
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::denied);
    const QString first = sys::DataFolder::path();
    sys::DataFolder::setPath(first + "/other");
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::authorized);
    sys::DataFolder::setPath(first);
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::denied);
}
