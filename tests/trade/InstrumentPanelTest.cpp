/*
 * Checks the figures of the instrument page's price panel and data section. The pure functions get
 * hand-made records and candles, while the view models are fed through rx subjects, and virtual
 * time is flushed before the values caught from their outputs are read. The colour memory given to
 * panelDisplay carries over from call to call, so the order of calls within a test is part of what
 * is tested. The last test listens to Qt's log while a view model is released.
 */
#include "chart/model/KLineModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVMarketSocketModel.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "trade/instrument/summary/BVProtocolDetailDataModel.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using bvtest::json;

namespace {

// Only three prices vary: the open equals the close, and the day's high and low are the buy and
// sale prices.
BVTradeDetailsPanelDataModel panelRecord(double buy, double sale, double close) {
    BVTradeDetailsPanelDataModel r;
    r.buyPrice = buy;
    r.salePrice = sale;
    r.closePrice = close;
    r.openPrice = close;
    r.maxPrice = buy;
    r.minPrice = sale;
    return r;
}

BVMarketSocketModel panelQuote(double buy, double sale) {
    BVMarketSocketModel q;
    q.buyPrice = buy;
    q.salePrice = sale;
    return q;
}

// Read from the shared manager on each call, so the expectations follow whichever rising and
// falling colours are set.
QColor up() { return BVTradeColorManager::shared().selfUpColor(); }
QColor down() { return BVTradeColorManager::shared().selfDownColor(); }
BVTrendColours trend() { return {up(), down()}; }

} // namespace

TEST(InstrumentPanel, BuySideChangeAndRate) {
    bvtest::LocaleScope english("en_US");
    BVPanelDisplayMemory memory;
    // The change is taken between the rounded prices: 101.24 - 100.00 = 1.24, and 1.24 / 100.00 is
    // 1.24%. The raw prices would give 1.232, shown as 1.23.
    const auto shown = panelDisplay(panelRecord(101.236, 101.2, 100.004), 2, false, memory, trend());
    EXPECT_EQ(shown.current.value, "101.24");
    EXPECT_EQ(shown.rate.value, "+1.24 (+1.24%)");
    EXPECT_EQ(shown.current.color, up());  // the first display follows the change
    EXPECT_EQ(panelDisplay(panelRecord(1234.5, 1234.4, 1234.5), 2, false, memory, trend()).current.value, "1,234.50");
}

TEST(InstrumentPanel, SellSideLowersEveryFigureBySpread) {
    bvtest::LocaleScope english("en_US");
    BVPanelDisplayMemory memory;
    // The spread is 1.2350 - 1.2340 = 0.0010, so the close 1.2300 becomes 1.2290. The current
    // price drops by the same amount, which leaves the change at 0.0050; only the percentage gets
    // a new base.
    const auto shown = panelDisplay(panelRecord(1.2350, 1.2340, 1.2300), 4, true, memory, trend());
    EXPECT_EQ(shown.close.value, "1.2290");
    EXPECT_EQ(shown.current.value, "1.2340");
    EXPECT_TRUE(shown.rate.value.startsWith("+0.0050 ("));
}

TEST(InstrumentPanel, TicksColourTheCurrentPriceAndAZeroCloseHasNoPercentage) {
    BVPanelDisplayMemory memory;
    // With nothing remembered yet, the colour comes from the change: 10 is below the close of 11.
    panelDisplay(panelRecord(10, 9.9, 11), 2, false, memory, trend());  // a fall: falling colour
    EXPECT_EQ(memory.currencyPriceColor, down());
    panelDisplay(panelRecord(10, 9.9, 11), 2, false, memory, trend());  // same price: kept
    EXPECT_EQ(memory.currencyPriceColor, down());
    // 10.5 is still below the close of 11, yet the colour turns to rising: after the first display
    // the previous price decides, not the close.
    panelDisplay(panelRecord(10.5, 10.4, 11), 2, false, memory, trend());  // higher tick
    EXPECT_EQ(memory.currencyPriceColor, up());
    panelDisplay(panelRecord(10.1, 10, 11), 2, false, memory, trend());
    EXPECT_EQ(memory.currencyPriceColor, down());
    // A zero close cannot be divided by, so dashes take the place of the percentage.
    EXPECT_TRUE(panelDisplay(panelRecord(1, 1, 0), 2, false, memory, trend()).rate.value.endsWith("(--%)"));
}

