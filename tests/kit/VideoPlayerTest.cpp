// The video player on the kit clock: frames of an animated image in turn, looping, pause and
// resume, and a failure for a file it cannot decode or cannot find.
#include "kit/anim/Clock.h"
#include "kit/media/VideoPlayer.h"
#include "rx/TestScheduler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A 1 × 1 animated image of two frames (red, then blue), 100 ms each, looping.
QByteArray twoFrameAnimation() {
    QByteArray gif("GIF89a");
    gif.append(QByteArray::fromHex("01000100800000" "ff0000" "0000ff"));
    gif.append(QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000"));
    for (const char* pixels : {"024401", "024c01"}) {
        gif.append(QByteArray::fromHex("21f904000a000000"));
        gif.append(QByteArray::fromHex("2c0000000001000100" "00" "02"));
        gif.append(QByteArray::fromHex(pixels) + QByteArray(1, '\0'));
    }
    gif.append(';');
    return gif;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    QTemporaryDir folder;
    kit::VideoPlayer player;
    int ready = 0;
    QStringList failures;

    void SetUp() override {
        player.onReady = [this] { ++ready; };
        player.onFailed = [this](const QString& error) { failures.append(error); };
    }
    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    void run(int ms) { clock->advanceBy(std::chrono::milliseconds(ms)); }
};

} // namespace

TEST_F(VideoPlayerTest, PlaysFramesInTurnLoopsPausesAndResumes) {
    player.setURL(file("clip.gif", twoFrameAnimation()));
    player.setLooping(true);
    player.play();
    EXPECT_EQ(player.currentFrame(), -1);  // never inside play()
    run(0);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(ready, 1);
    run(100);
    EXPECT_EQ(player.currentFrame(), 1);
    run(100);
    EXPECT_EQ(player.currentFrame(), 0);  // round again
    EXPECT_EQ(ready, 1);

    player.pause();
    run(1000);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_FALSE(player.isPlaying());
    player.playFromCurrentTime();
    run(0);
    EXPECT_EQ(player.currentFrame(), 1);  // on from where it stopped
    EXPECT_TRUE(failures.isEmpty());

    // Without looping it stops on its last frame.
    player.setLooping(false);
    run(100);
    run(100);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, AFileItCannotDecodeOrFindFailsLater) {
    for (const QUrl& url : {file("login_bg.mp4", QByteArray("\0\0\0\x18" "ftypmp42", 12)), QUrl::fromLocalFile(folder.filePath("gone.mp4")), QUrl()}) {
        failures.clear();
        player.setURL(url);
        player.play();
        EXPECT_TRUE(failures.isEmpty());  // reported as from the player's own thread
        run(0);
        EXPECT_EQ(failures.size(), 1) << qPrintable(url.toString());
        EXPECT_FALSE(player.isPlaying());
    }
    EXPECT_EQ(ready, 0);
}
