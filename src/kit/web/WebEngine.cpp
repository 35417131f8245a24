#include "kit/web/WebEngine.h"

#include "kit/alert/AlertController.h"
#include "kit/controller/ControllerView.h"
#include "kit/control/TextField.h"
#include "kit/web/WebEnginePlugin.h"
#include "kit/web/WebSchemeHandler.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/ModuleLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <unistd.h>
#include <vector>

// The module's place in the build folder (BV_WEBENGINE_MODULE), written by CMake.
#if __has_include("kit/web/WebEngineModulePath.h")
#include "kit/web/WebEngineModulePath.h"
#endif

namespace kit {

namespace {

namespace plugin = kit::webengine;

QString webEngineBuildPath() {
#ifdef BV_WEBENGINE_MODULE
    return QStringLiteral(BV_WEBENGINE_MODULE);
#else
    return {};
#endif
}

std::function<void(const QString&, bool)>& webToastPresenter() {
    static std::function<void(const QString&, bool)> presenter;
    return presenter;
}

struct WebEngineModule {
    plugin::Engine* engine = nullptr;
    bool tried = false;
};

WebEngineModule& webEngineModule() {
    static WebEngineModule module;
    return module;
}

// The app's own schemes: each request goes to the handler of the newest living owner of its scheme.
class SchemeServer : public plugin::SchemeServer {
public:
    QStringList schemes;

    void setHandler(const QString& scheme, QObject* owner, std::shared_ptr<WebSchemeHandler> handler) {
        m_handlers.push_back({scheme.toLower(), owner, std::move(handler)});
        // The handler goes with its owner.
        QObject::connect(owner, &QObject::destroyed, [this] { std::erase_if(m_handlers, [](const Handler& h) { return !h.owner; }); });
    }

    void schemeRequest(quint64 id, const QUrl& url) override {
        plugin::Engine* engine = webEngineModule().engine;
        std::shared_ptr<WebSchemeHandler> handler;
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend() && !handler; ++it)
            if (it->owner && it->scheme == url.scheme().toLower()) handler = it->handler;
        if (!handler) {
            qWarning().noquote() << "Web engine: no handler for" << url.scheme() << "to answer" << url.toString();
            engine->failScheme(id);
            return;
        }
        // Set before the task starts: a handler may answer at once.
        m_tasks.insert(id, {handler, 0});
        const quint64 task = handler->start({url,
                                             [this, id](const QByteArray& data, const QString& mimeType) {
                                                 if (m_tasks.remove(id)) webEngineModule().engine->replyScheme(id, mimeType.toUtf8(), data);
                                             },
                                             [this, id](const QString&) {
                                                 if (m_tasks.remove(id)) webEngineModule().engine->failScheme(id);
                                             }});
        if (const auto it = m_tasks.find(id); it != m_tasks.end()) it->task = task;
    }

    void schemeRequestGone(quint64 id) override {
        const auto it = m_tasks.find(id);
        if (it == m_tasks.end()) return;
        const Task task = *it;
        m_tasks.erase(it);
        if (const std::shared_ptr<WebSchemeHandler> handler = task.handler.lock()) handler->stop(task.task);
    }

private:
    struct Handler {
        QString scheme;
        QPointer<QObject> owner;
        std::shared_ptr<WebSchemeHandler> handler;
    };
    struct Task {
        std::weak_ptr<WebSchemeHandler> handler;
        quint64 task = 0;
    };
    std::vector<Handler> m_handlers;
    QHash<quint64, Task> m_tasks;
};

SchemeServer& schemeServer() {
    static SchemeServer server;
    return server;
}

// Qt Quick's choice of renderer, read when the engine makes its first view.
constexpr const char* softwarePagesVariable = "QT_QUICK_BACKEND";

// Loads the module once; null when it cannot be had (said once on the console).
plugin::Engine* loadedWebEngine() {
    WebEngineModule& module = webEngineModule();
    if (module.tried) return module.engine;
    module.tried = true;
    // The engine reads its flags when it starts, which is now.
    QByteArray flags = WebEngine::chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0, QGuiApplication::platformName());
    // The app's pages share one profile and are the app's own or its broker's: one renderer process
    // serves them all (the page made ahead among them) instead of one per page.
    if (!flags.contains("--renderer-process-limit")) flags = (flags + " --renderer-process-limit=1").trimmed();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // The engine's views paint their frames as pictures into the window (Qt Quick's software
    // renderer) unless told otherwise. Composited through OpenGL instead, they turn their window
    // into one that composes its whole frame through OpenGL at every paint of any of its views,
    // for the rest of its life: with the software OpenGL of a machine without a graphics card,
    // an animation anywhere in the app then cost half a core, the page standing still.
    if (qEnvironmentVariableIsEmpty(softwarePagesVariable)) qputenv(softwarePagesVariable, "software");
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qWarning("Web engine: Qt::AA_ShareOpenGLContexts was not set before the application object");
    using Entry = plugin::Engine* (*)(int);
    const QString error = sys::ModuleLoader::load(QStringLiteral("libbv_webengine.so"), webEngineBuildPath(), plugin::pluginEntry,
                                                  [&module](QFunctionPointer entry) {
                                                      module.engine = reinterpret_cast<Entry>(entry)(plugin::pluginVersion);
                                                      return module.engine != nullptr;
                                                  });
    if (!module.engine) {
        qWarning().noquote() << "Web engine: not available:" << error;
        return nullptr;
    }
    // Before the first page: the engine fixes its schemes with its first profile.
    if (!schemeServer().schemes.isEmpty()) module.engine->registerSchemes(schemeServer().schemes, &schemeServer());
    return module.engine;
}

