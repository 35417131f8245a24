// The chart views of the instrument page: period tabs, indicator strip, settings sheet, further
// periods, the guide, the host's options and heights, and the candle panel's time.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVIndicatorButton.h"
#include "chart/host/BVQuotesButton.h"
#include "chart/host/BVTradeSetButton.h"
#include "chart/host/BVKLineIndicatorCell.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/host/BVKLineSwitchMoreView.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/PixelCeil.h"
#include "chart/view/ChartView.h"
#include "chart/view/InfoPanelViews.h"
#include "chart/view/InfoPreviewPanels.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/stores/BVChartPreferences.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Slider.h"
#include "kit/controller/NavigationController.h"
#include "kit/lottie/LottieView.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceProfile.h"
#include "kit/controller/Window.h"
#include "kit/controller/Screenshot.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartSetPriceView.h"
#include "trade/kline/BVChartSetTypeView.h"
#include "trade/kline/BVChartSettingsViewController.h"
#include "trade/kline/BVChartView.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVKLineIntroView.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/kline/BVKLineSwitchView.h"
#include "foundation/palette/TextColors.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QLabel>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

namespace K = BVUserDefaultsKey;

struct PostedNotes {
    explicit PostedNotes(const QStringList& names) {
        for (const QString& n : names)
            sys::NotificationCenter::defaultCenter().addObserver(n, [this](const sys::Notification& note) { notes.push_back(note); }, bag);
    }
    std::vector<sys::Notification> notes;
    rx::DisposeBag bag;
};

TEST(PeriodTabs, TabsStoreTheirRowAndAnnounceIt) {
    PostedNotes posted({BVNotificationName::kLineTimePeriod, BVNotificationName::landscapeKLineTimePeriod});
    BVKLineSwitchButtonView tabs;
    EXPECT_EQ(tabs.selectedIndex(), std::nullopt); // nothing stored: no tab
    const struct {
        int tab;
        const char* period;
        int minutes;
        bool state;
    } rows[] = {{0, "1m", 1, true}, {1, "5m", 5, false}, {2, "15m", 15, false}, {3, "30m", 30, false},
                {4, "1h", 60, false}, {5, "1d", 1440, false}, {6, "1m", 1, false}};
    for (const auto& r : rows) {
        tabs.didTapTab(r.tab);
        EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), r.period);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), r.minutes);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), r.tab + 1);
        EXPECT_EQ(BVChartPreferences::shared().kLineInterval, r.minutes);
        ASSERT_FALSE(posted.notes.empty());
        EXPECT_EQ(posted.notes.back().name, BVNotificationName::kLineTimePeriod);
        EXPECT_EQ(posted.notes.back().userInfo.value("state").toBool(), r.state) << r.tab;
    }
    EXPECT_EQ(posted.notes.size(), 7u);

    // A choice on the landscape screen moves the page's tab without a second announcement.
    BVKLineSwitchButtonView landscape(BVKLineSwitchButtonView::Placement::landscape);
    landscape.didTapTab(2);
    EXPECT_EQ(posted.notes.back().name, BVNotificationName::landscapeKLineTimePeriod);
    EXPECT_EQ(posted.notes.size(), 8u);
    EXPECT_EQ(tabs.selectedIndex(), 2);
    // A stored tab outside 1 to 7 shows none.
    BVUserDefaults::set(9, K::kLineIndex);
    EXPECT_EQ(BVKLineSwitchButtonView().selectedIndex(), std::nullopt);
}

TEST(IndicatorStrip, ListsSwitchedOnNamesAndFlipsTheShownFlag) {
    BVUserDefaults::set(QVariantList{QStringList{"MA", "VOL", "BOLL"}, QStringList{"VOL", "MACD", "KDJ"}}, K::chartIndicatorOrderKey);
    for (K::Key k : {K::MA, K::VOL, K::BOLL, K::MACD}) BVUserDefaults::set(true, k);
    BVUserDefaults::set(true, K::MAS);
    using Titles = QList<QStringList>;
    // VOL leaves the sub-charts without volume data but stays among the price charts.
    EXPECT_EQ(BVKLineIndicatorSwitchView::indicatorTitles(true), (Titles{{"MA", "VOL", "BOLL"}, {"VOL", "MACD"}}));
    EXPECT_EQ(BVKLineIndicatorSwitchView::indicatorTitles(false), (Titles{{"MA", "VOL", "BOLL"}, {"MACD"}}));

    BVKLineIndicatorSwitchView strip;
    std::vector<QString> toggled;
    strip.onToggle = [&](const QString& name, bool) { toggled.push_back(name); };
    strip.reloadTitles(false);
    strip.didSelect(0, 0); // MA, highlighted: cleared
    EXPECT_FALSE(BVUserDefaults::boolValue(K::MAS));
    EXPECT_EQ(toggled, std::vector<QString>{"MA"});
    strip.reloadTitles(true);
    EXPECT_EQ(strip.titles()[1], (QStringList{"VOL", "MACD"}));

    // Switched off in the settings: gone at the next announcement, whatever its shown flag.
    BVUserDefaults::set(false, K::MACD);
    BVUserDefaults::set(true, K::MACDS);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineIndicatorSettUpdate);
    EXPECT_EQ(strip.titles()[1], QStringList{"VOL"});
    // An order of another shape: two empty sections.
    BVUserDefaults::set(QStringLiteral("MA"), K::chartIndicatorOrderKey);
    EXPECT_EQ(BVKLineIndicatorSwitchView::indicatorTitles(true), (Titles{{}, {}}));
}

