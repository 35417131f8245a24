// The kit's web view on the web engine, against the simulator's pages: loads and their failures,
// the page bridge, scripts, the navigation policy, dialogs, downloads and the long capture.
#include "WebFixture.h"

#include "base/web/BVWebScreenSupport.h"
#include "kit/app/Application.h"
#include "kit/control/TextField.h"
#include "kit/web/WebEngine.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>

using bvtest::ConsoleLines;
using bvtest::WebPage;

namespace {

bool engineLibraryMapped() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// The engine's renderer processes: what its zygotes (this process's children) forked.
int rendererProcesses() {
    const auto parentOf = [](const QString& pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return QByteArray();
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks, so read after its last ')'.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 1 ? fields[1] : QByteArray();
    };
    const QStringList all = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    QSet<QByteArray> zygotes;
    for (const QString& pid : all)
        if (parentOf(pid) == QByteArray::number(QCoreApplication::applicationPid())) zygotes.insert(pid.toLatin1());
    int renderers = 0;
    for (const QString& pid : all)
        if (zygotes.contains(parentOf(pid))) ++renderers;
    return renderers;
}

} // namespace

// The app's pages share one renderer process: two pages open at once (and the one made ahead for
// the next web view) run in one.
TEST(WebEngine, PagesOpenAtOnceShareOneRendererProcess) {
    WebPage first;
    ASSERT_TRUE(first.load("/pages/bridge/")) << first.events.join(", ").toStdString();
    WebPage second;
    ASSERT_TRUE(second.load("/pages/ai-pattern/")) << second.events.join(", ").toStdString();
    EXPECT_EQ(first.evaluate("1 + 1").value.toInt(), 2);
    EXPECT_EQ(second.evaluate("2 + 2").value.toInt(), 4);
    EXPECT_EQ(rendererProcesses(), 1);
}

TEST(WebEngine, StartsOnlyWithTheFirstWebViewsFrameAndAPageLoadsToFullProgress) {
    // Before any web view of this program (when this test runs first) the engine is not even mapped,
    // and the first web view starts it only once the view has been drawn.
    const bool startedBefore = kit::WebEngine::isStarted();
    if (!startedBefore) {
        EXPECT_FALSE(engineLibraryMapped());
    }
    WebPage page;
    page.listen("nativeBridge");
    if (!startedBefore) {
        EXPECT_FALSE(engineLibraryMapped()) << "no engine before the first frame";
        page.window->repaint();
    }
    EXPECT_TRUE(bvtest::waitUntil([] { return kit::WebEngine::isStarted(); }));
    EXPECT_TRUE(engineLibraryMapped());
    ASSERT_TRUE(page.load("/pages/bridge/")) << page.events.join(", ").toStdString();
    EXPECT_EQ(page.events.first(), "start");
    ASSERT_FALSE(page.progress.isEmpty());
    EXPECT_EQ(page.progress.last(), 1);
    EXPECT_TRUE(std::is_sorted(page.progress.begin(), page.progress.end()));
    EXPECT_FALSE(page.web->isLoading());
    // The page's style sheet and script came with it.
    EXPECT_EQ(page.evaluate("getComputedStyle(document.querySelector('button.trade')).borderRadius").value.toString(), "8px");
    EXPECT_EQ(page.evaluate("typeof window.setTheme").value.toString(), "function");
    // The profile keeps its storage and cache in the data folder.
    EXPECT_TRUE(QFileInfo(kit::WebEngine::dataPath()).isDir());
    EXPECT_TRUE(kit::WebEngine::dataPath().startsWith(sys::DataFolder::path()));
}

