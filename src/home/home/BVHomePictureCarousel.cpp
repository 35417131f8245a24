/*
 * Holds the helpers the header's carousels share: their pager cell identifier, the notification
 * that allows or stops the home page's scrolling, and the opening of a route.
 */
#include "home/home/BVHomePictureCarousel.h"

#include "base/keys/BVBaseNotificationNames.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "sys/EventPosting.h"

namespace BVHomeBlocks {

QString cellIdentifier() { return QStringLiteral("cell"); }

void postScrollEnabled(bool value) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeScrollEnabled, BVScrollEnabling{value});
}

void openRoute(kit::View* view, const QString& route, bool onScreen) {
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(view);
    // A navigation controller is preferred unless onScreen is set; otherwise the owner itself is
    // the context, which is null when no owner is found.
    QObject* context = owner && !onScreen && owner->navigationController() ? static_cast<QObject*>(owner->navigationController()) : owner;
    appNavigator().open(route, context);
}

} // namespace BVHomeBlocks