TEST(ChartSettingsSheet, ChoicesStoreAnnounceAndCloseAndTheSliderTakesOverWhileHeld) {
    PostedNotes posted({BVNotificationName::switchPriceDisplay, BVNotificationName::chartTypeChange, BVNotificationName::kLineHeight});
    BVChartSettingsViewController sheet;
    sheet.view();
    // Fresh install: buy price, solid candles, slider at 0.
    EXPECT_TRUE(sheet.priceView()->buyButton()->isSelected());
    EXPECT_TRUE(sheet.typeView()->button(0)->isSelected());
    EXPECT_EQ(sheet.heightSlider()->value(), 0);
    // Five tick marks that do not hold the value; the fill in the accent colour.
    ASSERT_TRUE(sheet.heightSlider()->trackConfiguration());
    EXPECT_EQ(sheet.heightSlider()->trackConfiguration()->numberOfTicks, 5);
    EXPECT_FALSE(sheet.heightSlider()->trackConfiguration()->allowsTickValuesOnly);
    EXPECT_EQ(sheet.heightSlider()->fillColor(), GlobalPicker::themeBlueColor());
    // Its empty track keeps the light look in the dark theme, where other sliders' tracks brighten.
    ASSERT_EQ(kit::Theme::index(), 0);
    kit::Slider themed;
    EXPECT_NE(sheet.heightSlider()->maximumTrackColor(), themed.maximumTrackColor());
    kit::Theme::setIndex(1);
    EXPECT_EQ(sheet.heightSlider()->maximumTrackColor(), themed.maximumTrackColor());
    kit::Theme::setIndex(0);

    int closed = 0;
    sheet.priceView()->completeBlock = [&] { ++closed; };
    sheet.typeView()->completeBlock = [&] { ++closed; };
    sheet.priceView()->buttonAction(0); // already selected: stored, announced and closed all the same
    sheet.priceView()->buttonAction(1);
    EXPECT_EQ(BVUserDefaults::integer(K::priceDisplayKey), 1);
    EXPECT_TRUE(sheet.priceView()->sellButton()->isSelected());
    sheet.typeView()->choose(2);
    EXPECT_EQ(BVUserDefaults::integer(K::mainChattypeKey), 2);
    EXPECT_TRUE(sheet.typeView()->button(2)->isSelected() && !sheet.typeView()->button(0)->isSelected());
    EXPECT_EQ(closed, 3);
    ASSERT_EQ(posted.notes.size(), 3u);

    // Held: only the slider and its plate stay; a second touch does not collect again.
    sheet.sliderDown();
    const size_t hidden = sheet.hiddenViewsDuringSlider().size();
    EXPECT_GE(hidden, 10u);
    sheet.sliderDown();
    EXPECT_EQ(sheet.hiddenViewsDuringSlider().size(), hidden);
    sheet.heightSlider()->setValue(0.5);
    sheet.sliderChanged(0.5);
    EXPECT_EQ(posted.notes.back().userInfo.value("value").toFloat(), 0.5f);
    // A cancelled touch ends the drag like a lift-off: stored, and everything back.
    sheet.sliderCancel();
    EXPECT_FALSE(sheet.sliderTouching());
    EXPECT_TRUE(sheet.hiddenViewsDuringSlider().empty());
    EXPECT_FLOAT_EQ(BVUserDefaults::floatValue(K::kLineSliderHeight), 0.5f);
    EXPECT_FALSE(sheet.priceView()->isHidden());
}

struct MorePeriodPicks : BVKLineSwitchMoreViewDelegate {
    void didSelectMorePeriod(const QString& title, const QString& period) override { picks.push_back({title, period}); }
    std::vector<std::pair<QString, QString>> picks;
};