TEST(WebEngine, ThePageScriptReachesRegisteredHandlersOnlyAndFromTheOpenedSiteOnly) {
    WebPage page;
    page.listen("nativeBridge");
    page.listen("probe");
    ASSERT_TRUE(page.load("/pages/bridge/"));
    // The page's own script announced itself with the handlers it found.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.received("nativeBridge").isEmpty(); }));
    const QJsonObject ready = page.received("nativeBridge").first().toObject();
    EXPECT_EQ(ready.value("page").toString(), "bridge");
    EXPECT_TRUE(ready.value("ready").toBool());
    EXPECT_EQ(ready.value("handlers").toArray(), (QJsonArray{"nativeBridge", "probe"}));
    EXPECT_EQ(page.evaluate("typeof window.webkit.messageHandlers.other").value.toString(), "undefined");

    // Bodies of every kind arrive as sent.
    page.evaluate("var h = window.webkit.messageHandlers; h.probe.postMessage('text'); h.probe.postMessage(2.5);"
                  " h.probe.postMessage([1, {a: null}]); h.probe.postMessage(); 0");
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.received("probe").size() == 4; }));
    EXPECT_EQ(page.received("probe"), (QList<QJsonValue>{"text", 2.5, QJsonArray{1, QJsonObject{{"a", QJsonValue()}}}, QJsonValue()}));

    // A name the view no longer handles is dropped; messages after it still arrive, in order.
    page.web->removeScriptMessageHandler("nativeBridge");
    page.evaluate("window.webkit.messageHandlers.nativeBridge.postMessage('dropped'); window.webkit.messageHandlers.probe.postMessage('after'); 0");
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.received("probe").size() == 5; }));
    EXPECT_EQ(page.received("nativeBridge").size(), 1);

    // The same page from another site (here another name of this machine) speaks to nobody.
    page.listen("nativeBridge");
    ConsoleLines console;
    QUrl other = bvtest::simulatorPage("/pages/bridge/");
    other.setHost("localhost");
    page.evaluate(QStringLiteral("location.href = '%1'; 0").arg(other.toString()));
    ASSERT_TRUE(bvtest::waitUntil([&] { return console.count("dropped a message") > 0; }, 10000));
    EXPECT_EQ(page.received("probe").size(), 5);
    EXPECT_EQ(page.received("nativeBridge").size(), 1);
}

TEST(WebEngine, EvaluateJavaScriptHandsBackTheValueOrWhatTheScriptThrew) {
    WebPage page;
    ASSERT_TRUE(page.load("/pages/bridge/"));
    struct Case {
        const char* script;
        QJsonValue value;
        const char* error; // a part of the error text; empty: none
    };
    const Case cases[] = {
        {"1 + 2", 3, ""},
        {"var answer = 6; answer * 7", 42, ""},
        {"'ab'.repeat(2)", "abab", ""},
        {"({list: [1, 'x'], flag: true})", QJsonObject{{"list", QJsonArray{1, "x"}}, {"flag", true}}, ""},
        {"window.setTheme('light'); document.body.className", "light", ""},
        {"throw new Error('boom')", QJsonValue(QJsonValue::Undefined), "boom"},
        {"notAFunction()", QJsonValue(QJsonValue::Undefined), "ReferenceError"},
        {"if (", QJsonValue(QJsonValue::Undefined), "SyntaxError"},
    };
    for (const Case& c : cases) {
        const WebPage::Result result = page.evaluate(QString::fromUtf8(c.script));
        EXPECT_EQ(result.value, c.value) << c.script;
        if (*c.error) EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << c.script << ": " << result.error.toStdString();
        else EXPECT_TRUE(result.error.isEmpty()) << c.script << ": " << result.error.toStdString();
    }
}

