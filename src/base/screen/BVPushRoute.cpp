#include "base/screen/BVPushRoute.h"

#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"

void pushRoute(kit::View* view, const QString& route) {
    kit::ViewController* owner = view ? owningViewController(view) : nullptr;
    appNavigator().open(route, owner ? owner->navigationController() : nullptr);
}
