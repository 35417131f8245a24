// The AI pattern introduction page: its address, the theme call, the page's bridge message, the
// progress bar, and one real page from the simulator in the kit's page view.
#include "base/web/BVWebScreenSupport.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVLanguageManager.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebPageView.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "trade/strategies/BVAIStrategyIntroduceViewController.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Sets only the AI pattern address; the rest of the configuration keeps its defaults.
BVWebViewUrlConfig patternPagesAt(const QString& address) {
    BVWebViewUrlConfig config;
    config.aiPattern.url = address;
    return config;
}

// The introduction pushed over a root screen, with the web backend the test chooses.
struct IntroducePage {
    // Not owned: the web view holds the backend, so this is usable only while that view lives. It
    // stays null when the page is built with recording off.
    kit::RecordingWebBackend* backend = nullptr;
    kit::WebView::BackendMaker before;
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    // Becomes null by itself when the screen is deleted, for example after the page has closed.
    QPointer<BVAIStrategyIntroduceViewController> screen;

    // The backend maker has to be in place before the screen creates its web view, and the index
    // has to be set before the push so that the address can carry it. The page's load has been
    // requested by the time this returns, so tests read the recorded loads straight away.
    explicit IntroducePage(const QString& index, bool recording = true) {
        if (recording)
            before = kit::WebView::setBackendMaker([this] {
                auto made = std::make_unique<kit::RecordingWebBackend>();
                // The raw pointer is taken before ownership passes to the caller. If several
                // backends are made, the last one is kept.
                backend = made.get();
                return made;
            });
        window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen = new BVAIStrategyIntroduceViewController;
        screen->setIndex(index);
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
    }
    // The window goes first, then the shared state is put back for the next test: backend maker,
    // configuration and theme. The maker must be replaced because its lambda captures this fixture
    // and would write into a dead object. Deferred deletions are flushed by hand, since a test
    // that ends here runs no event loop to carry them out.
    ~IntroducePage() {
        window.reset();
        kit::WebView::setBackendMaker(before);
        BVGlobalDataManager::shared().webUrlConfigs.accept(std::nullopt);
        kit::Theme::setIndex(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts the root too: 2 while the introduction is open, 1 once it has closed.
    int depth() const { return int(navigation->viewControllers().size()); }
    // To $BV_SCREENSHOT_DIR, else the test's data folder.
    void picture(const QString& theme) {
        // The theme argument only names the file, as in "strategy-introduce-phone-dark.png"; the
        // caller must already have switched the theme itself.
        const QString dir = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR") : bvtest::dataFolder() + "/shots";
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), QStringLiteral("%1/strategy-introduce-phone-%2.png").arg(dir, theme)));
    }
};

// An address in parts, so that tests can compare them without depending on the order of the query
// items.
struct PageQuery {
    QString withoutQuery;
    QString theme, lang;
};
PageQuery splitAddress(const QUrl& url) {
    const QUrlQuery query(url);
    return {url.adjusted(QUrl::RemoveQuery).toString(), query.queryItemValue("theme"), query.queryItemValue("lang")};
}

} // namespace

TEST(StrategyIntroduce, AddressCarriesPatternThemeAndLanguage) {
    const PageQuery pattern = splitAddress(QUrl(BVAIStrategyIntroduceViewController::pageAddress("https://pages.example/ai/", "3", "dark", "en")));
    EXPECT_EQ(pattern.withoutQuery, "https://pages.example/ai/detail/icon_3");
    EXPECT_EQ(pattern.theme, "dark");
    EXPECT_EQ(pattern.lang, "en");
    // An empty index means the general page: no "detail/icon_" part is added and the configured
    // address is used as it stands.
    const PageQuery general = splitAddress(QUrl(BVAIStrategyIntroduceViewController::pageAddress("https://pages.example/ai/", "", "light", "ar")));
    EXPECT_EQ(general.withoutQuery, "https://pages.example/ai/");
    EXPECT_EQ(general.theme, "light");
    EXPECT_EQ(general.lang, "ar");
    // Before the configuration is known only the path and the query are left.
    EXPECT_TRUE(BVAIStrategyIntroduceViewController::pageAddress("", "3", "dark", "en").startsWith("detail/icon_3?"));
}

