#include "shell/routing/BVRouteOpener.h"

#include "foundation/BVURLNavigator.h"
#include "foundation/stores/BVStartupStore.h"
#include "kit/app/Application.h"
#include "network/BVConsole.h"

#include <QUrl>

namespace {

std::function<BVRouteOpener::Selection()>& provider() {
    static std::function<BVRouteOpener::Selection()> instance;
    return instance;
}

// Routes whose item "a" is a web address the screen loads or the system opens.
const char* const kWebAddressRoutes[] = {
    "bv://main/web", "bv://page/info_webview", "bv://page/webview", "bv://home/active/web", "bv://page/external/open",
};

} // namespace

namespace BVRouteOpener {

void setSelectionProvider(std::function<Selection()> p) { provider() = std::move(p); }

Selection currentSelection() { return provider() ? provider()() : Selection{}; }

bool openOnSelectedTab(const QString& route) {
    const Selection selection = currentSelection();
    if (!selection.tabBarRoot || !selection.navigationController) return false;
    return appNavigator().open(route, selection.navigationController);
}

bool isAllowedFromOutside(const QString& route) {
    if (!appNavigator().canOpen(route)) return false;
    const QUrl url(route);
    const QString pattern = BVURLNavigator::patternOf(url);
    for (const char* webRoute : kWebAddressRoutes) {
        if (pattern != QLatin1String(webRoute)) continue;
        return isHttpsAddress(QUrl(routeQueryItem(url, QStringLiteral("a")).value_or(QString()), QUrl::StrictMode));
    }
    return true;
}

bool isHttpsAddress(const QUrl& address) {
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

bool openFromOutside(const QString& route) {
    if (!isAllowedFromOutside(route)) {
        BVConsole::print(QStringLiteral("⚠️ [route] refused a route from outside the app: %1").arg(route));
        return false;
    }
    // Through the application host, whose route hook opens it on the selected tab.
    return kit::Application::shared().openURL(QUrl(route));
}

void openOrKeepPending(const QString& route) {
    if (!isAllowedFromOutside(route)) {
        BVConsole::print(QStringLiteral("⚠️ [route] refused a route from outside the app: %1").arg(route));
        return;
    }
    if (currentSelection().tabBarRoot) {
        kit::Application::shared().openURL(QUrl(route));
        return;
    }
    BVStartupStore::shared().openPushRoute = route;
}

} // namespace BVRouteOpener
