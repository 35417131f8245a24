#include "shell/services/BVInterfaceOrientations.h"

#include "base/screen/TypeName.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/window/Window.h"

namespace BVInterfaceOrientations {

namespace {

bool isA(const kit::ViewController* vc, const char* name) {
    return vc && unqualifiedTypeName(typeid(*vc)) == QLatin1String(name);
}

} // namespace

unsigned supportedFor(const kit::Window* window, bool isPad) {
    const kit::ViewController* root = window ? window->rootViewController() : nullptr;
    const kit::ViewController* presented = root ? root->presentedViewController() : nullptr;
    if (isA(presented, "BVLandscapeScreenKLineVC")) return Landscape;
    if (!isPad) return Portrait;
    if (auto* nav = qobject_cast<const kit::NavigationController*>(presented);
        nav && isA(nav->topViewController(), "BVLoginViewController"))
        return Portrait | PortraitUpsideDown;
    return All;
}

void install(kit::Window& window) {
    window.setOrientationRule([](const kit::Window& w) {
        const unsigned allowed = supportedFor(&w, w.profile().isPad());
        return ((allowed & (Portrait | PortraitUpsideDown)) ? unsigned(kit::PortraitMask) : 0u)
               | ((allowed & Landscape) ? unsigned(kit::LandscapeMask) : 0u);
    });
}

} // namespace BVInterfaceOrientations