TEST(StrategyIntroduce, LoadsOnceFromTheConfigurationOnlyAnEncryptedOrLocalPage) {
    kit::Theme::setIndex(0);
    BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt("https://pages.example/ai/"));
    {
        IntroducePage page("3");
        ASSERT_TRUE(page.backend);
        // Asserted rather than expected, because the lines below read the first entry and would
        // run past an empty list.
        ASSERT_EQ(page.backend->loads.size(), 1);
        const PageQuery loaded = splitAddress(page.backend->loads[0]);
        EXPECT_EQ(loaded.withoutQuery, "https://pages.example/ai/detail/icon_3");
        // Theme index 0 is the dark theme and index 1 the light one.
        EXPECT_EQ(loaded.theme, "dark");
        EXPECT_EQ(loaded.lang, BVLanguageManager::shared().currentLanguage());
        EXPECT_EQ(page.backend->timeouts[0], 15000);
        EXPECT_EQ(page.screen->baseUrl(), "https://pages.example/ai/");
        // A configuration arriving later is followed but does not load the page again.
        BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt("https://pages.example/other/"));
        // The screen's base address follows the new configuration while the number of loads stays
        // at 1, so a page being read is not replaced.
        EXPECT_EQ(page.screen->baseUrl(), "https://pages.example/other/");
        EXPECT_EQ(page.backend->loads.size(), 1);
    }
    // No configuration yet (a relative address), a plain http page elsewhere, or another scheme:
    // nothing is loaded. The simulator on this machine is.
    const std::pair<std::optional<QString>, int> cases[] = {
        {std::nullopt, 0}, {"http://pages.example/ai/", 0}, {"ftp://pages.example/", 0}, {"http://127.0.0.1:8080/pages/ai-pattern/", 1}};
    for (const auto& [base, loads] : cases) {
        // The configuration is published before the page is built, because a later one would not
        // start a load. The row without an address publishes an empty configuration.
        BVGlobalDataManager::shared().webUrlConfigs.accept(base ? std::optional(patternPagesAt(*base)) : std::nullopt);
        IntroducePage page("");
        // The backend is created even when the address is refused, so a count of 0 means that
        // nothing was loaded, not that there was no web view.
        ASSERT_TRUE(page.backend);
        EXPECT_EQ(page.backend->loads.size(), loads) << base.value_or("(none)").toStdString();
    }
}

TEST(StrategyIntroduce, ThemeSwitchesAreToldToThePage) {
    // Starting from dark makes both switches below real changes.
    kit::Theme::setIndex(0);
    BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt("https://pages.example/ai/"));
    IntroducePage page("1");
    kit::Theme::setIndex(1);
    kit::Theme::setIndex(0);
    // The starting theme travels in the address and not as a script, so the two switches give
    // exactly two calls, in the order they were made.
    EXPECT_EQ(page.backend->scripts, (QStringList{"window.setTheme('light')", "window.setTheme('dark')"}));
}

TEST(StrategyIntroduce, OnlyTheOpenTradeMessageClosesThePage) {
    BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt("https://pages.example/ai/"));
    // The body must match exactly, as a string or as the string under "action". "openTrade " fails
    // on its last space, and {"type": "openTrade"} fails on its key.
    const std::tuple<const char*, QJsonValue, bool> cases[] = {
        {"nativeBridge", QJsonValue("openTrade"), true},
        {"nativeBridge", QJsonObject{{"action", "openTrade"}}, true},
        {"nativeBridge", QJsonValue("openTrade "), false},
        {"nativeBridge", QJsonObject{{"type", "openTrade"}}, false},
        {"nativeBridge", QJsonObject{{"action", QJsonObject{{"openTrade", 1}}}}, false},
        {"otherBridge", QJsonValue("openTrade"), false},
    };
    for (const auto& [name, body, pops] : cases) {
        // A fresh page for each row, so that a close in one row cannot affect the depth seen in
        // the next.
        IntroducePage page("2");
        page.backend->postMessage(QString::fromUtf8(name), body);
        EXPECT_EQ(page.depth(), pops ? 1 : 2) << name << " " << body.toVariant().toString().toStdString();
    }
}

TEST(StrategyIntroduce, TheBridgeHoldsItsScreenWeakly) {
    // Counts deliveries only; what the message says does not matter here.
    struct Recorder : BVScriptMessageHandler {
        int count = 0;
        void didReceiveScriptMessage(const QString&, const QJsonValue&) override { ++count; }
    } recorder;
    auto* screen = new QObject;
    kit::WebView web{std::make_unique<kit::RecordingWebBackend>()};
    // The screen and the handler are passed separately, which lets the test delete the first and
    // still ask the second what arrived.
    WeakScriptMessageDelegate::install(&web, "nativeBridge", screen, &recorder);
    auto* backend = static_cast<kit::RecordingWebBackend*>(web.backend());
    backend->postMessage("nativeBridge", "openTrade");
    // The web view and its backend are still alive here, so the next message does reach the
    // bridge; only the screen behind it is gone.
    delete screen;
    backend->postMessage("nativeBridge", "openTrade");
    EXPECT_EQ(recorder.count, 1);
}

