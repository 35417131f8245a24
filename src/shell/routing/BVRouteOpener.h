#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Opens routes on the selected tab and guards routes that come from outside the app (push
// payloads, universal links, adverts, deferred deep links, quick actions).
namespace BVRouteOpener {

// What the window shows: whether its root is the tab bar controller, and the navigation
// controller of the selected tab (null when the selected index is out of range or the tab holds
// no navigation controller). Installed by the tab shell.
struct Selection {
    bool tabBarRoot = false;
    QObject* navigationController = nullptr;
};
void setSelectionProvider(std::function<Selection()> provider);
Selection currentSelection();

// Opens `route` on the selected tab's navigation controller; false when there is none or the
// router did not take the route.
bool openOnSelectedTab(const QString& route);

// A route from outside (guarded by BVOutsideRoutes::isAllowedFromOutside): opened on the selected tab when allowed; otherwise one console line.
bool openFromOutside(const QString& route);

// A universal link's page: opened at once when the tab bar is the root, else kept as the pending
// route (replacing an earlier one) for the tab bar to open once it exists.
void openOrKeepPending(const QString& route);

} // namespace BVRouteOpener