// The screen to show a page's dialog over: the one whose view holds the page, else the key
// window's root.
ViewController* presenterFor(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* view = qobject_cast<ControllerView*>(w); view && view->owner()) return view->owner();
    if (Window* window = Window::keyWindow()) return window->rootViewController();
    return nullptr;
}

QString webOrigin(const QUrl& url) { return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString(); }

// A web view's page on the engine.
class EngineWebBackend : public WebBackend, public plugin::PageClient {
public:
    EngineWebBackend() {
        if (plugin::Engine* engine = loadedWebEngine())
            m_page = engine->makePage(this, {WebEngine::dataPath(), WebEngine::cachePath()});
    }
    ~EngineWebBackend() override {
        *m_alive = false;
        m_timeout.dispose();
        m_page.reset();
    }

    QWidget* widget() override { return m_page ? m_page->widget() : nullptr; }

    void load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) override {
        m_timeout.dispose();
        m_opened = url;
        if (!m_page) {
            if (events.started) events.started();
            if (events.failed) events.failed(WebError::kit(WebError::Kind::Other, WebError::kitNoEngine, QStringLiteral("no web engine")));
            return;
        }
        m_timeoutMs = timeoutMs;
        m_page->load(url, cachePolicy == WebCachePolicy::reloadIgnoringLocalCacheData);
        startTimeout();
    }

    void reload() override {
        if (!m_page) return;
        m_timeout.dispose();
        m_page->reload();
        startTimeout();
    }
    bool canGoBack() const override { return m_page && m_page->canGoBack(); }
    void goBack() override { goThroughHistory(true); }
    bool canGoForward() const override { return m_page && m_page->canGoForward(); }
    void goForward() override { goThroughHistory(false); }
    void setScrollBarsShown(bool shown) override {
        if (m_page) m_page->setScrollBarsShown(shown);
    }

    void loadHTML(const QString& html, const QUrl& baseUrl) override {
        m_timeout.dispose();
        m_opened = baseUrl;
        if (!m_page) {
            WebBackend::loadHTML(html, baseUrl);
            return;
        }
        // A document in hand starts at once; its own resources may still come.
        m_loading = true;
        if (events.started) events.started();
        m_page->setHtml(html, baseUrl);
    }

    void setUserScripts(const QList<WebUserScript>& scripts) override {
        if (m_page) m_page->setUserScripts(scripts);
    }

    void setPageZoom(double factor) override {
        if (m_page) m_page->setZoomFactor(factor);
    }
    void setBackdropColor(const QColor& color) override {
        if (m_page) m_page->setBackgroundColor(color);
    }

    void evaluate(const QString& script, Result done) override {
        if (!m_page) {
            if (done) done(QJsonValue(QJsonValue::Undefined), QStringLiteral("no web engine"));
            return;
        }
        const std::shared_ptr<bool> alive = m_alive;
        m_page->runScript(script, [alive, done](const QVariant& value, const QString& error) {
            if (*alive && done) done(error.isEmpty() ? QJsonValue::fromVariant(value) : QJsonValue(QJsonValue::Undefined), error);
        });
    }

    void stop() override {
        m_timeout.dispose();
        m_loading = false;
        if (m_page) m_page->stop();
    }

    void setScriptMessageNames(const QStringList& names) override {
        if (m_page) m_page->setScriptMessageNames(names);
    }

    void captureWholePage(std::function<void(const QImage&)> done) override {
        if (!m_page) {
            if (done) done(QImage());
            return;
        }
        const std::shared_ptr<bool> alive = m_alive;
        m_page->captureWholePage([alive, done](const QImage& image) {
            if (*alive && done) done(image);
        });
    }

    // PageClient.
    void loadStarted() override {
        m_loading = true;
        if (events.started) events.started();
    }
    void loadProgress(int percent) override {
        if (events.progress) events.progress(percent / 100.0);
    }
    void loadFinished(bool ok, const WebError& error) override {
        m_timeout.dispose();
        if (!std::exchange(m_loading, false)) return;
        if (ok) {
            if (events.finished) events.finished();
        } else if (events.failed) {
            events.failed(error);
        }
    }
    void loadStopped() override {
        m_timeout.dispose();
        if (std::exchange(m_loading, false) && events.finished) events.finished();
    }
    bool acceptNavigation(const QUrl& url, bool isMainFrame, bool tapped) override {
        return events.navigation ? events.navigation(url, isMainFrame, tapped) : admitWebNavigation(url);
    }
    void scriptMessage(const QUrl& pageUrl, const QString& name, const QString& json) override {
        // Only the site the screen opened speaks to it, not one a redirect or a link led to.
        if (webOrigin(pageUrl) != webOrigin(m_opened)) {
            qWarning().noquote() << "Web view: dropped a message to" << name << "from" << webOrigin(pageUrl);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + json.toUtf8() + "]");
        if (events.message) events.message(name, document.array().isEmpty() ? QJsonValue() : document.array().first());
    }
    void scrollChanged(const QPointF& offset) override {
        if (events.scrolled) events.scrolled(offset);
    }
    void contentSizeChanged(const QSizeF& size) override {
        if (events.contentSize) events.contentSize(size);
    }
    void responseReceived(int status, const QUrl& url) override {
        if (m_loading && events.response) events.response(status, url);
    }
    void newWindowRequested(const QUrl& url) override {
        if (events.newWindow) events.newWindow(url);
    }
    // The view's own choice, else the app's downloads folder.
    QString downloadTarget(const WebDownload& download) override {
        const std::optional<QString> chosen = events.download ? events.download(download) : std::nullopt;
        const QString path = chosen ? *chosen : WebEngine::downloadPath(download.suggestedName);
        if (!path.isEmpty()) m_downloads.insert(download.id, download);
        return path;
    }
    // The view hears it, else the app's toast (and a failed file goes).
    void downloadFinished(quint64 id, const QString& path, bool saved) override {
        const WebDownload download = m_downloads.take(id);
        if (events.downloadFinished && events.downloadFinished(download, path, saved)) return;
        if (!saved) QFile::remove(path);
        if (webToastPresenter()) webToastPresenter()(sys::localized(saved ? QStringLiteral("保存成功") : QStringLiteral("下载失败")), saved);
    }
    void scriptDialog(plugin::ScriptDialog kind, const QString& message, const QString& defaultText,
                      std::function<void(bool, const QString&)> answer) override {
        ViewController* presenter = presenterFor(widget());
        if (!presenter || (events.scriptDialogsShown && !events.scriptDialogsShown())) {
            answer(false, QString());
            return;
        }
        // Answered once: by an action, else when the alert goes away without one.
        auto once = std::make_shared<std::function<void(bool, const QString&)>>(std::move(answer));
        auto reply = [once](bool accepted, const QString& text) {
            if (!*once) return;
            auto call = std::exchange(*once, {});
            call(accepted, text);
        };
        auto* alert = new AlertController(QString(), message);
        QPointer<TextField> field;
        if (kind == plugin::ScriptDialog::Prompt) field = alert->addTextField([&](TextField* f) { f->setText(defaultText); });
        if (kind != plugin::ScriptDialog::Alert)
            alert->addAction({QStringLiteral("取消"), AlertActionStyle::Cancel, [reply] { reply(false, QString()); }});
        alert->addAction({QStringLiteral("确定"), AlertActionStyle::Default, [reply, field] { reply(true, field ? field->text() : QString()); }});
        QObject::connect(alert, &QObject::destroyed, [reply] { reply(false, QString()); });
        presenter->present(alert, true);
    }

