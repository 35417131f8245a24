// Pictures of the chart host and the landscape chart against the simulator, to be looked at: the
// chart with MA, BOLL, VOL and MACD, the settings sheet, and the landscape screen with each menu,
// on a phone and a tablet, in both themes and once in Arabic. They are not compared.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/sheet/BVPanModal.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/view/ChartView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartSetPriceView.h"
#include "trade/kline/BVChartSetTypeView.h"
#include "trade/kline/BVChartSettingsViewController.h"
#include "trade/kline/BVChartView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/kline/BVChartStreams.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/landscape/BVKLineRightMenuView.h"
#include "trade/landscape/BVLandscapeScreenKLineVC.h"
#include "trade/instrument/menu/BVTradeMenuListPage.h"
#include "trade/landscape/BVLeftDetailMenuViewController.h"
#include "trade/landscape/BVLeftPopupViewController.h"

#include <QDir>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// BV_SCREENSHOT_DIR wins when it is set; otherwise the pictures go to a screenshots folder under
// the working directory. The folder is made with its parents, and one that exists already is left
// as it is, so each save can ask again.
QString klinePictureFolder() {
    const QString folder = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                          : QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

class KLinePictures : public bvtest::WindowTest {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
        namespace K = BVUserDefaultsKey;
        // The first loop switches the indicators on, which lists their names in the strip. The
        // second sets the shown flags that draw them, so the strip offers every name in this list
        // while only MA, BOLL, VOL and MACD are plotted.
        for (K::Key k : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::MACD, K::KDJ, K::RSI, K::WR}) BVUserDefaults::set(true, k);
        for (K::Key k : {K::MAS, K::BOLLS, K::VOLS, K::MACDS}) BVUserDefaults::set(true, k);
        BVUserDefaults::set(true, K::kLineIntroViewShow);
    }
    // Base URLs and theme are shared by the whole process and would reach the next test if left.
    // The window is still needed for its language, so the base class tears down after that, and
    // the simulator goes last so that it outlives the views that load from it.
    void TearDown() override {
        BVBaseURLManager::shared().setBaseURLs({});
        kit::Theme::setIndex(0);
        window->setLanguage("en");
        WindowTest::TearDown();
        server.reset();
    }

    // The chart host on a plain screen, loaded with the instrument's bars.
    BVChartView* showHost(const kit::DeviceProfile& profile, int theme) {
        // Theme and profile come before the views are built, because some choose their look at
        // creation: the loading view, for one, picks its logo then.
        kit::Theme::setIndex(theme);
        window->setProfile(profile);
        screen = new kit::ViewController;
        kit::themeBackgroundColor(screen->view(), kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
        window->setRootViewController(screen);
        auto* host = new BVChartView;
        screen->view()->addSubview(host);
        // The last value says that the instrument has volume data. With false the host leaves VOL
        // out, whatever its stored flags.
        host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
        host->bindBuyPrice("1.08561");
        host->bindSalePrice("1.08549");
        // A wait that runs out fails the test but does not stop it, so a picture of the incomplete
        // chart is still taken.
        EXPECT_TRUE(bvtest::waitUntil([&] { return host->chartView()->data().size() == 300; }));
        // Framed only after binding, since chartAreaHeight depends on the sub-charts in use and
        // the volume flag decides whether VOL is one of them.
        host->setFrame({0, window->safeAreaInsets().top + 10, double(window->width()), host->chartAreaHeight()});
        run(1000);
        return host;
    }
    void save(const QString& name) {
        run(1000);
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), klinePictureFolder() + "/" + name + ".png"));
    }
    // Null when nothing was presented on the screen or when it is another kind of controller, so
    // callers check the result before using it.
    BVLandscapeScreenKLineVC* landscape(BVChartView* host) {
        host->presentLandscapeChart();
        run(1000);
        return dynamic_cast<BVLandscapeScreenKLineVC*>(screen->presentedViewController());
    }

    std::unique_ptr<SimServer> server;
    // The root screen of the latest showHost call, replaced by the next one. Sheets and the
    // landscape chart are presented on it.
    kit::ViewController* screen = nullptr;
};

