// The instrument chart against the simulator: bars of the stored period and side, period changes,
// indicator toggles, older bars and the live bar.
#include "ChartHostFixture.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/render/BarChartBase.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/controller/Window.h"
#include "support/TestSupport.h"
#include "kit/controller/NavigationController.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartStreams.h"
#include "trade/kline/BVKLineIndicatorSwitchView.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/kline/BVKLineSwitchView.h"

namespace {

using bvtest::ChartHostEndToEnd;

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

// A new bar list remakes the chart for what changed without a notice: the chart type that the
// trade settings store, and the width of a turned tablet that the panes are scaled to.
TEST_F(ChartHostEndToEnd, ANewBarListShowsTheStoredChartTypeAndTheTurnedScreensScale) {
    kit::DeviceProfile wide = kit::DeviceProfile::tablet();
    wide.portraitSize = QSizeF(834, 1194);
    window->makeKeyAndVisible();
    window->setProfile(wide);
    run(0);
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    ASSERT_TRUE(barsOf(300));
    const auto groups = [this]() -> const std::vector<ChartGroup>& { return host->chartView()->descriptor().groups(); };
    const auto bamboo = [&] {
        for (const AnyChartRenderer& r : groups().front().charts)
            if (r.as<BambooChart>()) return true;
        return false;
    };
    const auto volumeScaled = [&] { return groups().size() > 2 && std::abs(groups()[2].height - scaledToWidth(60)) < 0.01; };
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shows;
        int tab;
        std::int64_t seconds;
    };
    const std::vector<Case> cases{
        {"chart type stored", [] { BVUserDefaults::set(2, BVUserDefaultsKey::mainChattypeKey); }, bamboo, 4, 3600},
        {"tablet turned", [this] { window->setOrientation(kit::Orientation::Landscape); }, volumeScaled, 3, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        run(0);
        ASSERT_FALSE(c.shows()) << "the chart stands as it was made until bars come";
        auto* tabs = host->switchView()->buttonView();
        bvtest::tap(window.get(), tabs->convertRect(tabs->itemFrame(c.tab), nullptr).center());
        ASSERT_TRUE(barsOf(c.seconds));
        EXPECT_TRUE(c.shows());
    }
    BVUserDefaults::set(0, BVUserDefaultsKey::mainChattypeKey);
}

} // namespace

namespace {

// While a blocking reload runs (a period tab was chosen), a swipe from the leading edge across the
// chart does not take the page back.
TEST_F(ChartHostEndToEnd, ASwipeAcrossTheChartDuringABlockingReloadStaysOnThePage) {
    host->bindInstrument({"101", 5, "Euro / US Dollar", "EURUSD", true});
    ASSERT_TRUE(barsOf(300));
    auto* base = new kit::ViewController;
    auto* page = new kit::ViewController;
    auto* navigation = new kit::NavigationController(base);
    window->setRootViewController(navigation);
    navigation->pushViewController(page, false);
    page->view()->addSubview(host);
    host->setFrame({0, 100, 375, 500});
    run();

    BVKLineSwitchButtonView* tabs = host->switchView()->buttonView();
    bvtest::tap(window.get(), tabs->convertRect(tabs->itemFrame(4), nullptr).center());
    const double y = host->convertRect(host->chartView()->frame(), nullptr).center().y();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {4, y});
    for (double x = 14; x <= 254; x += 20) {
        bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        clock->advanceBy(std::chrono::milliseconds(16));
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {254, y});
    run();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_NEAR(page->view()->convertRect(page->view()->bounds(), nullptr).left(), 0, 0.5) << "the page did not slide";
    ASSERT_TRUE(barsOf(3600));
}

} // namespace