// The grid of further periods reads in the interface's direction: its first period at the left in
// English, at the right in Arabic, and a tap there picks that period.
TEST(FurtherPeriods, TheGridMirrorsInARightToLeftLanguage) {
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        kit::Window window;
        window.setLanguage(QLatin1String(language));
        auto* root = new kit::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        auto* grid = new BVKLineSwitchMoreView;
        root->view()->addSubview(grid);
        grid->setFrame({0, 200, 375, 120});
        window.layoutIfNeeded();
        kit::CollectionViewCell* first = grid->collectionView()->cellForItem({0, 0});
        kit::CollectionViewCell* second = grid->collectionView()->cellForItem({0, 1});
        ASSERT_TRUE(first && second) << language;
        const bool rightToLeft = QLatin1String(language) == QLatin1String("ar");
        EXPECT_EQ(first->frame().center().x() > second->frame().center().x(), rightToLeft) << language;
        EXPECT_EQ(first->frame().center().x() > grid->bounds().width() / 2, rightToLeft) << language;
        MorePeriodPicks picks;
        QObject owner;
        grid->setDelegate(&picks, &owner);
        bvtest::tapOn(&window, first);
        ASSERT_EQ(picks.picks.size(), 1u) << language;
        EXPECT_EQ(picks.picks[0].second, "1m") << language;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(FurtherPeriods, TheStoredEntryIsHighlightedAndAChoiceReported) {
    BVKLineSwitchMoreView grid;
    EXPECT_EQ(grid.periods(), (QStringList{"1m", "4h", "1w", "1y"}));
    BVUserDefaults::set(2, K::kLineShowIndex);
    EXPECT_EQ(grid.selectedIndex(), 2);
    BVUserDefaults::set(7, K::kLineShowIndex);
    EXPECT_EQ(grid.selectedIndex(), std::nullopt);

    MorePeriodPicks picks;
    {
        QObject owner;
        grid.setDelegate(&picks, &owner);
        grid.didSelect(3);
    }
    ASSERT_EQ(picks.picks.size(), 1u);
    EXPECT_EQ(picks.picks[0].second, "1y");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineShowIndex), 3);
    grid.didSelect(1); // the delegate has gone: stored all the same
    EXPECT_EQ(BVUserDefaults::integer(K::kLineShowIndex), 1);
    EXPECT_EQ(picks.picks.size(), 1u);
}

TEST(ChartPlaceholders, LoadingLogoFollowsTheThemeAtCreation) {
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        BVChartLoadingView loading;
        EXPECT_EQ(loading.loadingDarkView()->isHidden(), theme == 1);
        EXPECT_EQ(loading.loadingView()->isHidden(), theme == 0);
        EXPECT_EQ(loading.loadingDarkView()->animationName(), "logo-loading");
        EXPECT_EQ(loading.tipsLabel()->text(), "Loading...");
    }
    kit::Theme::setIndex(0);
}

TEST(ChartHost, FirstStartOptionsHeightsToggleAndTheGuide) {
    auto host = std::make_unique<BVChartView>();
    EXPECT_TRUE(host->chartOptions().isEmpty());
    EXPECT_DOUBLE_EQ(host->mainHeight(), pixelCeil(scaledToWidth(260)));
    ASSERT_TRUE(host->introView());
    int heights = 0;
    rx::DisposeBag bag;
    host->charHeight().subscribe([&](const rx::Unit&) { ++heights; }).disposed(bag);

    // Volume needs the instrument's volume data.
    BVUserDefaults::set(true, K::VOL);
    BVUserDefaults::set(true, K::VOLS);
    host->bindInstrument({"101", 5, "", "", false});
    EXPECT_FALSE(host->chartOptions().contains(ChartOption::vol));
    host->bindInstrument({"101", 5, "", "", true});
    EXPECT_TRUE(host->chartOptions().contains(ChartOption::vol));
    EXPECT_EQ(host->chartView()->descriptor().groups().size(), 3u);
    EXPECT_DOUBLE_EQ(host->chartAreaHeight(), scaledToWidth(44) + pixelCeil(scaledToWidth(24)) + pixelCeil(scaledToWidth(260)) +
                                                  scaledToWidth(18) + scaledToWidth(60));

    // Toggling MA twice restores the options; both toggles tell the page.
    const ChartOption before = host->chartOptions();
    const int toggledFrom = heights;
    host->toggleIndicator("MA");
    EXPECT_TRUE(host->chartOptions().contains(ChartOption::ma));
    host->toggleIndicator("MA");
    EXPECT_EQ(host->chartOptions(), before);
    EXPECT_EQ(heights, toggledFrom + 2);

    // The height slider: a change under a device pixel rebuilds nothing.
    const double main = host->mainHeight();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineHeight, {}, {{"value", 0.001f}});
    EXPECT_EQ(host->mainHeight(), main);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineHeight, {}, {{"value", 1.0f}});
    EXPECT_DOUBLE_EQ(host->mainHeight(), pixelCeil(scaledToWidth(260) + scaledToWidth(130)));

    // Opening the landscape chart dismisses the guide for good, even without an owning screen.
    host->presentLandscapeChart();
    EXPECT_TRUE(BVKLineIntroView::wasShown());
    host.reset();
    EXPECT_FALSE(BVChartView().introView());
}

TEST(CandlePanelTime, DailyBarsShowTheExchangeDayOthersTheDeviceMinute) {
    const ChartTimePoint date(std::chrono::seconds(QDateTime(QDate(2024, 3, 5), QTime(6, 35), QTimeZone::utc()).toSecsSinceEpoch()));
    EXPECT_EQ(BVCandleInfoPreviewPanel::makeDateFormatter().format, "dd/MM/yyyy HH:mm"); // nothing stored: "5m"
    BVUserDefaults::set("1d", K::kLinePeriod);
    BVCandleInfoPreviewPanel panel(116, 126);
    EXPECT_EQ(panel.formatter.string(date), "05/03/24");
    BVUserDefaults::set("5m", K::kLinePeriod);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineTimePeriod);
    EXPECT_EQ(panel.formatter.format, "dd/MM/yyyy HH:mm");
    EXPECT_EQ(panel.formatter.timeZone, QTimeZone::systemTimeZone());
}

} // namespace

