#pragma once

namespace kit {
class Window;
}

// The interface orientations the app allows for a window, as the platform numbers them
// (portrait 2, upside down 4, landscape right 8, landscape left 16). Decided from the screen the
// window's root presents: the landscape chart turns both kinds of device sideways, the login
// screen keeps a tablet upright, and a phone is otherwise portrait only.
namespace BVInterfaceOrientations {
enum : unsigned {
    Portrait = 2,
    PortraitUpsideDown = 4,
    LandscapeRight = 8,
    LandscapeLeft = 16,
    Landscape = LandscapeLeft | LandscapeRight,
    All = Portrait | PortraitUpsideDown | Landscape,
};

unsigned supportedFor(const kit::Window* window, bool isPad);
// Makes the window follow supportedFor (by its device profile) each time a screen appears or
// leaves: a phone turns back upright when the landscape chart goes.
void install(kit::Window& window);
} // namespace BVInterfaceOrientations
