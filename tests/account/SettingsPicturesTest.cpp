// Pictures of the general settings: the settings screen signed in and out, with and without dots,
// its logout prompt, the language list (also in Arabic), theme, market and trade settings, launch
// tab and chart type, on phone and tablet in both themes. Written to $BV_SCREENSHOT_DIR, else into
// the test's data folder.
#include "account/settings/BVAccountChartTypeViewController.h"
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
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/Looks.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SettingsPicture {
    const char* name;
    std::function<kit::ViewController*()> screen;
    std::function<kit::ViewController*()> sheet;
    std::function<void()> prepare;
};

void signInForPicture() { BVUserDefaults::set(QStringLiteral("token-picture"), BVUserDefaultsKey::token); }
void signOutForPicture() { BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token); }
void seeAllEntries() {
    for (auto entry : {BVHubRedDotEntry::security, BVHubRedDotEntry::market, BVHubRedDotEntry::trade, BVHubRedDotEntry::theme})
        BVHubRedDotManager::shared().markSeen(entry);
}
void unseeAllEntries() {
    for (auto key : {BVUserDefaultsKey::redDotSecurity, BVUserDefaultsKey::redDotMarket, BVUserDefaultsKey::redDotTrade,
                     BVUserDefaultsKey::redDotTheme})
        BVUserDefaults::set(QVariant(), key);
    BVHubRedDotManager::shared().reload();
}

const std::vector<SettingsPicture>& settingsPictures() {
    static const std::vector<SettingsPicture> pictures{
        {"settings-signed-out", [] { return new BVAccountSetViewController; }, {}, [] { signOutForPicture(); unseeAllEntries(); }},
        {"settings-signed-in", [] { return new BVAccountSetViewController; }, {}, [] { signInForPicture(); unseeAllEntries(); }},
        {"settings-all-seen", [] { return new BVAccountSetViewController; }, {}, [] { signInForPicture(); seeAllEntries(); }},
        {"settings-logout-prompt", [] { return new BVAccountSetViewController; }, [] { return new BVLogoutPromptViewController; },
         [] { signInForPicture(); }},
        {"language", [] { return new BVChooseLanguageViewController; }, {}, {}},
        {"theme", [] { return new BVThemeManagerViewController; }, {}, {}},
        {"market-settings", [] { return new BVMarketSettingsViewController; }, {}, [] {
             BVUserDefaults::set(qint64(1), BVUserDefaultsKey::tradeTypeKey);
             BVUserDefaults::set(qint64(1), BVUserDefaultsKey::colorPreferenceKey);
         }},
        {"market-settings-red", [] { return new BVMarketSettingsViewController; }, {}, [] {
             BVUserDefaults::set(qint64(0), BVUserDefaultsKey::tradeTypeKey);
             BVUserDefaults::set(qint64(3), BVUserDefaultsKey::colorPreferenceKey);
         }},
        {"price-tips", [] { return new BVMarketSettingsViewController; }, [] { return new BVMarketPriceTipsViewController; }, {}},
        {"trade-settings", [] { return new BVTradingSetupViewController; }, {}, {}},
        {"launch-tab", [] { return new BVInitialViewController; }, {}, {}},
        {"chart-type", [] { return new BVAccountChartTypeViewController; }, {}, {}},
    };
    return pictures;
}

} // namespace

TEST(SettingsPictures, EveryScreenAndSheet) {
    const QString dir = bvtest::shotsFolder();
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        for (const SettingsPicture& picture : settingsPictures()) {
            if (picture.prepare) picture.prepare();
            auto window = std::make_unique<kit::Window>(look.profile());
            window->setLanguage(look.languageCode());
            window->makeKey();
            auto* nav = new kit::NavigationController(new kit::ViewController);
            window->setRootViewController(nav);
            kit::ViewController* screen = picture.screen();
            nav->pushViewController(screen, false);
            window->layoutIfNeeded();
            clock->advanceBy(std::chrono::milliseconds(500));
            if (picture.sheet) presentPanModal(screen, picture.sheet());
            clock->advanceBy(std::chrono::milliseconds(1000));
            window->layoutIfNeeded();
            const QImage image = kit::renderView(window.get());
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(picture.name), look.suffix())));
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