// Turned with the window of a tablet whose sides do not keep the design's ratio, the sheet lays its
// rows out anew with the lengths of the new scale.
class ChartSettingsWindow : public bvtest::WindowTest {};

TEST_F(ChartSettingsWindow, ARotationScalesTheRowsAnew) {
    kit::DeviceProfile wide = kit::DeviceProfile::tablet();
    wide.portraitSize = QSizeF(834, 1194);
    window->setProfile(wide);
    auto* page = new kit::ViewController;
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto* sheet = new BVChartSettingsViewController;
    presentPanModal(page, sheet);
    run();
    for (kit::Orientation orientation : {kit::Orientation::Portrait, kit::Orientation::Landscape}) {
        window->setOrientation(orientation);
        run();
        SCOPED_TRACE(int(orientation));
        EXPECT_NEAR(static_cast<kit::View*>(sheet->heightSlider())->frame().left(), scaledToWidth(16), 0.5);
        EXPECT_NEAR(sheet->typeView()->frame().height(), scaledToWidth(54), 0.5);
        EXPECT_NEAR(sheet->priceView()->frame().left(), scaledToWidth(16), 0.5);
        for (BVIndicatorButton* row : {sheet->indicatorButton(), static_cast<BVIndicatorButton*>(sheet->quotesButton()),
                                       static_cast<BVIndicatorButton*>(sheet->tradeSetButton())}) {
            EXPECT_NEAR(static_cast<kit::View*>(row->label())->frame().left(), scaledToWidth(20), 0.5);
            EXPECT_DOUBLE_EQ(row->label()->font().pointSizeF(), appFont(scaledToWidth(14)).pointSizeF());
            const QRectF chevron = static_cast<kit::View*>(row->showImageView())->frame();
            EXPECT_NEAR(row->bounds().width() - chevron.right(), scaledToWidth(16), 0.5);
            EXPECT_NEAR(chevron.width(), scaledToWidth(9), 0.5);
            EXPECT_NEAR(chevron.height(), scaledToWidth(16), 0.5);
        }
    }
    window->setOrientation(kit::Orientation::Portrait);
}

// The chart toolbar on a pushed screen: its settings button opens the sheet, and each of the
// sheet's three further buttons closes it and, a moment later, pushes its screen on the page's
// navigation.
class ChartToolbarWindow : public bvtest::WindowTest {
protected:
    rx::SharingScheduler::Mock shared{clock};
    kit::ViewController* page = nullptr;
    kit::NavigationController* navigation = nullptr;

    // A pushed-on screen with the toolbar; a tap on its settings button; the sheet it opened.
    BVChartSettingsViewController* openSheetFromToolbar() {
        page = new kit::ViewController;
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        auto* toolbar = new BVKLineSwitchView;
        page->view()->addSubview(toolbar);
        toolbar->setFrame(QRectF(0, 200, 375, 40));
        run();
        bvtest::tapOn(window.get(), toolbar->setButton());
        run();
        return dynamic_cast<BVChartSettingsViewController*>(presented());
    }
    kit::ViewController* presented() const {
        return page->presentedViewController() ? page->presentedViewController() : navigation->presentedViewController();
    }
    // The indicator strip across a shown screen, its names read from the settings.
    BVKLineIndicatorSwitchView* showIndicatorStrip() {
        page = new kit::ViewController;
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        auto* strip = new BVKLineIndicatorSwitchView;
        page->view()->addSubview(strip);
        strip->setFrame(QRectF(0, 300, 375, scaledToWidth(24)));
        strip->reloadTitles(true);
        return strip;
    }
};

TEST_F(ChartToolbarWindow, SettingsButtonOpensTheSheetWhoseButtonsPushTheirScreens) {
    BVUserDefaults::set(QStringLiteral("token"), K::token);
    struct Shown {
        QString name;
        QVariant isFromTrade;
    };
    std::vector<Shown> shown;
    BVRouteScreens::setPresenter([&shown](QObject* screen, QObject* context, BVRoutePresentation how) {
        auto* navigation = qobject_cast<kit::NavigationController*>(context);
        auto* pushed = qobject_cast<kit::ViewController*>(screen);
        if (!navigation || !pushed || how != BVRoutePresentation::push) return false;
        shown.push_back({screen->objectName().isEmpty() ? QString::fromLatin1(screen->metaObject()->className()) : screen->objectName(),
                         screen->property("isFromTrade")});
        navigation->pushViewController(pushed, false);
        return true;
    });
    QStringList added;
    for (const QLatin1String name : {BVScreenName::indicatorSettings, BVScreenName::marketSettings, BVScreenName::tradingSetup})
        if (!BVRouteScreens::hasScreen(name)) {
            added.append(name);
            BVRouteScreens::add(name, [name] {
                auto* screen = new kit::ViewController;
                screen->setObjectName(name);
                return screen;
            });
        }

    struct Case {
        const char* button;
        QString screen;
        bool fromTrade;
    };
    for (const Case& c : {Case{"indicator", BVScreenName::indicatorSettings, false}, Case{"quotes", BVScreenName::marketSettings, true},
                          Case{"trade", BVScreenName::tradingSetup, false}}) {
        SCOPED_TRACE(c.button);
        shown.clear();
        auto* sheet = openSheetFromToolbar();
        ASSERT_TRUE(sheet) << "the settings button opens the chart settings sheet";
        kit::View* button = std::string(c.button) == "indicator" ? static_cast<kit::View*>(sheet->indicatorButton())
                            : std::string(c.button) == "quotes"  ? static_cast<kit::View*>(sheet->quotesButton())
                                                                 : static_cast<kit::View*>(sheet->tradeSetButton());
        bvtest::tapOn(window.get(), button);
        run(50);
        EXPECT_TRUE(shown.empty()) << "the screen follows the sheet's closing";
        run(1000);
        EXPECT_EQ(presented(), nullptr);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, c.screen);
        if (c.fromTrade) {
            EXPECT_EQ(shown[0].isFromTrade, QVariant(true));
        }
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
    }
    for (const QString& name : added) BVRouteScreens::add(name, {});
    BVUserDefaults::set(QString(), K::token);
}

