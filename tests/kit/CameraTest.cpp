/*
 * Checks a camera whose pictures come from image files: a single file or a folder is set as the
 * source for a position, and frames reach `onFrame` as a test clock is advanced. The tests set a
 * source, start a camera and move the clock by hand, so frame counts are exact. Sources and the
 * access status are set through static calls and belong to no single camera object. Access answers
 * arrive by callback and are waited for instead.
 */
#include "kit/anim/Clock.h"
#include "kit/media/Camera.h"
#include "rx/TestScheduler.h"
#include "sys/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using kit::Camera;
using Position = Camera::Position;

// A picture whose left half is red and right half blue, so that a mirror shows.
QString writeHalves(const QString& name, QColor left = Qt::red) {
    // Columns 0 to 3 get `left` and 4 to 7 stay blue, so pixel (0, 0) is `left` as stored and
    // pixel (7, 0) is `left` when mirrored.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.setPixelColor(x, y, left);
    const QString path = bvtest::dataFolder() + "/" + name;
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(image.save(path));
    return path;
}

class CameraTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    // Built from `clock`, so it must be declared after it.
    kit::Clock::Mock mock{clock};
    QList<QImage> frames;

    // The camera comes back not yet started. Its callback holds `this`, so it must not outlive the
    // fixture.
    std::unique_ptr<Camera> running(Position position) {
        auto camera = std::make_unique<Camera>(position, clock);
        camera->onFrame = [this](const QImage& frame) { frames.append(frame); };
        return camera;
    }
};

} // namespace

TEST_F(CameraTest, WithoutASourceThereIsNoCamera) {
    EXPECT_FALSE(Camera::isAnyAvailable());
    // Setting a path is not enough: the file has to exist for the position to count as available.
    Camera::setSource(Position::back, bvtest::dataFolder() + "/missing.png");
    EXPECT_FALSE(Camera::isAvailable(Position::back));
    auto camera = running(Position::back);
    EXPECT_FALSE(camera->start());
    clock->advanceBy(std::chrono::milliseconds(1000));
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_TRUE(Camera::snapshot(Position::back).isNull());
}

TEST_F(CameraTest, DeliversFifteenFramesASecondOnTheClockUntilStopped) {
    Camera::setSource(Position::back, writeHalves("card.png"));
    auto camera = running(Position::back);
    ASSERT_TRUE(camera->start());
    // Advancing by zero runs what is already due, which is enough for the first frame.
    clock->advanceBy(std::chrono::milliseconds(0));
    EXPECT_EQ(frames.size(), 1);
    clock->advanceBy(std::chrono::milliseconds(1000));
    EXPECT_EQ(frames.size(), 16); // the first at once, then one every 1/15 s
    EXPECT_EQ(camera->still(), frames.last());
    EXPECT_EQ(frames.last().pixelColor(0, 0), QColor(Qt::red));
    camera->stop();
    clock->advanceBy(std::chrono::milliseconds(1000));
    EXPECT_EQ(frames.size(), 16);
}

TEST_F(CameraTest, TheFrontCameraMirrorsAndAFolderLoops) {
    const QString folder = bvtest::dataFolder() + "/frames";
    // Saving an image does not create folders, so this comes before the pictures are written.
    QDir().mkpath(folder);
    writeHalves("frames/1.png", Qt::red);
    writeHalves("frames/2.png", Qt::green);
    Camera::setSource(Position::front, folder);
    auto camera = running(Position::front);
    ASSERT_TRUE(camera->start());
    clock->advanceBy(std::chrono::milliseconds(200)); // frames at 0, 67, 133, 200
    ASSERT_EQ(frames.size(), 4);
    // Mirrored: the left half shows on the right.
    EXPECT_EQ(frames[0].pixelColor(7, 0), QColor(Qt::red));
    EXPECT_EQ(frames[1].pixelColor(7, 0), QColor(Qt::green));
    EXPECT_EQ(frames[2].pixelColor(7, 0), QColor(Qt::red));
    // The two pictures alternate, so the fourth frame was the green one; a red snapshot is
    // therefore not the last delivered frame.
    EXPECT_EQ(Camera::snapshot(Position::front).pixelColor(7, 0), QColor(Qt::red));
}

TEST_F(CameraTest, AccessIsAskedOnceAndKeptInTheDataFolder) {
    // What a write killed half-way left beside the file goes when the file is read.
    const QString leftover = sys::DataFolder::filePath(QStringLiteral("CameraAuthorization.Ab12Cd"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    ASSERT_TRUE(QFile(leftover).open(QIODevice::WriteOnly));
    EXPECT_EQ(Camera::authorizationStatus(), Camera::Authorization::notDetermined);
    EXPECT_FALSE(QFile::exists(leftover));
    Camera::setAnswerToRequest(Camera::Authorization::denied);
    // Empty until the callback runs, which tells a refusal from an answer that has not come yet.
    std::optional<bool> granted;
    Camera::requestAccess([&](bool on) { granted = on; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return granted.has_value(); }));
    EXPECT_FALSE(*granted);
    EXPECT_EQ(Camera::authorizationStatus(), Camera::Authorization::denied);
    Camera::setAuthorizationStatus(Camera::Authorization::authorized);
    granted.reset();
    Camera::requestAccess([&](bool on) { granted = on; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return granted.has_value(); }));
    // The prepared answer is still `denied`, so true shows that a status already decided is used
    // without asking again.
    EXPECT_TRUE(*granted);
}