TEST(WebEngine, AnAddressThatDoesNotAnswerFailsWithTheEngineErrorAndAHungLoadTimesOut) {
    WebPage page;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(page.load(QUrl(QStringLiteral("http://127.0.0.1:%1/pages/bridge/").arg(port))));
    ASSERT_TRUE(page.events.last().startsWith("fail ")) << page.events.join(", ").toStdString();
    EXPECT_GT(page.events.last().size(), QString("fail ").size() + 3);
    EXPECT_FALSE(page.web->isLoading());
    // Not only a text: the failure's kind, domain and code.
    ASSERT_EQ(page.errors.size(), 1);
    EXPECT_EQ(page.errors[0].kind, kit::WebError::Kind::Network);
    EXPECT_EQ(page.errors[0].domain, "connection");
    EXPECT_EQ(page.errors[0].code, -102) << "connection refused";

    // A server that takes the request and never answers: the load ends at its time-out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection()) held.emplace_back(socket);
    });
    bvtest::VirtualTime time;
    page.events.clear();
    page.web->load(QUrl(QStringLiteral("http://127.0.0.1:%1/never").arg(silent.serverPort())), 15000);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !held.empty() && page.web->isLoading(); }));
    time.scheduler->advanceBy(std::chrono::milliseconds(14999));
    EXPECT_TRUE(page.web->isLoading());
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_FALSE(page.web->isLoading());
    EXPECT_EQ(page.events.last(), "fail The request timed out.");
    EXPECT_EQ(page.errors.last().kind, kit::WebError::Kind::TimedOut);
    EXPECT_EQ(page.errors.last().domain, "kit");
}

// The simulator's notice may be kept for ten minutes, and each answer is its next edition: a load
// that ignores the local cache shows the server's new edition (and keeps it in the cache), one by
// the protocol's rules the copy kept.
TEST(WebEngine, ALoadIgnoringTheLocalCacheShowsTheServersNewPageWhereTheProtocolShowsTheKeptOne) {
    using kit::WebCachePolicy;
    const QUrl notice = bvtest::simulatorPage(QStringLiteral("/pages/notice/?key=%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    const auto edition = [](WebPage& page) {
        return page.evaluate(QStringLiteral("document.getElementById('edition').textContent")).value.toString().toStdString();
    };
    struct Step {
        WebCachePolicy policy;
        const char* shown;
    };
    const Step screens[] = {
        {WebCachePolicy::useProtocolCachePolicy, "Edition 1"},
        {WebCachePolicy::useProtocolCachePolicy, "Edition 1"},
        {WebCachePolicy::reloadIgnoringLocalCacheData, "Edition 2"},
        {WebCachePolicy::useProtocolCachePolicy, "Edition 2"},
    };
    int step = 0;
    for (const Step& screen : screens) {
        WebPage page;
        ASSERT_TRUE(page.load(notice, 15000, screen.policy)) << "screen " << step;
        EXPECT_EQ(edition(page), screen.shown) << "screen " << step;
        ++step;
    }
    // The same view loading its page again, as a screen does after a sign-in.
    WebPage page;
    ASSERT_TRUE(page.load(notice, 15000, WebCachePolicy::reloadIgnoringLocalCacheData));
    EXPECT_EQ(edition(page), "Edition 3");
    ASSERT_TRUE(page.load(notice, 15000, WebCachePolicy::reloadIgnoringLocalCacheData));
    EXPECT_EQ(edition(page), "Edition 4");
}

TEST(WebEngine, ThePolicyRefusesForeignHttpFilesAndScriptsAndHandsRoutesToTheRouter) {
    QList<QUrl> routes;
    kit::Application::shared().setRouteHandler([&](const QUrl& url) {
        routes.append(url);
        return true;
    });
    WebPage page;
    ConsoleLines console;
    // Loads the policy refuses never reach the engine.
    for (const char* address : {"http://pages.example/ai/", "file:///etc/hostname", "javascript:alert(1)"}) {
        page.events.clear();
        page.web->load(QUrl(address));
        EXPECT_EQ(page.events, (QStringList{"start", "fail unsupported URL"})) << address;
    }
    EXPECT_EQ(console.count("Web view: refused"), 3);

    // Links of a page, tapped: the route opens and the page stays; a plain http page elsewhere and a
    // local file are refused.
    page.events.clear();
    ASSERT_TRUE(page.load("/pages/links/"));
    ASSERT_TRUE(page.tap("#plain"));
    ASSERT_TRUE(page.tap("#file"));
    ASSERT_TRUE(page.tap("#route"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QList<QUrl>{QUrl("bv://trade/ai/strategy/introduce?a=2")});
    EXPECT_EQ(console.count("Web view: refused http://pages.example/ai/"), 2);
    EXPECT_EQ(page.evaluate("location.pathname").value.toString(), "/pages/links/");
    EXPECT_EQ(page.events, (QStringList{"start", "finish"}));
    EXPECT_FALSE(page.web->isLoading());
    EXPECT_EQ(page.evaluate("document.title").value.toString(), "Links");

    // A link to a new window opens in the same view.
    page.listen("nativeBridge");
    ASSERT_TRUE(page.tap("#window"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.received("nativeBridge").isEmpty(); }, 10000));
    EXPECT_EQ(page.received("nativeBridge").first().toObject().value("page").toString(), "bridge");
    kit::Application::shared().setRouteHandler({});
}

TEST(WebEngine, ScriptDialogsAreTheKitsAlertsAndTheScriptWaitsForTheAnswer) {
    WebPage page;
    ASSERT_TRUE(page.load("/pages/bridge/"));
    QString shown;
    page.answerNextAlert([&](kit::AlertController* alert) {
        shown = alert->message();
        EXPECT_EQ(alert->actions().size(), 1u);
        alert->performAction(0);
    });
    EXPECT_EQ(page.evaluate("alert('Saved for later'); 7").value, 7);
    EXPECT_EQ(shown, "Saved for later");

    page.answerNextAlert([](kit::AlertController* alert) {
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0].style, kit::AlertActionStyle::Cancel);
        alert->performAction(0);
    });
    EXPECT_EQ(page.evaluate("confirm('Leave the page?') ? 'yes' : 'no'").value, "no");

    page.answerNextAlert([](kit::AlertController* alert) {
        ASSERT_EQ(alert->textFields().size(), 1u);
        EXPECT_EQ(alert->textFields()[0]->text(), "USD");
        alert->textFields()[0]->setText("EUR");
        alert->performAction(1);
    });
    EXPECT_EQ(page.evaluate("prompt('Currency?', 'USD')").value, "EUR");
}

