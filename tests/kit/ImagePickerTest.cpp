/*
 * Taps through an image picker in a test window and checks what comes back to the caller. SetUp
 * gives the window a root controller and marks the album as authorized; a test then seeds the
 * album folder or a camera source, presents the picker from that root and works its tiles and
 * buttons. The fixture's callbacks write to picks and cancels. open() and tap() end in run(), so
 * assertions look at the state after it. Checks that a picker is gone come after flushDeletes(),
 * as its QPointer turns null once the object is destroyed.
 */
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/alert/AlertController.h"
#include "kit/media/Camera.h"
#include "kit/media/ImagePickerController.h"
#include "kit/controller/Window.h"
#include "sys/PhotoLibrary.h"

#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

namespace {

// Two files saved in a row would have nearly the same modification time, so the age sets the
// order: 60 puts a picture a minute back, 10 puts it ten seconds back, and the 60 one counts as
// older.
QString albumPicture(const QString& name, QColor color, int ageSeconds) {
    // QImage::save does not create folders, and mkpath also succeeds when the folder is already
    // there.
    QDir().mkpath(sys::PhotoLibrary::folder());
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(color);
    const QString path = sys::PhotoLibrary::folder() + "/" + name;
    EXPECT_TRUE(image.save(path));
    QFile file(path);
    // setFileTime needs an open file. ReadWrite keeps the bytes just saved, where WriteOnly alone
    // would empty the picture.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    return path;
}

class ImagePickerTest : public bvtest::WindowTest {
protected:
    // GoogleTest builds a new fixture for each test, so the root, the picks and the cancel count
    // start afresh.
    kit::ViewController* root = new kit::ViewController;
    QPointer<kit::ImagePickerController> picker;
    // One entry for each run of the pick callback, so its size also shows a pick that was reported
    // twice.
    QList<QPair<QImage, QString>> picks;
    int cancels = 0;

    // The user allowed the album before (the first question has its own test).
    void SetUp() override {
        window->setRootViewController(root);
        // Tests about refused or unasked access set another status in their body, which runs after
        // this.
        sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    }
    // The callbacks capture the fixture and write to its members, so a presented picker must not
    // call them after the test has ended.
    void open() {
        picker = kit::ImagePickerController::presentPicker(
            root, [this](const QImage& image, const QString& path) { picks.append({image, path}); }, [this] { ++cancels; });
        run();
    }
    void tap(kit::View* v) {
        // A failed ASSERT leaves tap() but not the test that called it: a missing view is recorded
        // as a failure and the test goes on without the tap.
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
};

} // namespace

TEST_F(ImagePickerTest, APickedPictureGoesToTheCallerAndClosesThePicker) {
    const QString older = albumPicture("old.png", Qt::red, 60);
    const QString newer = albumPicture("new.png", Qt::green, 10);
    open();
    ASSERT_TRUE(picker);
    // The oldest picture comes first, so tile 0 is the red one and tile 1 the green one.
    EXPECT_EQ(picker->paths(), (QStringList{older, newer}));
    EXPECT_FALSE(picker->cameraTile()); // no back camera
    tap(picker->photoTile(1));
    ASSERT_FALSE(picker->previewView()->isHidden());
    // Back to the grid, then the older one.
    tap(picker->previewCancelButton());
    EXPECT_TRUE(picker->previewView()->isHidden());
    tap(picker->photoTile(0));
    tap(picker->previewDoneButton());
    flushDeletes();
    // ASSERT rather than EXPECT, since picks[0] would be out of range on an empty list.
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].second, older);
    // PNG keeps colours exactly, so red here shows that the image belongs to the older path and
    // not to the green picture previewed first.
    EXPECT_EQ(picks[0].first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(picker);
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(ImagePickerTest, CancelClosesWithoutAPick) {
    open();
    tap(picker->cancelButton());
    flushDeletes();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_FALSE(picker);
}

TEST_F(ImagePickerTest, TheCameraTileSavesAStillIntoTheAlbumAndPreviewsIt) {
    QImage card(10, 6, QImage::Format_RGB32);
    card.fill(Qt::blue);
    const QString source = bvtest::dataFolder() + "/card.png";
    ASSERT_TRUE(card.save(source));
    // The source is set before opening, because the tile is expected where a back camera exists.
    kit::Camera::setSource(kit::Camera::Position::back, source);
    open();
    ASSERT_TRUE(picker->cameraTile());
    tap(picker->cameraTile());
    // The album was not seeded, so a count of 1 means that the still has been saved.
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->paths().size() == 1; }));
    run();
    EXPECT_EQ(picker->previewPath(), picker->paths().first());
    tap(picker->previewDoneButton());
    ASSERT_EQ(picks.size(), 1);
    // Width and height differ, so a turned or scaled still would be noticed.
    EXPECT_EQ(picks[0].first.size(), QSize(10, 6));
}

