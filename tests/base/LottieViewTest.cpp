/*
 * Checks that the logo animations load, draw and play in step with a clock the test controls.
 * Playback is compared with progress worked out from the seconds advanced, within small
 * tolerances, as both time and frames come in steps. Drawing is judged by counting the pixels that
 * are not transparent, not by comparing pictures. The AnimationClock must exist before a view
 * starts to play, so that no real time gets in.
 */
#include "base/progress/BVLogoAnimationView.h"
#include "kit/anim/Clock.h"
#include "kit/lottie/LottieAnimation.h"
#include "kit/theme/Theme.h"
#include "rx/TestScheduler.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct AnimationClock {
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    kit::Clock::Mock mock{scheduler};
    // Rounds to whole milliseconds, so 0.4167 s advances 417 ms; exact progress cannot be expected
    // after it.
    void advance(double seconds) { scheduler->advanceBy(rx::Duration(std::llround(seconds * 1000))); }
};

// Pixels of the view drawn on a clear canvas that are not transparent.
int paintedPixels(kit::View& view) {
    QImage image(view.frame().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the count would mean nothing.
    image.fill(Qt::transparent);
    view.render(&image);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

TEST(LottieView, BothLogoFilesLoadAndDraw) {
    for (const char* name : {"logo-loading", "logo-loading_lt"}) {
        const auto animation = kit::LottieAnimation::named(QString::fromLatin1(name));
        ASSERT_TRUE(animation) << name;
        EXPECT_EQ(animation->size(), QSize(64, 64));
        EXPECT_GT(animation->totalFrames(), 60);
        // The same pointer for the same name shows that the loaded animation is shared.
        EXPECT_EQ(animation.get(), kit::LottieAnimation::named(QString::fromLatin1(name)).get()) << "parsed once";
        BVLogoAnimationView view(QString::fromLatin1(name), 1);
        view.setFrame({0, 0, 40, 40});
        view.setCurrentProgress(0.5);
        // The view has 40 x 40 = 1600 pixels, so more than an eighth of them must be painted.
        EXPECT_GT(paintedPixels(view), 200) << name;
    }
}

TEST(LottieView, LoopingPlaybackStepsFramesOnTheKitClock) {
    AnimationClock time;
    BVLogoAnimationView logo(QStringLiteral("logo-loading"), 3);
    const int last = logo.animation()->totalFrames() - 1;
    // The view plays at speed 3, so a cycle takes a third of the file's duration.
    const double cycle = logo.animation()->duration() / 3;
    EXPECT_DOUBLE_EQ(logo.cycleDuration(), cycle);

    logo.play();
    EXPECT_TRUE(logo.isAnimationPlaying());
    EXPECT_EQ(logo.currentFrame(), 0);
    time.advance(cycle / 2);
    EXPECT_NEAR(logo.currentFrame(), last / 2, 2);
    // Half a cycle and three quarters make 1.25 cycles, hence a progress of 0.25.
    time.advance(cycle * 3 / 4); // past the end of the first cycle: a quarter into the second
    EXPECT_NEAR(logo.currentProgress(), 0.25, 0.02);
    EXPECT_TRUE(logo.isAnimationPlaying());

    logo.pause();
    const double paused = logo.currentProgress();
    time.advance(cycle);
    EXPECT_DOUBLE_EQ(logo.currentProgress(), paused);

    // Resumed at five times the file's speed: half a cycle on in a tenth of the file's time.
    logo.setAnimationSpeed(5);
    logo.play();
    // At speed 5 a cycle is a fifth of the file's time and half of that a tenth, so progress goes
    // from about 0.25 to 0.75.
    time.advance(logo.animation()->duration() / 5 * 0.5);
    EXPECT_NEAR(logo.currentProgress(), paused + 0.5, 0.02);
    // Past the end of that partial cycle it goes on with whole ones.
    time.advance(logo.cycleDuration() * 0.75);
    EXPECT_TRUE(logo.isAnimationPlaying());
    // From 0.75 another 0.75 of a cycle makes 1.5, so progress is 0.5, which is the paused 0.25
    // plus 0.25.
    EXPECT_NEAR(logo.currentProgress(), paused + 0.25, 0.03);

    logo.stop();
    EXPECT_FALSE(logo.isAnimationPlaying());
    EXPECT_EQ(logo.currentFrame(), 0);
}

TEST(LottieView, SinglePlayEndsOnTheLastFrameAndReportsHowItEnded) {
    AnimationClock time;
    kit::LottieView view(QStringLiteral("logo-loading_lt"));
    std::vector<bool> ends;
    view.play([&](bool finished) { ends.push_back(finished); });
    // The extra tenth of a second carries the clock past the end whatever the rounding.
    time.advance(view.cycleDuration() + 0.1);
    EXPECT_FALSE(view.isAnimationPlaying());
    EXPECT_EQ(view.currentFrame(), view.animation()->totalFrames() - 1);
    EXPECT_EQ(ends, std::vector<bool>{true});

    view.play([&](bool finished) { ends.push_back(finished); }); // from the end: starts over
    time.advance(view.cycleDuration() / 4);
    EXPECT_NEAR(view.currentProgress(), 0.25, 0.02);
    // Stopping in mid-play reports false, so each play has called its handler exactly once.
    view.stop();
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

TEST(LottieView, AMissingAnimationDrawsNothingButStillPlays) {
    AnimationClock time;
    kit::LottieView view(QStringLiteral("no-such-animation"));
    EXPECT_FALSE(view.animation());
    // The canvas takes the view's size, so without a frame the zero count below would prove
    // nothing.
    view.setFrame({0, 0, 30, 30});
    view.play();
    time.advance(0.5);
    // Half the progress after half a second means that a missing animation plays as a cycle of one
    // second.
    EXPECT_NEAR(view.currentProgress(), 0.5, 0.02);
    EXPECT_EQ(paintedPixels(view), 0);
}
