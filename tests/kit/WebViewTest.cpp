#include "kit/Color.h"
#include "kit/app/Application.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebEngine.h"
#include "kit/web/WebView.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "sys/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace kit;

TEST(WebView, NavigationPolicyLoadsHttpsAnywhereLocalHttpAndHandsRoutesToTheRouter) {
    QList<QUrl> routes;
    Application::shared().setRouteHandler([&](const QUrl& url) {
        routes.append(url);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"https://pages.example/a?x=1", true},
        {"https://127.0.0.1:8443/", true},
        {"http://127.0.0.1:8080/pages/ai-pattern/", true},
        {"http://127.8.9.10/", true},
        {"http://localhost:1234/x", true},
        {"http://[::1]:1234/x", true},
        {"http://pages.example/ai/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.pages.example/", false},
        {"http://localhost.pages.example/", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x</p>", false},
        {"ftp://pages.example/", false},
        {"about:blank", false},
        {"detail/icon_3?theme=dark", false},
        {"bv://trade/ai/strategy/introduce?a=2", false},
    };
    for (const auto& [address, loads] : cases) EXPECT_EQ(admitWebNavigation(QUrl(address)), loads) << address;
    // Only the route went to the router; nothing else left the page.
    EXPECT_EQ(routes, QList<QUrl>{QUrl("bv://trade/ai/strategy/introduce?a=2")});
    Application::shared().setRouteHandler({});
}

TEST(WebEngine, ChromiumFlagsDropTheSandboxOnlyForRootAndTheGpuOnlyOffscreen) {
    struct Case {
        const char* given;
        bool root;
        const char* platform;
        const char* flags;
    };
    const Case cases[] = {
        {"", false, "xcb", ""},
        {"", true, "xcb", "--no-sandbox"},
        {"", false, "offscreen", "--disable-gpu"},
        {"", true, "offscreen", "--no-sandbox --disable-gpu"},
        {" --lang=ar  --no-sandbox ", true, "offscreen", "--lang=ar --no-sandbox --disable-gpu"},
        {"--disable-gpu", false, "wayland", "--disable-gpu"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebEngine::chromiumFlags(c.given, c.root, QString::fromUtf8(c.platform)), QByteArray(c.flags)) << c.given << c.root << c.platform;
}

TEST(WebEngine, DownloadsGoIntoTheDataFolderWithANumberWhenTheNameIsTaken) {
    const QDir folder(WebEngine::downloadsFolder());
    EXPECT_TRUE(folder.absolutePath().startsWith(QDir(sys::DataFolder::path()).absolutePath()));
    const auto take = [&](const QString& suggested) {
        const QString path = WebEngine::downloadPath(suggested);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        return QFileInfo(path).absolutePath() == folder.absolutePath() ? QFileInfo(path).fileName() : path;
    };
    EXPECT_EQ(take("report.pdf"), "report.pdf");
    EXPECT_EQ(take("report.pdf"), "report (1).pdf");
    EXPECT_EQ(take("report.pdf"), "report (2).pdf");
    EXPECT_EQ(take("archive.tar.gz"), "archive.tar.gz");
    EXPECT_EQ(take("archive.tar.gz"), "archive.tar (1).gz");
    EXPECT_EQ(take("notes"), "notes");
    EXPECT_EQ(take("notes"), "notes (1)");
    // A name never leads out of the folder.
    EXPECT_EQ(take("../../escape.txt"), "escape.txt");
    EXPECT_EQ(take("..\\evil.txt"), "evil.txt");
    EXPECT_EQ(take(""), "download");
    EXPECT_EQ(take(".."), "download..");
    EXPECT_EQ(take(".profile"), "download.profile");
}

// Whatever a page suggests, the file is a plain name right inside Downloads/: no folder part, no
// leading ":" (a resource path to Qt) or ".", no control or direction characters, a bounded length
// that keeps the extension, and a number on a clash.
TEST(WebEngine, HostileDownloadNamesBecomePlainNamesInsideTheDownloadsFolder) {
    const QDir folder(WebEngine::downloadsFolder());
    const QString longName = QString(400, QLatin1Char('a')) + QStringLiteral(".png");
    const QString longWide = QString(300, QChar(0x4e2d)) + QStringLiteral(".pdf");
    const struct {
        QString suggested;
        QString name;
    } cases[] = {
        {":evil.png", "evil.png"},
        {"::/etc/passwd", "passwd"},
        {":", "download"},
        {": .bashrc", "download.bashrc"},
        {"/tmp/x.png", "x.png"},
        {"C:\\Windows\\x.exe", "x.exe"},
        {"a/b\\..\\c.txt", "c.txt"},
        {"...", "download..."},
        {"  spaced.txt  ", "spaced.txt"},
        {QStringLiteral("line\nbreak\r.txt"), "linebreak.txt"},
        {QStringLiteral("bell\u0007\u0000.txt"), "bell.txt"},
        {QStringLiteral("invoice\u202Egpj.exe"), QStringLiteral("invoicegpj.exe")},
        {QStringLiteral("\u200B"), "download (1)"},
        {QStringLiteral("photo \U0001F600.jpg"), QStringLiteral("photo \U0001F600.jpg")},
        {":twice.pdf", "twice.pdf"},
        {"twice.pdf", "twice (1).pdf"},
    };
    for (const auto& c : cases) {
        const QString path = WebEngine::downloadPath(c.suggested);
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), folder.absolutePath()) << c.suggested.toStdString();
        EXPECT_TRUE(info.isAbsolute()) << path.toStdString();
        EXPECT_EQ(info.fileName(), c.name) << c.suggested.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    for (const QString& suggested : {longName, longWide}) {
        const QString name = QFileInfo(WebEngine::downloadPath(suggested)).fileName();
        EXPECT_LE(name.toUtf8().size(), 150) << name.size();
        EXPECT_GT(name.size(), 40);
        EXPECT_EQ(name.right(4), suggested.right(4));
    }
}

TEST(WebEngine, ClearingTheCacheWithoutTheEngineEmptiesItsFolder) {
    ASSERT_FALSE(WebEngine::isStarted());
    QDir().mkpath(WebEngine::cachePath() + "/Cache");
    QFile file(WebEngine::cachePath() + "/Cache/entry");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    WebEngine::clearCache();
    EXPECT_FALSE(QFileInfo::exists(WebEngine::cachePath() + "/Cache/entry"));
    EXPECT_TRUE(WebEngine::cachePath().startsWith(sys::DataFolder::path()));
}

TEST(WebView, ReportsNavigationProgressAndHandsMessagesToTheirHandler) {
    auto* backend = new RecordingWebBackend;
    WebView web{std::unique_ptr<WebBackend>(backend)};
    QStringList events;
    web.didStartProvisionalNavigation = [&] { events << "start"; };
    web.didFinishNavigation = [&] { events << "finish"; };
    web.didFailNavigation = [&](const kit::WebError& e) { events << "fail " + e.text; };
    web.estimatedProgressChanged = [&](double p) { events << QString::number(p); };

    web.load(QUrl("https://pages.example/a?x=1"), 15000);
    EXPECT_EQ(backend->loads, QList<QUrl>{QUrl("https://pages.example/a?x=1")});
    EXPECT_EQ(backend->timeouts, QList<int>{15000});
    EXPECT_EQ(backend->cachePolicies, QList<WebCachePolicy>{WebCachePolicy::useProtocolCachePolicy}) << "the protocol's rules unless asked";
    EXPECT_TRUE(web.isLoading());
    backend->reportProgress(0.5);
    backend->finish();
    EXPECT_FALSE(web.isLoading());
    EXPECT_EQ(web.estimatedProgress(), 1);
    EXPECT_EQ(events, (QStringList{"start", "0.1", "0.5", "1", "finish"}));

    // Only addresses the policy admits are loaded; others fail at once without reaching the backend.
    events.clear();
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https://", "detail/icon_3?theme=dark"}) web.load(QUrl(address));
    EXPECT_EQ(backend->loads.size(), 1);
    EXPECT_EQ(events.count("fail unsupported URL"), 4);

    QList<QJsonValue> got;
    web.addScriptMessageHandler("nativeBridge", [&](const QJsonValue& body) { got.append(body); });
    backend->postMessage("nativeBridge", QJsonObject{{"action", "openTrade"}});
    backend->postMessage("other", "dropped");
    web.removeScriptMessageHandler("nativeBridge");
    backend->postMessage("nativeBridge", "dropped too");
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].toObject().value("action").toString(), "openTrade");

    web.evaluateJavaScript("window.setTheme('light')");
    EXPECT_EQ(backend->scripts, QStringList{"window.setTheme('light')"});
}