// With the camera as its source the picker opens on the still (kept in the album); its "取消"
// closes the picker. The camera is a source only while a back camera exists.
TEST_F(ImagePickerTest, TheCameraSourceOpensOnTheStillAndItsCancelCloses) {
    using Source = kit::ImagePickerController::SourceType;
    EXPECT_TRUE(kit::ImagePickerController::isSourceTypeAvailable(Source::photoLibrary));
    EXPECT_FALSE(kit::ImagePickerController::isSourceTypeAvailable(Source::camera));
    QImage card(12, 8, QImage::Format_RGB32);
    card.fill(Qt::blue);
    const QString source = bvtest::dataFolder() + "/camera-source.png";
    ASSERT_TRUE(card.save(source));
    kit::Camera::setSource(kit::Camera::Position::back, source);
    EXPECT_TRUE(kit::ImagePickerController::isSourceTypeAvailable(Source::camera));
    // The first pass cancels and the second takes the still, which is why one cancel and one pick
    // are expected after the loop.
    for (const bool take : {false, true}) {
        picker = kit::ImagePickerController::presentCamera(
            root, [this](const QImage& image, const QString& path) { picks.append({image, path}); }, [this] { ++cancels; });
        run();
        // The condition is polled, so it tests the QPointer first in case the picker goes away
        // while waiting.
        ASSERT_TRUE(bvtest::waitUntil([&] { return picker && !picker->previewView()->isHidden(); }));
        // Looks for the path among the others rather than expecting a single one, as the still of
        // the first pass can be in the album during the second.
        EXPECT_TRUE(picker->paths().contains(picker->previewPath())) << "the still is in the album";
        tap(take ? picker->previewDoneButton() : picker->previewCancelButton());
        flushDeletes();
        EXPECT_FALSE(picker);
        EXPECT_FALSE(root->presentedViewController());
    }
    EXPECT_EQ(cancels, 1);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].first.size(), QSize(12, 8));
}

TEST_F(ImagePickerTest, RefusedAccessShowsWhyAndNoPictures) {
    // With a picture in the folder, the empty path list below comes from the refusal and not from
    // an empty album.
    albumPicture("one.png", Qt::red, 5);
    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::denied);
    kit::Camera::setSource(kit::Camera::Position::back, albumPicture("card.png", Qt::blue, 5));
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::denied);
    open();
    EXPECT_TRUE(picker->paths().isEmpty());
    EXPECT_FALSE(picker->deniedLabel()->isHidden());
    // The tile is still there with the camera denied; tapping it brings up an alert.
    tap(picker->cameraTile());
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->presentedViewController() != nullptr; }));
    EXPECT_TRUE(dynamic_cast<kit::AlertController*>(picker->presentedViewController()));
}