private:
    // To the page before (`back`) or after, within the time of the last load.
    void goThroughHistory(bool back) {
        if (!(back ? canGoBack() : canGoForward())) return;
        m_timeout.dispose();
        back ? m_page->goBack() : m_page->goForward();
        startTimeout();
    }
    // A load not finished in its time is stopped and fails.
    void startTimeout() {
        const std::shared_ptr<bool> alive = m_alive;
        m_timeout = sys::Dispatch::mainAfter(m_timeoutMs, [this, alive] {
            if (!*alive) return;
            m_loading = false;
            m_page->stop();
            if (events.failed) events.failed(WebError::kit(WebError::Kind::TimedOut, WebError::kitTimedOut, QStringLiteral("The request timed out.")));
        });
    }

    std::unique_ptr<plugin::Page> m_page;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    rx::Disposable m_timeout;
    int m_timeoutMs = 15000;
    QHash<quint64, WebDownload> m_downloads;
    QUrl m_opened;
    bool m_loading = false;
};

} // namespace

void WebEngine::install() {
    WebView::setBackendMaker([] { return std::make_unique<EngineWebBackend>(); });
    WebView::setPagesWaitForFirstFrame(true);
    // The first page loads the module and starts the engine: it comes after its view's first frame.
    WebView::setPagesWaitWhile([] { return !webEngineModule().tried; });
}

