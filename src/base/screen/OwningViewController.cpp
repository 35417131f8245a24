#include "base/screen/OwningViewController.h"

#include "base/ScreenMetrics.h"
#include "kit/controller/ControllerView.h"
#include "kit/controller/NavigationController.h"
#include "kit/window/Window.h"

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

int notchSide(kit::ViewController* screen) {
    if (!screen) return 2;
    const kit::Insets insets = screen->safeAreaInsets();
    if (insets.left > 0) return 0;
    if (insets.right > 0) return 1;
    return 2;
}
