#pragma once
// The seam between the kit and the web engine module (engine/, built as a plugin the kit loads when
// the first engine web view is made, so that a run without a web page never maps the engine's
// libraries). Only Qt value types and the plain structs of WebTypes.h cross it, and every class
// here is abstract: the module needs no symbol of the kit, and the kit none of the engine.

#include "kit/web/WebTypes.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace kit::webengine {

// Raised whenever a class below changes; the kit refuses a module of another version.
inline constexpr int pluginVersion = 8;
// The module's one exported function: `Engine* bvWebEngine(int version)` (null for another version).
inline constexpr const char* pluginEntry = "bvWebEngine";

enum class ScriptDialog { Alert, Confirm, Prompt };

// What a page tells its owner. Every call comes on the main thread.
class PageClient {
public:
    // A navigation of the page or one of its frames, asked before it goes out. The page's own
    // navigations that are let through start a load. The document set by setHtml is no navigation.
    // `tapped`: the user followed a link (not a script, a refresh, a redirect or a form).
    virtual bool acceptNavigation(const QUrl& url, bool isMainFrame, bool tapped) = 0;
    virtual void loadStarted() = 0;
    virtual void loadProgress(int percent) = 0;
    // `error` (when not ok) says why the load failed.
    virtual void loadFinished(bool ok, const WebError& error) = 0;
    // The load ended without a new page (stopped, or it became a download): the page stays.
    virtual void loadStopped() = 0;
    // The page at `pageUrl` posted `json` (a JSON text) to the handler `name`.
    virtual void scriptMessage(const QUrl& pageUrl, const QString& name, const QString& json) = 0;
    // Shows an alert, confirm or prompt; `answer` (accepted, text) is called once. The page's
    // script waits for it.
    virtual void scriptDialog(ScriptDialog kind, const QString& message, const QString& defaultText,
                              std::function<void(bool accepted, const QString& text)> answer) = 0;
    // The page's scroll offset and the size of its content, in CSS pixels, as they change.
    virtual void scrollChanged(const QPointF& offset) = 0;
    virtual void contentSizeChanged(const QSizeF& size) = 0;
    // The server's status for the main frame's load at `url`, as the engine tells it when the
    // load ends (it tells nothing sooner, and nothing of a load without an answer).
    virtual void responseReceived(int status, const QUrl& url) = 0;
    // The page asks for a new window (a link with a target, window.open); the module opens none.
    virtual void newWindowRequested(const QUrl& url) = 0;
    // A download the page started: the path to save it under, or empty to refuse it.
    virtual QString downloadTarget(const WebDownload& download) = 0;
    // The download ended: saved at `path`, or failed (what was written of it may remain).
    virtual void downloadFinished(quint64 id, const QString& path, bool saved) = 0;

protected:
    ~PageClient() = default;
};

// One page in its own widget.
class Page {
public:
    virtual ~Page() = default;
    // Owned by the page; the caller parents and sizes it.
    virtual QWidget* widget() = 0;
    // `fromNetwork`: the main document is fetched whatever copy the HTTP cache keeps (and the new
    // answer replaces that copy); the page's other resources follow the cache's rules as always.
    virtual void load(const QUrl& url, bool fromNetwork) = 0;
    // Shows `html` as the page, its relative addresses and origin taken from `baseUrl` (may be empty).
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    virtual bool canGoForward() const = 0;
    virtual void goForward() = 0;
    virtual QUrl url() const = 0;
    // The handler names the pages loaded from now on find under window.webkit.messageHandlers.
    virtual void setScriptMessageNames(const QStringList& names) = 0;
    // Scripts the pages loaded from now on run in the main frame only, each at its time, in this
    // order.
    virtual void setUserScripts(const QList<WebUserScript>& scripts) = 0;
    // Whether the page draws its scroll bars (off unless set).
    virtual void setScrollBarsShown(bool shown) = 0;
    // The page's zoom, 1 for its own size.
    virtual void setZoomFactor(double factor) = 0;
    // The colour under the page's transparent parts. The engine draws a page with a translucent
    // one over every widget of its window (whatever is stacked above it); an opaque one keeps it
    // in its place among them, under the widgets above it.
    virtual void setBackgroundColor(const QColor& color) = 0;
    // Runs `script` in the page; `done` gets its value, or the text of what it threw.
    virtual void runScript(const QString& script, std::function<void(const QVariant& value, const QString& error)> done) = 0;
    // The whole page from its top, as tall as its content (a null image when it cannot be drawn).
    virtual void captureWholePage(std::function<void(const QImage& image)> done) = 0;
};

// Where the app keeps its web data; read again whenever a page is made.
struct Storage {
    QString dataPath;  // cookies, local storage
    QString cachePath; // the HTTP cache
};

// Receives the pages' requests for the schemes the app registered. Every call comes on the main
// thread; each request is answered once through Engine::replyScheme or Engine::failScheme.
class SchemeServer {
public:
    virtual void schemeRequest(quint64 id, const QUrl& url) = 0;
    // The page stopped waiting for request `id`: its answer would be dropped.
    virtual void schemeRequestGone(quint64 id) = 0;

protected:
    ~SchemeServer() = default;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual std::unique_ptr<Page> makePage(PageClient* client, const Storage& storage) = 0;
    // Empties the HTTP cache of the profile in use; false when no profile has been made yet.
    virtual bool clearCache() = 0;
    // Makes `names` schemes of the app's own, their requests going to `server`. The engine fixes
    // its schemes when its first profile is made: false (with a console line) after that.
    virtual bool registerSchemes(const QStringList& names, SchemeServer* server) = 0;
    virtual void replyScheme(quint64 id, const QByteArray& mimeType, const QByteArray& data) = 0;
    virtual void failScheme(quint64 id) = 0;
};

} // namespace kit::webengine