// The period tabs in a window, left to right and right to left: a tap on a tab where it is drawn
// stores its period and announces it, and the pill moves to it.
TEST_F(ChartToolbarWindow, ATapOnAPeriodTabStoresAndAnnouncesItInBothDirections) {
    PostedNotes posted({BVNotificationName::kLineTimePeriod});
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        BVLanguageManager::shared().setLanguage(QLatin1String(rtl ? "ar" : "en"));
        page = new kit::ViewController;
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        auto* tabs = new BVKLineSwitchButtonView;
        page->view()->addSubview(tabs);
        tabs->setFrame(QRectF(0, 200, 300, 26));
        run();
        for (int tab : {3, 5}) {
            bvtest::tap(window.get(), tabs->convertRect(tabs->itemFrame(tab), nullptr).center());
            run();
            EXPECT_EQ(tabs->selectedIndex(), tab);
            EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), tab + 1);
            EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), tab == 3 ? "30m" : "1d");
        }
        if (rtl) {
            EXPECT_GT(tabs->itemFrame(0).left(), tabs->itemFrame(1).left()) << "the first tab reads from the right";
        }
    }
    EXPECT_EQ(posted.notes.size(), 4u);
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The chart's guide is the app's guide bubble under an accent arrow; a tap on its button takes it
// away for good, so the next chart opens without it.
TEST_F(ChartToolbarWindow, TheGuideBubbleGoesForGoodWithItsButton) {
    page = new kit::ViewController;
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto* host = new BVChartView;
    page->view()->addSubview(host);
    host->setFrame(QRectF(0, 100, 375, host->chartAreaHeight()));
    run();
    BVKLineIntroView* guide = host->introView();
    ASSERT_TRUE(guide);
    BVFeatureIntroContentView* bubble = guide->contentView();
    EXPECT_EQ(bubble->cornerRadius(), 12);
    EXPECT_EQ(bubble->knowButton()->cornerRadius(), 6);
    EXPECT_EQ(bubble->titleLabel()->font().pixelSize(), qRound(scaledToWidth(12)));
    EXPECT_EQ(bubble->titleLabel()->text(), sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")));
    EXPECT_NEAR(bubble->width(), scaledToWidth(260), 0.5);
    const QRectF guideFrame = guide->convertRect(guide->bounds(), nullptr);
    const QRectF hostFrame = host->convertRect(host->bounds(), nullptr);
    EXPECT_NEAR(guideFrame.right(), hostFrame.right() - scaledToWidth(16), 0.5);
    EXPECT_NEAR(guideFrame.top(), hostFrame.top() + scaledToWidth(44) - scaledToWidth(6), 0.5);

    kit::Button* know = bubble->knowButton();
    bvtest::tapOn(window.get(), know);
    run();
    EXPECT_TRUE(BVKLineIntroView::wasShown());
    EXPECT_FALSE(host->introView() && host->introView()->superview()) << "the guide is taken away";
    auto* next = new BVChartView;
    page->view()->addSubview(next);
    EXPECT_FALSE(next->introView());
}

// The price sides keep their places in every language: sell on the left, buy on the right, and a
// tap on the left one chooses the sell price.
TEST_F(ChartToolbarWindow, SellPriceStaysLeftOfBuyPriceInEitherDirection) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        BVUserDefaults::set(0, K::priceDisplayKey);
        auto* sheet = openSheetFromToolbar();
        ASSERT_TRUE(sheet);
        kit::Button* sell = sheet->priceView()->sellButton();
        kit::Button* buy = sheet->priceView()->buyButton();
        const QRectF sellFrame = sell->convertRect(sell->bounds(), nullptr), buyFrame = buy->convertRect(buy->bounds(), nullptr);
        const QRectF row = sheet->priceView()->convertRect(sheet->priceView()->bounds(), nullptr);
        EXPECT_NEAR(sellFrame.left(), row.left(), 0.5);
        EXPECT_NEAR(sellFrame.right(), row.center().x() - scaledToWidth(6), 0.5);
        EXPECT_NEAR(buyFrame.left(), row.center().x() + scaledToWidth(6), 0.5);
        EXPECT_NEAR(buyFrame.right(), row.right(), 0.5);
        bvtest::tap(window.get(), QPointF(row.left() + 20, row.center().y()));
        run();
        EXPECT_EQ(BVUserDefaults::integer(K::priceDisplayKey), 1);
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The height slider on the open sheet, dragged by a finger: while it moves the rest of the sheet
// steps aside and each move announces the height; lifting the finger stores it and brings the
// sheet back.
TEST_F(ChartToolbarWindow, DraggingTheHeightSliderAnnouncesStoresAndBringsTheSheetBack) {
    PostedNotes posted({BVNotificationName::kLineHeight});
    auto* sheet = openSheetFromToolbar();
    ASSERT_TRUE(sheet);
    kit::Slider* slider = sheet->heightSlider();
    const QPointF start = slider->convertPoint(slider->thumbCentre(), nullptr);
    const double width = slider->width();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, start);
    for (int step = 1; step <= 10; ++step) {
        bvtest::mouse(window.get(), QEvent::MouseMove, start + QPointF(width * 0.05 * step, 0));
        clock->advanceBy(std::chrono::milliseconds(16));
    }
    EXPECT_TRUE(sheet->sliderTouching());
    EXPECT_TRUE(sheet->priceView()->isHidden()) << "only the slider stays while it is held";
    EXPECT_FALSE(slider->isHidden());
    ASSERT_FALSE(posted.notes.empty());
    const float last = posted.notes.back().userInfo.value("value").toFloat();
    EXPECT_NEAR(last, 0.5, 0.1);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, start + QPointF(width * 0.5, 0));
    run();
    EXPECT_FALSE(sheet->sliderTouching());
    EXPECT_FALSE(sheet->priceView()->isHidden());
    EXPECT_FLOAT_EQ(BVUserDefaults::floatValue(K::kLineSliderHeight), float(slider->value()));
    EXPECT_NEAR(slider->value(), 0.5, 0.1);
    EXPECT_EQ(presented(), sheet) << "the slider leaves the sheet open";
}

