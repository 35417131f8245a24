#include "shell/routing/BVRouteTable.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

// The route a signed-out user asked for, waiting for the sign-in it opened.
struct RouteAfterSignIn {
    QUrl url;
    QPointer<QObject> context;
    bool waiting = false;
    sys::NotificationCenter::ObserverId signedIn = 0;
    sys::NotificationCenter::ObserverId cancelled = 0;
};

RouteAfterSignIn& routeAfterSignIn() {
    static RouteAfterSignIn waiting;
    return waiting;
}

void forgetRouteAfterSignIn() {
    RouteAfterSignIn& waiting = routeAfterSignIn();
    if (!waiting.waiting) return;
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.removeObserver(waiting.signedIn);
    center.removeObserver(waiting.cancelled);
    waiting = RouteAfterSignIn{};
}

bool openAfterSignIn(const QUrl& url, QObject* context) {
    forgetRouteAfterSignIn();
    RouteAfterSignIn& waiting = routeAfterSignIn();
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    waiting.url = url;
    waiting.context = context;
    waiting.waiting = true;
    waiting.signedIn = center.addObserver(BVNotificationName::loginSuccess, [](const sys::Notification&) {
        const QUrl route = routeAfterSignIn().url;
        const QPointer<QObject> on = routeAfterSignIn().context;
        forgetRouteAfterSignIn();
        if (on && isLoggedIn()) appNavigator().open(route, on.data());
    });
    waiting.cancelled = center.addObserver(BVNotificationName::cancelLogin, [](const sys::Notification&) { forgetRouteAfterSignIn(); });
    return appNavigator().open(QStringLiteral("bv://user/login"), context);
}

} // namespace

QVariantMap routeFields(const BVRouteEntry& entry, const QUrl& url) {
    QVariantMap fields;
    for (const BVRouteField& field : entry.fields) {
        const auto value = routeQueryItem(url, QLatin1String(field.item));
        const QString name = QLatin1String(field.field);
        switch (field.kind) {
        case BVRouteField::Kind::text:
            if (value) fields.insert(name, *value);
            break;
        case BVRouteField::Kind::textOrZero:
            fields.insert(name, value.value_or(QStringLiteral("0")));
            break;
        case BVRouteField::Kind::integer:
            fields.insert(name, routeIntegerValue(value));
            break;
        }
    }
    return fields;
}

void registerRouteTable(const std::vector<BVRouteEntry>& table) {
    for (const BVRouteEntry& entry : table) {
        appNavigator().handle(QLatin1String(entry.pattern), [entry](const QUrl& url, const QVariantMap&, QObject* context) {
            if (entry.access == BVRouteAccess::signedIn && !isLoggedIn()) return openAfterSignIn(url, context);
            const QString screen = !entry.tabletScreen.isEmpty() && isIPad() ? entry.tabletScreen : entry.screen;
            if (!BVRouteScreens::hasScreen(screen)) {
                BVConsole::print(QStringLiteral("🔄 [route] %1 opens %2, which this build does not have yet")
                                     .arg(BVURLNavigator::patternOf(url), screen));
                return false;
            }
            return BVRouteScreens::show(screen, routeFields(entry, url), context, entry.presentation);
        });
    }
}
