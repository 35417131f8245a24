#include "base/screen/OwningViewController.h"

#include "base/display/ScreenMetrics.h"
#include "kit/controller/ControllerView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/Geometry.h"

kit::ViewController* owningViewController(kit::View* view) {
    for (kit::View* v = view; v; v = v->superview())
        if (auto* host = qobject_cast<kit::ControllerView*>(v); host && host->owner()) return host->owner();
    return nullptr;
}

kit::NavigationController* owningNavigationController(kit::View* view) {
    kit::ViewController* owner = owningViewController(view);
    return owner ? owner->navigationController() : nullptr;
}

kit::ViewController* topViewControllerOfKeyWindow() {
    kit::Window* window = currentKeyWindow();
    return window ? kit::topViewController(window->rootViewController()) : nullptr;
}

int notchSide(const kit::Insets& safeArea) {
    if (safeArea.left > 0) return 0;
    if (safeArea.right > 0) return 1;
    return 2;
}

int notchSide(kit::ViewController& controller) { return notchSide(controller.view()->safeAreaInsets()); }
