// The web engine module: the kit's web pages on QtWebEngine (WebEnginePlugin.h is the seam). Built
// as a plugin, so that only a process that shows a web page maps the engine's libraries.
#include "kit/web/WebEnginePlugin.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <utility>

// Named (not unnamed) so that moc can name the bridge's class.
namespace bvwebengine {

namespace plugin = kit::webengine;

// The page side of the bridge: window.webkit.messageHandlers.<name>.postMessage(body) for each
// handler name, over the web channel. Messages posted before the channel is up wait for it.
QString bridgeScript(const QStringList& names) {
    static const QString channel = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
    return channel + QStringLiteral(R"JS(
(function () {
    var names = %1, queue = [], bridge = null, handlers = {};
    function send(name, body) {
        var json = JSON.stringify(body === undefined ? null : body);
        if (json === undefined) json = 'null';
        if (bridge) bridge.post(name, json); else queue.push([name, json]);
    }
    names.forEach(function (name) {
        handlers[name] = { postMessage: function (body) { send(name, body); } };
    });
    window.webkit = { messageHandlers: handlers };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.bvBridge;
        queue.forEach(function (m) { bridge.post(m[0], m[1]); });
        queue = [];
    });
})();
)JS")
                         .arg(json);
}

// The script wrapped so that its value or what it threw comes back: first as an expression, and
// when it is not one (a syntax error leaves no answer) as a program through eval.
QString asExpression(const QString& script) {
    return QStringLiteral("(function () { try { return { v: (\n%1\n) }; } catch (e) { return { e: String(e) }; } })()").arg(script);
}
QString asProgram(const QString& script) {
    const QString source = QString::fromUtf8(QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact));
    return QStringLiteral("(function () { try { return { v: (0, eval)(%1[0]) }; } catch (e) { return { e: String(e) }; } })()").arg(source);
}

class BridgeObject;

// The schemes the engine shows itself (the web's, and the app's own registered ones).
bool isEngineScheme(const QString& scheme) {
    const QString name = scheme.toLower();
    for (const char* web : {"http", "https", "about", "blob", "data", "file"})
        if (name == QLatin1String(web)) return true;
    return !QWebEngineUrlScheme::schemeByName(name.toLatin1()).name().isEmpty();
}

// The kit's account of a failed load: the engine's domain and code, and their kind.
kit::WebError loadError(const QWebEngineLoadingInfo& info, bool becameDownload) {
    using Kind = kit::WebError::Kind;
    kit::WebError error;
    error.code = info.errorCode();
    error.text = info.errorString();
    error.url = info.url();
    switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::InternalErrorDomain: error.domain = QStringLiteral("internal"); break;
    case QWebEngineLoadingInfo::ConnectionErrorDomain: error.domain = QStringLiteral("connection"); break;
    case QWebEngineLoadingInfo::CertificateErrorDomain: error.domain = QStringLiteral("certificate"); break;
    case QWebEngineLoadingInfo::HttpErrorDomain: error.domain = QStringLiteral("http"); break;
    case QWebEngineLoadingInfo::FtpErrorDomain: error.domain = QStringLiteral("ftp"); break;
    case QWebEngineLoadingInfo::DnsErrorDomain: error.domain = QStringLiteral("dns"); break;
    case QWebEngineLoadingInfo::HttpStatusCodeDomain: error.domain = QStringLiteral("http-status"); break;
    default: error.domain = QStringLiteral("engine"); break;
    }
    // The network codes of the engine (net_error_list): -3 aborted, -7 timed out, -300 invalid
    // address, -301 disallowed scheme, -302 unknown scheme; -200 to -299 the certificate's.
    if (becameDownload) error.kind = Kind::Interrupted;
    else if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) error.kind = Kind::HTTP;
    else if (error.code == -3) error.kind = Kind::Cancelled;
    else if (error.code == -7) error.kind = Kind::TimedOut;
    else if (error.code == -300 || error.code == -301 || error.code == -302) error.kind = Kind::UnsupportedURL;
    else if (info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain || (error.code <= -200 && error.code > -300))
        error.kind = Kind::Certificate;
    else if (error.code < 0) error.kind = Kind::Network;
    else error.kind = Kind::Other;
    return error;
}