// A tap on a period tab slides the pill from the tab it left to the tapped one over 0.3 s.
TEST_F(ChartToolbarWindow, ThePeriodPillSlidesToATappedTab) {
    BVUserDefaults::set(2, K::kLineIndex);
    page = new kit::ViewController;
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto* tabs = new BVKLineSwitchButtonView;
    page->view()->addSubview(tabs);
    tabs->setFrame(QRectF(0, 200, 300, 26));
    run();
    const QRectF from = tabs->itemFrame(1), to = tabs->itemFrame(4);
    ASSERT_EQ(tabs->pillFrame(), from);
    // The pill takes the tab's whole frame: drawn from the bar's top row to its bottom row.
    EXPECT_EQ(from.top(), 0);
    EXPECT_EQ(from.height(), 26);
    const QImage drawn = kit::renderView(tabs, 1);
    const QColor pill = drawn.pixelColor(int(from.left()) + 3, 0), page = drawn.pixelColor(int(from.left()) - 1, 0);
    EXPECT_NE(pill, page) << "the pill reaches the top";
    EXPECT_EQ(drawn.pixelColor(int(from.left()) + 3, 25), pill) << "and the bottom";
    bvtest::tap(window.get(), tabs->convertRect(to, nullptr).center());
    clock->advanceBy(std::chrono::milliseconds(150));
    ASSERT_TRUE(tabs->pillFrame());
    EXPECT_GT(tabs->pillFrame()->left(), from.left() + 1) << "on its way";
    EXPECT_LT(tabs->pillFrame()->left(), to.left() - 1) << "not there yet";
    clock->advanceBy(std::chrono::milliseconds(200));
    EXPECT_EQ(tabs->pillFrame(), to);
    EXPECT_EQ(tabs->selectedIndex(), 4);
}

// The indicator strip under the chart in a window: a tap on a highlighted name clears its shown
// flag, dims it and tells the chart; a second tap brings it back.
TEST_F(ChartToolbarWindow, ATapOnAnIndicatorNameFlipsItsFlagAndTellsTheChart) {
    BVUserDefaults::set(QVariantList{QStringList{"MA", "BOLL"}, QStringList{"MACD"}}, K::chartIndicatorOrderKey);
    for (K::Key k : {K::MA, K::BOLL, K::MACD, K::MAS}) BVUserDefaults::set(true, k);
    BVKLineIndicatorSwitchView* strip = showIndicatorStrip();
    std::vector<std::pair<QString, bool>> toggled;
    strip->onToggle = [&](const QString& name, bool isSub) { toggled.emplace_back(name, isSub); };
    run();
    const auto ma = [&] { return dynamic_cast<BVKLineIndicatorCell*>(strip->collectionView()->cellForItem({0, 0})); };
    ASSERT_TRUE(ma());
    EXPECT_EQ(ma()->titleLabel()->text(), "MA");
    EXPECT_DOUBLE_EQ(ma()->titleLabel()->alpha(), 1.0);
    for (bool shownAfter : {false, true}) {
        bvtest::tapOn(window.get(), ma());
        run();
        EXPECT_EQ(BVUserDefaults::boolValue(K::MAS), shownAfter);
        ASSERT_TRUE(ma());
        EXPECT_DOUBLE_EQ(ma()->titleLabel()->alpha(), shownAfter ? 1.0 : 0.7);
        EXPECT_EQ(ma()->titleLabel()->font().weight(), shownAfter ? QFont::Medium : QFont::Normal);
    }
    auto* macd = strip->collectionView()->cellForItem({1, 0});
    ASSERT_TRUE(macd);
    bvtest::tapOn(window.get(), macd);
    run();
    EXPECT_TRUE(BVUserDefaults::boolValue(K::MACDS));
    EXPECT_EQ(toggled, (std::vector<std::pair<QString, bool>>{{"MA", false}, {"MA", false}, {"MACD", true}}));
}

