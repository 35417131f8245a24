// The instrument chart's landscape screen against the simulator: the shared streams, the instrument
// menu, the trade buttons, and opening and closing it by turning the device.
#include "ChartHostFixture.h"
#include "sys/JSON.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/landscape/BVLandscapeCharColorView.h"
#include "trade/landscape/BVLandscapeCharRiseFallView.h"
#include "trade/landscape/BVLandscapeChartSetPriceView.h"
#include "trade/landscape/BVLandscapeChartSetTypeView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/app/Application.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/scroll/ScrollView.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "kit/control/TextField.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "sys/UserDefaults.h"
#include "sys/NotificationCenter.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVLandscapeScreenNavBar.h"
#include "trade/indicators/BVLandscapeScreenSwitchView.h"
#include "trade/indicators/BVLScreenIndicatorDisplayView.h"
#include "trade/indicators/BVLScreenIndicatorListView.h"
#include "trade/indicators/BVLScreenIntroduceView.h"
#include "trade/indicators/BVLScreenSetView.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "chart/host/BVIndicatorButton.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/kline/BVKLineSwitchView.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/landscape/BVKLineRightMenuView.h"
#include "trade/landscape/BVLandScreenKLineSwitchView.h"
#include "trade/landscape/BVLandscapeScreenKLineNavBar.h"
#include "trade/landscape/BVLandscapeScreenKLineVC.h"
#include "trade/landscape/BVLeftDetailMenuViewController.h"
#include "trade/landscape/BVLeftListViewController.h"
#include "trade/landscape/BVLeftPopupViewController.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace bvtest {

void ChartHostEndToEnd::offerTwoCategories() {
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::sideProductDetailSwitch,
                                                         [this](const sys::Notification& n) { switched = n.userInfo; }, bag);
    const auto saved = BVInstrumentStore::shared().productCategories();
    restoreCategories = [saved] { BVInstrumentStore::shared().productCategories() = saved; };
    const auto category = [](const char* id, const char* name) {
        return BVProductCategoryModel(sys::JSON(QJsonObject{{"id", id}, {"name", name}}));
    };
    BVInstrumentStore::shared().productCategories() = QList<BVProductCategoryModel>{category("1", "Forex"), category("3", "Metals")};
}

BVLandscapeScreenKLineVC* ChartHostEndToEnd::presentLandscapeOnEURUSD() {
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    if (!barsOf(300)) return nullptr;
    host->presentLandscapeChart();
    run(1000);
    return dynamic_cast<BVLandscapeScreenKLineVC*>(screen->presentedViewController());
}

} // namespace bvtest

namespace {

using bvtest::ChartHostEndToEnd;

TEST_F(ChartHostEndToEnd, LandscapeSharesTheStreamsSwitchesInstrumentsAndHandsBuyBack) {
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    EXPECT_EQ(window->orientation(), kit::Orientation::Landscape);
    EXPECT_EQ(landscape->chartView()->data().size(), 300u);
    EXPECT_EQ(landscape->quoteCode(), "EURUSD");

    // A toggle on the landscape column reaches the instrument page's chart.
    const auto& titles = landscape->indicatorSwitchView()->titles();
    landscape->indicatorSwitchView()->didSelect(1, int(titles[1].indexOf("KDJ")));
    EXPECT_TRUE(landscape->chartOptions().contains(ChartOption::kdj));
    EXPECT_TRUE(host->chartOptions().contains(ChartOption::kdj));

    // A new period on the landscape screen reloads both charts through the shared streams.
    landscape->switchView()->segmentedView()->didTapTab(2);
    const auto spacing = [](const QuoteList& b) { return b.size() > 1 ? b[1].start - b[0].start : 0; };
    ASSERT_TRUE(bvtest::waitUntil([&] { return spacing(landscape->chartView()->data()) == 900; }));
    EXPECT_EQ(spacing(host->chartView()->data()), 900);
    EXPECT_EQ(host->switchView()->buttonView()->selectedIndex(), 2); // the page's tabs follow

    // The instrument menu lists the instruments; a choice announces the switch and closes it.
    offerTwoCategories();
    landscape->navBarDidTapSwitch();
    run(500);
    BVLeftPopupViewController* popup = landscape->popupViewController();
    EXPECT_EQ(landscape->presentedViewController(), popup);
    EXPECT_TRUE(popup->isOpen());
    auto* metals = dynamic_cast<BVLeftListViewController*>(popup->detailVC()->listAt(0)); // signed out: no watchlist
    ASSERT_TRUE(metals);
    ASSERT_TRUE(bvtest::waitUntil([&] { return metals->dataSource.size() > 1; }));
    const BVProductModel picked = metals->dataSource[1];
    EXPECT_EQ(picked.typeid_, "3");
    ASSERT_TRUE(bvtest::waitUntil([&] { return metals->tableView()->cellForRow({0, 1}) != nullptr; }));
    window->layoutIfNeeded();
    bvtest::tapOn(window.get(), metals->tableView()->cellForRow({0, 1}));
    run(500);
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->value("id").toString(), picked.id);
    EXPECT_EQ(switched->value("prono").toString(), picked.productCode);
    EXPECT_EQ(landscape->presentedViewController(), nullptr);