class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, plugin::PageClient* client, QObject* parent) : QWebEnginePage(profile, parent), client(client) {}
    plugin::PageClient* client;
    // Made ahead as a spare: it shows only the blank document its renderer started on until its
    // client's first navigation, and that document's load reaches no client.
    bool blankOnly = false;
    bool blankLoaded = false;
    // Made ahead: the blank document stays the first entry of the history, behind the client's
    // first page.
    bool madeAhead = false;
    // A document set by setHtml is on its way: its own navigation asks no client.
    bool htmlPending = false;
    // The address of the client's own load or reload on its way: its navigation asks no client
    // either (the kit's web view has decided it), but it starts a load of the client's. Only the
    // next main-frame navigation can be it.
    QUrl ownPending;
    // The main frame's load in progress became a download.
    bool becameDownload = false;
    // The dialog being answered, so that the page can end its wait when it goes.
    QPointer<QEventLoop> dialogLoop;
    // Scripts being tried as expressions: the syntax error of one that is not is no page's fault.
    int expressionAttempts = 0;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line, const QString& source) override {
        if (expressionAttempts > 0 && message.startsWith(QLatin1String("Uncaught SyntaxError"))) return;
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!client) return blankOnly && url == QUrl(QStringLiteral("about:blank"));
        if (isMainFrame && htmlPending) {
            htmlPending = false;
            blankOnly = false;
            return true;
        }
        if (isMainFrame && !ownPending.isEmpty()) {
            const auto same = [](const QUrl& u) { return u.adjusted(QUrl::NormalizePathSegments | QUrl::StripTrailingSlash); };
            const bool own = same(url) == same(std::exchange(ownPending, QUrl()));
            if (own) {
                blankOnly = false;
                becameDownload = false;
                client->loadStarted();
                return true;
            }
        }
        bool accepted = client->acceptNavigation(url, isMainFrame, type == NavigationTypeLinkClicked);
        // The engine would hand an address of another app to the desktop: never let one through.
        if (accepted && !isEngineScheme(url.scheme())) {
            qWarning().noquote() << "Web engine: refused to hand" << url.scheme() << "to the desktop";
            accepted = false;
        }
        if (accepted && isMainFrame) {
            blankOnly = false;
            becameDownload = false;
            client->loadStarted();
        }
        return accepted;
    }
    void javaScriptAlert(const QUrl&, const QString& message) override { ask(plugin::ScriptDialog::Alert, message, {}); }
    bool javaScriptConfirm(const QUrl&, const QString& message) override { return ask(plugin::ScriptDialog::Confirm, message, {}).first; }
    bool javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue, QString* result) override {
        const auto [accepted, text] = ask(plugin::ScriptDialog::Prompt, message, defaultValue);
        if (accepted && result) *result = text;
        return accepted;
    }

private:
    // The page's script waits for the answer: the event loop runs until it comes (or the page goes).
    std::pair<bool, QString> ask(plugin::ScriptDialog kind, const QString& message, const QString& defaultText) {
        if (!client || dialogLoop) return {false, QString()};
        auto answer = std::make_shared<std::pair<bool, QString>>(false, QString());
        auto answered = std::make_shared<bool>(false);
        QEventLoop loop;
        dialogLoop = &loop;
        QPointer<QEventLoop> guard(&loop);
        client->scriptDialog(kind, message, defaultText, [answer, answered, guard](bool accepted, const QString& text) {
            *answer = {accepted, text};
            *answered = true;
            if (guard) guard->quit();
        });
        if (!*answered) loop.exec();
        return *answer;
    }
};

// The web channel's object: each message with the address of the page that posted it.
class BridgeObject : public QObject {
    Q_OBJECT
public:
    BridgeObject(QWebEnginePage* page, plugin::PageClient* client) : m_page(page), m_client(client) {}
    void detach() { m_client = nullptr; }

public slots:
    void post(const QString& name, const QString& json) {
        if (m_client && m_page) m_client->scriptMessage(m_page->url(), name, json);
    }

private:
    QPointer<QWebEnginePage> m_page;
    plugin::PageClient* m_client;
};

