#pragma once

namespace kit {
struct Insets;
class NavigationController;
class View;
class ViewController;
} // namespace kit

// The controller whose view holds `view` (the view itself included), or nullptr: the nearest
// controller's view found going up the superviews.
kit::ViewController* owningViewController(kit::View* view);
// That controller's navigation controller, or nullptr.
kit::NavigationController* owningNavigationController(kit::View* view);
// The screen on top as the user sees it, from the key window's root; nullptr without one.
kit::ViewController* topViewControllerOfKeyWindow();

// Which side a landscape notch is on, read from a safe area: 0 the left (its left inset is above 0),
// else 1 the right (its right inset is), else 2 none.
int notchSide(const kit::Insets& safeArea);
// The same for a controller's view.
int notchSide(kit::ViewController& controller);