TEST(WebView, TestsCanChooseTheBackendOfNewWebViewsAndWithoutOneLoadsFail) {
    RecordingWebBackend* made = nullptr;
    const WebView::BackendMaker before = WebView::setBackendMaker([&] {
        auto backend = std::make_unique<RecordingWebBackend>();
        made = backend.get();
        return backend;
    });
    {
        WebView web;
        EXPECT_EQ(web.backend(), made);
    }
    WebView::setBackendMaker(before);
    WebView::setBackendMaker({});
    WebView bare;
    QString error;
    bare.didFailNavigation = [&](const kit::WebError& e) { error = e.text; };
    bare.load(QUrl("https://pages.example/"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(bare.isLoading());
    WebView::setBackendMaker(before);
}

TEST(WebView, ScriptsKeepTheirTimeAndNewWindowsScrollingAndDownloadsReachTheView) {
    auto* backend = new RecordingWebBackend;
    WebView web{std::unique_ptr<WebBackend>(backend)};
    using Time = WebUserScript::Time;
    web.addUserScript("window.a = 1;", Time::DocumentStart);
    web.addUserScript("window.b = 2;");
    EXPECT_EQ(backend->userScriptList, (QList<WebUserScript>{{"window.a = 1;", Time::DocumentStart}, {"window.b = 2;", Time::DocumentEnd}}));
    web.setShowsScrollIndicators(true);
    EXPECT_TRUE(backend->scrollBarsShown);

    // A refused address fails with the kit's own domain and kind, not only a text.
    QList<WebError> errors;
    web.didFailNavigation = [&](const WebError& e) { errors.append(e); };
    web.load(QUrl("file:///etc/passwd"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].kind, WebError::Kind::UnsupportedURL);
    EXPECT_EQ(errors[0].domain, "kit");
    EXPECT_EQ(errors[0].code, WebError::kitUnsupportedURL);

    // A new window asks the page's navigation decision and, let through, loads in this same view
    // within the last load's time.
    QList<QUrl> asked;
    web.decideNavigation = [&](const QUrl& url) {
        asked.append(url);
        return url.host() != "refused.example";
    };
    web.load(QUrl("https://pages.example/pay"), 60000);
    backend->openNewWindow(QUrl("https://pages.example/help"));
    backend->openNewWindow(QUrl("https://refused.example/"));
    EXPECT_EQ(asked, (QList<QUrl>{QUrl("https://pages.example/help"), QUrl("https://refused.example/")}));
    EXPECT_EQ(backend->loads, (QList<QUrl>{QUrl("https://pages.example/pay"), QUrl("https://pages.example/help")}));
    EXPECT_EQ(backend->timeouts.last(), 60000);
    EXPECT_EQ(web.url(), QUrl("https://pages.example/help"));

    // Back goes through the page's history only while it has one; reload only with a page.
    EXPECT_FALSE(web.canGoBack());
    web.goBack();
    EXPECT_EQ(backend->backs, 0);
    backend->history = {QUrl("https://pages.example/pay")};
    EXPECT_TRUE(web.canGoBack());
    web.goBack();
    EXPECT_EQ(backend->backs, 1);
    EXPECT_FALSE(web.canGoBack());
    web.reload();
    EXPECT_EQ(backend->reloads, 1);
    WebView empty{std::make_unique<RecordingWebBackend>()};
    empty.reload();
    EXPECT_EQ(static_cast<RecordingWebBackend*>(empty.backend())->reloads, 0);

    // Scroll offset and content size: kept and told when they change, once per change.
    QList<QPointF> offsets;
    web.scrollOffsetChanged = [&](const QPointF& offset) { offsets.append(offset); };
    web.contentSizeChanged = [&](const QSizeF& size) { EXPECT_EQ(size, QSizeF(375, 2400)); };
    backend->scrollTo({0, 44});
    backend->scrollTo({0, 44});
    backend->scrollTo({0, 0});
    backend->setContentSize({375, 2400});
    EXPECT_EQ(offsets, (QList<QPointF>{{0, 44}, {0, 0}}));
    EXPECT_EQ(web.scrollOffset(), QPointF(0, 0));
    EXPECT_EQ(web.contentSize(), QSizeF(375, 2400));

    // Downloads: without the view's hooks they are left to the backend; with them the view chooses
    // the path and hears the end.
    const WebDownload download{7, QUrl("https://pages.example/qr.png"), "qr.png", "image/png"};
    EXPECT_EQ(backend->startDownload(download), std::nullopt);
    EXPECT_FALSE(backend->finishDownload(download, "/tmp/x", true));
    QStringList heard;
    web.downloadDestination = [](const WebDownload& d) { return d.mimeType == "image/png" ? QString("/tmp/" + d.suggestedName) : QString(); };
    web.didFinishDownload = [&](const WebDownload& d, const QString& path, bool saved) { heard << QString("%1 %2 %3").arg(d.id).arg(path).arg(saved); };
    EXPECT_EQ(backend->startDownload(download), std::optional<QString>("/tmp/qr.png"));
    EXPECT_EQ(backend->startDownload({8, QUrl("https://pages.example/a.zip"), "a.zip", "application/zip"}), std::optional<QString>(QString()));
    EXPECT_TRUE(backend->finishDownload(download, "/tmp/qr.png", true));
    EXPECT_EQ(heard, QStringList{"7 /tmp/qr.png 1"});
}

// The page is drawn on an opaque colour, that of the views behind its web view (a translucent page
// would be drawn by the engine over every other view of the window), and follows it when it changes.
TEST(WebView, ThePageIsDrawnOnTheOpaqueColourOfTheViewsBehindIt) {
    struct Case {
        const char* name;
        QColor screen, overlay, card;
        QColor expected; // invalid: the window's own background
    };
    const Case cases[] = {
        {"an opaque card over a dimmed screen", QColor("#FFFFFF"), colors::shade(0.5), QColor("#1E2430"), QColor("#1E2430")},
        {"a translucent overlay over an opaque screen", QColor("#FFFFFF"), colors::shade(0.5), QColor(), QColor("#7F7F7F")},
        {"no coloured view but the window", QColor(), QColor(), QColor(), QColor()},
    };
    for (const Case& c : cases) {
        Window window(DeviceProfile::phone());
        window.makeKeyAndVisible();
        auto* screen = new View;
        auto* overlay = new View;
        auto* card = new View;
        auto backend = std::make_unique<RecordingWebBackend>();
        RecordingWebBackend* recorded = backend.get();
        auto* web = new WebView(std::move(backend));
        window.addSubview(screen);
        screen->addSubview(overlay);
        overlay->addSubview(card);
        card->addSubview(web);
        screen->setFrame({0, 0, 375, 812});
        overlay->setFrame({0, 0, 375, 812});
        card->setFrame({40, 200, 295, 300});
        web->setFrame({10, 40, 275, 200});
        screen->setBackgroundColor(c.screen);
        overlay->setBackgroundColor(c.overlay);
        card->setBackgroundColor(c.card);
        window.layoutIfNeeded();
        ASSERT_FALSE(recorded->backdrops.isEmpty()) << c.name;
        const QColor expected = c.expected.isValid() ? c.expected : window.backgroundColor();
        const QColor told = recorded->backdrops.last();
        EXPECT_EQ(told.alpha(), 255) << c.name;
        EXPECT_NEAR(told.red(), expected.red(), 1) << c.name;
        EXPECT_NEAR(told.green(), expected.green(), 1) << c.name;
        EXPECT_NEAR(told.blue(), expected.blue(), 1) << c.name;
    }

    // A view behind it that changes its colour (a theme switch) repaints it, and the page follows.
    Window window(DeviceProfile::phone());
    window.makeKeyAndVisible();
    auto* card = new View;
    auto backend = std::make_unique<RecordingWebBackend>();
    RecordingWebBackend* recorded = backend.get();
    auto* web = new WebView(std::move(backend));
    window.addSubview(card);
    card->addSubview(web);
    card->setFrame({0, 0, 375, 812});
    web->setFrame({0, 0, 375, 400});
    card->setBackgroundColor(QColor("#FFFFFF"));
    window.layoutIfNeeded();
    ASSERT_EQ(recorded->backdrops.last(), QColor("#FFFFFF"));
    card->setBackgroundColor(QColor("#151A20"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return recorded->backdrops.last() == QColor("#151A20"); }));
}

namespace {

// New web views' pages on recording backends, counted; when it goes, pages are made at once again.
struct MadePages {
    int made = 0;
    RecordingWebBackend* page = nullptr; // the newest
    WebView::BackendMaker before = WebView::setBackendMaker([this] {
        ++made;
        auto backend = std::make_unique<RecordingWebBackend>();
        page = backend.get();
        return backend;
    });
    ~MadePages() {
        WebView::setPagesWaitForFirstFrame(false);
        WebView::setPagesWaitWhile({});
        WebView::setBackendMaker(before);
    }
};

} // namespace

// A view made StartWhenDrawn makes no page (nor starts the engine) before its first frame, though
// a load's navigation starts at once; once drawn it has one, which does what was asked meanwhile:
// the handlers, the scripts, the bars, the last document and the evaluations, in order.
TEST(WebView, AViewStartedWhenDrawnMakesItsPageAfterItsFirstFrameAndCatchesUp) {
    MadePages pages;
    int& made = pages.made;
    RecordingWebBackend*& page = pages.page;
    WebView::setPagesWaitForFirstFrame(true);
    Window window(DeviceProfile::phone());
    window.makeKeyAndVisible();
    auto* web = new WebView(WebView::StartWhenDrawn{});
    QStringList events;
    web->didStartProvisionalNavigation = [&] { events << "start"; };
    web->addScriptMessageHandler(QStringLiteral("bvNote"), [](const QJsonValue&) {});
    web->addUserScript(QStringLiteral("document.body.dataset.a = 1;"));
    web->setShowsScrollIndicators(true);
    web->loadHTMLString(QStringLiteral("<p>first</p>"));
    web->loadHTMLString(QStringLiteral("<p>second</p>"));
    QString answered;
    web->evaluateJavaScript(QStringLiteral("document.title"), [&](const QJsonValue&, const QString& error) { answered = "answered " + error; });
    window.addSubview(web);
    web->setFrame({0, 0, 375, 400});
    EXPECT_EQ(made, 0) << "no page before the view is drawn";
    EXPECT_EQ(events, (QStringList{"start", "start"})) << "each document's navigation starts at once";
    EXPECT_TRUE(answered.isEmpty());

    window.repaint();
    ASSERT_TRUE(bvtest::waitUntil([&] { return made == 1; }));
    ASSERT_EQ(web->backend(), page);
    EXPECT_EQ(page->htmls, QStringList{"<p>second</p>"}) << "only the last document is loaded";
    EXPECT_EQ(page->userScripts, QStringList{"document.body.dataset.a = 1;"});
    EXPECT_EQ(page->scriptMessageNames, QStringList{"bvNote"});
    EXPECT_TRUE(page->scrollBarsShown);
    EXPECT_EQ(page->scripts, QStringList{"document.title"});
    EXPECT_EQ(answered, "answered ");
    EXPECT_EQ(events, (QStringList{"start", "start"})) << "the page's own start is not told again";
    // Later frames make no other page.
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(made, 1);
}

// On a screen a push slides in, a page that is costly to make (the run's first, which starts the
// engine) waits for the slide to end, so that no frame of the slide waits for it; meanwhile the
// load shows started. The first frame after the slide brings the page, which loads the address.
TEST(WebView, APushedViewMakesItsCostlyPageOnceTheSlideHasEnded) {
    MadePages pages;
    auto clock = rx::TestScheduler::make();
    Clock::Mock mock{clock};
    WebView::setPagesWaitWhile([] { return true; });
    Window window(DeviceProfile::phone());
    auto* nav = new NavigationController(new ViewController);
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    auto* screen = new ViewController;
    auto* web = new WebView;
    screen->view()->addSubview(web);
    web->setFrame({0, 0, 375, 400});
    web->load(QUrl("https://pages.example/a"), 20000, WebCachePolicy::reloadIgnoringLocalCacheData);
    nav->pushViewController(screen, true);

    int framesOfTheSlide = 0;
    for (; nav->isTransitioning() && framesOfTheSlide < 100; ++framesOfTheSlide) {
        window.repaint();
        QCoreApplication::processEvents();
        ASSERT_EQ(pages.made, 0) << "a page made in the slide's frame " << framesOfTheSlide;
        EXPECT_TRUE(web->isLoading());
        EXPECT_DOUBLE_EQ(web->estimatedProgress(), 0.1);
        clock->advanceBy(std::chrono::milliseconds(16));
    }
    EXPECT_GE(framesOfTheSlide, 20) << "the slide lasts its 0.35 s";
    ASSERT_FALSE(nav->isTransitioning());

    window.repaint();
    ASSERT_TRUE(bvtest::waitUntil([&] { return pages.made == 1; }));
    EXPECT_EQ(web->backend(), pages.page);
    EXPECT_EQ(pages.page->loads, QList<QUrl>{QUrl("https://pages.example/a")});
    EXPECT_EQ(pages.page->timeouts, QList<int>{20000});
    EXPECT_EQ(pages.page->cachePolicies, QList<WebCachePolicy>{WebCachePolicy::reloadIgnoringLocalCacheData}) << "the load as it was asked";
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages.made, 1);
}

