#include "base/button/DOFavoriteButton.h"
#include "kit/anim/Clock.h"
#include "kit/Touch.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FavoriteButton, Geometry) {
    EXPECT_EQ(DOFavoriteButton::imageFrame({40, 40}), QRectF(10, 10, 20, 20));
    EXPECT_EQ(DOFavoriteButton::rayFrame({40, 40}), QRectF(5, 5, 30, 30));
}

TEST(FavoriteButton, BurstTimingFollowsTheDuration) {
    DOFavoriteButton b;
    b.duration = 2;
    struct Case { double t; double circle, start, end, opacity, image; };
    // Circle 0.666 s, ray strokes 1.2 s, icon and ray fading 2 s.
    for (auto c : {Case{0, 0, 0, 0, 1, 0}, Case{0.0666, 0.5, 0, 0, 1, 0}, Case{0.65, 1.4, 0.745, -1, 1, -1},
                   Case{0.7, 0, -1, -1, -1, -1}, Case{1.25, 0, 0, 0, -1, -1}, Case{2.1, 0, 0, 0, 0, 1}}) {
        const auto s = b.burstAt(c.t);
        EXPECT_NEAR(s.circleScale, c.circle, 1e-3) << c.t;
        if (c.start >= 0) {
            EXPECT_NEAR(s.strokeStart, c.start, 0.02) << c.t;
        }
        if (c.end >= 0) {
            EXPECT_NEAR(s.strokeEnd, c.end, 1e-3) << c.t;
        }
        if (c.opacity >= 0) {
            EXPECT_NEAR(s.lineOpacity, c.opacity, 1e-3) << c.t;
        }
        if (c.image >= 0) {
            EXPECT_NEAR(s.imageScale, c.image, 1e-3) << c.t;
        }
    }
    // Rays fade between 40 % and 56.7 % of the whole.
    EXPECT_NEAR(b.burstAt(2 * (0.4 + 0.567) / 2).lineOpacity, 0.5, 1e-3);
}

TEST(FavoriteButton, SelectDeselectAndPressFeedback) {
    auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    DOFavoriteButton b;
    b.setFrame({0, 0, 40, 40});
    EXPECT_EQ(b.iconColor(), QColor(136, 153, 166));
    b.select();
    EXPECT_TRUE(b.isSelected());
    EXPECT_TRUE(b.isBursting());
    EXPECT_EQ(b.iconColor(), QColor(255, 172, 51));
    clock->advanceBy(500ms);
    b.deselect(); // cut short, off at once
    EXPECT_FALSE(b.isBursting());
    EXPECT_EQ(b.iconColor(), QColor(136, 153, 166));
    b.select();
    clock->advanceBy(1100ms);
    EXPECT_FALSE(b.isBursting());
    b.select(); // already on: plays again
    EXPECT_TRUE(b.isBursting());
    b.setSelected(true); // no change
    EXPECT_TRUE(b.isBursting());
    b.setSelected(false);
    EXPECT_FALSE(b.isSelected());

    kit::Touch t;
    t.view = &b;
    b.touchesBegan(t);
    EXPECT_DOUBLE_EQ(b.alpha(), 0.4);
    t.rootLocation = {100, 100};
    b.touchesMoved(t);
    EXPECT_DOUBLE_EQ(b.alpha(), 1.0);
    EXPECT_FALSE(b.isSelected());
}
