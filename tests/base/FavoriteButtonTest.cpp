#include "base/button/DOFavoriteButton.h"
#include "kit/anim/Clock.h"
#include "kit/Touch.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "support/TestSupport.h"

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

// The burst as drawn: the filled circle hollows from its centre until the hole meets its edge and
// the ring has gone, before the circle's own animation ends.
TEST(FavoriteButton, TheBurstCircleHollowsIntoARingThatVanishes) {
    auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    DOFavoriteButton b; // no image: circle and rays only
    b.setFrame({0, 0, 80, 80});
    b.show();
    const auto circleColourAt = [&](double radius) {
        const QImage picture = b.grab().toImage();
        const QColor c = picture.pixelColor(QPoint(int(40 + radius), 40));
        return c.alpha() > 200 && std::abs(c.red() - b.circleColor.red()) < 12 && std::abs(c.green() - b.circleColor.green()) < 12;
    };
    b.select();
    clock->advanceBy(std::chrono::milliseconds(67)); // a fifth of the circle's time: full size, a small hole
    EXPECT_TRUE(circleColourAt(10));
    EXPECT_FALSE(circleColourAt(2));
    clock->advanceBy(std::chrono::milliseconds(100)); // half-way: a ring about its edge
    EXPECT_TRUE(circleColourAt(25));
    EXPECT_FALSE(circleColourAt(12));
    clock->advanceBy(std::chrono::milliseconds(133)); // nine tenths: the hole has reached the edge
    for (double r : {18.0, 22.0, 24.0, 26.0}) EXPECT_FALSE(circleColourAt(r)) << r;
}

// A finger pressed on the button dims it, dragged off brightens it, lifted leaves it as it was.
TEST(FavoriteButton, APressDimsItAndChangesNoSelection) {
    kit::Window window;
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* b = new DOFavoriteButton;
    screen->view()->addSubview(b);
    b->setFrame({100, 200, 40, 40});
    bvtest::mouse(&window, QEvent::MouseButtonPress, {120, 220});
    EXPECT_DOUBLE_EQ(b->alpha(), 0.4);
    bvtest::mouse(&window, QEvent::MouseMove, {220, 320});
    EXPECT_DOUBLE_EQ(b->alpha(), 1.0);
    bvtest::mouse(&window, QEvent::MouseMove, {121, 221});
    EXPECT_DOUBLE_EQ(b->alpha(), 0.4);
    bvtest::mouse(&window, QEvent::MouseButtonRelease, {121, 221});
    EXPECT_DOUBLE_EQ(b->alpha(), 1.0);
    EXPECT_FALSE(b->isSelected());
}
