// Pictures of the general settings: the settings screen signed in and out, with and without dots,
// its logout prompt, the language list (also in Arabic), theme, market and trade settings, launch
// tab and chart type, on phone and tablet in both themes. Written to $BV_SCREENSHOT_DIR, else into
// the test's data folder.
#include "account/settings/BVAccountChartTypeViewController.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVChooseLanguageViewController.h"
#include "account/settings/BVInitialViewController.h"
#include "account/settings/BVLogoutPromptViewController.h"
#include "account/settings/BVMarketPriceTipsViewController.h"
#include "account/settings/BVMarketSettingsViewController.h"
#include "account/settings/BVThemeManagerViewController.h"
#include "account/settings/BVTradingSetupViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "base/Pictures.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the table that the test walks. `prepare` writes stored settings before the window
// exists, `screen` builds the controller that is pushed, and `sheet` builds the one presented over
// it. An empty `prepare`, `sheet` or `check` is skipped, but `screen` is called without a test and
// must be set.
struct SettingsPicture {
    const char* name;
    std::function<kit::ViewController*()> screen;
    std::function<kit::ViewController*()> sheet;
    std::function<void()> prepare;
    // Source texts that serve as localization keys. They are looked up at check time, after the
    // look has been applied, so one list serves both English and Arabic.
    std::vector<const char*> texts;  // shown whole, in the look's language
    // What else the picture must show: `screen` is on top, with `sheet` (or nothing) over it.
    std::function<void(kit::Window&, const QImage&, kit::ViewController* screen)> check = {};
};

// The stored token is what the pictures switch between signed in and signed out. It outlasts a
// single picture, so an entry that depends on it has to write it itself.
void signInForPicture() { BVUserDefaults::set(QStringLiteral("token-picture"), BVUserDefaultsKey::token); }
void signOutForPicture() { BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token); }
// Goes through the manager, so no reload is needed here, unlike in unseeAllEntries().
void seeAllEntries() {
    for (auto entry : {BVHubRedDotEntry::security, BVHubRedDotEntry::market, BVHubRedDotEntry::trade, BVHubRedDotEntry::theme})
        BVHubRedDotManager::shared().markSeen(entry);
}
// The settings' red dots that show, each checked in the picture.
int dotsShown(kit::Window& window, const QImage& image, kit::ViewController* screen) {
    // Counts what the picture can prove: a dot hidden by itself or by a parent is skipped, and so
    // is one whose cell lies outside the window, since the image has no pixel for it.
    int shown = 0;
    for (auto* cell : screen->view()->findChildren<BVAccountSetCell*>()) {
        kit::View* dot = cell->redView();
        if (!dot->isVisibleTo(&window) || !window.bounds().intersects(basetest::frameInWindow(cell))) continue;
        ++shown;
        // Frames are in window units and the image is in pixels. A window 375 wide drawn 750
        // pixels wide gives 2, so a dot centred at (100, 50) is sampled at (200, 100).
        const double scale = image.width() / window.bounds().width();
        // A wrong colour is reported here, yet the dot is already counted, so the caller's total
        // tells missing dots from badly drawn ones.
        basetest::expectColourAt(image, basetest::frameInWindow(dot).center() * scale, dot->backgroundColor(), "a red dot");
    }
    return shown;
}
void unseeAllEntries() {
    for (auto key : {BVUserDefaultsKey::redDotSecurity, BVUserDefaultsKey::redDotMarket, BVUserDefaultsKey::redDotTrade,
                     BVUserDefaultsKey::redDotTheme})
        BVUserDefaults::set(QVariant(), key);
    // The keys above are cleared directly in the defaults, past the manager, so it has to read
    // them again.
    BVHubRedDotManager::shared().reload();
}

