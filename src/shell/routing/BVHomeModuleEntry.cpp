#include "shell/routing/BVHomeModuleEntry.h"

#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/controller/NavigationController.h"
#include "shell/routing/BVRouteOpener.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"

#include <QDesktopServices>
#include <algorithm>
#include <limits>

namespace {

using K = BVRouteField::Kind;

BVHomeModuleEntry::ExternalOpener& externalOpener() {
    static BVHomeModuleEntry::ExternalOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// Switches the root tab bar to the tab in "a" (0 when missing or not a whole number; a number that
// names no tab keeps the tab shown) and takes the context's stack back to its first screen.
bool openTabRoot(const QUrl& url, const QVariantMap&, QObject* context) {
    if (kit::Window* window = kit::Window::keyWindow())
        if (auto* tabs = qobject_cast<kit::TabBarController*>(window->rootViewController())) {
            const qint64 tab = routeIntegerValue(routeQueryItem(url, QStringLiteral("a")));
            if (tab >= 0 && tab < qint64(tabs->viewControllers().size())) tabs->setSelectedIndex(int(tab));
        }
    if (auto* navigation = qobject_cast<kit::NavigationController*>(context)) navigation->popToRootViewController(true);
    return true;
}

// Hands the address in "a" to the desktop when it is an https address; any other scheme (a local
// file, a script, another app's link) could act outside the browser, so it opens nothing.
bool openOutside(const QUrl& url, const QVariantMap&, QObject*) {
    const QUrl address(routeQueryItem(url, QStringLiteral("a")).value_or(QString()), QUrl::StrictMode);
    if (BVOutsideRoutes::isHttpsAddress(address)) externalOpener()(address);
    return true;
}

} // namespace

const std::vector<BVRouteEntry>& BVHomeModuleEntry::routes() {
    namespace screen = BVScreenName;
    static const std::vector<BVRouteEntry> table{
        {"bv://page/webview", screen::depositWebPage, {{"webUrl", "a"}}},
        {"bv://home/strategy/report", screen::strategyReport, {}},
        {"bv://home/economic/events", screen::economicEvents, {}, BVRoutePresentation::push,
         screen::economicEventsForTablet},
        {"bv://home/active/list", screen::activityList, {}},
        {"bv://home/active/detail", screen::activityDetail, {{"id", "a", K::textOrZero}}},
        {"bv://home/active/web", screen::activityWebPage, {{"webUrl", "a"}, {"titleStr", "b"}}},
        {"bv://calendar/detail", screen::calendarDetail, {{"id", "a", K::textOrZero}}},
        {"bv://home/news/detail", screen::newsDetail, {{"id", "a", K::textOrZero}}},
    };
    return table;
}

void BVHomeModuleEntry::registerRoutes() {
    BVURLNavigator& navigator = appNavigator();
    navigator.handle(QStringLiteral("bv://page/root"), openTabRoot);
    registerRouteTable({routes().front()});
    navigator.handle(QStringLiteral("bv://page/external/open"), openOutside);
    registerRouteTable({routes().begin() + 1, routes().end()});
}

void BVHomeModuleEntry::setExternalOpener(ExternalOpener opener) { externalOpener() = std::move(opener); }