    // Buy leaves the screen first, then hands the order to the instrument page.
    bool buyPosted = false;
    bool goneWhenPosted = false;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::landscapeBuyKey, [&](const sys::Notification&) {
        buyPosted = true;
        goneWhenPosted = screen->presentedViewController() == nullptr;
    }, bag);
    landscape->navBarDidTapBuy();
    run(1000);
    EXPECT_TRUE(buyPosted);
    EXPECT_TRUE(goneWhenPosted);
}

// The landscape screen driven by taps: a sub-chart in the column, a period, the settings button
// with the menu's indicator button, the instrument menu's backdrop, and sell, which leaves first.
TEST_F(ChartHostEndToEnd, LandscapeScreenByTaps) {
    BVIndicatorScreens::registerScreens();
    window->makeKey();
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    const auto tapOn = [&](kit::View* v, QPointF local) {
        ASSERT_TRUE(v);
        bvtest::tap(window.get(), v->convertPoint(local, nullptr));
        run(1000);
    };
    const auto tapCentre = [&](kit::View* v) {
        ASSERT_TRUE(v);
        tapOn(v, v->bounds().center());
    };

    // With sub-charts taller than the chart area, the area scrolls: the screen and its parts stay
    // within the window.
    const auto fitsTheScreen = [&] {
        const QRectF page = landscape->view()->bounds();
        EXPECT_EQ(page.size(), QSizeF(window->size()));
        EXPECT_NEAR(landscape->bgScrollView()->frame().bottom(), page.bottom() - 20, 0.5);
        EXPECT_NEAR(landscape->indicatorSwitchView()->frame().bottom(), page.bottom(), 0.5);
        EXPECT_EQ(landscape->rightMenuView()->frame(), page);
        EXPECT_GT(landscape->bgScrollView()->contentSize().height(), landscape->bgScrollView()->frame().height());
        // The lengths are those of the turned screen, and the column's cells fill it.
        BVKLineIndicatorSwitchView* column = landscape->indicatorSwitchView();
        EXPECT_NEAR(landscape->navBar()->frame().height(), scaledToWidth(60), 0.5);
        EXPECT_NEAR(column->frame().width(), scaledToWidth(58), 0.5);
        for (kit::CollectionViewCell* cell : column->collectionView()->visibleCells())
            EXPECT_NEAR(cell->convertRect(cell->bounds(), column).left(), 0, 0.5);
    };
    fitsTheScreen();

    // The column: KDJ on, on both charts.
    BVKLineIndicatorSwitchView* column = landscape->indicatorSwitchView();
    const int kdj = int(column->titles()[1].indexOf("KDJ"));
    ASSERT_GE(kdj, 0);
    tapCentre(column->collectionView()->cellForItem({1, kdj}));
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::KDJS));
    EXPECT_TRUE(landscape->chartOptions().contains(ChartOption::kdj));
    EXPECT_TRUE(host->chartOptions().contains(ChartOption::kdj));
    fitsTheScreen();

    // The third period: stored, and both charts reload with quarter-hour bars.
    BVKLineSwitchButtonView* periods = landscape->switchView()->segmentedView();
    tapOn(periods, periods->itemFrame(2).center());
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex), 3);
    const auto spacing = [](const QuoteList& b) { return b.size() > 1 ? b[1].start - b[0].start : 0; };
    ASSERT_TRUE(bvtest::waitUntil([&] { return spacing(landscape->chartView()->data()) == 900; }));

    struct Shown {
        QObject* screen = nullptr;
        QObject* context = nullptr;
        BVRoutePresentation presentation = BVRoutePresentation::push;
    } shown;
    BVRouteScreens::setPresenter([&shown](QObject* s, QObject* context, BVRoutePresentation presentation) {
        shown = {s, context, presentation};
        return true;
    });

    // The settings button opens the menu; its indicator button closes it and shows the panel.
    tapCentre(landscape->switchView()->setButton());
    BVKLineRightMenuView* menu = landscape->rightMenuView();
    ASSERT_TRUE(menu->isOpen());
    EXPECT_FALSE(menu->isHidden());
    auto* content = menu->findChild<kit::ScrollView*>();
    ASSERT_TRUE(content);
    content->scrollRectToVisible(menu->indicatorButton()->frame(), false); // its rows start at the content's top
    run(0);
    tapCentre(menu->indicatorButton());
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(menu->isHidden());
    ASSERT_TRUE(shown.screen);
    EXPECT_TRUE(qobject_cast<BVIndicatorLandscapeScreenVC*>(shown.screen));
    EXPECT_EQ(shown.context, landscape);
    EXPECT_EQ(shown.presentation, BVRoutePresentation::presentFullScreen);
    delete shown.screen;
    BVRouteScreens::setPresenter({});

    // The instrument menu: a tap beside the panel closes it without a switch.
    int switches = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::sideProductDetailSwitch,
                                                         [&](const sys::Notification&) { ++switches; }, bag);
    tapCentre(landscape->navBar()->switchButton());
    BVLeftPopupViewController* popup = landscape->popupViewController();
    ASSERT_EQ(landscape->presentedViewController(), popup);
    EXPECT_TRUE(popup->isOpen());
    tapOn(popup->view(), QPointF(popup->view()->width() - 40, popup->view()->height() / 2));
    EXPECT_EQ(landscape->presentedViewController(), nullptr);
    EXPECT_EQ(switches, 0);

    // Sell: the screen goes, then the instrument page hears of it.
    bool goneWhenPosted = false;
    int sells = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::landscapeSellKey, [&](const sys::Notification&) {
        ++sells;
        goneWhenPosted = screen->presentedViewController() == nullptr;
    }, bag);
    tapCentre(landscape->navBar()->sellView());
    EXPECT_EQ(sells, 1);
    EXPECT_TRUE(goneWhenPosted);
}

