// Pictures of the indicator settings, to be looked at and checked for their texts, order and sides: the list, four parameter screens, the
// unsaved-edits sheet, an Arabic screen and list, a Polish list, and the landscape panel's three pages (two of
// them in Arabic).
#include "base/Pictures.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/sheet/BVPanModal.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "kit/control/SegmentedControl.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVLandscapeScreenNavBar.h"
#include "trade/indicators/BVLandscapeScreenSwitchView.h"
#include "trade/indicators/BVLScreenIndicatorDisplayView.h"
#include "trade/indicators/BVLScreenIndicatorListView.h"
#include "trade/indicators/BVLScreenIntroduceView.h"
#include "trade/indicators/BVLScreenSetView.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVIndicatorSettingsViews.h"
#include "foundation/palette/SurfaceColors.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

// The order and switches as a first start leaves them (every switch on, four indicators shown).
void registerStartDefaults() {
    namespace K = BVUserDefaultsKey;
    std::map<BVUserDefaultsKey::Key, QVariant> defaults;
    for (K::Key key : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::MACD, K::KDJ, K::RSI, K::WR, K::CYXS, K::SARS, K::SUPERS, K::VOLS})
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

// The landscape panel on `page`, in `language` (each picture sets its own: the sheet draws them one
// after another, each theme after the other).
std::function<void(kit::Window&)> landscapePage(int page, const char* language = "en") {
    return [page, language](kit::Window& w) {
        w.setLanguage(language);
        sys::Localization::setLanguage(QLatin1String(language));
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        w.setOrientation(kit::Orientation::Landscape);
        registerStartDefaults();
        auto* root = new kit::ViewController;
        w.setRootViewController(root);
        auto* panel = new BVIndicatorLandscapeScreenVC;
        root->present(panel, false);
        panel->view();
        if (page == 0) panel->switchView()->pick("BOLL");
        w.layoutIfNeeded();
        kit::SegmentedControl* pages = panel->navBar()->segmentView();
        bvtest::tapSegment(&w, pages, pages->isRightToLeft() ? 2 - page : page, 3);
    };
}

using basetest::frameInWindow;
using basetest::shownLabel;
using basetest::shownLabels;

QRectF frameOf(kit::Window& window, const QString& text) {
    kit::Label* label = shownLabel(&window, text);
    EXPECT_NE(label, nullptr) << text.toStdString() << " not shown";
    return label ? frameInWindow(label) : QRectF();
}

// Each of `texts` shown whole, one under another in this order, on the page's colour.
void expectTopToBottom(kit::Window& window, const QImage& picture, const QStringList& texts) {
    double above = -1;
    for (const QString& text : texts) {
        basetest::expectShownWhole(window, text);
        const QRectF frame = frameOf(window, text);
        EXPECT_GT(frame.top(), above) << text.toStdString() << " out of order";
        above = frame.top();
    }
    const QRectF first = frameOf(window, texts.front());
    basetest::expectColourAt(picture, {2, first.center().y()}, GlobalPicker::themeBackgroundPage().at(kit::Theme::index()), "the page");
}

// A screen with its title and bar buttons whole, and its texts in order; in Arabic the texts stand at
// the right and the bar's left button at the left.
basetest::PictureCheck screenShows(QStringList bar, QStringList texts, bool rightToLeft = false) {
    return [bar, texts, rightToLeft](kit::Window& w, const QImage& picture) {
        for (const QString& text : bar) basetest::expectShownWhole(w, text);
        expectTopToBottom(w, picture, texts);
        const double width = w.bounds().width();
        for (const QString& text : texts) EXPECT_EQ(basetest::nearerRight(frameOf(w, text), width), rightToLeft) << text.toStdString();
        EXPECT_EQ(basetest::nearerRight(frameOf(w, bar.back()), width), !rightToLeft) << "the bar's button";
    };
}

const QStringList listOrder{"Main-chart indicators", "S&R", "SAR", "SUPER", "MA", "EMA", "BOLL", "Oscillators", "VOL", "MACD", "KDJ", "RSI", "WR"};

} // namespace