TEST_F(KLinePictures, ChartAndSettingsSheet) {
    for (int theme : {0, 1}) {
        const QString t = theme == 0 ? "dark" : "light";
        BVChartView* host = showHost(kit::DeviceProfile::phone(), theme);
        save("kline-chart-phone-" + t);
        auto* sheet = new BVChartSettingsViewController;
        presentPanModal(screen, sheet);
        save("kline-settings-phone-" + t);
        // The sheet is closed and given time to go before the next theme's showHost replaces the
        // screen under it.
        sheet->dismiss(false);
        run(1000);
        (void)host;
    }
}

// Five cases with three pictures each: the plain screen, the right menu and the left menu.
TEST_F(KLinePictures, LandscapeWithEachMenu) {
    struct Case {
        kit::DeviceProfile profile;
        const char* device;
        int theme;
        const char* language;
    };
    const Case cases[] = {{kit::DeviceProfile::phone(), "phone", 0, "en"},
                          {kit::DeviceProfile::phone(), "phone", 1, "en"},
                          {kit::DeviceProfile::tablet(), "tablet", 0, "en"},
                          {kit::DeviceProfile::tablet(), "tablet", 1, "en"},
                          {kit::DeviceProfile::phone(), "phone", 0, "ar"}};
    // Signed out the menu's tabs start with the second category: the indices with their regions.
    const auto savedCategories = BVInstrumentStore::shared().productCategories();
    const auto category = [](const char* json) { return BVProductCategoryModel(sys::JSON(QJsonDocument::fromJson(json).object())); };
    // The store hands out its own list, so this assignment changes it for the whole process; the
    // copy taken above is put back after the loop.
    BVInstrumentStore::shared().productCategories() = QList<BVProductCategoryModel>{
        category(R"({"id":"1","name":"Forex"})"),
        category(R"({"id":"4","name":"Indices","child":[{"id":"us","name":"United States","code":"us"},{"id":"eu","name":"Europe","code":"eu"}]})"),
        category(R"({"id":"3","name":"Metals"})")};
    for (const Case& c : cases) {
        // The window and the language manager each hold a language, so both are set. This precedes
        // showHost because views such as the candle panels fix their text alignment when they are
        // built.
        window->setLanguage(c.language);
        BVLanguageManager::shared().setLanguage(c.language);
        BVChartView* host = showHost(c.profile, c.theme);
        BVLandscapeScreenKLineVC* screenKLine = landscape(host);
        ASSERT_TRUE(screenKLine);
        // The tablet in the light theme gives "tablet-light" and the Arabic phone "phone-dark-ar".
        // Without the ending, the Arabic pictures would share their names with the English dark
        // phone's.
        const QString suffix = QStringLiteral("%1-%2%3").arg(c.device, c.theme == 0 ? "dark" : "light",
                                                              QString(c.language) == "ar" ? "-ar" : "");
        // The price panel as the instrument page hands it over.
        BVTradeDetailsPanelDataShowModel panel;
        // The figures agree with each other: 1.08549 is 0.00131 above the close of 1.08418, about
        // 0.12%. Open and max lie above that close and take the up colour, min lies below it and
        // takes the down colour, and the close itself has none.
        const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
        panel.current = {QStringLiteral("1.08549"), up};
        panel.rate = {QStringLiteral("+0.12%"), up};
        panel.open = {QStringLiteral("1.08420"), up};
        panel.close = {QStringLiteral("1.08418"), std::nullopt};
        panel.max = {QStringLiteral("1.08612"), up};
        panel.min = {QStringLiteral("1.08377"), down};
        screenKLine->streams()->panelDataModelBehavior.accept(panel);
        run(0);
        save("landscape-" + suffix);
        screenKLine->switchViewDidTapSetButton();
        save("landscape-right-menu-" + suffix);
        // Hidden before the left menu opens, so that the next picture shows one menu.
        screenKLine->rightMenuView()->hideMenu();
        screenKLine->navBarDidTapSwitch();
        auto* page = dynamic_cast<BVTradeMenuListPage*>(screenKLine->popupViewController()->detailVC()->listAt(0));
        ASSERT_TRUE(page);
        // The rows arrive some time after the page exists; saving at once could picture an empty
        // list.
        EXPECT_TRUE(bvtest::waitUntil([&] { return !page->dataSource.isEmpty(); }));
        save("landscape-left-menu-" + suffix);
        screenKLine->popupViewController()->dismissPopup();
        run(500);
        screenKLine->close();
        run(1000);
    }
    BVInstrumentStore::shared().productCategories() = savedCategories;
    // TearDown resets the window's language but not the manager's, so that is done here.
    BVLanguageManager::shared().setLanguage("en");
}

} // namespace