// Right to left the indicator column stands at the left edge, beside the notch: its cells stay
// in it, as wide as it is.
TEST_F(ChartHostEndToEnd, LandscapeColumnKeepsItsCellsBesideTheNotchRightToLeft) {
    window->setLanguage("ar");
    BVLanguageManager::shared().setLanguage("ar");
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    BVKLineIndicatorSwitchView* column = landscape->indicatorSwitchView();
    EXPECT_NEAR(column->frame().left(), 0, 0.5);
    EXPECT_GT(landscape->view()->safeAreaInsets().left + landscape->view()->safeAreaInsets().right, 0);
    ASSERT_FALSE(column->collectionView()->visibleCells().empty());
    for (kit::CollectionViewCell* cell : column->collectionView()->visibleCells()) {
        const QRectF inColumn = cell->convertRect(cell->bounds(), column);
        EXPECT_NEAR(inColumn.left(), 0, 0.5);
        EXPECT_NEAR(inColumn.width(), column->frame().width(), 0.5);
    }
    window->setLanguage("en");
    BVLanguageManager::shared().setLanguage("en");
}

// On a tall phone without a home indicator the turned screen scales its lengths more than the
// upright one: the bars and the column take the turned lengths, and the column's cells fill it.
TEST_F(ChartHostEndToEnd, LandscapeLengthsAreThoseOfTheTurnedScreen) {
    kit::DeviceProfile tall = kit::DeviceProfile::phoneCompact();
    tall.name = QStringLiteral("phone-tall-square-corners");
    tall.portraitSize = QSizeF(390, 844);
    window->setProfile(tall);
    window->makeKey();
    run(0);
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    ASSERT_GT(scaledToWidth(100), 110);
    EXPECT_NEAR(landscape->navBar()->frame().height(), scaledToWidth(60), 0.5);
    EXPECT_NEAR(landscape->switchView()->frame().height(), scaledToWidth(36), 0.5);
    BVKLineIndicatorSwitchView* column = landscape->indicatorSwitchView();
    EXPECT_NEAR(column->frame().width(), scaledToWidth(58), 0.5);
    ASSERT_FALSE(column->collectionView()->visibleCells().empty());
    for (kit::CollectionViewCell* cell : column->collectionView()->visibleCells())
        EXPECT_NEAR(cell->frame().width(), column->frame().width(), 0.5);
}