TEST(WebEngine, AViewThatShowsNoScriptDialogsAnswersThemAsDismissedAtOnce) {
    WebPage page;
    page.web->setShowsScriptDialogs(false);
    ASSERT_TRUE(page.load("/pages/bridge/"));
    const std::pair<const char*, QJsonValue> dialogs[] = {
        {"alert('Saved for later'); 7", 7}, {"confirm('Leave the page?') ? 'yes' : 'no'", "no"}, {"String(prompt('Currency?', 'USD'))", "null"}};
    for (const auto& [script, answer] : dialogs) {
        // An alert that shows all the same is answered, so that the script goes on and the check fails.
        QString shown;
        page.answerNextAlert([&](kit::AlertController* alert) {
            shown = alert->message();
            alert->performAction(int(alert->actions().size()) - 1);
        });
        EXPECT_EQ(page.evaluate(QString::fromLatin1(script)).value, answer) << script;
        EXPECT_EQ(shown, QString()) << script;
    }
}

TEST(WebEngine, ADownloadLandsInDownloadsWithANumberForATakenNameThenAToast) {
    QStringList toasts;
    kit::WebEngine::setToastPresenter([&](const QString& text, bool success) { toasts << QString("%1 %2").arg(success).arg(text); });
    WebPage page;
    ASSERT_TRUE(page.load("/pages/links/"));
    const QDir downloads(kit::WebEngine::downloadsFolder());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(page.tap("#download"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return toasts.size() == i + 1; }, 10000)) << i;
    }
    const QString saved = "1 " + sys::localized("保存成功");
    EXPECT_EQ(toasts, (QStringList{saved, saved}));
    EXPECT_EQ(downloads.entryList(QDir::Files, QDir::Name), (QStringList{"report (1).txt", "report.txt"}));
    QFile report(downloads.filePath("report.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().startsWith("Account statement"));
    // The page stayed, and its load indicator ended.
    EXPECT_EQ(page.evaluate("document.title").value.toString(), "Links");
    EXPECT_FALSE(page.web->isLoading());
    kit::WebEngine::setToastPresenter({});
}

TEST(WebEngine, ALongCaptureIsAsTallAsThePage) {
    WebPage page;
    const QSize viewport = page.web->frame().size().toSize();
    ASSERT_GT(viewport.height(), 300);
    ASSERT_TRUE(page.load(QStringLiteral("/pages/long/?height=%1").arg(3 * viewport.height())));
    QImage picture;
    bool done = false;
    page.web->captureWholePage([&](const QImage& image) {
        picture = image;
        done = true;
    });
    ASSERT_TRUE(bvtest::waitUntil([&] { return done; }, 10000));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(viewport.width(), 3 * viewport.height()));
    // The page is drawn to its end (its dark background, not an empty frame), and the view is back
    // at its size.
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 4), QColor("#151A20"));
    EXPECT_EQ(page.web->backend()->widget()->size(), viewport);

    // A page scrolled both ways is captured from its top left and is put back where it was, in both
    // directions.
    const QString offset = QStringLiteral("[window.scrollX, window.scrollY]");
    page.evaluate(QStringLiteral("document.body.style.width = '2000px'; window.scrollTo(120, 400)"));
    ASSERT_EQ(page.evaluate(offset).value, (QJsonArray{120, 400}));
    done = false;
    page.web->captureWholePage([&](const QImage& image) {
        picture = image;
        done = true;
    });
    ASSERT_TRUE(bvtest::waitUntil([&] { return done; }, 10000));
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(viewport.width(), 3 * viewport.height()));
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.evaluate(offset).value == QJsonArray{120, 400}; }))
        << QJsonDocument(page.evaluate(offset).value.toArray()).toJson().toStdString();
}