// A picture chosen before opens alone, its check on: "完成" hands it back while checked and none
// once the check is off; "取消" leaves the choice alone. The album is not asked for.
TEST_F(ImagePickerTest, APreviewOfAChosenPictureHandsItBackOrNoneByItsCheck) {
    QImage chosen(8, 8, QImage::Format_RGB32);
    chosen.fill(Qt::blue);
    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::notDetermined);
    struct Case {
        int checkTaps;
        bool cancel;
        // How many times the callback is expected to run: once for done, not at all for cancel.
        int finishes;
        bool handedBack;
    };
    // In the third case two taps turn the check off and on again, so the picture comes back. In
    // the last the check is off, but cancel ends the preview without a call.
    const Case cases[] = {{0, false, 1, true}, {1, false, 1, false}, {2, false, 1, true}, {1, true, 0, false}};
    for (const Case& c : cases) {
        QList<std::optional<QImage>> results;
        QStringList paths;
        // The callback holds references to this pass's results and paths, so the preview has to be
        // gone before the pass ends.
        QPointer<kit::ImagePickerController> preview = kit::ImagePickerController::presentPreview(
            root, chosen, "/album/voucher.png",
            [&](const std::optional<QImage>& picture, const QString& path) {
                results.append(picture);
                paths.append(path);
            },
            Qt::red);
        run();
        ASSERT_TRUE(preview);
        EXPECT_FALSE(preview->previewView()->isHidden());
        EXPECT_FALSE(preview->previewCheckButton()->isHidden());
        EXPECT_TRUE(preview->isPreviewChecked());
        EXPECT_EQ(preview->previewPath(), "/album/voucher.png");
        // Still undetermined after presenting, so opening the preview raised no question about the
        // album.
        EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), sys::PhotoLibrary::Status::notDetermined);
        for (int i = 0; i < c.checkTaps; ++i) tap(preview->previewCheckButton());
        // The check starts on and each tap flips it: after 0 or 2 taps it is on, after 1 it is
        // off.
        EXPECT_EQ(preview->isPreviewChecked(), c.checkTaps % 2 == 0);
        tap(c.cancel ? preview->previewCancelButton() : preview->previewDoneButton());
        flushDeletes();
        EXPECT_FALSE(preview) << c.checkTaps;
        EXPECT_FALSE(root->presentedViewController());
        ASSERT_EQ(results.size(), c.finishes) << c.checkTaps;
        // Nothing was handed back on cancel, so results[0] must not be read.
        if (c.finishes == 0) continue;
        EXPECT_EQ(results[0].has_value(), c.handedBack) << c.checkTaps;
        if (c.handedBack) {
            EXPECT_EQ(results[0]->pixelColor(0, 0), QColor(Qt::blue));
            EXPECT_EQ(paths[0], "/album/voucher.png");
        }
    }
}

// Right to left the bar's cancel stands at the right and the grid starts at the right.
TEST_F(ImagePickerTest, RightToLeftTheCancelAndTheFirstPictureSitAtTheRight) {
    albumPicture("old.png", Qt::red, 60);
    albumPicture("new.png", Qt::green, 10);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        // Set before open(), so that the picker is created under the direction being tested.
        QGuiApplication::setLayoutDirection(direction);
        open();
        ASSERT_TRUE(picker);
        const double width = picker->view()->bounds().width();
        const QRectF cancel = picker->cancelButton()->convertRect(picker->cancelButton()->bounds(), nullptr);
        const QRectF first = picker->photoTile(0)->convertRect(picker->photoTile(0)->bounds(), nullptr);
        const QRectF second = picker->photoTile(1)->convertRect(picker->photoTile(1)->bounds(), nullptr);
        if (direction == Qt::RightToLeft) {
            // The same margin of 8 as left to right, mirrored: in a view 400 wide the button's
            // right edge is at 392.
            EXPECT_NEAR(cancel.right(), width - 8, 0.5);
            EXPECT_NEAR(first.right(), width, 1);
            EXPECT_LT(second.left(), first.left());
        } else {
            EXPECT_NEAR(cancel.left(), 8, 0.5);
            EXPECT_NEAR(first.left(), 0, 0.5);
            EXPECT_GT(second.left(), first.left());
        }
        tap(picker->cancelButton());
        flushDeletes();
    }
    // The direction belongs to the whole application and would carry over into later tests of the
    // same run.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
