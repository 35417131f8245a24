#pragma once

namespace kit {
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
