#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace kit {

class WebSchemeHandler;

// The web engine under the app's web views: Chromium through QtWebEngine, in a module of its own
// (libbv_webengine.so) that is loaded when the first engine web view is made, so that a run that
// shows no web page neither maps its libraries nor starts its processes. One web profile serves
// the app: its cookies and storage under <data>/Web, its cache under <data>/Caches/Web. Each
// download goes to the web view whose page started it; one its view does not take goes to
// <data>/Downloads, with a toast.
class WebEngine {
public:
    // Makes the engine the backend of the web views made from now on (WebView::setBackendMaker).
    // Call before the first web view; Qt::AA_ShareOpenGLContexts must be set before the
    // application object.
    static void install();
    // Whether the engine's module has been loaded (a web view on the engine has been made).
    static bool isStarted();

    static QString dataPath();
    static QString cachePath();
    static QString downloadsFolder();
    // Empties the web cache: through the engine while it runs, else by removing its folder.
    static void clearCache();

    // Where a download suggested as `suggestedName` is saved: its file name (without any folder)
    // in the downloads folder, "name (1).ext", "name (2).ext", ... when the name is taken.
    static QString downloadPath(const QString& suggestedName);
    // Tells the user how a download ended (the base layer installs its toast).
    static void setToastPresenter(std::function<void(const QString& text, bool success)> presenter);

    // Makes `scheme` one of the app's own, answered by the handlers set below. The engine fixes its
    // schemes when it starts: declare them before the first web page.
    static void registerScheme(const QString& scheme);
    // `handler` answers the pages' requests for `scheme` while `owner` (a web view) lives. The app's
    // pages share one web profile and the engine does not tell which page asked, so the newest
    // living owner's handler answers; without one the request fails.
    static void setSchemeHandler(const QString& scheme, QObject* owner, std::shared_ptr<WebSchemeHandler> handler);

    // The Chromium flags of this process: `given` (QTWEBENGINE_CHROMIUM_FLAGS), with --no-sandbox
    // when running as root (Chromium refuses to start sandboxed there) and --disable-gpu on the
    // offscreen platform, each added once.
    static QByteArray chromiumFlags(const QByteArray& given, bool root, const QString& platform);
};

} // namespace kit
