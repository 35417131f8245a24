/*
 * Fills the album folder with small pictures and checks which of them sys::PhotoLibrary lists, in
 * what order and under which permission. The folder can be named by an environment variable, and
 * the permission is kept in the data folder, so a change of data folder changes the answer.
 * Requests for access hand their result to a callback, which the tests wait for by running the
 * event loop. Listing also tidies the album, removing temporaries that interrupted saves left
 * there.
 */
#include "support/TestSupport.h"
#include "sys/DataFolder.h"
#include "sys/PhotoLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Status = sys::PhotoLibrary::Status;

// Saves a real image and sets its modification time, because the album is ordered by that time and
// files written in quick succession could tie. A failed ASSERT ends this helper, not the test that
// called it.
void writePicture(const QString& path, const QDateTime& modified) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    QFile file(path);
    // setFileTime() needs an open file. ReadWrite keeps the picture's bytes, whereas WriteOnly
    // alone would empty the file.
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
    sys::PhotoLibrary::setAuthorizationStatus(Status::authorized);
    const QString album = sys::PhotoLibrary::folder();
    ASSERT_TRUE(QDir().mkpath(album));
    // A day in the past, so that the picture saved further down, with the present time, comes out
    // newest.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    // The times run c, b, a (0, 20 and 30 seconds), the reverse of the names, so a listing sorted
    // by name would fail.
    writePicture(album + "/b.png", base.addSecs(20));
    writePicture(album + "/a.jpg", base.addSecs(30));
    writePicture(album + "/c.png", base);
    QFile(album + "/notes.txt").open(QIODevice::WriteOnly);
    EXPECT_EQ(sys::PhotoLibrary::imagePaths(), (QStringList{album + "/c.png", album + "/b.png", album + "/a.jpg"}));

    // A saved picture is the newest.
    const auto saved = sys::PhotoLibrary::save(QImage(2, 2, QImage::Format_RGB32));
    ASSERT_TRUE(saved);
    EXPECT_EQ(sys::PhotoLibrary::imagePaths().last(), *saved);

    // The album holds four pictures by now, so an empty list can come from the status alone.
    for (Status closed : {Status::denied, Status::restricted, Status::notDetermined}) {
        sys::PhotoLibrary::setAuthorizationStatus(closed);
        EXPECT_TRUE(sys::PhotoLibrary::imagePaths().isEmpty());
    }
}

TEST(PhotoLibrary, TheNamedFolderIsTheAlbum) {
    QTemporaryDir named;
    // Declared after the folder and so destroyed before it: the variable stops naming the folder
    // before the folder is deleted.
    PhotosVariable variable(named.path());
    sys::PhotoLibrary::setAuthorizationStatus(Status::authorized);
    EXPECT_EQ(sys::PhotoLibrary::folder(), QDir(named.path()).absolutePath());
    writePicture(named.path() + "/one.png", QDateTime::currentDateTimeUtc());
    EXPECT_EQ(sys::PhotoLibrary::imagePaths(), QStringList{named.path() + "/one.png"});
}

TEST(PhotoLibrary, PermissionIsKeptInTheDataFolder) {
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::notDetermined);
    sys::PhotoLibrary::setAuthorizationStatus(Status::denied);
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::denied);
    const QString first = sys::DataFolder::path();
    sys::DataFolder::setPath(first + "/other");
    // The new folder holds no answer, so the status falls back to notDetermined; the first
    // folder's answer is found again on return.
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::notDetermined);
    sys::DataFolder::setPath(first);
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::denied);
}

// The user is asked once: the first request stores the answer, which every later one reads back.
TEST(PhotoLibrary, TheFirstRequestAsksAndItsAnswerStays) {
    struct Case {
        const char* given;
        Status answer;
    };
    const Case cases[] = {{"authorized", Status::authorized}, {"limited", Status::limited},
                          {"denied", Status::denied}, {"restricted", Status::restricted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // A new data folder for each case means no answer is stored yet, so the first request has
        // to ask.
        QTemporaryDir folder;
        sys::DataFolder::setPath(folder.path());
        ASSERT_TRUE(sys::PhotoLibrary::configureFromArguments({"brisvale", "--album-answer", c.given}));
        std::optional<Status> heard;
        sys::PhotoLibrary::requestAuthorization([&](Status status) { heard = status; });
        // The answer may arrive after requestAuthorization() has returned, so the loop runs until
        // the callback has filled `heard`.
        ASSERT_TRUE(bvtest::waitUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, c.answer);
        EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), c.answer);

        // The prepared answer now differs from the stored one: after denied it is authorized,
        // otherwise denied. A second asking would show up as a changed status.
        sys::PhotoLibrary::setAnswerToRequest(c.answer == Status::denied ? Status::authorized : Status::denied);
        // Emptied so that the wait below ends on the second callback and not on the value the
        // first one left.
        heard.reset();
        sys::PhotoLibrary::requestAuthorization([&](Status status) { heard = status; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, c.answer) << "asked a second time";
    }
    EXPECT_FALSE(sys::PhotoLibrary::configureFromArguments({"brisvale", "--album-answer", "maybe"}));
    // notDetermined is a status but not an answer a user can give, so it is refused like an
    // unknown word.
    EXPECT_FALSE(sys::PhotoLibrary::configureFromArguments({"brisvale", "--album-answer", "notDetermined"}));
}

// A picture is whole or not there: an empty file an interrupted save left is no picture, and the
// temporaries of saves cut short by a kill go.
TEST(PhotoLibrary, ThePickerListsOnlyWholePictures) {
    sys::PhotoLibrary::setAuthorizationStatus(Status::authorized);
    const QString album = sys::PhotoLibrary::folder();
    ASSERT_TRUE(QDir().mkpath(album));
    writePicture(album + "/whole.png", QDateTime::currentDateTimeUtc().addSecs(-60));
    QFile(album + "/empty.png").open(QIODevice::WriteOnly);
    QFile cut(album + "/cut.png");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The name says .png and the file is not empty, but its contents break off after three bytes,
    // so the name and size cannot be enough to list it.
    cut.write("\x89PN");
    cut.close();
    // The extra suffix after .png is what sets a save's temporary apart from a finished picture.
    const QString leftover = album + "/0b5e2c1a-1111-2222-3333-444455556666.png.Ab3dE9";
    QFile(leftover).open(QIODevice::WriteOnly);
    EXPECT_EQ(sys::PhotoLibrary::imagePaths(), QStringList{album + "/whole.png"});
    // The listing above does the removal, so this check has to come after it.
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(album + "/empty.png")) << "the user's files stay where they are";
}
