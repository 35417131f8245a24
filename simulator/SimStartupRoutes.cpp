// The configuration the app loads behind its splash screen.
#include "SimRouter.h"
#include "SimState.h"

#include <QJsonArray>

namespace {

// Builds a POST route that answers with one entry of the state's content. The key is captured by
// value because the handler outlives this call, and the entry is looked up on each request instead
// of being fixed at registration.
SimRoute contentRoute(const QString& key, bool needsSession = false) {
    return {"POST", needsSession, {}, [key](SimCall& call) { return SimReply::ok(call.state.content(key)); }};
}

} // namespace

// Registers each path with either a handler of its own or contentRoute, for replies that are one
// content entry unchanged.
void addStartupRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.index/get_websocket_config"),
               {"POST", false, {}, [](SimCall& call) { return SimReply::ok(call.state.socketConfig()); }});
    router.add(QStringLiteral("app.index/get_region"),
               {"GET", false, {}, [](SimCall& call) { return SimReply::ok(call.state.countries()); }});
    router.add(QStringLiteral("app.index/get_userip"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject info = call.state.content(QStringLiteral("ipInfo")).toObject();
                   // Only this reply's copy of ipInfo gets the caller's address; the stored
                   // content stays as loaded.
                   info.insert(QStringLiteral("ip"), call.request.remoteAddress);
                   return SimReply::ok(info);
               }});
    router.add(QStringLiteral("app.common/last_version"), contentRoute(QStringLiteral("version")));
    router.add(QStringLiteral("app.index/get_statement"), contentRoute(QStringLiteral("statement")));
    // The AI pattern pages are served by the simulator itself, at the address the app called.
    router.add(QStringLiteral("app.index/get_webview_url"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject urls = call.state.content(QStringLiteral("webviewUrl")).toObject();
                   QJsonObject pattern = urls.value(QStringLiteral("ai_pattern")).toObject();
                   const QByteArray host = call.request.header("host");
                   if (!host.isEmpty())
                       pattern.insert(QStringLiteral("url"), QStringLiteral("http://%1%2").arg(QString::fromLatin1(host), pattern.value(QStringLiteral("url")).toString()));
                   // The nested object was taken out as a copy, so it has to be put back for the
                   // new url to show.
                   urls.insert(QStringLiteral("ai_pattern"), pattern);
                   return SimReply::ok(urls);
               }});
    router.add(QStringLiteral("app.user/app_advertising"), contentRoute(QStringLiteral("openScreenAd")));
    router.add(QStringLiteral("app.index/notice_dialog"), contentRoute(QStringLiteral("notices")));
    router.add(QStringLiteral("app.activity/activity_dialog"), contentRoute(QStringLiteral("activityPopups")));
    // The one route here that asks for a session.
    router.add(QStringLiteral("app.coupon/special_coupon"), contentRoute(QStringLiteral("couponPopups"), true));
    router.add(QStringLiteral("app.index/get_withdraw_config"), contentRoute(QStringLiteral("withdrawConfig")));
}
