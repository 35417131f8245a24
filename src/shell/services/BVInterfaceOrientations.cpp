#include "shell/services/BVInterfaceOrientations.h"

#include "base/screen/TypeName.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"

namespace BVInterfaceOrientations {

namespace {

bool isA(const kit::ViewController* vc, QLatin1StringView screenName) {
    return vc && unqualifiedTypeName(typeid(*vc)) == screenName;
}

} // namespace

unsigned supportedFor(const kit::Window* window, bool isPad) {
    const kit::ViewController* root = window ? window->rootViewController() : nullptr;
    const kit::ViewController* presented = root ? root->presentedViewController() : nullptr;
    // A presented screen that turns only sideways (the landscape chart) holds the window there.
    if (presented && presented->supportedOrientations() == kit::LandscapeMask) return Landscape;
    if (!isPad) return Portrait;
    if (auto* nav = qobject_cast<const kit::NavigationController*>(presented); nav && isA(nav->topViewController(), BVScreenName::login))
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
