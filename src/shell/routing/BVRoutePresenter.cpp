#include "shell/routing/BVRoutePresenter.h"

#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "shell/routing/BVRouteOpener.h"

namespace {

// The context is the navigation controller to push on; a screen inside one serves as well.
kit::NavigationController* stackOf(QObject* context) {
    if (auto* navigation = qobject_cast<kit::NavigationController*>(context)) return navigation;
    auto* controller = qobject_cast<kit::ViewController*>(context);
    return controller ? controller->navigationController() : nullptr;
}

} // namespace

namespace BVRoutePresenter {

void install() {
    BVRouteScreens::setPresenter(&show);
    // Openers without a context of their own use the selected tab of the window's root.
    BVRouteOpener::setSelectionProvider([] {
        kit::Window* window = kit::Window::keyWindow();
        auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr;
        if (!tabs) return BVRouteOpener::Selection{};
        return BVRouteOpener::Selection{true, qobject_cast<kit::NavigationController*>(tabs->selectedViewController())};
    });
}

bool show(QObject* screen, QObject* context, BVRoutePresentation presentation) {
    auto* controller = qobject_cast<kit::ViewController*>(screen);
    if (!controller) return false;
    switch (presentation) {
    case BVRoutePresentation::push:
    case BVRoutePresentation::pushHidingBottomBar: {
        kit::NavigationController* navigation = stackOf(context);
        if (!navigation) return false;
        if (presentation == BVRoutePresentation::pushHidingBottomBar) controller->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(controller, true);
        return true;
    }
    case BVRoutePresentation::presentFullScreen:
    case BVRoutePresentation::presentSheet: {
        auto* presenter = qobject_cast<kit::ViewController*>(context);
        if (!presenter) return false;
        // A screen made for the app's bottom sheet is shown in it.
        if (presentation == BVRoutePresentation::presentSheet && dynamic_cast<BVPanModalPresentable*>(controller)) {
            presentPanModal(presenter, controller);
            return true;
        }
        kit::ViewController* shown = controller;
        if (presentation == BVRoutePresentation::presentFullScreen) {
            shown = new kit::NavigationController(controller);
            shown->setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
        } else {
            shown->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
        }
        presenter->present(shown, true);
        return true;
    }
    }
    return false;
}

} // namespace BVRoutePresenter
