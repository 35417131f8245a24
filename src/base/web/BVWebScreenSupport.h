#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace kit {
class ProgressView;
class View;
class ViewController;
class WebView;
struct WebError;
} // namespace kit

// What a web screen answers to its page's script messages.
class BVScriptMessageHandler {
public:
    virtual ~BVScriptMessageHandler() = default;
    virtual void didReceiveScriptMessage(const QString& name, const QJsonValue& body) = 0;
};

// The handler a web screen registers with its web view: it forwards each message to the screen
// while the screen lives and drops it afterwards, so the web view never keeps its screen alive.
class WeakScriptMessageDelegate {
public:
    WeakScriptMessageDelegate(QObject* screen, BVScriptMessageHandler* scriptDelegate);
    void didReceiveScriptMessage(const QString& name, const QJsonValue& body) const;
    // Registers a delegate for `scriptDelegate` (which `screen` is) under `name`.
    static void install(kit::WebView* webView, const QString& name, QObject* screen, BVScriptMessageHandler* scriptDelegate);

private:
    QPointer<QObject> m_screen;
    BVScriptMessageHandler* m_scriptDelegate;
};

// The thin bar of a web screen's page load: accent blue on a clear track, hidden until a load
// starts.
kit::ProgressView* makeWebProgressView();

namespace BVWebScreen {

// The page's theme name: "light" for the light theme, "dark" otherwise.
QString themeName();
// A themed page's address: the base with the query items "theme" and "lang" added to its own query.
QString pageAddress(const QString& baseUrl, const QString& theme, const QString& lang);
// Whether a web screen shows the page: https anywhere, http only to this machine (the simulator).
bool isAllowedPageAddress(const QUrl& url);
// Loads the base page with the current theme and language (15 s to load) when its address is
// allowed (https, or http to this machine); false when nothing was loaded.
bool loadThemedPage(kit::WebView* webView, const QString& baseUrl);
// Shows a load's progress on `bar`: shown from the start of a navigation, full at its end and
// then, 0.25 s later, empty and hidden; a failed navigation hides it at once.
void bindProgress(kit::WebView* webView, kit::ProgressView* bar);
// Puts the page into `root` below the navigation bar, to the bottom, and the 2-point load bar on
// the page's top edge.
void placeUnderBar(kit::View* root, kit::WebView* webView, kit::ProgressView* bar);
// Load failures a web screen shows no error view for: a cancelled or replaced navigation, an
// address of a scheme the page may not go to, and a load interrupted by becoming a download.
bool isIgnoredLoadError(const kit::WebError& error);
// The message that takes the user back to trading: "openTrade" under "nativeBridge", as the
// body itself or as the "action" of a dictionary body.
bool isOpenTrade(const QString& name, const QJsonValue& body);
// The web screens' answer to their page's messages: "openTrade" pops the screen; nothing else
// is answered.
void handleNativeBridge(kit::ViewController* screen, const QString& name, const QJsonValue& body);

} // namespace BVWebScreen
