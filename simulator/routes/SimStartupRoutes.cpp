// The configuration the app loads behind its splash screen.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QJsonArray>
#include <QVersionNumber>

namespace {

SimRoute contentRoute(const QString& key, bool needsSession = false) {
    return {"POST", needsSession, {}, [key](SimCall& call) { return SimReply::ok(call.state.content(key)); }};
}

// A path of this simulator ("/pages/...") as an address on the host the app called; other addresses stay.
QString onCalledHost(const SimCall& call, const QString& address) {
    const QByteArray host = call.request.header("host");
    if (host.isEmpty() || !address.startsWith(QLatin1Char('/'))) return address;
    return QStringLiteral("http://%1%2").arg(QString::fromLatin1(host), address);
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
    // The latest release is offered only to an app older than it: to a current one (or one that
    // names no version) the record comes with an empty "newversion".
    router.add(QStringLiteral("app.common/last_version"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject version = call.state.content(QStringLiteral("version")).toObject();
                   const QVersionNumber latest = QVersionNumber::fromString(version.value(QStringLiteral("newversion")).toString());
                   const QVersionNumber installed = QVersionNumber::fromString(call.text(QStringLiteral("version")));
                   if (installed.isNull() || QVersionNumber::compare(installed, latest) >= 0)
                       version.insert(QStringLiteral("newversion"), QString());
                   return SimReply::ok(version);
               }});
    // The legal documents are served by the simulator itself, at the address the app called.
    router.add(QStringLiteral("app.index/get_statement"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject statement = call.state.content(QStringLiteral("statement")).toObject();
                   QJsonArray items;
                   for (const QJsonValue& value : statement.value(QStringLiteral("statements")).toArray()) {
                       QJsonObject item = value.toObject();
                       item.insert(QStringLiteral("url"), onCalledHost(call, item.value(QStringLiteral("url")).toString()));
                       items.append(item);
                   }
                   statement.insert(QStringLiteral("statements"), items);
                   return SimReply::ok(statement);
               }});
    // The AI pattern and about pages are served by the simulator itself, at the address the app called.
    router.add(QStringLiteral("app.index/get_webview_url"), {"POST", false, {}, [](SimCall& call) {
                   QJsonObject urls = call.state.content(QStringLiteral("webviewUrl")).toObject();
                   for (const QString& key : {QStringLiteral("ai_pattern"), QStringLiteral("about_us")}) {
                       QJsonObject page = urls.value(key).toObject();
                       page.insert(QStringLiteral("url"), onCalledHost(call, page.value(QStringLiteral("url")).toString()));
                       urls.insert(key, page);
                   }
                   return SimReply::ok(urls);
               }});
    router.add(QStringLiteral("app.user/app_advertising"), contentRoute(QStringLiteral("openScreenAd")));
    router.add(QStringLiteral("app.index/notice_dialog"), contentRoute(QStringLiteral("notices")));
    router.add(QStringLiteral("app.activity/activity_dialog"), contentRoute(QStringLiteral("activityPopups")));
    // The coupon popups the user has not claimed yet.
    router.add(QStringLiteral("app.coupon/special_coupon"), {"POST", true, {}, [](SimCall& call) {
                   const QJsonArray claimed = call.state.userRecord(*call.userId).value(QStringLiteral("claimedCoupons")).toArray();
                   QJsonArray open;
                   for (const QJsonValue& coupon : call.state.content(QStringLiteral("couponPopups")).toArray())
                       if (!claimed.contains(coupon.toObject().value(QStringLiteral("id")))) open.append(coupon);
                   return SimReply::ok(open);
               }});
    router.add(QStringLiteral("app.index/get_withdraw_config"), contentRoute(QStringLiteral("withdrawConfig")));
}