void WebEngine::registerScheme(const QString& scheme) {
    SchemeServer& server = schemeServer();
    if (server.schemes.contains(scheme.toLower())) return;
    server.schemes.append(scheme.toLower());
    if (isStarted()) webEngineModule().engine->registerSchemes({scheme.toLower()}, &server);
}

void WebEngine::setSchemeHandler(const QString& scheme, QObject* owner, std::shared_ptr<WebSchemeHandler> handler) {
    schemeServer().setHandler(scheme, owner, std::move(handler));
}

bool WebEngine::isStarted() { return webEngineModule().engine != nullptr; }

QString WebEngine::dataPath() { return sys::DataFolder::filePath(QStringLiteral("Web")); }
QString WebEngine::cachePath() { return sys::DataFolder::filePath(QStringLiteral("Caches/Web")); }
QString WebEngine::downloadsFolder() { return sys::DataFolder::filePath(QStringLiteral("Downloads")); }

void WebEngine::clearCache() {
    if (isStarted() && webEngineModule().engine->clearCache()) return;
    QDir(cachePath()).removeRecursively();
}

namespace {

// The longest file name a download keeps, in UTF-8 bytes (file systems allow 255), with room for
// the number of a clash.
constexpr qsizetype maxDownloadNameBytes = 150;
constexpr qsizetype maxDownloadSuffixLength = 16;

// The name without its extension and the extension with its dot ("" without one).
std::pair<QString, QString> splitDownloadName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name.size() - dot > maxDownloadSuffixLength) return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

// A page's suggested name as a plain file name: its last part after any folder, without control
// or formatting characters (line breaks, direction overrides), blanks round it or a leading ":"
// (which Qt reads as a resource path); one left empty or starting with "." gets "download" in
// front; a long one is cut, keeping its extension.
QString plainDownloadName(const QString& suggested) {
    QString name = QString(suggested).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    QString kept;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, name.at(i + 1));
            if (QChar::category(code) != QChar::Other_Format) kept.append(c).append(name.at(i + 1));
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate) continue;
        kept.append(c);
    }
    name = kept.trimmed();
    while (name.startsWith(QLatin1Char(':'))) name = name.mid(1).trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name = QStringLiteral("download") + name;
    auto [base, suffix] = splitDownloadName(name);
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > maxDownloadNameBytes) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
    }
    if (base.trimmed().isEmpty()) base = QStringLiteral("download");
    return base + suffix;
}

} // namespace

QString WebEngine::downloadPath(const QString& suggestedName) {
    const QDir folder(downloadsFolder());
    folder.mkpath(QStringLiteral("."));
    const QString name = plainDownloadName(suggestedName);
    const auto [base, suffix] = splitDownloadName(name);
    QString path = folder.absoluteFilePath(name);
    for (int n = 1; QFileInfo::exists(path); ++n) path = folder.absoluteFilePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

void WebEngine::setToastPresenter(std::function<void(const QString&, bool)> presenter) { webToastPresenter() = std::move(presenter); }

QByteArray WebEngine::chromiumFlags(const QByteArray& given, bool root, const QString& platform) {
    QByteArrayList flags = given.simplified().split(' ');
    flags.removeAll(QByteArray());
    const auto add = [&flags](const QByteArray& flag) {
        if (!flags.contains(flag)) flags.append(flag);
    };
    if (root) add("--no-sandbox");
    if (platform == QLatin1String("offscreen")) add("--disable-gpu");
    return flags.join(' ');
}

} // namespace kit
