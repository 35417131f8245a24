// Pictures of the indicator settings, to be looked at: the list, four parameter screens, the
// unsaved-edits sheet, an Arabic screen, a Polish list, and the landscape panel's three pages (two of
// them in Arabic).
#include "base/Pictures.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/controller/NavigationController.h"
#include "kit/window/Window.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVIndicatorSettingsViews.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The order and switches as a first start leaves them (every switch on, four indicators shown).
void registerStartDefaults() {
    using K = BVUserDefaultsKey;
    std::map<BVUserDefaultsKey, QVariant> defaults;
    for (K key : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::MACD, K::KDJ, K::RSI, K::WR, K::CYXS, K::SARS, K::SUPERS, K::VOLS})
        defaults[key] = true;
    BVUserDefaults::registerDefaults(defaults);
    BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), K::chartIndicatorOrderKey);
}

// The screen `make` gives, pushed over a plain root, with the indicator order of a first start, in
// `language` (each picture sets its own, the sheet draws them one after another).
template <class Make>
auto* pictureStack(kit::Window& window, Make make, const char* language = "en") {
    window.setLanguage(language);
    sys::Localization::setLanguage(QLatin1String(language));
    BVLanguageManager::shared().setLanguage(QLatin1String(language));
    registerStartDefaults();
    auto* screen = make();
    auto* nav = new kit::NavigationController(new kit::ViewController);
    window.setRootViewController(nav);
    nav->pushViewController(screen, false);
    return screen;
}

std::function<void(kit::Window&)> parameterScreen(BVIndicator indicator) {
    return [indicator](kit::Window& w) { pictureStack(w, [indicator] { return new BVIndicatorParameterViewController(indicator); }); };
}

std::function<void(kit::Window&)> landscapePage(int page) {
    return [page](kit::Window& w) {
        w.setOrientation(kit::Orientation::Landscape);
        registerStartDefaults();
        auto* root = new kit::ViewController;
        w.setRootViewController(root);
        auto* panel = new BVIndicatorLandscapeScreenVC;
        root->present(panel, false);
        panel->view();
        if (page == 0) panel->switchView()->pick("BOLL");
        panel->navBar()->segmentControlAction(page);
    };
}

} // namespace

TEST(IndicatorSettingsPictures, ListAndParameterScreens) {
    basetest::PictureSheet{
        QStringLiteral("indicator-settings"),
        {[](kit::Window& w) { pictureStack(w, [] { return new BVIndicatorSettingsViewController; }); }, parameterScreen(BVIndicator::MA),
         parameterScreen(BVIndicator::BOLL), parameterScreen(BVIndicator::SAR), parameterScreen(BVIndicator::KDJ),
         [](kit::Window& w) {
             auto* ma = pictureStack(w, [] { return new BVIndicatorParameterViewController(BVIndicator::MA); });
             ma->view();
             ma->editor().setValue(0, "7");
             ma->shouldPop();
         },
         [](kit::Window& w) { pictureStack(w, [] { return new BVIndicatorParameterViewController(BVIndicator::BOLL); }, "ar"); },
         [](kit::Window& w) { // a restore title that wraps beside the bar's title
             pictureStack(w, [] { return new BVIndicatorSettingsViewController; }, "pl");
         }},
    }
        .render();
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(IndicatorSettingsPictures, LandscapePanelPages) {
    const auto arabic = [](int page) {
        return [page](kit::Window& w) {
            w.setLanguage("ar");
            sys::Localization::setLanguage(QStringLiteral("ar"));
            BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
            landscapePage(page)(w);
        };
    };
    basetest::PictureSheet{QStringLiteral("indicator-landscape"), {landscapePage(0), landscapePage(1), landscapePage(2), arabic(0), arabic(2)}}.render();
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