// The app's own schemes on the profile: each request goes to the kit's server under a number, and
// its answer comes back under it. A request the page dropped (its job gone) is told to the server.
class SchemeRouter : public QWebEngineUrlSchemeHandler {
public:
    explicit SchemeRouter(plugin::SchemeServer* server) : m_server(server) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const quint64 id = ++m_lastId;
        m_jobs.insert(id, job);
        QObject::connect(job, &QObject::destroyed, this, [this, id] {
            if (m_jobs.remove(id)) m_server->schemeRequestGone(id);
        });
        m_server->schemeRequest(id, job->requestUrl());
    }
    void reply(quint64 id, const QByteArray& mimeType, const QByteArray& data) {
        QWebEngineUrlRequestJob* job = m_jobs.take(id);
        if (!job) return;
        // The engine reads the answer from the device later; it goes with the job.
        auto* buffer = new QBuffer(job);
        buffer->setData(data);
        buffer->open(QIODevice::ReadOnly);
        job->reply(mimeType, buffer);
    }
    void fail(quint64 id) {
        if (QWebEngineUrlRequestJob* job = m_jobs.take(id)) job->fail(QWebEngineUrlRequestJob::RequestFailed);
    }

private:
    plugin::SchemeServer* m_server;
    QHash<quint64, QPointer<QWebEngineUrlRequestJob>> m_jobs;
    quint64 m_lastId = 0;
};

class ModuleEngine;

class ModulePage : public plugin::Page {
public:
    // Takes the view, whose page is an EnginePage.
    ModulePage(ModuleEngine* engine, QWebEngineView* view);
    ~ModulePage() override;

    QWidget* widget() override { return m_view; }
    void load(const QUrl& url, bool fromNetwork) override {
        m_page->htmlPending = false;
        m_page->ownPending = url;
        if (!fromNetwork) {
            m_page->load(url);
            return;
        }
        // The engine's HTTP cache fetches a request that says "no-cache" from the network and
        // keeps the new answer, as the engine does for a reload that bypasses the cache; these
        // headers are that instruction to the cache, no headers of the app's own.
        QWebEngineHttpRequest request(url);
        request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
        m_page->load(request);
    }
    void reload() override {
        m_page->ownPending = m_page->url();
        m_page->triggerAction(QWebEnginePage::Reload);
    }
    bool canGoBack() const override {
        QWebEngineHistory* history = m_page->history();
        // On the client's first page of a page made ahead, the entry before is the blank document
        // it started on: no page to go back to.
        if (m_page->madeAhead && history->currentItemIndex() == 1 && history->itemAt(0).url() == QUrl(QStringLiteral("about:blank")))
            return false;
        return history->canGoBack();
    }
    void goBack() override {
        if (!canGoBack()) return;
        // Going back is asked: the page before may be one the view now refuses.
        m_page->htmlPending = false;
        m_page->ownPending.clear();
        m_page->triggerAction(QWebEnginePage::Back);
    }
    bool canGoForward() const override { return m_page->history()->canGoForward(); }
    void goForward() override {
        // As going back: asked.
        m_page->htmlPending = false;
        m_page->ownPending.clear();
        m_page->triggerAction(QWebEnginePage::Forward);
    }
    void setScrollBarsShown(bool shown) override { m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, shown); }
    void setHtml(const QString& html, const QUrl& baseUrl) override {
        m_page->htmlPending = true;
        m_page->setHtml(html, baseUrl);
    }
    void setUserScripts(const QList<kit::WebUserScript>& scripts) override;
    void setZoomFactor(double factor) override { m_page->setZoomFactor(factor); }
    void setBackgroundColor(const QColor& color) override { m_page->setBackgroundColor(color); }
    void stop() override { m_page->triggerAction(QWebEnginePage::Stop); }
    QUrl url() const override { return m_page->url(); }
    void setScriptMessageNames(const QStringList& names) override;
    void runScript(const QString& script, std::function<void(const QVariant&, const QString&)> done) override;
    void captureWholePage(std::function<void(const QImage&)> done) override;