// The same holds for a screen a presentation moves: slid up over the presenter (covering it or
// not) or faded in, the page comes with the first frame after the presentation has ended. A screen
// drawn first while its dismissal slides it down makes no page at all: it leaves.
TEST(WebView, APresentedViewMakesItsCostlyPageOnceThePresentationHasEnded) {
    struct Case {
        const char* name;
        ModalPresentationStyle style;
        ModalTransitionStyle transition;
        bool dismissed;
    };
    const Case cases[] = {
        {"slid up, covering", ModalPresentationStyle::FullScreen, ModalTransitionStyle::CoverVertical, false},
        {"slid up over the presenter", ModalPresentationStyle::OverFullScreen, ModalTransitionStyle::CoverVertical, false},
        {"faded in", ModalPresentationStyle::OverFullScreen, ModalTransitionStyle::CrossDissolve, false},
        {"slid down", ModalPresentationStyle::OverFullScreen, ModalTransitionStyle::CoverVertical, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MadePages pages;
        auto clock = rx::TestScheduler::make();
        Clock::Mock mock{clock};
        WebView::setPagesWaitWhile([] { return true; });
        Window window(DeviceProfile::phone());
        auto* root = new ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        window.repaint();
        auto* screen = new ViewController;
        screen->setModalPresentationStyle(c.style);
        screen->setModalTransitionStyle(c.transition);
        auto* web = new WebView;
        screen->view()->addSubview(web);
        web->setFrame({0, 0, 375, 400});
        web->load(QUrl("https://pages.example/a"));
        bool ended = false;
        if (c.dismissed) {
            root->present(screen, false);
            root->dismiss(true, [&] { ended = true; });
        } else {
            root->present(screen, true, [&] { ended = true; });
        }

        int frames = 0;
        for (; !ended && frames < 100; ++frames) {
            window.repaint();
            QCoreApplication::processEvents();
            ASSERT_EQ(pages.made, 0) << "a page made in the transition's frame " << frames;
            clock->advanceBy(std::chrono::milliseconds(16));
        }
        EXPECT_GE(frames, 10) << "the transition lasts its 0.25 s or more";
        ASSERT_TRUE(ended);

        window.repaint();
        if (c.dismissed) {
            QCoreApplication::processEvents();
            EXPECT_EQ(pages.made, 0) << "no page for a screen that has left";
            continue;
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return pages.made == 1; }));
        EXPECT_EQ(web->backend(), pages.page);
        EXPECT_EQ(pages.page->loads, QList<QUrl>{QUrl("https://pages.example/a")});
    }
}