// The further-period grid in a window: a tap on "month" stores it and reports "1y", and the
// highlight moves with the tap and with a choice on the landscape screen.
TEST_F(ChartToolbarWindow, ATapInTheFurtherPeriodGridReportsAndMovesTheHighlight) {
    BVUserDefaults::set(0, K::kLineShowIndex);
    page = new kit::ViewController;
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    auto* grid = new BVKLineSwitchMoreView;
    MorePeriodPicks picks;
    grid->setDelegate(&picks, page);
    page->view()->addSubview(grid);
    grid->setFrame(QRectF(100, 300, scaledToWidth(58), scaledToWidth(32) * 4 + 1));
    run();
    const auto highlighted = [&] {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (auto* cell = dynamic_cast<BVKLineIndicatorCell*>(grid->collectionView()->cellForItem({0, i}));
                cell && cell->titleLabel()->alpha() == 1.0)
                on.push_back(i);
        return on;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    auto* month = grid->collectionView()->cellForItem({0, 3});
    ASSERT_TRUE(month);
    bvtest::tapOn(window.get(), month);
    run();
    ASSERT_EQ(picks.picks.size(), 1u);
    EXPECT_EQ(picks.picks[0].second, "1y");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineShowIndex), 3);
    EXPECT_EQ(highlighted(), std::vector<int>{3});

    BVUserDefaults::set(1, K::kLineShowIndex);  // as the landscape screen stores it
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    run();
    EXPECT_EQ(highlighted(), std::vector<int>{1});
}

// The candle panels keep their time, titles and the time-share price in the theme's text colour
// through a switch of theme (the panel's own fill follows it too), so no title is left white on
// the light panel.
TEST(CandlePanels, TimeTitlesAndPriceFollowASwitchOfTheme) {
    kit::Theme::setIndex(0);
    BVKLineCandleInfoView candle;
    BVKLineTimeInfoView line;
    const auto colour = [](QLabel* label) { return label->palette().color(QPalette::WindowText); };
    const auto primary = [](double alpha) {
        QColor c = GlobalPicker::themeTextPrimary().current();
        c.setAlphaF(float(alpha));
        return c;
    };
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        SCOPED_TRACE(theme);
        for (QLabel* label : {candle.timeLabel, line.timeLabel, line.priceLabel}) EXPECT_EQ(colour(label), primary(1));
        for (QLabel* title : {candle.openTitleLabel, candle.amplitudeTitleLabel, line.priceTitleLabel, line.increaseTitleLabel})
            EXPECT_EQ(colour(title), primary(0.5));
    }
}

// On a wide phone, where design lengths grow, the panels' rows stack from the top: the time 8 in
// from the top and the leading side, each title its row gap (4 on the candle panel, 5 on the
// time-share one) below the row above, each value at the trailing side on its title's line.
TEST(CandlePanels, RowsStackFromTheTopAtScaledGaps) {
    kit::DeviceProfile wide = kit::DeviceProfile::phoneCompact();
    wide.name = QStringLiteral("phone-wide-square-corners");
    wide.portraitSize = QSizeF(430, 932);
    kit::Window window(wide);
    window.makeKeyAndVisible();
    ASSERT_GT(scaledToWidth(8), 8);
    BVKLineCandleInfoView candle;
    BVKLineTimeInfoView line;
    candle.resize(int(scaledToWidth(116)), int(scaledToWidth(126)));
    line.resize(int(scaledToWidth(116)), int(scaledToWidth(85)));
    candle.show();  // a hidden widget hears of its size only when shown
    line.show();
    const struct {
        InfoPanelView* panel;
        double gap;
        std::vector<std::pair<QLabel*, QLabel*>> rows;
    } panels[] = {
        {&candle, 4, {{candle.openTitleLabel, candle.openLabel}, {candle.highTitleLabel, candle.highLabel},
                      {candle.lowTitleLabel, candle.lowLabel}, {candle.closeTitleLabel, candle.closeLabel},
                      {candle.increaseTitleLabel, candle.increaseLabel}, {candle.amplitudeTitleLabel, candle.amplitudeLabel}}},
        {&line, 5, {{line.priceTitleLabel, line.priceLabel}, {line.increaseTitleLabel, line.increaseLabel},
                    {line.amplitudeTitleLabel, line.amplitudeLabel}}},
    };
    const double inset = scaledToWidth(8);
    for (const auto& p : panels) {
        SCOPED_TRACE(p.gap);
        QLabel* time = p.panel == &candle ? candle.timeLabel : line.timeLabel;
        EXPECT_NEAR(time->geometry().top(), inset, 1);
        EXPECT_NEAR(time->geometry().left(), inset, 1);
        double above = time->geometry().bottom() + 1;
        for (const auto& [title, value] : p.rows) {
            EXPECT_NEAR(title->geometry().top(), above + scaledToWidth(p.gap), 1) << qPrintable(title->text());
            EXPECT_NEAR(title->geometry().left(), inset, 1);
            EXPECT_NEAR(value->geometry().right() + 1, p.panel->width() - inset, 1);
            EXPECT_EQ(value->geometry().center().y(), title->geometry().center().y());
            EXPECT_EQ(value->alignment() & (Qt::AlignRight | Qt::AlignAbsolute), Qt::AlignRight | Qt::AlignAbsolute);
            above = title->geometry().bottom() + 1;
        }
        EXPECT_LE(above, p.panel->height()) << "the last row stays inside the panel";
    }
    // A font taller than the panel allows gives every line less height, not the last row less room.
    candle.resize(candle.width(), int(scaledToWidth(90)));
    EXPECT_LE(candle.amplitudeTitleLabel->geometry().bottom() + 1, candle.height());
    EXPECT_NEAR(candle.highTitleLabel->geometry().top() - candle.openTitleLabel->geometry().bottom() - 1, scaledToWidth(4), 1);
}