TEST(IndicatorSettingsPictures, ListAndParameterScreens) {
    basetest::PictureSheet{
        QStringLiteral("indicator-settings"),
        {{[](kit::Window& w) { pictureStack(w, [] { return new BVIndicatorSettingsViewController; }); },
          screenShows({"Indicator settings", "Reset"}, listOrder)},
         {parameterScreen(BVIndicator::MA),
          screenShows({"MA", "Save", "Default settings"}, {"Period", "MA1", "MA2", "MA3", "MA4", "MA5", "MA6", "MA7", "MA8", "About this indicator"})},
         {parameterScreen(BVIndicator::BOLL),
          screenShows({"BOLL", "Save", "Default settings"}, {"Calculation period", "Band width", "Indicator lines", "MID", "UPPER", "LOWER"})},
         {parameterScreen(BVIndicator::SAR), screenShows({"SAR", "Save", "Default settings"}, {"Period", "MINAF", "MAXAF", "About this indicator"})},
         {parameterScreen(BVIndicator::KDJ),
          screenShows({"KDJ", "Save", "Default settings"},
                      {"Calculation period", "Moving-average period 1", "Moving-average period 2", "Indicator lines", "K", "D", "J"})},
         {[](kit::Window& w) {
              auto* ma = pictureStack(w, [] { return new BVIndicatorParameterViewController(BVIndicator::MA); });
              ma->view();
              ma->editor().setValue(0, "7");
              ma->shouldPop();
          },
          [](kit::Window& w, const QImage&) { // the unsaved-edits sheet over the screen: its question, then save over discard
              kit::Label* question = nullptr;
              for (kit::Label* label : shownLabels(&w))
                  if (label->text().startsWith(QStringLiteral("You have unsaved changes"))) question = label;
              ASSERT_NE(question, nullptr);
              basetest::expectShownWhole(w, question->text());
              const QRectF discard = frameOf(w, QStringLiteral("Discard"));
              int between = 0; // the sheet's save; the screen's own is behind the sheet
              for (kit::Label* save : shownLabels(&w, QStringLiteral("Save")))
                  between += frameInWindow(save).top() > frameInWindow(question).bottom() && frameInWindow(save).bottom() < discard.top();
              EXPECT_EQ(between, 1);
              basetest::expectShownWhole(w, QStringLiteral("Discard"));
          }},
         {[](kit::Window& w) { pictureStack(w, [] { return new BVIndicatorParameterViewController(BVIndicator::BOLL); }, "ar"); },
          screenShows({"BOLL", "حفظ", "الإعدادات الافتراضية"}, {"فترة الحساب", "عرض النطاق", "خطوط المؤشر", "MID", "UPPER", "LOWER"}, true)},
         {[](kit::Window& w) { pictureStack(w, [] { return new BVIndicatorSettingsViewController; }, "ar"); },
          screenShows({"إعدادات المؤشرات", "استعادة الافتراضي"}, {"مؤشرات الرسم الرئيسي", "S&R", "BOLL", "المذبذبات", "VOL", "WR"}, true)},
         {[](kit::Window& w) { // a restore title that wraps beside the bar's title
              pictureStack(w, [] { return new BVIndicatorSettingsViewController; }, "pl");
          },
          [](kit::Window& w, const QImage&) {
              const QString title = QStringLiteral("Ustawienia wskaźników"), restore = QStringLiteral("Przywróć domyślne");
              basetest::expectShownWhole(w, title);
              basetest::expectShownWhole(w, restore);
              EXPECT_FALSE(frameOf(w, restore).intersects(frameOf(w, title)));
          }}},
    }
        .render();
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(IndicatorSettingsPictures, LandscapePanelPages) {
    // The parameters page: the list at the leading side, the picked indicator's parameters beside it,
    // save and reset at the trailing end of the bar.
    const auto parameters = [](const char* main, const char* period, const char* save, const char* reset, bool rightToLeft) {
        return [=](kit::Window& w, const QImage&) {
            const double width = w.bounds().width();
            for (const char* text : {main, period, "MID", "UPPER", "LOWER", save, reset}) basetest::expectShownWhole(w, QString::fromUtf8(text));
            const QRectF list = frameOf(w, QString::fromUtf8(main)), params = frameOf(w, QString::fromUtf8(period));
            EXPECT_EQ(basetest::nearerRight(list, width), rightToLeft);
            EXPECT_EQ(params.left() > list.right(), !rightToLeft) << "the parameters beside the list";
            EXPECT_EQ(basetest::nearerRight(frameOf(w, QString::fromUtf8(save)), width), !rightToLeft);
        };
    };
    // The order page: the two columns side by side under their titles, main chart first.
    const auto columns = [](const char* main, const char* oscillators, bool rightToLeft) {
        return [=](kit::Window& w, const QImage&) {
            const std::vector<kit::Label*> mains = shownLabels(&w, QString::fromUtf8(main)), others = shownLabels(&w, QString::fromUtf8(oscillators));
            ASSERT_EQ(mains.size(), 2u) << "in the list and over its column";
            ASSERT_EQ(others.size(), 2u);
            // The column titles are the ones further from the list's side.
            const auto column = [&](const std::vector<kit::Label*>& two) {
                return frameInWindow(two[0]).center().x() > frameInWindow(two[1]).center().x() ? (rightToLeft ? two[1] : two[0])
                                                                                                 : (rightToLeft ? two[0] : two[1]);
            };
            const QRectF a = frameInWindow(column(mains)), b = frameInWindow(column(others));
            EXPECT_NEAR(a.top(), b.top(), 0.5);
            EXPECT_EQ(a.center().x() < b.center().x(), !rightToLeft) << "the main chart's column first";
            const auto nearer = [&](kit::Label* l) {
                const double x = frameInWindow(l).center().x();
                return std::abs(x - b.center().x()) < std::abs(x - a.center().x());
            };
            for (const char* text : {"VOL", "MACD", "WR"}) {
                const std::vector<kit::Label*> shown = shownLabels(&w, QString::fromUtf8(text));
                EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), nearer)) << text << " under the oscillators";
            }
            for (const char* text : {"SAR", "EMA"}) {
                const std::vector<kit::Label*> shown = shownLabels(&w, QString::fromUtf8(text));
                EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), nearer)) << text << " under the main chart's";
            }
        };
    };
    basetest::PictureSheet{QStringLiteral("indicator-landscape"),
                           {{landscapePage(0), parameters("Main-chart indicators", "Calculation period", "Save", "Reset", false)},
                            {landscapePage(1),
                             [](kit::Window& w, const QImage&) { // the picked indicator's description, nothing to save
                                 basetest::expectShownWhole(w, QStringLiteral("Support and resistance (S&R)"));
                                 EXPECT_EQ(shownLabel(&w, QStringLiteral("Save")), nullptr);
                                 EXPECT_EQ(shownLabel(&w, QStringLiteral("Reset")), nullptr);
                             }},
                            {landscapePage(2), columns("Main-chart indicators", "Oscillators", false)},
                            {landscapePage(0, "ar"), parameters("مؤشرات الرسم الرئيسي", "فترة الحساب", "حفظ", "استعادة الافتراضي", true)},
                            {landscapePage(2, "ar"), columns("مؤشرات الرسم الرئيسي", "المذبذبات", true)}}}
        .render();
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
