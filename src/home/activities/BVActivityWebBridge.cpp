#include "home/activities/BVActivityWebBridge.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "network/BVBaseURLManager.h"
#include "network/BVTokenAddress.h"
#include "sys/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace BVActivityWebBridge {

namespace {

QString jsonString(const QString& text) {
    // A one-element array written compactly is "[...]": its inside is the text as a JSON string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString compact(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

QString originOf(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return QString();
    const int port = url.port();
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + (port >= 0 ? QStringLiteral(":%1").arg(port) : QString());
}

bool isLoadable(const QUrl& url) {
    return BVTokenAddress::isAllowed(url, QLatin1StringView("https"), QLatin1StringView("http")) && !url.host().isEmpty();
}

} // namespace

std::optional<Message> parseMessage(const QJsonValue& body) {
    if (body.isString()) return Message{body.toString(), std::nullopt, QString()};
    if (!body.isObject()) return std::nullopt;
    const QJsonObject object = body.toObject();
    if (!object.value(QStringLiteral("action")).isString()) return std::nullopt;
    Message message;
    message.action = object.value(QStringLiteral("action")).toString();
    const QJsonValue params = object.value(QStringLiteral("params"));
    message.params = params.isObject() ? params.toObject() : object;
    if (object.value(QStringLiteral("callbackId")).isString()) message.callbackId = object.value(QStringLiteral("callbackId")).toString();
    return message;
}

QString replyScript(const QString& callbackId, int code, const QJsonObject& data) {
    if (callbackId.isEmpty()) return QString();
    return QStringLiteral("window.bvBridgeCallback && window.bvBridgeCallback(%1, %2)")
        .arg(jsonString(callbackId), compact(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}}));
}

QString eventScript(const QString& name, const QJsonObject& payload) {
    return QStringLiteral("window.bvOnEvent && window.bvOnEvent(%1, %2)").arg(jsonString(name), compact(payload));
}

QString themeScript(const QString& theme) { return QStringLiteral("window.setTheme && window.setTheme(%1)").arg(jsonString(theme)); }

QStringList trustedOrigins() {
    QStringList origins;
    const QVariant stored = sys::UserDefaults::standard().object(trustedHostsKey);
    const QStringList hosts = stored.isValid() ? stored.toStringList()
                                               : QStringList{QStringLiteral("https://www.brisvale.example"), QStringLiteral("https://h5.brisvale.example")};
    for (const QString& host : hosts)
        if (const QString origin = originOf(QUrl(host)); !origin.isEmpty()) origins.append(origin);
    const QUrl api = BVBaseURLManager::shared().currentURL();
    if (isLoadable(api)) origins.append(originOf(api));
    return origins;
}

bool isTrusted(const QUrl& page) { return isLoadable(page) && trustedOrigins().contains(originOf(page)); }

QJsonObject nativeInfo(bool trusted) {
    return QJsonObject{{QStringLiteral("token"), trusted ? BVAPISession::token() : QString()},
                       {QStringLiteral("isLogin"), isLoggedIn()},
                       {QStringLiteral("lang"), BVLanguageManager::shared().currentLanguage()},
                       {QStringLiteral("theme"), kit::Theme::index() == 0 ? QStringLiteral("dark") : QStringLiteral("light")}};
}

QString nativeScript(const QJsonObject& info) {
    QJsonObject object = info;
    object.insert(QStringLiteral("platform"), QStringLiteral("ios"));
    object.insert(QStringLiteral("version"), appVersionString());
    return QStringLiteral("window.__BV_NATIVE__ = %1;").arg(compact(object));
}

std::optional<QUrl> pageAddress(const QString& webUrl, const QString& theme, const QString& lang) {
    if (webUrl.isEmpty()) return std::nullopt;
    const QUrl url(appendingQueryItems(webUrl, {{QStringLiteral("theme"), theme}, {QStringLiteral("lang"), lang}}), QUrl::StrictMode);
    if (!url.isValid() || !isLoadable(url)) return std::nullopt;
    return url;
}

Navigation decideNavigation(const QUrl& url, bool pageTrusted) {
    if (url.isEmpty()) return Navigation::Allow;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("bv")) return BVOutsideRoutes::isAllowedFromOutside(url.toString()) ? Navigation::OpenRoute : Navigation::Refuse;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) return isLoadable(url) ? Navigation::Allow : Navigation::Refuse;
    if (scheme == QLatin1String("about") || scheme == QLatin1String("blob")) return Navigation::Allow;
    // A local file or another app's link acts outside the page: only a trusted page may ask.
    if (scheme == QLatin1String("file")) return Navigation::Refuse;
    return pageTrusted ? Navigation::OpenOutside : Navigation::Refuse;
}

QList<CaptureStep> longImageSteps(double contentHeight, double viewportHeight) {
    QList<CaptureStep> steps;
    if (!(contentHeight > 0) || !(viewportHeight > 0) || !std::isfinite(contentHeight) || !std::isfinite(viewportHeight)) return steps;
    // The count is bounded before it becomes a whole number: a page may claim any height.
    const double needed = std::ceil(contentHeight / viewportHeight);
    const int count = needed < double(maxLongImageSteps) ? int(needed) : maxLongImageSteps;
    for (int i = 0; i < count; ++i) {
        const double offset = viewportHeight * i;
        if (offset >= contentHeight) break;
        steps.append({offset, std::min(contentHeight - offset, viewportHeight)});
    }
    return steps;
}

} // namespace BVActivityWebBridge