private:
    struct Capture;
    void stepCapture();
    void endCapture(const QImage& image);

    ModuleEngine* m_engine;
    QPointer<QWebEngineView> m_view;
    QPointer<EnginePage> m_page;
    BridgeObject* m_bridge = nullptr;
    QList<kit::WebUserScript> m_userScripts;
    std::unique_ptr<Capture> m_capture;
};

class ModuleEngine : public plugin::Engine {
public:
    std::unique_ptr<plugin::Page> makePage(plugin::PageClient* client, const plugin::Storage& storage) override {
        QWebEngineProfile* profile = profileFor(storage);
        ++m_pages;
        // A spare whose blank document has not loaded yet stays for the next view: a load now would
        // race with it.
        QWebEngineView* view = nullptr;
        if (m_spare && pageOf(m_spare)->blankLoaded && m_spare->page()->profile() == profile) view = std::exchange(m_spare, nullptr);
        else view = makeView(profile);
        pageOf(view)->client = client;
        return std::make_unique<ModulePage>(this, view);
    }
    void pageGone() { --m_pages; }

    // Once a page has loaded, the next one is made ahead: a new engine view and its renderer process
    // take most of the time of a web view's first load, so a spare view starts them on a blank
    // document and the next web view takes it.
    void prepareSpare() {
        if (m_spare || !m_profile) return;
        static bool droppedAtExit = false;
        if (!droppedAtExit) {
            // Before the application's children go: the profile must outlive its pages.
            qAddPostRoutine([] { delete spareAtExit().data(); });
            droppedAtExit = true;
        }
        m_spare = makeView(m_profile);
        EnginePage* page = pageOf(m_spare);
        page->blankOnly = true;
        page->madeAhead = true;
        QObject::connect(page, &QWebEnginePage::loadFinished, page, [page](bool ok) {
            if (page->blankOnly && ok) page->blankLoaded = true;
        });
        page->load(QUrl(QStringLiteral("about:blank")));
        spareAtExit() = m_spare;
    }
    bool clearCache() override {
        if (!m_profile) return false;
        m_profile->clearHttpCache();
        return true;
    }
    bool registerSchemes(const QStringList& names, plugin::SchemeServer* server) override {
        // The engine's schemes are fixed once its context is made, with the first profile.
        if (m_profile) {
            qWarning().noquote() << "Web engine: too late to register the schemes" << names.join(QLatin1Char(' '));
            return false;
        }
        if (!m_router) m_router = new SchemeRouter(server);
        for (const QString& name : names) {
            const QByteArray scheme = name.toLatin1();
            if (!QWebEngineUrlScheme::schemeByName(scheme).name().isEmpty()) continue;
            // Addresses as of the web (host, port, path), secure so that https pages may show them.
            QWebEngineUrlScheme own(scheme);
            own.setSyntax(QWebEngineUrlScheme::Syntax::HostPortAndUserInformation);
            own.setDefaultPort(443);
            own.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
            QWebEngineUrlScheme::registerScheme(own);
            m_schemes.append(scheme);
        }
        return true;
    }
    void replyScheme(quint64 id, const QByteArray& mimeType, const QByteArray& data) override {
        if (m_router) m_router->reply(id, mimeType, data);
    }
    void failScheme(quint64 id) override {
        if (m_router) m_router->fail(id);
    }

private:
    // One profile for the app; made again at a new place when the data folder moved and no page
    // uses the old one.
    QWebEngineProfile* profileFor(const plugin::Storage& storage) {
        if (m_profile && (m_storage.dataPath == storage.dataPath || m_pages > 0)) return m_profile;
        delete m_spare.data();
        delete m_profile.data();
        m_storage = storage;
        QDir().mkpath(storage.dataPath);
        QDir().mkpath(storage.cachePath);
        // Owned by the application, so that it goes before the engine's own teardown.
        auto* profile = new QWebEngineProfile(QStringLiteral("Brisvale"), QCoreApplication::instance());
        profile->setPersistentStoragePath(storage.dataPath);
        profile->setCachePath(storage.cachePath);
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        for (const QByteArray& scheme : std::as_const(m_schemes)) profile->installUrlSchemeHandler(scheme, m_router);
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [this](QWebEngineDownloadRequest* download) { startDownload(download); });
        m_profile = profile;
        return profile;
    }

    // A download goes to the client of the page that started it; without one (the page has gone,
    // or the engine gives none) it is refused.
    static void startDownload(QWebEngineDownloadRequest* download) {
        auto* page = dynamic_cast<EnginePage*>(download->page());
        if (!page || !page->client || page->blankOnly) {
            download->cancel();
            return;
        }
        // A load of the main frame that turns into a download ends without a page.
        if (page->url() != download->url()) page->becameDownload = true;
        const kit::WebDownload info{download->id(), download->url(), download->suggestedFileName(), download->mimeType()};
        const QString path = page->client->downloadTarget(info);
        if (path.isEmpty()) {
            download->cancel();
            return;
        }
        const QFileInfo file(path);
        QDir().mkpath(file.absolutePath());
        download->setDownloadDirectory(file.absolutePath());
        download->setDownloadFileName(file.fileName());
        const quint64 id = download->id();
        QPointer<EnginePage> owner(page);
        QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, download, [download, owner, id, path] {
            if (!download->isFinished()) return;
            if (owner && owner->client) owner->client->downloadFinished(id, path, download->state() == QWebEngineDownloadRequest::DownloadCompleted);
        });
        // It ends with its page.
        QObject::connect(page, &QObject::destroyed, download, [download] {
            if (!download->isFinished()) download->cancel();
        });
        download->accept();
    }

    static QWebEngineView* makeView(QWebEngineProfile* profile) {
        auto* view = new QWebEngineView;
        // As on a phone, a page has no menu of the engine's own (back, reload, save page, view
        // source): a right click or a long press reaches only the page's script.
        view->setContextMenuPolicy(Qt::NoContextMenu);
        auto* page = new EnginePage(profile, nullptr, view);
        // The page keeps the engine's opaque default background until its view tells the colour
        // behind it: a translucent page would be drawn over every widget of the window.
        // As on a phone: pages scroll without bars.
        page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        // As on a phone, a page that cannot be loaded shows no page of the engine's own (an error
        // text with a reload button): the view keeps what it showed, and the screen tells the
        // failure its own way, if at all.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        // Every address of another app, also one a redirect or a script goes to, is put to the
        // client's navigation decision (which hands it to the app's outside-app opener or refuses
        // it); the engine never opens one itself, since the decision accepts none.
        page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        view->setPage(page);
        return view;
    }
    static EnginePage* pageOf(QWebEngineView* view) { return static_cast<EnginePage*>(view->page()); }
    static QPointer<QWebEngineView>& spareAtExit() {
        static QPointer<QWebEngineView> view;
        return view;
    }

    QPointer<QWebEngineProfile> m_profile;
    QPointer<QWebEngineView> m_spare;
    plugin::Storage m_storage;
    int m_pages = 0;
    // Lives for the run: the profiles that use it go at the application's end.
    SchemeRouter* m_router = nullptr;
    QList<QByteArray> m_schemes;
};