// The table is built once, but its functions run again for each look, so a controller is never
// shared between two pictures.
const std::vector<SettingsPicture>& settingsPictures() {
    static const std::vector<SettingsPicture> pictures{
        {"settings-signed-out", [] { return new BVAccountSetViewController; }, {}, [] { signOutForPicture(); unseeAllEntries(); },
         {"通用设置", "安全设置", "行情设置", "交易设置", "主题模式", "清理缓存"},
         [](kit::Window& window, const QImage& image, kit::ViewController* screen) {
             EXPECT_EQ(dotsShown(window, image, screen), 4) << "security, market, trade and theme are new";
             EXPECT_EQ(basetest::shownLabel(&window, sys::localized(QStringLiteral("退出登录"))), nullptr) << "no logout while signed out";
         }},
        {"settings-signed-in", [] { return new BVAccountSetViewController; }, {}, [] { signInForPicture(); unseeAllEntries(); },
         {"通用设置", "安全设置", "清理缓存", "退出登录"},
         [](kit::Window& window, const QImage& image, kit::ViewController* screen) { EXPECT_EQ(dotsShown(window, image, screen), 4); }},
        {"settings-all-seen", [] { return new BVAccountSetViewController; }, {}, [] { signInForPicture(); seeAllEntries(); },
         {"通用设置", "安全设置", "退出登录"},
         [](kit::Window& window, const QImage& image, kit::ViewController* screen) { EXPECT_EQ(dotsShown(window, image, screen), 0); }},
        {"settings-logout-prompt", [] { return new BVAccountSetViewController; }, [] { return new BVLogoutPromptViewController; },
         [] { signInForPicture(); }, {"您确定要退出登录吗", "确定退出", "取消"}},
        {"language", [] { return new BVChooseLanguageViewController; }, {}, {}, {"选择语言", "完成"}},
        {"theme", [] { return new BVThemeManagerViewController; }, {}, {}, {"主题模式", "屏幕常亮提示语"}},
        {"market-settings", [] { return new BVMarketSettingsViewController; }, {}, [] {
             // This entry and the next write the same two keys, 1 and 1 here, 0 and 3 there. Each
             // sets both, so neither picture depends on its place in the table.
             BVUserDefaults::set(qint64(1), BVUserDefaultsKey::tradeTypeKey);
             BVUserDefaults::set(qint64(1), BVUserDefaultsKey::colorPreferenceKey);
         }, {"行情设置", "涨", "跌", "买入价", "卖出价"}},
        {"market-settings-red", [] { return new BVMarketSettingsViewController; }, {}, [] {
             BVUserDefaults::set(qint64(0), BVUserDefaultsKey::tradeTypeKey);
             BVUserDefaults::set(qint64(3), BVUserDefaultsKey::colorPreferenceKey);
         }, {"行情设置", "涨", "跌"}},
        {"price-tips", [] { return new BVMarketSettingsViewController; }, [] { return new BVMarketPriceTipsViewController; }, {},
         {"价格显示"}},
        {"trade-settings", [] { return new BVTradingSetupViewController; }, {}, {}, {"交易设置", "图表类型", "指标设置", "快捷平仓", "快捷开仓"}},
        {"launch-tab", [] { return new BVInitialViewController; }, {}, {}, {"首页"}},
        {"chart-type", [] { return new BVAccountChartTypeViewController; }, {}, {}, {"图表类型", "实心图", "空心图", "竹节图"}},
    };
    return pictures;
}

} // namespace

// Twelve pictures in five looks make sixty files, named by picture and look, such as "theme-"
// followed by the look's suffix.
TEST(SettingsPictures, EveryScreenAndSheet) {
    const QString dir = bvtest::shotsFolder();
    // Time moves only where the loop advances this clock, so an animation stands at the same point
    // in each run, however slow the machine is.
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    // The first four looks combine both values of the first two fields in English. The fifth
    // repeats the first combination in Arabic, for the mirrored layout.
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        for (const SettingsPicture& picture : settingsPictures()) {
            // Must come before picture.screen(), so that the controller finds the stored values
            // from its construction on.
            if (picture.prepare) picture.prepare();
            auto window = std::make_unique<kit::Window>(look.profile());
            window->setLanguage(look.languageCode());
            window->makeKey();
            // A plain controller lies at the bottom, so the screen is pushed over something, as it
            // is when opened from another screen.
            auto* nav = new kit::NavigationController(new kit::ViewController);
            window->setRootViewController(nav);
            kit::ViewController* screen = picture.screen();
            nav->pushViewController(screen, false);
            window->layoutIfNeeded();
            // The screen is laid out and given its time before a sheet comes up; the sheet then
            // gets a second of its own and another layout before the image is drawn.
            clock->advanceBy(std::chrono::milliseconds(500));
            kit::ViewController* sheet = picture.sheet ? picture.sheet() : nullptr;
            if (sheet) presentPanModal(screen, sheet);
            clock->advanceBy(std::chrono::milliseconds(1000));
            window->layoutIfNeeded();
            const QImage image = kit::renderView(window.get());
            // Ends the whole test, with the remaining pictures undrawn; the expectations below let
            // the loop go on.
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(picture.name), look.suffix())));
            // All pictures run in one test, so a failure below needs the picture and the look in
            // its message.
            SCOPED_TRACE(testing::Message() << picture.name << " " << look.suffix().toStdString());
            EXPECT_EQ(nav->topViewController(), screen);
            // For an entry without a sheet both sides are null, which also proves that nothing
            // came up unasked.
            EXPECT_EQ(screen->presentedViewController(), sheet);
            EXPECT_TRUE(!sheet || sheet->view()->isVisibleTo(window.get())) << "the sheet shows";
            for (const char* text : picture.texts) basetest::expectShownWhole(*window, sys::localized(QString::fromUtf8(text)));
            if (picture.check) picture.check(*window, image, screen);
            // The language list names each language in its own script.
            if (QLatin1String(picture.name) != QLatin1String("language")) basetest::expectNoSourceTexts(window.get());
            window.reset();
            // No event loop runs between two pictures, so objects waiting for deleteLater() would
            // pile up. Sending the deferred deletes by hand clears them before the next window is
            // built.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
