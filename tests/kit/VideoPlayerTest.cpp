// The video player on the kit clock: frames of an animated image or an MP4 in turn, looping, pause
// and resume, and a failure for a file it cannot decode or cannot find.
#include "kit/anim/Clock.h"
#include "kit/media/VideoFileReader.h"
#include "kit/media/VideoPlayer.h"
#include "rx/TestScheduler.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A 1 × 1 animated image of two frames (red, then blue), 100 ms each, looping.
QByteArray twoFrameAnimation() {
    QByteArray gif("GIF89a");
    gif.append(QByteArray::fromHex("01000100800000" "ff0000" "0000ff"));
    // This block asks for looping within the file itself, yet the player goes by its own
    // setLooping: with that off, the same file stops at its end.
    gif.append(QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000"));
    for (const char* pixels : {"024401", "024c01"}) {
        gif.append(QByteArray::fromHex("21f904000a000000"));
        gif.append(QByteArray::fromHex("2c0000000001000100" "00" "02"));
        // The size-and-fill constructor is needed for the closing zero byte, since a "\0" literal
        // would be taken as an empty C string and add nothing.
        gif.append(QByteArray::fromHex(pixels) + QByteArray(1, '\0'));
    }
    gif.append(';');
    return gif;
}

// A 16 × 16 H.264 MP4 of three frames at 10 frames a second: red, green, blue.
QByteArray threeFrameVideo() {
    // The clip is embedded whole, so the test needs no asset on disk. An MP4 records sizes and
    // offsets of its own parts, so bytes cannot be inserted or dropped here without breaking it.
    return QByteArray::fromHex(
        "000000206674797069736f6d0000020069736f6d69736f32617663316d703431000002fc6d6f6f760000006c6d7668640000"
        "00000000000000000000000003e80000012c0001000001000000000000000000000000010000000000000000000000000000"
        "0001000000000000000000000000000040000000000000000000000000000000000000000000000000000000000000020000"
        "024b7472616b0000005c746b686400000003000000000000000000000001000000000000012c000000000000000000000000"
        "0000000000010000000000000000000000000000000100000000000000000000000000004000000000100000001000000000"
        "0024656474730000001c656c737400000000000000010000012c0000000000010000000001c36d646961000000206d646864"
        "0000000000000000000000000000280000000c0055c400000000002d68646c72000000000000000076696465000000000000"
        "000000000000566964656f48616e646c6572000000016e6d696e6600000014766d6864000000010000000000000000000000"
        "2464696e660000001c6472656600000000000000010000000c75726c20000000010000012e7374626c000000be7374736400"
        "00000000000001000000ae617663310000000000000001000000000000000000000000000000000010001000480000004800"
        "000000000000010c4c617663206c696278323634000000000000000000000000000000000000000018ffff00000034617663"
        "430164000affe100176764000aacb23d8088000003000800000300a07891324001000668ebc3cb22c0fdf8f8000000001070"
        "6173700000000100000001000000146274727400000000000007650000076500000018737474730000000000000001000000"
        "03000004000000001c737473630000000000000001000000010000000300000001000000207374737a000000000000000000"
        "000003000000180000001700000018000000147374636f00000000000000010000032c0000003d75647461000000356d6574"
        "61000000000000002168646c7200000000000000006d6469726170706c00000000000000000000000008696c737400000008"
        "667265650000004f6d646174000000146588840dfffee103f814cf7bf98c6add5165a64100000013658882037ffee103f814"
        "b29c18db966d42adfc000000146588840dfffee103f814d74dfe638f43d90168c1");
}

// The colour a frame is mostly of: 0 red, 1 green, 2 blue.
int dominantChannel(const QImage& image) {
    // One pixel at the centre is enough, as each test frame is a single colour. H.264 is lossy, so
    // the strongest channel is compared and not the exact colour.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const int v[] = {c.red(), c.green(), c.blue()};
    // The pointer difference is the channel's index: {10, 240, 20} gives 1. On a tie the first
    // channel wins, so black or grey reads as 0.
    return int(std::max_element(v, v + 3) - v);
}

// Runs the player on virtual time and records its callbacks. The order of the members matters:
// mock is built from clock, and player comes after mock, so the mocked clock is in place for the
// player's whole life.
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
    // Writes the bytes into the temporary folder and returns their URL. The QFile closes on
    // return, so the content is flushed before a player or reader opens it. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QUrl file(const QString& name, const QByteArray& bytes) {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    // Moves virtual time on and runs what falls due. run(0) moves no time but still runs work that
    // is due now, such as the first frame after play().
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
    // Long enough for ten more frames if the pause had left a timer running.
    run(1000);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_FALSE(player.isPlaying());
    player.playFromCurrentTime();
    // Resuming shows the next frame at once; no part of frame 0's 100 ms is waited for again.
    run(0);
    EXPECT_EQ(player.currentFrame(), 1);  // on from where it stopped
    EXPECT_TRUE(failures.isEmpty());

    // Without looping it stops on its last frame.
    player.setLooping(false);
    // Frame 1 is already the last one, so its time runs out within these steps and playback ends
    // without going round.
    run(100);
    run(100);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, AFileItCannotDecodeOrFindFailsLater) {
    // Three ways to fail: a file with a header and no content, a missing file and an empty URL.
    // The length 12 is passed because the leading zero bytes would end a C string, and the literal
    // is split because the escape \x18 would otherwise swallow the f of ftyp as another hex digit.
    for (const QUrl& url : {file("login_bg.mp4", QByteArray("\0\0\0\x18" "ftypmp42", 12)), QUrl::fromLocalFile(folder.filePath("gone.mp4")), QUrl()}) {
        // The same player takes each URL in turn, so the list is emptied to count one failure for
        // each.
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

TEST_F(VideoPlayerTest, AnMp4DecodesFrameByFrameAtItsRateAndLoops) {
    const QUrl url = file("clip.mp4", threeFrameVideo());
    kit::VideoFileReader reader(url.toLocalFile());
    ASSERT_TRUE(reader.isValid()) << qPrintable(reader.errorString());
    EXPECT_EQ(reader.nextImageDelay(), 100);
    // The second round shows that rewind() really returns to the first frame after the end was
    // reached.
    for (int round = 0; round < 2; ++round) {
        for (int expected : {0, 1, 2}) {
            const QImage frame = reader.read();
            ASSERT_FALSE(frame.isNull());
            EXPECT_EQ(frame.size(), QSize(16, 16));
            EXPECT_EQ(dominantChannel(frame), expected) << "round " << round;
        }
        EXPECT_TRUE(reader.read().isNull());  // its end
        EXPECT_TRUE(reader.rewind());
    }

    player.setURL(url);
    player.setLooping(true);
    player.play();
    run(0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(player.currentFrame(), 0);
    // One step crosses two due times, frame 1 at 100 ms and frame 2 at 200 ms; the next 100 ms
    // wraps round to frame 0.
    run(200);
    EXPECT_EQ(player.currentFrame(), 2);
    run(100);
    EXPECT_EQ(player.currentFrame(), 0);  // round again
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(failures.isEmpty());
}
