// The AI pattern introduction page's bridge: the message that closes it, the weak hold on its
// screen, and one real page from the simulator in the kit's page view.
#include "StrategyIntroduceFixture.h"

#include "base/web/BVWebScreenSupport.h"
#include "kit/web/WebPageView.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

using bvtest::IntroducePage;
using bvtest::patternPagesAt;

} // namespace

TEST(StrategyIntroduce, OnlyTheOpenTradeMessageClosesThePage) {
    BVStartupStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    // A message closes the page only if it comes under the name "nativeBridge" and its body is
    // exactly "openTrade", either as a bare string or as the string under "action". The near
    // misses are a trailing space, the wrong key, an object where the string belongs, and another
    // bridge name.
    const std::tuple<const char*, QJsonValue, bool> cases[] = {
        {"nativeBridge", QJsonValue("openTrade"), true},
        {"nativeBridge", QJsonObject{{"action", "openTrade"}}, true},
        {"nativeBridge", QJsonValue("openTrade "), false},
        {"nativeBridge", QJsonObject{{"type", "openTrade"}}, false},
        {"nativeBridge", QJsonObject{{"action", QJsonObject{{"openTrade", 1}}}}, false},
        {"otherBridge", QJsonValue("openTrade"), false},
    };
    for (const auto& [name, body, pops] : cases) {
        // Each row gets its own page, because a row that closes the page leaves nothing for the
        // next one to act on.
        IntroducePage page("2");
        page.backend->postMessage(QString::fromUtf8(name), body);
        // The stack starts with two controllers, the root and the introduction, so a close leaves
        // 1 and an ignored message leaves 2.
        EXPECT_EQ(page.depth(), pops ? 1 : 2) << name << " " << body.toVariant().toString().toStdString();
    }
}

TEST(StrategyIntroduce, TheBridgeHoldsItsScreenWeakly) {
    struct Recorder : BVScriptMessageHandler {
        int count = 0;
        void didReceiveScriptMessage(const QString&, const QJsonValue&) override { ++count; }
    } recorder;
    // A plain object takes the screen's place, while the recorder is separate and outlives it. A
    // message delivered after the deletion would therefore be counted, not lost.
    auto* screen = new QObject;
    kit::WebView web{std::make_unique<kit::RecordingWebBackend>()};
    WeakScriptMessageDelegate::install(&web, "nativeBridge", screen, &recorder);
    auto* backend = static_cast<kit::RecordingWebBackend*>(web.backend());
    backend->postMessage("nativeBridge", "openTrade");
    delete screen;
    backend->postMessage("nativeBridge", "openTrade");
    // The message before the deletion counts and the one after it does not, so the total stays 1.
    EXPECT_EQ(recorder.count, 1);
}

TEST(StrategyIntroduce, ARealPatternPageFromTheSimulatorTakesTheThemeAndItsButtonLeads) {
    auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
    ASSERT_TRUE(created) << qPrintable(created.error());
    // Declared before the pages, so it is destroyed after them and keeps serving while they are
    // open.
    std::unique_ptr<SimServer> server = std::move(*created);
    ASSERT_TRUE(server->start(0));
    const QUrl base = server->baseUrl().resolved(QUrl("/pages/ai-pattern/"));
    kit::Theme::setIndex(0);
    BVStartupStore::shared().webUrlConfigs().accept(patternPagesAt(base.toString()));
    // With false no recording backend is put in, so page.backend stays null and the real one is
    // taken from the web view.
    IntroducePage page("3", false);
    auto* pageView = dynamic_cast<kit::WebPageView*>(page.screen->webView()->backend());
    ASSERT_TRUE(pageView);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.screen->webView()->isLoading(); }));
    QTextBrowser* browser = pageView->browser();
    EXPECT_TRUE(browser->toPlainText().contains("Head and shoulders bottom")) << browser->toPlainText().toStdString();
    EXPECT_TRUE(pageView->html().contains("<body class=\"dark\""));
    page.picture("dark");
    kit::Theme::setIndex(1);
    EXPECT_TRUE(pageView->html().contains("<body class=\"light\""));
    EXPECT_TRUE(browser->toPlainText().contains("Head and shoulders bottom"));
    page.picture("light");

    // A tap on the page's "Trade now" link sends "openTrade": the page closes.
    QTextCursor link = browser->document()->find("Trade now");
    ASSERT_FALSE(link.isNull());
    // The found cursor stands at the end of the match, so the start of its block is used instead.
    // The 8 pixels move the click from the block's left edge onto the link's text.
    const QPoint at = browser->cursorRect(QTextCursor(browser->document()->findBlock(link.position()))).center() + QPoint(8, 0);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.depth() == 1; }, 2000));

    // Unknown pattern pages are not found.
    IntroducePage missing("11", false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !missing.screen->webView()->isLoading(); }));
    auto* missingView = dynamic_cast<kit::WebPageView*>(missing.screen->webView()->backend());
    EXPECT_TRUE(missingView->browser()->toPlainText().contains("Page not found"));
}