ModulePage::ModulePage(ModuleEngine* engine, QWebEngineView* view) : m_engine(engine) {
    m_view = view;
    m_page = static_cast<EnginePage*>(view->page());
    m_bridge = new BridgeObject(m_page, m_page->client);
    auto* channel = new QWebChannel(m_page);
    channel->registerObject(QStringLiteral("bvBridge"), m_bridge);
    m_page->setWebChannel(channel, QWebEngineScript::MainWorld);
    setScriptMessageNames({});

    QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_page, [engine, page = m_page.data()](const QWebEngineLoadingInfo& info) {
        // The blank document a page made ahead started on is no load of its client's (whose
        // navigation policy never lets one open).
        if (!page->client || page->blankOnly || info.url() == QUrl(QStringLiteral("about:blank"))) return;
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) QTimer::singleShot(0, page, [engine] { engine->prepareSpare(); });
        // The engine puts the server's status into the error fields, of a load that worked too.
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            page->client->responseReceived(info.errorCode(), info.url());
        // A load starts where the navigation policy let it through (acceptNavigationRequest).
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus: break;
        case QWebEngineLoadingInfo::LoadSucceededStatus: page->client->loadFinished(true, {}); break;
        case QWebEngineLoadingInfo::LoadFailedStatus: page->client->loadFinished(false, loadError(info, page->becameDownload)); break;
        case QWebEngineLoadingInfo::LoadStoppedStatus: page->client->loadStopped(); break;
        }
    });
    QObject::connect(m_page, &QWebEnginePage::loadProgress, m_page, [page = m_page.data()](int percent) {
        if (page->client && !page->blankOnly) page->client->loadProgress(percent);
    });
    // A page's new window is its client's to decide; no second page is made.
    QObject::connect(m_page, &QWebEnginePage::newWindowRequested, m_page, [page = m_page.data()](QWebEngineNewWindowRequest& request) {
        if (page->client && !page->blankOnly) page->client->newWindowRequested(request.requestedUrl());
    });
    QObject::connect(m_page, &QWebEnginePage::scrollPositionChanged, m_page, [page = m_page.data()](const QPointF& offset) {
        if (page->client && !page->blankOnly) page->client->scrollChanged(offset);
    });
    QObject::connect(m_page, &QWebEnginePage::contentsSizeChanged, m_page, [page = m_page.data()](const QSizeF& size) {
        if (page->client && !page->blankOnly) page->client->contentSizeChanged(size);
    });
}