TEST(InstrumentPanel, ViewModelShowsQuotesAndANewLoadNeverFlashes) {
    bvtest::VirtualTime time;
    BVTradeDetailIPanelDataViewModel vm;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> loaded;
    rx::PublishSubject<BVMarketSocketModel> quotes;
    const auto out = vm.transform({basics.asObservable(), loaded.asObservable(), quotes.asObservable()});
    QList<BVTradeDetailsPanelDataShowModel> shown;
    QString buy;
    const auto a = out.panelData.drive([&](const BVTradeDetailsPanelDataShowModel& m) { shown.append(m); });
    const auto b = out.buyPrice.drive([&](const QString& t) { buy = t; });
    time.flush();
    EXPECT_EQ(buy, "--");
    basics.onNext(BVTradeDetailsDefaultModel(json(R"({"jingdu":"2"})")));
    loaded.onNext(panelRecord(10, 9.9, 9));
    // 9.5 is above the close of 9 but below the 10 shown before, so the tick gives the falling
    // colour.
    quotes.onNext(panelQuote(9.5, 9.4));  // lower tick
    loaded.onNext(panelRecord(9.8, 9.7, 9));  // higher, but a load: the colour stays
    time.flush();
    // The basics alone show nothing; the two loads and the quote give one display each. The check
    // is fatal because the next lines index the list.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].current.color, up());
    EXPECT_EQ(shown[1].current.color, down());
    EXPECT_EQ(shown[2].current.color, down());
    EXPECT_EQ(buy, "9.80");
    a.dispose();
    b.dispose();
}

TEST(InstrumentData, SharesFromCandles) {
    const auto bar = [](const char* line) { return KLineModel(QString::fromLatin1(line)); };
    // time,high,low,open,close,last,volume
    auto [buyer, seller] = sentimentShares({bar("1,11,9,10,10,10,100"), bar("2,12,10,11,12,12,50"), bar("3,5,5,5,5,5,999")});
    // The first bar closes midway in its range, so its volume of 100 splits 50 to 50; the second
    // closes at its high, so its 50 all count as buying. That makes 100 and 50 of 150. The third
    // has no range, and its volume of 999 is left out.
    EXPECT_NEAR(buyer, 0.667, 1e-3);
    EXPECT_NEAR(seller, 0.333, 1e-3);
    // No positive sell total (all buying, a close above the high, no bar with a range): an even split.
    for (const QList<KLineModel>& candles : {QList{bar("1,11,9,10,11,11,100")}, QList{bar("1,11,9,10,13,13,100")},
                                             QList{bar("1,9,9,9,9,9,100"), bar("2,x,1,1,1,1,5")}}) {
        // In the close-above-high case the buying part is 100 * (13 - 9) / (11 - 9) = 200, which
        // leaves -100 for selling. The last list also holds a bar whose high is not a number.
        std::tie(buyer, seller) = sentimentShares(candles);
        EXPECT_DOUBLE_EQ(buyer, 0.5);
        EXPECT_DOUBLE_EQ(seller, 0.5);
    }
    std::tie(buyer, seller) = sentimentShares({bar("1,11,9,10,9,9,100")});  // all selling
    EXPECT_DOUBLE_EQ(buyer, 0);
    EXPECT_DOUBLE_EQ(seller, 1);
}

