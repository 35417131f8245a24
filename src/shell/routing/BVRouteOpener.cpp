#include "shell/routing/BVRouteOpener.h"

#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "kit/app/Application.h"
#include "network/BVConsole.h"

#include <QUrl>

namespace {

std::function<BVRouteOpener::Selection()>& provider() {
    static std::function<BVRouteOpener::Selection()> instance;
    return instance;
}

} // namespace

namespace BVRouteOpener {

void setSelectionProvider(std::function<Selection()> p) { provider() = std::move(p); }

Selection currentSelection() { return provider() ? provider()() : Selection{}; }

bool openOnSelectedTab(const QString& route) {
    const Selection selection = currentSelection();
    if (!selection.tabBarRoot || !selection.navigationController) return false;
    return appNavigator().open(route, selection.navigationController);
}

bool openFromOutside(const QString& route) {
    if (!BVOutsideRoutes::isAllowedFromOutside(route)) {
        BVConsole::print(QStringLiteral("⚠️ [route] refused a route from outside the app: %1").arg(route));
        return false;
    }
    // Through the application host, whose route hook opens it on the selected tab.
    return kit::Application::shared().openURL(QUrl(route));
}

void openOrKeepPending(const QString& route) {
    if (!BVOutsideRoutes::isAllowedFromOutside(route)) {
        BVConsole::print(QStringLiteral("⚠️ [route] refused a route from outside the app: %1").arg(route));
        return;
    }
    if (currentSelection().tabBarRoot) {
        kit::Application::shared().openURL(QUrl(route));
        return;
    }
    BVPendingLinksStore::shared().openPushRoute = route;
}

} // namespace BVRouteOpener
