// The AI pattern introduction page's loading: its address, the configuration it loads from, the
// theme call and the progress bar.
#include "StrategyIntroduceFixture.h"

#include "base/navbar/BaseNavigationBar.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/control/ProgressView.h"
#include "kit/text/Label.h"
#include "rx/BehaviorRelay.h"
#include "support/VirtualTime.h"

#include <QUrlQuery>

namespace {

using bvtest::IntroducePage;
using bvtest::patternPagesAt;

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
    const PageQuery general = splitAddress(QUrl(BVAIStrategyIntroduceViewController::pageAddress("https://pages.example/ai/", "", "light", "ar")));
    EXPECT_EQ(general.withoutQuery, "https://pages.example/ai/");
    EXPECT_EQ(general.theme, "light");
    EXPECT_EQ(general.lang, "ar");
    // Before the configuration is known only the path and the query are left.
    EXPECT_TRUE(BVAIStrategyIntroduceViewController::pageAddress("", "3", "dark", "en").startsWith("detail/icon_3?"));
}

TEST(StrategyIntroduce, LoadsOnceFromTheConfigurationOnlyAnEncryptedOrLocalPage) {
    kit::Theme::setIndex(0);
    BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    {
        IntroducePage page("3");
        ASSERT_TRUE(page.backend);
        ASSERT_EQ(page.backend->loads.size(), 1);
        const PageQuery loaded = splitAddress(page.backend->loads[0]);
        EXPECT_EQ(loaded.withoutQuery, "https://pages.example/ai/detail/icon_3");
        EXPECT_EQ(loaded.theme, "dark");
        EXPECT_EQ(loaded.lang, BVLanguageManager::shared().currentLanguage());
        EXPECT_EQ(page.backend->timeouts[0], 15000);
        EXPECT_EQ(page.backend->cachePolicies[0], kit::WebCachePolicy::reloadIgnoringLocalCacheData);
        EXPECT_EQ(page.screen->baseUrl(), "https://pages.example/ai/");
        // A configuration arriving later is followed but does not load the page again.
        BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/other/"));
        EXPECT_EQ(page.screen->baseUrl(), "https://pages.example/other/");
        EXPECT_EQ(page.backend->loads.size(), 1);
    }
    // No configuration yet (a relative address), a plain http page elsewhere, or another scheme:
    // nothing is loaded. The simulator on this machine is.
    const std::pair<std::optional<QString>, int> cases[] = {
        {std::nullopt, 0}, {"http://pages.example/ai/", 0}, {"ftp://pages.example/", 0}, {"http://127.0.0.1:8080/pages/ai-pattern/", 1}};
    for (const auto& [base, loads] : cases) {
        BVAppInfoStore::shared().webUrlConfigs().accept(base ? std::optional(patternPagesAt(*base)) : std::nullopt);
        IntroducePage page("");
        ASSERT_TRUE(page.backend);
        EXPECT_EQ(page.backend->loads.size(), loads) << base.value_or("(none)").toStdString();
    }
}

TEST(StrategyIntroduce, ThemeSwitchesAreToldToThePage) {
    kit::Theme::setIndex(0);
    BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    IntroducePage page("1");
    kit::Theme::setIndex(1);
    kit::Theme::setIndex(0);
    EXPECT_EQ(page.backend->scripts, (QStringList{"window.setTheme('light')", "window.setTheme('dark')"}));
}

TEST(StrategyIntroduce, TheProgressBarHidesAQuarterSecondAfterTheLoad) {
    bvtest::VirtualTime time;
    BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    IntroducePage page("");
    kit::ProgressView* bar = page.screen->progressView();
    EXPECT_FALSE(bar->isHidden());
    page.backend->reportProgress(0.6);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->progress(), 0.6);
    page.backend->finish();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->progress(), 1);
    time.scheduler->advanceBy(std::chrono::milliseconds(249));
    EXPECT_DOUBLE_EQ(bar->progress(), 1);
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
    EXPECT_TRUE(bar->isHidden());
    // A failed load hides it at once.
    page.screen->webView()->load(QUrl("https://pages.example/ai/"));
    EXPECT_FALSE(bar->isHidden());
    page.backend->fail();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
}

// While pages are costly to make (the web engine before the run's first page), the introduction's
// first frame shows its bar, title and loading bar without waiting for a page; the page comes after
// that frame and loads the pattern's address.
TEST(StrategyIntroduce, TheFirstFrameDoesNotWaitForACostlyPage) {
    BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    kit::WebView::setPagesWaitWhile([] { return true; });
    const std::shared_ptr<void> restore(nullptr, [](void*) { kit::WebView::setPagesWaitWhile({}); });
    IntroducePage page("3");
    EXPECT_EQ(page.backend, nullptr) << "no page before the first frame";
    EXPECT_TRUE(page.screen->xNavBar()->isVisible());
    EXPECT_EQ(page.screen->xNavBar()->titleLabel()->text(), "AI patterns");
    kit::ProgressView* bar = page.screen->progressView();
    EXPECT_TRUE(bar->isVisible()) << "the load has started";

    page.window->repaint();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.backend != nullptr; }));
    ASSERT_EQ(page.backend->loads.size(), 1);
    EXPECT_EQ(splitAddress(page.backend->loads[0]).withoutQuery, "https://pages.example/ai/detail/icon_3");
    page.backend->finish();
    EXPECT_TRUE(bar->isHidden());
}