TEST(InstrumentData, QuotesMoveTheWindowsAndPercentages) {
    bvtest::VirtualTime time;
    BVTradeDetailDataViewModel vm;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVProtocolDetailDataModel> ranges;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVMarketSocketModel> quotes;
    // The candles never arrive, so this also shows that the percentages and the day's range do not
    // wait for them.
    const auto out = vm.transform({basics.asObservable(), rx::never<QList<KLineModel>>(), ranges.asObservable(), panel.asObservable(),
                                   quotes.asObservable()});
    // Starts at ones so that the zeros expected below must come from the view model.
    BVTradeDetailChangePercentageModel percent{1, 1, 1};
    BVTradeDetailChangeRangeModel today;
    const auto a = out.changePercentageModel.drive([&](const BVTradeDetailChangePercentageModel& m) { percent = m; });
    const auto b = out.todayPriceRange.drive([&](const BVTradeDetailChangeRangeModel& m) { today = m; });
    time.flush();
    EXPECT_EQ(percent, BVTradeDetailChangePercentageModel());  // (0, 0, 0) at once
    // If this price were kept, the day's high would be 500 and not the 120 expected further down.
    quotes.onNext(panelQuote(500, 499));  // before any record: nothing moves
    basics.onNext(BVTradeDetailsDefaultModel(json(R"({"jingdu":"2"})")));
    panel.onNext(panelRecord(100, 99, 98));
    ranges.onNext(BVProtocolDetailDataModel(json(R"({"price_interval":{"five_minutes":{"close":100,"max":101,"min":99},
        "sixty_minutes":{"close":50,"max":101,"min":99},"day":{"close":100,"max":110,"min":90}}})")));
    time.flush();
    // The buy price of 100 is measured against each window's close: (100 - 100) / 100 is 0%, and
    // (100 - 50) / 50 is 100%. The scale is the place within the day's range, (100 - 90) / (110 -
    // 90) = 0.5.
    EXPECT_DOUBLE_EQ(percent.changePercentage5m, 0);
    EXPECT_DOUBLE_EQ(percent.changePercentage60m, 100);
    EXPECT_DOUBLE_EQ(today.scale, 0.5);
    quotes.onNext(panelQuote(101, 100));
    time.flush();
    EXPECT_DOUBLE_EQ(percent.changePercentage5m, 1);
    // A price outside the range widens it: the low moves from 90 to 85, which puts the price at
    // scale 0. The 120 below does the same to the high of 110.
    quotes.onNext(panelQuote(85, 84));  // below the day's low
    time.flush();
    EXPECT_DOUBLE_EQ(today.lowPrice, 85);
    EXPECT_DOUBLE_EQ(today.scale, 0);
    quotes.onNext(panelQuote(120, 119));
    time.flush();
    EXPECT_DOUBLE_EQ(today.highPrice, 120);
    EXPECT_DOUBLE_EQ(today.scale, 1);
    // Written after transform, so the running view model has to pick it up with the next quote.
    // The sale price 101 against 100 gives 1%; the buy price 102 would give 2%.
    BVUserDefaults::set(1, BVUserDefaultsKey::priceDisplayKey);  // the sell side from now on
    quotes.onNext(panelQuote(102, 101));
    time.flush();
    EXPECT_DOUBLE_EQ(percent.changePercentage5m, 1);
    // New basics alone give the windows their new price digits.
    basics.onNext(BVTradeDetailsDefaultModel(json(R"({"jingdu":"4"})")));
    time.flush();
    EXPECT_EQ(today.priceDigits, 4);
    // The high widened by the quotes survives; going back to the loaded record would show 110.
    EXPECT_DOUBLE_EQ(today.highPrice, 120);
    a.dispose();
    b.dispose();
}

// The page's data and price panel view models say on the console when they are released with the
// page, after their chains have ended.
TEST(InstrumentPanel, ThePanelViewModelsSayWhenTheyAreReleased) {
    struct Case {
        const char* name;
        // A factory rather than a finished object, so that each view model is made inside the
        // loop, under that round's virtual time.
        std::function<std::shared_ptr<BVBaseViewModel>()> make;
    };
    const Case cases[] = {
        {"data", [] {
             auto vm = std::make_shared<BVTradeDetailDataViewModel>();
             // The outputs are dropped and the returned pointer is the only one the test holds. A
             // chain that kept the view model alive would stop the reset below from destroying it.
             vm->transform({rx::never<BVTradeDetailsDefaultModel>(), rx::never<QList<KLineModel>>(), rx::never<BVProtocolDetailDataModel>(),
                            rx::never<BVTradeDetailsPanelDataModel>(), rx::never<BVMarketSocketModel>()});
             return std::shared_ptr<BVBaseViewModel>(vm);
         }},
        {"price panel", [] {
             auto vm = std::make_shared<BVTradeDetailIPanelDataViewModel>();
             vm->transform({rx::never<BVTradeDetailsDefaultModel>(), rx::never<BVTradeDetailsPanelDataModel>(), rx::never<BVMarketSocketModel>()});
             return std::shared_ptr<BVBaseViewModel>(vm);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bvtest::VirtualTime time;
        std::shared_ptr<BVBaseViewModel> vm = c.make();
        // Static because Qt takes a plain function pointer as handler: the lambda cannot capture,
        // but it can reach a static. It outlives the round, hence the clear.
        static QStringList lines;
        lines.clear();
        // Installed after the view model is made and taken out before the check, so that just the
        // messages of the release are collected.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
        vm.reset();  // the page went away
        qInstallMessageHandler(previous);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(QStringLiteral("deinit ")); }))
            << lines.join('\n').toStdString();
    }
}
