#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebScript.h"
#include "kit/web/WebView.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QString compact(const QJsonArray& values) { return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)); }

} // namespace

TEST(WebScript, ReadsCallsWithLiteralArguments) {
    struct Case {
        const char* script;
        QStringList functions;
        const char* arguments; // of the last call, as compact JSON
    };
    const Case cases[] = {
        {"window.setTheme('dark')", {"window.setTheme"}, R"(["dark"])"},
        {"  window.setTheme( \"light\" ) ; ", {"window.setTheme"}, R"(["light"])"},
        {"window.webkit.messageHandlers.nativeBridge.postMessage({action: 'openTrade', n: -1.5e1, ok: true, none: null})",
         {"window.webkit.messageHandlers.nativeBridge.postMessage"},
         R"([{"action":"openTrade","n":-15,"none":null,"ok":true}])"},
        {"a.b(); c([1, 'x\\'y', {\"k\": [],},])", {"a.b", "c"}, R"([[1,"x'y",{"k":[]}]])"},
        {"f('\\u00e9\\n')", {"f"}, R"(["é\n"])"},
    };
    for (const Case& c : cases) {
        QString error;
        const QList<WebScriptCall> calls = WebScript::parse(QString::fromUtf8(c.script), &error);
        EXPECT_TRUE(error.isEmpty()) << c.script << " " << error.toStdString();
        QStringList functions;
        for (const WebScriptCall& call : calls) functions.append(call.function);
        EXPECT_EQ(functions, c.functions) << c.script;
        if (!calls.isEmpty()) EXPECT_EQ(compact(calls.last().arguments), QString::fromUtf8(c.arguments)) << c.script;
    }
    // Anything beyond calls with literals is refused as a whole.
    for (const char* bad : {"window.setTheme(theme)", "x = 1", "f('open)", "f(1) g(2)", "f({a 1})", "1.f()", "document.body.className"}) {
        QString error;
        EXPECT_TRUE(WebScript::parse(QString::fromUtf8(bad), &error).isEmpty()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    EXPECT_EQ(WebScript::messageHandlerName("window.webkit.messageHandlers.nativeBridge.postMessage"), "nativeBridge");
    EXPECT_EQ(WebScript::messageHandlerName("window.webkit.messageHandlers.a.b.postMessage"), "");
    EXPECT_EQ(WebScript::messageHandlerName("window.setTheme"), "");
}

TEST(WebView, ReportsNavigationProgressAndHandsMessagesToTheirHandler) {
    auto* backend = new RecordingWebBackend;
    WebView web{std::unique_ptr<WebBackend>(backend)};
    QStringList events;
    web.didStartProvisionalNavigation = [&] { events << "start"; };
    web.didFinishNavigation = [&] { events << "finish"; };
    web.didFailNavigation = [&](const QString& e) { events << "fail " + e; };
    web.estimatedProgressChanged = [&](double p) { events << QString::number(p); };

    web.load(QUrl("https://pages.example/a?x=1"), 15000);
    EXPECT_EQ(backend->loads, QList<QUrl>{QUrl("https://pages.example/a?x=1")});
    EXPECT_EQ(backend->timeouts, QList<int>{15000});
    EXPECT_TRUE(web.isLoading());
    backend->reportProgress(0.5);
    backend->finish();
    EXPECT_FALSE(web.isLoading());
    EXPECT_EQ(web.estimatedProgress(), 1);
    EXPECT_EQ(events, (QStringList{"start", "0.1", "0.5", "1", "finish"}));

    // Only web addresses are loaded; others fail at once without reaching the backend.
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

TEST(WebView, TestsCanChooseTheBackendOfNewWebViews) {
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
}
