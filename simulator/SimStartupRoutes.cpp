// The configuration the app loads behind its splash screen.
#include "SimRouter.h"
#include "SimState.h"

#include <QJsonArray>

namespace {

SimRoute contentRoute(const QString& key, bool needsSession = false) {
    return {"POST", needsSession, {}, [key](SimCall& call) { return SimReply::ok(call.state.content(key)); }};
}

} // namespace

void addStartupRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.index/get_websocket_config"),
               {"POST", false, {}, [](SimCall& call) { return SimReply::ok(call.state.socketConfig()); }});
    router.add(QStringLiteral("app.index/get_region"),
               {"GET", false, {}, [](SimCall& call) { return SimReply::ok(call.state.countries()); }});
    router.add(QStringLiteral("app.index/get_userip"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject info = call.state.content(QStringLiteral("ipInfo")).toObject();
                   info.insert(QStringLiteral("ip"), call.request.remoteAddress);
                   return SimReply::ok(info);
               }});
    router.add(QStringLiteral("app.common/last_version"), contentRoute(QStringLiteral("version")));
    router.add(QStringLiteral("app.index/get_statement"), contentRoute(QStringLiteral("statement")));
    router.add(QStringLiteral("app.index/get_webview_url"), contentRoute(QStringLiteral("webviewUrl")));
    router.add(QStringLiteral("app.user/app_advertising"), contentRoute(QStringLiteral("openScreenAd")));
    router.add(QStringLiteral("app.index/notice_dialog"), contentRoute(QStringLiteral("notices")));
    router.add(QStringLiteral("app.activity/activity_dialog"), contentRoute(QStringLiteral("activityPopups")));
    router.add(QStringLiteral("app.coupon/special_coupon"), contentRoute(QStringLiteral("couponPopups"), true));
    router.add(QStringLiteral("app.index/get_withdraw_config"), contentRoute(QStringLiteral("withdrawConfig")));
}
