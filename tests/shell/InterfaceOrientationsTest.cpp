// Which orientations the app allows, from the screen the window's root presents.
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "shell/services/BVInterfaceOrientations.h"

#include <gtest/gtest.h>

#include <functional>

namespace orientation_screens {
// Its mask allows landscape alone, on phone and tablet alike. The override is the only thing that
// sets it apart from a plain view controller.
class BVLandscapeScreenKLineVC : public kit::ViewController {
public:
    unsigned supportedOrientations() const override { return kit::LandscapeMask; }
};
// Adds no override, so the two login rows below differ only in whether a navigation controller
// wraps the screen.
class BVLoginViewController : public kit::ViewController {};
} // namespace orientation_screens

namespace {

using namespace BVInterfaceOrientations;
using namespace orientation_screens;

// The second argument of supportedFor picks the tablet rules, so one window serves both columns.
// No window, no root and a plain root with nothing presented come first, as the fallbacks the
// table builds on.
TEST(InterfaceOrientations, FollowThePresentedScreenOnPhoneAndTablet) {
    EXPECT_EQ(supportedFor(nullptr, false), unsigned(Portrait));
    EXPECT_EQ(supportedFor(nullptr, true), unsigned(All));

    kit::Window window;
    EXPECT_EQ(supportedFor(&window, true), unsigned(All)) << "no root";
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    EXPECT_EQ(supportedFor(&window, false), unsigned(Portrait));
    EXPECT_EQ(supportedFor(&window, true), unsigned(All));

    struct Case {
        const char* what;
        // A factory rather than a pointer, so that each screen is built only when its row runs.
        std::function<kit::ViewController*()> make;
        unsigned phone, tablet;
    };
    // A tablet shows why phone and tablet need separate columns: login in a stack gets the two
    // upright orientations there, while the same login on its own gets All. On a phone both get
    // Portrait.
    const Case cases[] = {
        {"landscape chart", [] { return new BVLandscapeScreenKLineVC; }, Landscape, Landscape},
        {"login in a navigation stack", [] { return new kit::NavigationController(new BVLoginViewController); },
         Portrait, Portrait | PortraitUpsideDown},
        {"login on its own", [] { return new BVLoginViewController; }, Portrait, All},
        {"any other screen", [] { return new kit::ViewController; }, Portrait, All},
    };
    for (const Case& c : cases) {
        root->present(c.make(), false);
        EXPECT_EQ(supportedFor(&window, false), c.phone) << c.what;
        EXPECT_EQ(supportedFor(&window, true), c.tablet) << c.what;
        // Clears the root before the next row, which presents on the same root.
        root->dismiss(false);
    }
}

// The window follows as screens appear and leave: the phone turns for the chart and back upright
// after it, whatever orientation it started in; the tablet keeps the one it is in.
TEST(InterfaceOrientations, TheWindowTurnsBackWhenTheChartLeaves) {
    // Starts sideways on purpose: a phone that began upright would pass the first check even if
    // install turned nothing.
    kit::Window phone(kit::DeviceProfile::phone(), kit::Orientation::Landscape);
    auto* root = new kit::ViewController;
    phone.setRootViewController(root);
    install(phone);
    EXPECT_EQ(phone.orientation(), kit::Orientation::Portrait) << "a phone screen is upright";
    EXPECT_FALSE(phone.requestOrientation(kit::Orientation::Landscape));

    root->present(new BVLandscapeScreenKLineVC, false);
    EXPECT_EQ(phone.orientation(), kit::Orientation::Landscape);
    EXPECT_EQ(phone.screenSize(), QSizeF(812, 375));
    EXPECT_FALSE(phone.requestOrientation(kit::Orientation::Portrait)) << "the chart stays sideways";
    root->dismiss(false);
    EXPECT_EQ(phone.orientation(), kit::Orientation::Portrait);
    EXPECT_EQ(phone.screenSize(), QSizeF(375, 812));
    // Runs the pending layout so that the root view's frame can be compared with the turned
    // window.
    phone.layoutIfNeeded();
    EXPECT_EQ(root->view()->frame().size(), QSizeF(375, 812));

    // Presented with its slide, the chart turns the window as it starts and comes in at the
    // landscape size, not laid out upright until the slide ends.
    auto clock = rx::TestScheduler::make();
    {
        // Time now moves only through advanceBy, so the checks right after present see the slide
        // at its very start. The mock lasts until the block ends.
        kit::Clock::Mock mock{clock};
        auto* chart = new BVLandscapeScreenKLineVC;
        root->present(chart, true);
        EXPECT_EQ(phone.orientation(), kit::Orientation::Landscape);
        EXPECT_EQ(chart->view()->frame().size(), QSizeF(812, 375));
        clock->advanceBy(std::chrono::seconds(1));
        EXPECT_EQ(root->presentedViewController(), chart);
        root->dismiss(false);
        EXPECT_EQ(phone.orientation(), kit::Orientation::Portrait);
    }

    kit::Window tablet(kit::DeviceProfile::tablet(), kit::Orientation::Landscape);
    auto* pad = new kit::ViewController;
    tablet.setRootViewController(pad);
    install(tablet);
    EXPECT_EQ(tablet.orientation(), kit::Orientation::Landscape);
    pad->present(new BVLandscapeScreenKLineVC, false);
    pad->dismiss(false);
    EXPECT_EQ(tablet.orientation(), kit::Orientation::Landscape);
    // The accepted request shows that the tablet stayed in landscape by keeping its orientation,
    // not because portrait was barred.
    EXPECT_TRUE(tablet.requestOrientation(kit::Orientation::Portrait));
}

} // namespace
