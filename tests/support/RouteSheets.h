#pragma once
// Route screens asked for as sheets come up as the app's bottom sheets over the screen that asked,
// as the shell's presenter does; any other presentation is left to the route's default.
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/controller/ViewController.h"

namespace bvtest {

inline void presentRouteSheetsAsBottomSheets() {
    BVRouteScreens::setPresenter([](QObject* screen, QObject* context, BVRoutePresentation presentation) {
        auto* sheet = qobject_cast<kit::ViewController*>(screen);
        auto* opener = qobject_cast<kit::ViewController*>(context);
        if (!sheet || !opener || presentation != BVRoutePresentation::presentSheet) return false;
        presentPanModal(opener, sheet);
        return true;
    });
}

} // namespace bvtest