TEST_F(ChartHostEndToEnd, TurningTheDeviceOpensTheLandscapeChartAndTurningBackClosesIt) {
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    ASSERT_TRUE(barsOf(300));
    window->makeKey();
    const kit::ApplicationState before = kit::Application::shared().state();
    kit::Application::shared().setState(kit::ApplicationState::Active);
    BVTradeKLineScreens::presentLandscapeOnTurn(host, screen);
    const auto landscapeShown = [&] { return dynamic_cast<BVLandscapeScreenKLineVC*>(screen->presentedViewController()); };
    for (int round = 0; round < 2; ++round) { // and again after coming back
        window->setOrientation(kit::Orientation::Landscape);
        run(1000);
        ASSERT_TRUE(landscapeShown()) << round;
        EXPECT_EQ(landscapeShown()->chartView()->data().size(), 300u);
        window->setOrientation(kit::Orientation::Portrait);
        run(1000);
        EXPECT_EQ(screen->presentedViewController(), nullptr) << round;
    }

    // Turned upright while the app passes through the inactive state (the app switcher): it stays.
    window->setOrientation(kit::Orientation::Landscape);
    run(1000);
    ASSERT_TRUE(landscapeShown());
    kit::Application::shared().setState(kit::ApplicationState::Inactive);
    window->setOrientation(kit::Orientation::Portrait);
    run(1000);
    EXPECT_TRUE(landscapeShown());
    kit::Application::shared().setState(kit::ApplicationState::Active);
    landscapeShown()->close();
    run(1000);
    ASSERT_EQ(screen->presentedViewController(), nullptr);
    window->setOrientation(kit::Orientation::Portrait);

    // Not over another screen the page shows.
    auto* sheet = new kit::ViewController;
    screen->present(sheet, false);
    window->setOrientation(kit::Orientation::Landscape);
    run(1000);
    EXPECT_EQ(screen->presentedViewController(), sheet);
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
    kit::Application::shared().setState(before);
}