// The simulator's campaign page logs what the app's bridge answers, as JSON without a blank: its
// lines wrap, so that on a phone the page (and the poster shared from it) is as wide as the view.
TEST(WebEngine, TheCampaignPageIsAsWideAsThePhoneWithALongLogLine) {
    WebPage page;
    ASSERT_TRUE(page.load(QStringLiteral("/pages/activity/?id=7")));
    const QString reply = QStringLiteral("{\"code\":0,\"data\":{\"isLogin\":true,\"lang\":\"en\",\"token\":\"%1\"}}").arg(QString(600, QLatin1Char('t')));
    page.evaluate(QStringLiteral("window.bvBridgeCallback('cb1', %1)").arg(reply));
    const QJsonArray widths = page.evaluate(QStringLiteral("[document.documentElement.scrollWidth, window.innerWidth, "
                                                           "document.getElementById('log').textContent.length]"))
                                  .value.toArray();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_GT(widths[2].toInt(), 600) << "the line is in the log";
    EXPECT_EQ(widths[0].toInt(), widths[1].toInt());
    EXPECT_EQ(widths[1].toInt(), int(page.web->frame().width()));
}

// A page that cannot be loaded shows no error page of the engine's own (a text and a reload
// button): a first page stays blank, and a page already shown stays as it was.
TEST(WebEngine, AFailedLoadShowsNoErrorPageOfTheEnginesOwn) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/pages/bridge/").arg(closed.serverPort()));
    closed.close();
    const QString shown = QStringLiteral("[document.title, document.body ? document.body.innerText : '']");

    WebPage first;
    EXPECT_FALSE(first.load(refused));
    ASSERT_TRUE(first.events.last().startsWith("fail ")) << first.events.join(", ").toStdString();
    const QJsonArray blank = first.evaluate(shown).value.toArray();
    EXPECT_EQ(blank, (QJsonArray{"", ""})) << QJsonDocument(blank).toJson(QJsonDocument::Compact).toStdString();

    WebPage page;
    ASSERT_TRUE(page.load("/pages/bridge/"));
    EXPECT_FALSE(page.load(refused));
    const QJsonArray after = page.evaluate(shown).value.toArray();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].toString().toStdString(), "Bridge");
    EXPECT_TRUE(after[1].toString().contains("This page tells the app it has loaded.")) << after[1].toString().toStdString();
}