TEST(StrategyIntroduce, TheProgressBarHidesAQuarterSecondAfterTheLoad) {
    // Created before the page, so that the page's delay runs on this clock and the test moves it
    // by hand instead of waiting.
    bvtest::VirtualTime time;
    BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt("https://pages.example/ai/"));
    IntroducePage page("");
    kit::ProgressView* bar = page.screen->progressView();
    // Building the page has already started a load, so the bar shows before any progress is
    // reported.
    EXPECT_FALSE(bar->isHidden());
    page.backend->reportProgress(0.6);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->progress(), 0.6);
    page.backend->finish();
    // The bar is hidden as soon as the load finishes, with its progress at 1. What waits is the
    // return to 0: at 249 ms it still reads 1, and one more millisecond, 250 in all, resets it.
    EXPECT_TRUE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->progress(), 1);
    time.scheduler->advanceBy(std::chrono::milliseconds(249));
    EXPECT_DOUBLE_EQ(bar->progress(), 1);
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
    EXPECT_TRUE(bar->isHidden());
    // A failed load hides it at once.
    page.screen->webView()->load(QUrl("https://pages.example/ai/"));
    // A new load brings the hidden bar back.
    EXPECT_FALSE(bar->isHidden());
    page.backend->fail();
    EXPECT_TRUE(bar->isHidden());
    // The clock is not advanced after the failure, so the reset to 0 cannot depend on the delay
    // used after a finished load.
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
}

TEST(StrategyIntroduce, ARealPatternPageFromTheSimulatorTakesTheThemeAndItsButtonLeads) {
    auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
    ASSERT_TRUE(created) << qPrintable(created.error());
    std::unique_ptr<SimServer> server = std::move(*created);
    ASSERT_TRUE(server->start(0));
    // The address is read after the server has started. The closing slash matters, since
    // "detail/icon_3" is added directly behind it.
    const QUrl base = server->baseUrl().resolved(QUrl("/pages/ai-pattern/"));
    kit::Theme::setIndex(0);
    BVGlobalDataManager::shared().webUrlConfigs.accept(patternPagesAt(base.toString()));
    IntroducePage page("3", false);
    auto* pageView = dynamic_cast<kit::WebPageView*>(page.screen->webView()->backend());
    ASSERT_TRUE(pageView);
    // This page comes over a real connection, so its text can be read only once loading has ended.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.screen->webView()->isLoading(); }));
    QTextBrowser* browser = pageView->browser();
    EXPECT_TRUE(browser->toPlainText().contains("Head and shoulders bottom")) << browser->toPlainText().toStdString();
    EXPECT_TRUE(pageView->html().contains("<body class=\"dark\""));
    page.picture("dark");
    kit::Theme::setIndex(1);
    // Checked without waiting: the switch must change the open page at once, and the text check
    // below shows that its content is kept.
    EXPECT_TRUE(pageView->html().contains("<body class=\"light\""));
    EXPECT_TRUE(browser->toPlainText().contains("Head and shoulders bottom"));
    page.picture("light");

    // A tap on the page's "Trade now" link sends "openTrade": the page closes.
    QTextCursor link = browser->document()->find("Trade now");
    ASSERT_FALSE(link.isNull());
    // After the search the cursor stands behind "Trade now", so the block holding it is looked up
    // and its start measured. The rectangle there is a thin caret at the left edge, and 8 pixels
    // to the right lands on the link. The result is in viewport coordinates, which is why the
    // click goes to the viewport.
    const QPoint at = browser->cursorRect(QTextCursor(browser->document()->findBlock(link.position()))).center() + QPoint(8, 0);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.depth() == 1; }, 2000));

    // Unknown pattern pages are not found.
    IntroducePage missing("11", false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !missing.screen->webView()->isLoading(); }));
    auto* missingView = dynamic_cast<kit::WebPageView*>(missing.screen->webView()->backend());
    EXPECT_TRUE(missingView->browser()->toPlainText().contains("Page not found"));
}