// While pages are costly to make (the web engine before its first page), any web view waits for its
// first frame: the frame shows the load started, the page comes after it, loads the address and
// goes on from there without starting again. Once pages are cheap a new view has its page at once.
TEST(WebView, WhilePagesAreCostlyAViewMakesItsPageAfterItsFirstFrame) {
    MadePages pages;
    int& made = pages.made;
    RecordingWebBackend*& page = pages.page;
    bool costly = true;
    WebView::setPagesWaitWhile([&costly] { return costly; });
    Window window(DeviceProfile::phone());
    window.makeKeyAndVisible();
    auto* web = new WebView;
    QStringList events;
    web->didStartProvisionalNavigation = [&] { events << "start"; };
    web->estimatedProgressChanged = [&](double p) { events << QString::number(p); };
    web->didFinishNavigation = [&] { events << "finish"; };
    web->load(QUrl("https://pages.example/a"));
    window.addSubview(web);
    web->setFrame({0, 0, 375, 400});
    EXPECT_EQ(made, 0) << "no page before the view is drawn";
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(events, (QStringList{"start", "0.1"}));

    window.repaint();
    ASSERT_TRUE(bvtest::waitUntil([&] { return made == 1; }));
    ASSERT_EQ(web->backend(), page);
    EXPECT_EQ(page->loads, QList<QUrl>{QUrl("https://pages.example/a")});
    page->reportProgress(0.5);
    page->finish();
    EXPECT_EQ(events, (QStringList{"start", "0.1", "0.5", "1", "finish"}));
    web->load(QUrl("https://pages.example/b"));
    EXPECT_EQ(events.count("start"), 2) << "a later load starts as usual";

    costly = false;
    WebView later;
    EXPECT_EQ(made, 2);
    EXPECT_EQ(later.backend(), page);
}