// The instrument menu of the landscape screen tapped and typed: a tapped row of a category page
// announces that instrument and closes the menu; a typed search lists its match, and a tap on it
// announces it too.
TEST_F(ChartHostEndToEnd, LandscapeMenuSwitchesByATappedRowAndATypedSearch) {
    window->makeKey();
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    offerTwoCategories();
    const auto tapAt = [&](kit::View* v, QRectF local) {
        window->layoutIfNeeded();
        bvtest::tap(window.get(), v->convertRect(local, nullptr).center());
        run(600);
    };

    tapAt(landscape->navBar()->switchButton(), landscape->navBar()->switchButton()->bounds());
    BVLeftPopupViewController* popup = landscape->popupViewController();
    ASSERT_EQ(landscape->presentedViewController(), popup);
    auto* metals = dynamic_cast<BVLeftListViewController*>(popup->detailVC()->listAt(0));  // signed out: no watchlist
    ASSERT_TRUE(metals);
    ASSERT_TRUE(bvtest::waitUntil([&] { return metals->dataSource.size() > 1; }));
    run(600);
    const BVProductModel picked = metals->dataSource[1];
    tapAt(metals->tableView(), metals->tableView()->rectForRow({0, 1}));
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->value("id").toString(), picked.id);
    EXPECT_EQ(switched->value("prono").toString(), picked.productCode);
    EXPECT_EQ(landscape->presentedViewController(), nullptr);

    switched.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed menu goes, as the event loop lets it
    tapAt(landscape->navBar()->switchButton(), landscape->navBar()->switchButton()->bounds());
    popup = landscape->popupViewController();
    ASSERT_EQ(landscape->presentedViewController(), popup);
    BVLeftDetailMenuViewController* menu = popup->detailVC();
    kit::TextField* field = menu->searchView()->textField();
    tapAt(field, field->bounds());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("GBPUSD"));
    run(600);  // past the box's pause
    ASSERT_TRUE(bvtest::waitUntil([&] { return !menu->searchResults().isEmpty(); }));
    run(300);
    EXPECT_FALSE(menu->searchTableView()->isHidden());
    const BVProductModel found = menu->searchResults().first();
    EXPECT_EQ(found.productCode, "GBPUSD");
    // Beside the notch the result's row keeps out of it and within the panel, its price whole.
    window->layoutIfNeeded();
    const double notch = menu->view()->safeAreaInsets().left;
    EXPECT_GT(notch, 0);
    kit::TableViewCell* row = menu->searchTableView()->cellForRow({0, 0});
    ASSERT_TRUE(row);
    const QRectF rowInPanel = row->convertRect(row->bounds(), menu->view());
    EXPECT_NEAR(rowInPanel.left(), notch, 0.5);
    EXPECT_NEAR(rowInPanel.right(), menu->view()->width(), 0.5);
    // Beside it, the results' own ground, shown with them.
    ASSERT_TRUE(menu->searchUnderlay());
    EXPECT_FALSE(menu->searchUnderlay()->isHidden());
    EXPECT_EQ(menu->searchUnderlay()->frame(), QRectF(0, menu->searchTableView()->frame().top(), notch, menu->searchTableView()->frame().height()));
    EXPECT_EQ(menu->searchUnderlay()->backgroundColor(), menu->searchTableView()->backgroundColor());
    tapAt(menu->searchTableView(), menu->searchTableView()->rectForRow({0, 0}));
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->value("id").toString(), found.id);
    EXPECT_EQ(switched->value("prono").toString(), found.productCode);
    EXPECT_EQ(landscape->presentedViewController(), nullptr);
}

// The settings menu's colour choice tapped: stored, the menu closed, and the new colours
// announced.
TEST_F(ChartHostEndToEnd, LandscapeSettingsMenuStoresATappedColourChoice) {
    window->makeKey();
    BVLandscapeScreenKLineVC* landscape = presentLandscapeOnEURUSD();
    ASSERT_TRUE(landscape);
    BVUserDefaults::set(0, BVUserDefaultsKey::colorPreferenceKey);
    int announced = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor, [&](const sys::Notification&) { ++announced; }, bag);
    const auto tapCentre = [&](kit::View* v) {
        ASSERT_TRUE(v);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), v);
        run(1000);
    };
    tapCentre(landscape->switchView()->setButton());
    BVKLineRightMenuView* menu = landscape->rightMenuView();
    ASSERT_TRUE(menu->isOpen());
    auto* content = menu->findChild<kit::ScrollView*>();
    ASSERT_TRUE(content);
    kit::Button* choice = menu->colorView()->button(4);
    content->scrollRectToVisible(choice->convertRect(choice->bounds(), content), false);
    run(0);
    tapCentre(choice);
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey), 4);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(menu->isOpen());
    BVUserDefaults::set(0, BVUserDefaultsKey::colorPreferenceKey);
    BVTradeColorManager::shared().reloadColors();
}

} // namespace