ModulePage::~ModulePage() {
    m_capture.reset();
    if (m_bridge) m_bridge->detach();
    if (m_page) {
        m_page->client = nullptr;
        m_page->triggerAction(QWebEnginePage::Stop);
    }
    // A page waiting for a dialog's answer is inside its own call: it ends the wait and goes once
    // that call has returned.
    if (m_page && m_page->dialogLoop) {
        m_page->dialogLoop->quit();
        if (m_view) m_view->deleteLater();
    } else {
        delete m_view.data();
    }
    delete m_bridge;
    m_engine->pageGone();
}

void ModulePage::setScriptMessageNames(const QStringList& names) {
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(QStringLiteral("bvBridge"))) scripts.remove(old);
    QWebEngineScript script;
    script.setName(QStringLiteral("bvBridge"));
    script.setSourceCode(bridgeScript(names));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    scripts.insert(script);
    // After the bridge: a script at document start may use it.
    setUserScripts(m_userScripts);
}

void ModulePage::setUserScripts(const QList<kit::WebUserScript>& sources) {
    m_userScripts = sources;
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(QStringLiteral("bvUserScript"))) scripts.remove(old);
    // One script per time keeps their order.
    for (const auto time : {kit::WebUserScript::Time::DocumentStart, kit::WebUserScript::Time::DocumentEnd}) {
        QStringList parts;
        for (const kit::WebUserScript& source : sources)
            if (source.time == time) parts.append(source.source);
        if (parts.isEmpty()) continue;
        QWebEngineScript script;
        script.setName(QStringLiteral("bvUserScript"));
        script.setSourceCode(parts.join(QLatin1Char('\n')));
        // At the start after the bridge (inserted before), so that a script may use it.
        script.setInjectionPoint(time == kit::WebUserScript::Time::DocumentStart ? QWebEngineScript::DocumentCreation : QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        scripts.insert(script);
    }
}

void ModulePage::runScript(const QString& script, std::function<void(const QVariant&, const QString&)> done) {
    QPointer<EnginePage> page = m_page;
    auto answer = [done](const QVariant& result) {
        const QVariantMap map = result.toMap();
        if (done) done(map.value(QStringLiteral("v")), map.value(QStringLiteral("e")).toString());
    };
    ++m_page->expressionAttempts;
    m_page->runJavaScript(asExpression(script), QWebEngineScript::MainWorld, [page, script, answer](const QVariant& result) {
        if (page) --page->expressionAttempts;
        if (result.isValid() || !page) {
            answer(result);
            return;
        }
        page->runJavaScript(asProgram(script), QWebEngineScript::MainWorld, answer);
    });
}

