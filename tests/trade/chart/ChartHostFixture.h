#pragma once
// The instrument chart host on a screen of a test window, against the simulator: its bars, a quote
// carrying an hour candle, and the height signals it sends.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/controller/ViewController.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "socket/BVMarketSocketModel.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartView.h"

#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class BVLandscapeScreenKLineVC;

namespace bvtest {

class ChartHostEndToEnd : public WindowTest {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
        namespace K = BVUserDefaultsKey;
        for (K::Key k : {K::MA, K::BOLL, K::VOL, K::MACD, K::KDJ}) BVUserDefaults::set(true, k);
        for (K::Key k : {K::MAS, K::VOLS}) BVUserDefaults::set(true, k);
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
        if (restoreCategories) restoreCategories();
        bag.dispose();
        BVBaseURLManager::shared().setBaseURLs({});
        WindowTest::TearDown();
        server.reset();
    }

    const QuoteList& bars() const { return host->chartView()->data(); }
    // Waits for a bar list whose spacing is `seconds`.
    [[nodiscard]] bool barsOf(std::int64_t seconds, size_t count = 300) {
        return bvtest::waitUntil([&] { return bars().size() == count && bars()[1].start - bars()[0].start == seconds; });
    }
    // EURUSD bound with its bars and the landscape chart presented over the screen; nothing when
    // the bars do not come.
    BVLandscapeScreenKLineVC* presentLandscapeOnEURUSD();
    // The instrument menu offers Forex and Metals, and its switches are heard in `switched`; the
    // store's own categories come back as the test ends.
    void offerTwoCategories();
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
    std::optional<QVariantMap> switched;
    std::function<void()> restoreCategories;
    rx::DisposeBag bag;
};

} // namespace bvtest
