// Which orientations the app allows, from the screen the window's root presents.
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/window/Window.h"
#include "shell/services/BVInterfaceOrientations.h"

#include <gtest/gtest.h>

#include <functional>

namespace orientation_screens {
class BVLandscapeScreenKLineVC : public kit::ViewController {
public:
    unsigned supportedOrientations() const override { return kit::LandscapeMask; }
};
class BVLoginViewController : public kit::ViewController {};
} // namespace orientation_screens

namespace {

using namespace BVInterfaceOrientations;
using namespace orientation_screens;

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
        std::function<kit::ViewController*()> make;
        unsigned phone, tablet;
    };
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
        root->dismiss(false);
    }
}

} // namespace