// Right to left, the time and titles sit at the right and the values at the left, numbers too (a
// number's own direction would keep it at the right, over its title).
TEST(CandlePanels, RightToLeftTitlesLeadAndValuesTrail) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    BVKLineCandleInfoView candle;
    BVKLineTimeInfoView line;
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute, left = Qt::AlignLeft | Qt::AlignAbsolute;
    for (QLabel* leading : {candle.timeLabel, candle.openTitleLabel, candle.amplitudeTitleLabel, line.timeLabel, line.priceTitleLabel})
        EXPECT_EQ(leading->alignment() & right, right) << qPrintable(leading->text());
    for (QLabel* trailing : {candle.openLabel, candle.amplitudeLabel, line.priceLabel, line.amplitudeLabel})
        EXPECT_EQ(trailing->alignment() & left, left);
}

// Signed out, the sheet's trade settings row opens the sign-in with the sheet as context and keeps
// the sheet open; nothing is pushed.
TEST_F(ChartToolbarWindow, SignedOutTheTradeSettingsRowOpensTheSignInAndKeepsTheSheet) {
    BVUserDefaults::set(QString(), K::token);
    std::vector<std::pair<QString, QObject*>> opened;
    appNavigator().handle(QStringLiteral("bv://user/login"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        opened.emplace_back(url.toString(), context);
        return true;
    });
    auto* sheet = openSheetFromToolbar();
    ASSERT_TRUE(sheet);
    kit::View* row = sheet->tradeSetButton();
    bvtest::tapOn(window.get(), row);
    run(1000);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "bv://user/login");
    EXPECT_EQ(opened[0].second, sheet);
    EXPECT_EQ(presented(), sheet);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    appNavigator().reset();
}

// The indicator strip in a window of either direction: the first name stands at the leading side,
// in sight, and the names follow it toward the trailing side.
TEST_F(ChartToolbarWindow, TheIndicatorStripReadsFromTheLeadingSide) {
    bvtest::LooksRestored restored;
    BVUserDefaults::set(QVariantList{QStringList{"MA", "EMA", "BOLL", "SAR", "SUPER"}, QStringList{"VOL", "MACD", "KDJ", "RSI", "WR"}},
                        K::chartIndicatorOrderKey);
    for (K::Key k : {K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::MACD, K::KDJ, K::RSI, K::WR, K::VOL}) BVUserDefaults::set(true, k);
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        BVLanguageManager::shared().setLanguage(QLatin1String(rtl ? "ar" : "en"));
        window->setLanguage(QLatin1String(rtl ? "ar" : "en"));
        BVKLineIndicatorSwitchView* strip = showIndicatorStrip();
        run();
        kit::CollectionView* names = strip->collectionView();
        ASSERT_GT(names->contentSize().width(), names->bounds().width()) << "the names must be wider than the strip for this test";
        const auto onScreen = [&](int section, int item) {
            kit::CollectionViewCell* cell = names->cellForItem({section, item});
            return cell ? cell->convertRect(cell->bounds(), strip) : QRectF();
        };
        const QRectF first = onScreen(0, 0), second = onScreen(0, 1);
        ASSERT_FALSE(first.isEmpty()) << "the first name is in sight";
        ASSERT_FALSE(second.isEmpty());
        const double fromLeading = rtl ? strip->bounds().width() - first.right() : first.left();
        EXPECT_NEAR(fromLeading, scaledToWidth(6), 1);
        EXPECT_EQ(rtl, second.center().x() < first.center().x()) << "the second name follows toward the trailing side";
    }
    window->setLanguage(QStringLiteral("en"));
}
