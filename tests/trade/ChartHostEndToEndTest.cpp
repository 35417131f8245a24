// The instrument chart and the landscape screen against the simulator: bars of the stored period
// and side, period changes, indicator toggles, older bars, the live bar, and the landscape screen's
// instrument menu and trade buttons.
#include "chart/view/ChartView.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/app/Application.h"
#include "kit/controller/ViewController.h"
#include "kit/window/Window.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "socket/BVMarketSocketModel.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartLoadingView.h"
#include "trade/kline/BVChartStreams.h"
#include "trade/kline/BVChartView.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/kline/BVKLineSwitchView.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/landscape/BVLandScreenKLineSwitchView.h"
#include "trade/landscape/BVLandscapeScreenKLineVC.h"
#include "trade/landscape/BVLeftDetailMenuViewController.h"
#include "trade/landscape/BVLeftListViewController.h"
#include "trade/landscape/BVLeftPopupViewController.h"
#include "rx/Rx.h"

#include <gtest/gtest.h>

namespace {

class ChartHostEndToEnd : public bvtest::WindowTest {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
        using K = BVUserDefaultsKey;
        for (K k : {K::MA, K::BOLL, K::VOL, K::MACD, K::KDJ}) BVUserDefaults::set(true, k);
        for (K k : {K::MAS, K::VOLS}) BVUserDefaults::set(true, k);
        BVUserDefaults::set(true, K::kLineIntroViewShow);

        screen = new kit::ViewController;
        window->setRootViewController(screen);
        host = new BVChartView;
        screen->view()->addSubview(host);
        host->setFrame({0, 100, 375, 500});
        host->charHeight().subscribe([this](const rx::Unit&) { ++heightSignals; }).disposed(bag);
        run(0);
    }
    void TearDown() override {
        bag.dispose();
        BVBaseURLManager::shared().setBaseURLs({});
        WindowTest::TearDown();
        server.reset();
    }

    const QuoteList& bars() const { return host->chartView()->data(); }
    // Waits for a bar list whose spacing is `seconds`.
    bool barsOf(std::int64_t seconds, size_t count = 300) {
        return bvtest::waitUntil([&] { return bars().size() == count && bars()[1].start - bars()[0].start == seconds; });
    }
    BVMarketSocketModel quoteWith(const BVSocketKLineModel& hourCandle) {
        BVMarketSocketModel quote;
        quote.thread = BVSocketThreadModel();
        quote.thread->sixtyMinutes = hourCandle;
        return quote;
    }

    std::unique_ptr<SimServer> server;
    kit::ViewController* screen = nullptr;
    BVChartView* host = nullptr;
    int heightSignals = 0;
    rx::DisposeBag bag;
};

TEST_F(ChartHostEndToEnd, PeriodsTogglesOlderBarsAndTheLiveBar) {
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    ASSERT_TRUE(barsOf(300)); // the registered "5m" when nothing is stored
    const auto live = server->stream().currentCandle("EURUSD", 5, true);
    ASSERT_TRUE(live);
    EXPECT_EQ(bars().back().start, live->start); // the newest bar is the stream's current candle
    EXPECT_DOUBLE_EQ(bars().back().close, live->close);
    EXPECT_TRUE(host->loadingView()->isHidden());

    // A period tab: the hour bars of the sale side once the side is switched too.
    host->switchView()->buttonView()->didTapTab(4);
    ASSERT_TRUE(barsOf(3600));
    BVUserDefaults::set(1, BVUserDefaultsKey::priceDisplayKey);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchPriceDisplay);
    const auto sale = server->stream().currentCandle("EURUSD", 60, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !host->isBuyPrice(); }));
    EXPECT_DOUBLE_EQ(bars().back().close, sale->close);

    // Toggles: the strip flips the shown flag and the chart gains the MACD pane.
    const int before = heightSignals;
    const auto& titles = host->indicatorView()->titles();
    const int macd = int(titles[1].indexOf("MACD"));
    ASSERT_GE(macd, 0);
    host->indicatorView()->didSelect(1, macd);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::MACDS));
    EXPECT_TRUE(host->chartOptions().contains(ChartOption::macd));
    EXPECT_EQ(host->chartView()->descriptor().groups().size(), 4u); // price, time, volume, MACD
    EXPECT_EQ(heightSignals, before + 1);

    // Older bars when the oldest bar comes into view.
    const std::int64_t oldest = bars().front().start;
    host->chartView()->setContentOffset({0, 0});
    host->chartView()->onWillDisplayRange({0, 20});
    ASSERT_TRUE(bvtest::waitUntil([&] { return bars().size() == 1300; }));
    EXPECT_EQ(bars()[1000].start, oldest);
    EXPECT_EQ(bars()[999].start, oldest - 3600);

    // The live bar: the hour's candle replaces the newest bar; the next hour's opens a new one.
    const KLineModelV2 newest = bars().back();
    BVSocketKLineModel candle;
    candle.start = newest.start;
    candle.end = newest.end;
    candle.period = 60;
    candle.date = newest.start + 100;
    candle.openSalePrice = candle.minSalePrice = 1.08;
    candle.maxSalePrice = candle.closeSalePrice = 1.09;
    std::vector<BVChartStreams::LiveBar> published;
    host->streams()->quoteLineModelSubject.asObservable().subscribe([&](const BVChartStreams::LiveBar& b) { published.push_back(b); }).disposed(bag);
    host->updateQuote(quoteWith(candle));
    EXPECT_EQ(bars().size(), 1300u);
    EXPECT_DOUBLE_EQ(bars().back().close, 1.09);
    candle.start += 3600;
    candle.end += 3600;
    candle.date += 3600;
    host->updateQuote(quoteWith(candle));
    EXPECT_EQ(bars().size(), 1301u);
    EXPECT_EQ(bars().back().start, newest.start + 3600);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_FALSE(published[0].isAdd);
    EXPECT_TRUE(published[1].isAdd);
}

TEST_F(ChartHostEndToEnd, LandscapeSharesTheStreamsSwitchesInstrumentsAndHandsBuyBack) {
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    ASSERT_TRUE(barsOf(300));
    host->presentLandscapeChart();
    run(1000);
    auto* landscape = dynamic_cast<BVLandscapeScreenKLineVC*>(screen->presentedViewController());
    ASSERT_TRUE(landscape);
    EXPECT_EQ(window->orientation(), kit::Orientation::Landscape);
    EXPECT_EQ(landscape->chartView()->data().size(), 300u);
    EXPECT_EQ(landscape->prono(), "EURUSD");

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
    std::optional<QVariantMap> switched;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::sideProductDetailSwitch,
                                                         [&](const sys::Notification& n) { switched = n.userInfo; }, bag);
    const auto savedCategories = BVGlobalDataManager::shared().productCategorys;
    const auto category = [](const char* id, const char* name) {
        return BVProductCategoryModel(sys::JSON(QJsonObject{{"id", id}, {"name", name}}));
    };
    BVGlobalDataManager::shared().productCategorys = QList<BVProductCategoryModel>{category("1", "Forex"), category("3", "Metals")};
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
    metals->tableView()->tableDelegate()->didSelectRow(metals->tableView(), {0, 1});
    run(500);
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->value("id").toString(), picked.id);
    EXPECT_EQ(switched->value("prono").toString(), picked.prono);
    EXPECT_EQ(landscape->presentedViewController(), nullptr);
    BVGlobalDataManager::shared().productCategorys = savedCategories;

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

} // namespace
