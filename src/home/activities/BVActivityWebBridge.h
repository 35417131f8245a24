#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The rules of the activity web page's script bridge, apart from its screen: what a message of the
// page says, the scripts the app answers with, what the page is told about the app, which pages
// are trusted with the sign-in token and where the page may go.
namespace BVActivityWebBridge {

inline const QString channelName = QStringLiteral("nativeBridge");

struct Message {
    QString action;
    std::optional<QJsonObject> params;  // none for a text body
    QString callbackId;                 // "" when the page wants no reply
};
// An object with a text "action" (params: its "params" object, else the whole body; the callback
// id: its text "callbackId"), or a text that is the action itself; anything else is no message.
std::optional<Message> parseMessage(const QJsonValue& body);

// The scripts sent to the page. Every name and id goes in as a JSON string, so that no text of
// the page's can end the string and run as script; a payload that cannot be written sends nothing
// (an empty text).
QString replyScript(const QString& callbackId, int code, const QJsonObject& data);
QString eventScript(const QString& name, const QJsonObject& payload);
QString themeScript(const QString& theme);

// The origins (scheme, host and port) whose pages get the sign-in token: the broker's web hosts
// (the setting "BVActivityWebHosts", a list of origins) and the origin of the API the app talks
// to when it is https or this machine's http (the simulator's pages).
QStringList trustedOrigins();
bool isTrusted(const QUrl& page);
inline const QString trustedHostsKey = QStringLiteral("BVActivityWebHosts");

// What the page is told about the app; "token" is "" unless `trusted`.
QJsonObject nativeInfo(bool trusted);
// The script that sets window.__BV_NATIVE__ to `info` with "platform" and "version".
QString nativeScript(const QJsonObject& info);

// The page's address with "theme" and "lang" after its own query items; none when it is not an
// address the web page may load (https, or http on this machine).
std::optional<QUrl> pageAddress(const QString& webUrl, const QString& theme, const QString& lang);

// Where a navigation of the page goes.
enum class Navigation { Allow, OpenRoute, OpenOutside, Refuse };
// http(s), about, blob and the trusted page's files load; "bv" routes open in the app when the
// route may be opened from outside; other schemes go to other apps, only from trusted pages.
Navigation decideNavigation(const QUrl& url, bool pageTrusted);

// One viewport of a long capture: the page scrolled to `offset`, `height` of it drawn.
struct CaptureStep {
    double offset;
    double height;
    friend bool operator==(const CaptureStep&, const CaptureStep&) = default;
};
// The viewports that cover a page `contentHeight` tall in a view `viewportHeight` tall, at most
// maxLongImageSteps of them (the picture of a longer page ends there); none for an empty page, a
// view without height, or heights that are not finite.
constexpr int maxLongImageSteps = 60;
QList<CaptureStep> longImageSteps(double contentHeight, double viewportHeight);

} // namespace BVActivityWebBridge