// A long capture: the view is made as tall as the page, a marker is shown at the bottom of the
// viewport until a drawn frame has it (the frame of the new size has come), the marker goes, and
// the first frame without it is the picture.
struct ModulePage::Capture {
    std::function<void(const QImage&)> done;
    QRect geometry;
    double scrollX = 0, scrollY = 0;
    bool markerSeen = false;
    QTimer timer;
    QElapsedTimer clock;
};

namespace capture {
constexpr QRgb kCaptureMarker = qRgb(1, 254, 3);
constexpr int kCaptureMaxHeight = 16000;
constexpr int kCaptureTimeLimitMs = 5000;

bool isCaptureMarker(QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(kCaptureMarker)) <= 3 && std::abs(qGreen(pixel) - qGreen(kCaptureMarker)) <= 3 &&
           std::abs(qBlue(pixel) - qBlue(kCaptureMarker)) <= 3;
}
} // namespace capture

using namespace capture;

void ModulePage::captureWholePage(std::function<void(const QImage&)> done) {
    if (m_capture || !m_view) {
        if (done) done(QImage());
        return;
    }
    m_capture = std::make_unique<Capture>();
    m_capture->done = std::move(done);
    m_capture->geometry = m_view->geometry();
    const QString measure = QStringLiteral(
        "(function () { var d = document.documentElement, b = document.body;"
        " var h = Math.max(d.scrollHeight, b ? b.scrollHeight : 0), x = window.scrollX, y = window.scrollY; window.scrollTo(0, 0);"
        " var m = document.createElement('div'); m.id = 'bv-capture-marker';"
        " m.style.cssText = 'position:fixed;left:0;bottom:0;width:8px;height:8px;z-index:2147483647;background:rgb(1,254,3)';"
        " d.appendChild(m); return [h, x, y]; })()");
    QPointer<QWebEngineView> view = m_view;
    m_page->runJavaScript(measure, QWebEngineScript::ApplicationWorld, [this, view](const QVariant& result) {
        if (!view || !m_capture) return;
        const QVariantList values = result.toList();
        if (values.size() != 3) {
            endCapture(QImage());
            return;
        }
        m_capture->scrollX = values[1].toDouble();
        m_capture->scrollY = values[2].toDouble();
        const int height = std::clamp(values[0].toInt(), 1, kCaptureMaxHeight);
        view->resize(view->width(), height);
        m_capture->clock.start();
        QObject::connect(&m_capture->timer, &QTimer::timeout, view, [this] { stepCapture(); });
        m_capture->timer.start(16);
    });
}

void ModulePage::stepCapture() {
    if (!m_capture || !m_view) return;
    if (m_capture->clock.elapsed() > kCaptureTimeLimitMs) {
        endCapture(QImage());
        return;
    }
    const QImage frame = m_view->grab().toImage();
    if (frame.height() < 4) return;
    const bool marker = isCaptureMarker(frame.pixel(2, frame.height() - 3));
    if (!m_capture->markerSeen) {
        if (!marker) return;
        m_capture->markerSeen = true;
        m_page->runJavaScript(QStringLiteral("(function () { var m = document.getElementById('bv-capture-marker'); if (m) m.remove(); })()"),
                              QWebEngineScript::ApplicationWorld, [](const QVariant&) {});
        return;
    }
    if (!marker) endCapture(frame);
}

void ModulePage::endCapture(const QImage& image) {
    std::unique_ptr<Capture> capture = std::move(m_capture);
    if (m_view) m_view->setGeometry(capture->geometry);
    if (m_page)
        m_page->runJavaScript(QStringLiteral("(function () { var m = document.getElementById('bv-capture-marker'); if (m) m.remove();"
                                             " window.scrollTo(%1, %2); })()")
                                  .arg(capture->scrollX)
                                  .arg(capture->scrollY),
                              QWebEngineScript::ApplicationWorld, [](const QVariant&) {});
    if (capture->done) capture->done(image);
}

} // namespace bvwebengine

extern "C" Q_DECL_EXPORT kit::webengine::Engine* bvWebEngine(int version) {
    if (version != kit::webengine::pluginVersion) return nullptr;
    static bvwebengine::ModuleEngine engine;
    return &engine;
}

#include "WebEngineModule.moc"