TEST(WebEngine, AClosedScreensViewCallsNoHandlerForALateMessageAndFreesItsPage) {
    struct Recorder : BVScriptMessageHandler {
        int count = 0;
        void didReceiveScriptMessage(const QString&, const QJsonValue&) override { ++count; }
    } recorder;
    WebPage witness;
    witness.listen("nativeBridge");
    ASSERT_TRUE(witness.load("/pages/bridge/"));
    WebPage page;
    WeakScriptMessageDelegate::install(page.web, "nativeBridge", page.screen, &recorder);
    ASSERT_TRUE(page.load("/pages/bridge/"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return recorder.count == 1; }));
    // A message on its way as the screen closes: the screen goes, and its web view and page with it.
    page.evaluate("setTimeout(function () { window.webkit.messageHandlers.nativeBridge.postMessage('late'); }, 50); 0");
    page.navigation->setViewControllers({new kit::ViewController}, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.screen.isNull());
    EXPECT_TRUE(page.web.isNull());
    // Longer than the late message's delay, measured by a page that is still there.
    witness.evaluate("setTimeout(function () { window.webkit.messageHandlers.nativeBridge.postMessage('later'); }, 200); 0");
    ASSERT_TRUE(bvtest::waitUntil([&] { return witness.received("nativeBridge").size() == 2; }));
    EXPECT_EQ(recorder.count, 1);
}

// The engine draws a translucent page over every widget of its window, whatever is stacked above
// it: the page is drawn on the colour of the views behind its web view instead, and a screen
// presented over it covers it.
TEST(WebEngine, APageIsDrawnOnTheColourBehindItsViewAndAScreenPresentedOverItCoversIt) {
    WebPage page;
    const QColor behind("#203040");
    page.screen->view()->setBackgroundColor(behind);
    const QString document = QStringLiteral("<html><body style='margin:0;background:transparent'><p style='color:#F0E010;font-size:40px'>Body text</p></body></html>");
    page.web->loadHTMLString(document);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.events.contains("finish"); }));
    ASSERT_TRUE(page.waitForDrawnFrame());
    QWidget* engineWidget = page.web->backend()->widget();
    const QPoint empty(engineWidget->width() / 2, engineWidget->height() - 20);
    EXPECT_TRUE(bvtest::waitUntil([&] { return engineWidget->grab().toImage().pixelColor(empty) == behind; }));
    for (QWidget* w : engineWidget->findChildren<QWidget*>())
        EXPECT_FALSE(w->testAttribute(Qt::WA_AlwaysStackOnTop)) << w->metaObject()->className();

    auto* cover = new kit::ViewController;
    const QColor coverColour("#E04020");
    cover->view()->setBackgroundColor(coverColour);
    cover->setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
    page.screen->present(cover, false);
    page.window->layoutIfNeeded();
    ASSERT_TRUE(cover->isOnScreen());
    const QPoint middle = page.web->mapTo(page.window.get(), QPoint(page.web->width() / 2, 40));
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.window->grab().toImage().pixelColor(middle) == coverColour; }));
}

// As on a phone, a page has no menu of the engine's own (back, reload, save, view source): a right
// click reaches the page's script and opens nothing.
TEST(WebEngine, ARightClickOnAPageOpensNoMenu) {
    WebPage page;
    page.listen("nativeBridge");
    ASSERT_TRUE(page.load("/pages/bridge/")) << page.events.join(", ").toStdString();
    ASSERT_TRUE(page.waitForDrawnFrame());
    page.evaluate("document.addEventListener('contextmenu', function () {"
                  " window.webkit.messageHandlers.nativeBridge.postMessage('menu'); }); 0");
    QWidget* widget = page.web->backend()->widget();
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    const QPoint at(target->width() / 2, target->height() / 3);
    // A right press, the menu request the window makes of it, the release.
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.received("nativeBridge").contains(QJsonValue("menu")); })) << "the click reached the page";
    // The engine's menu request follows the page's event; a later round trip to the page has seen it.
    page.evaluate("1");
    page.evaluate("2");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->inherits("QMenu") && top->isVisible()) << "the engine's menu is open";
}
