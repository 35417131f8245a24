// The chart's model: live bars brought up to date from each indicator's tail equal a fresh load of
// the same bars, and a bar list handed out stays as it was.
#include "ChartFixtures.h"
#include "chart/model/ChartModel.h"
#include "chart/model/PriceColumns.h"
#include "chart/model/ContextKeys.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/KDJChart.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"

#include <gtest/gtest.h>
#include <functional>
#include <random>

using charttest::seededBars;

namespace {

// One renderer of each indicator, and a check that two models hold equal outputs for it.
struct Indicator {
    std::shared_ptr<ChartRenderer> renderer;
    std::function<void(const ChartModel&, const ChartModel&)> expectSameOutput;
};

template <class Chart>
Indicator indicator(std::shared_ptr<Chart> chart) {
    return {chart, [chart](const ChartModel& live, const ChartModel& fresh) {
                const auto a = live.values().get(chart->configuration), b = fresh.values().get(chart->configuration);
                ASSERT_TRUE(a && b);
                EXPECT_EQ(a->offset, b->offset);
                EXPECT_TRUE(a->storage == b->storage);
            }};
}

std::vector<Indicator> everyIndicator() {
    const QColor a(255, 170, 0), b(0, 170, 255), c(200, 90, 255);
    return {indicator(std::make_shared<MAChart>(5, a)),
            indicator(std::make_shared<EMAChart>(12, b)),
            indicator(std::make_shared<VolumeMAChart>(10, c)),
            indicator(std::make_shared<BOLLChart>(BOLLConfiguration{20, 2, a, b, c})),
            indicator(std::make_shared<MACDChart>(MACDConfiguration{12, 26, 9, a, b, 1})),
            indicator(std::make_shared<KDJChart>(KDJConfiguration{9, 3, 3, a, b, c})),
            indicator(std::make_shared<RSIChart>(14, a)),
            indicator(std::make_shared<WRChart>(14, b)),
            indicator(std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.2, a, b, c})),
            indicator(std::make_shared<SUPERChart>(10, 3)),
            indicator(std::make_shared<SupportLineChart>(5))};
}

} // namespace

TEST(ChartModel, LiveBarsEqualAFreshLoadOfTheSameBars) {
    const auto indicators = everyIndicator();
    ChartModel live;
    for (const Indicator& i : indicators) live.addProcessor(*i.renderer->quoteProcessor());
    // From no bars at all, through the lengths where each indicator starts, to well past them.
    std::mt19937 random(11);
    const QuoteList source = seededBars(160);
    KLineModelV2 bar = source.front();
    std::size_t next = 0;
    for (int step = 0; step < 600 && next < source.size(); ++step) {
        if (step % 4 == 0) {
            bar = source[next++];
            live.append(bar);
        } else {
            bar.close = bar.last = bar.open * (1 + std::uniform_real_distribution<double>(-0.01, 0.01)(random));
            bar.high = std::max(bar.high, bar.close);
            bar.low = std::min(bar.low, bar.close);
            bar.volume += 1;
            live.replaceLast(bar);
        }
        if (step % 37 != 0 && next < source.size()) continue;
        ChartModel fresh;
        fresh.replaceData(live.bars());
        for (const Indicator& i : indicators) fresh.addProcessor(*i.renderer->quoteProcessor());
        SCOPED_TRACE(testing::Message() << "step " << step << ", " << live.bars().size() << " bars");
        for (const Indicator& i : indicators) i.expectSameOutput(live, fresh);
    }
}

TEST(ChartModel, BarsHandedOutStayAsTheyWere) {
    ChartModel model;
    model.replaceData(seededBars(30));
    const std::shared_ptr<const QuoteList> held = model.sharedBars();
    const QuoteList before = *held;
    KLineModelV2 bar = before.back();
    bar.close += 1;
    model.replaceLast(bar);
    model.append(bar);
    EXPECT_EQ(*held, before);
    EXPECT_EQ(model.bars().size(), 31u);
    EXPECT_EQ(model.bars()[29], bar);
    // The store's bars are the model's.
    EXPECT_EQ(model.values().get<QuoteContextKey>(), model.sharedBars());

    // With nobody else holding them, a live bar changes the list in place, and so do older bars.
    const QuoteList* list = &model.bars();
    model.replaceLast(bar);
    EXPECT_EQ(&model.bars(), list);
    const QuoteList older = seededBars(5, 3);
    model.prependData(older);
    EXPECT_EQ(&model.bars(), list);
    ASSERT_EQ(model.bars().size(), 36u);
    EXPECT_EQ(model.bars()[4], older[4]);
    EXPECT_EQ(model.bars()[35], bar);

    // A held list stays as it was when older bars come in front of it.
    const std::shared_ptr<const QuoteList> heldAgain = model.sharedBars();
    model.prependData(older);
    EXPECT_EQ(heldAgain->size(), 36u);
    EXPECT_EQ(model.bars().size(), 41u);
    EXPECT_EQ(model.values().get<QuoteContextKey>(), model.sharedBars());
}

// Many bars are computed on several threads: every output equals its processor's own computation,
// and prepended bars give what a load of the whole list gives.
TEST(ChartModel, ALoadOfManyBarsEqualsEachIndicatorAlone) {
    const auto indicators = everyIndicator();
    const QuoteList bars = seededBars(20'000);
    ChartModel model;
    for (const Indicator& i : indicators) model.addProcessor(*i.renderer->quoteProcessor());
    model.replaceData(QuoteList(bars.begin() + 9'000, bars.end()));
    model.prependData(QuoteList(bars.begin(), bars.begin() + 9'000));
    ASSERT_EQ(model.bars(), bars);
    const PriceColumns columns = PriceColumns::of(bars);
    for (const Indicator& i : indicators) {
        ChartModel alone;
        alone.replaceData(QuoteList(bars.begin(), bars.begin() + 1));
        const AnyQuoteProcessor p = *i.renderer->quoteProcessor();
        alone.values().write(p.identifier, p.outputType, p.process(columns));
        i.expectSameOutput(model, alone);
    }
}

TEST(ChartModel, ReplacingTheLastOfNoBarsMakesTheFirst) {
    ChartModel model;
    model.addProcessor(*std::make_shared<MAChart>(1, Qt::red)->quoteProcessor());
    const KLineModelV2 bar = seededBars(1).front();
    model.replaceLast(bar);
    ASSERT_EQ(model.bars().size(), 1u);
    EXPECT_EQ(model.bars()[0], bar);
    const auto ma = model.values().get(MAConfiguration{1, Qt::red});
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->storage, SeriesStorage<double>{bar.close});
}

// With every indicator on, a load of many bars is computed off the calling thread: the bars are
// there at once, the indicators once computed. Live bars that come meanwhile are carried on into
// the outputs, which then equal each indicator computed alone over the bars as they are; a newer
// load replaces one still being computed, and a processor removed meanwhile gets no output.
TEST(ChartModel, ALoadOfManyBarsIsComputedAsideAndCarriesOnLiveBars) {
    const auto indicators = everyIndicator();
    const QuoteList bars = seededBars(80'000);
    ChartModel model;
    int stored = 0;
    model.onOutputsStored = [&] { ++stored; };
    for (const Indicator& i : indicators) model.addProcessor(*i.renderer->quoteProcessor());
    const auto expectOutputsOf = [&](const QuoteList& expected, std::size_t count) {
        ASSERT_TRUE(model.bars() == expected);
        const PriceColumns columns = PriceColumns::of(expected);
        for (std::size_t k = 0; k < count; ++k) {
            ChartModel alone;
            const AnyQuoteProcessor p = *indicators[k].renderer->quoteProcessor();
            alone.values().write(p.identifier, p.outputType, p.process(columns));
            indicators[k].expectSameOutput(model, alone);
        }
    };

    model.replaceData(seededBars(80'000, 3));
    model.replaceData(QuoteList(bars.begin(), bars.end() - 2));
    EXPECT_TRUE(model.isComputing());
    EXPECT_EQ(model.barCount(), 79'998);
    const AnyQuoteProcessor last = *indicators.back().renderer->quoteProcessor();
    EXPECT_FALSE(model.values().entry(last.identifier));
    const auto moved = [](KLineModelV2 bar) {
        bar.close = bar.last = bar.close * 1.01;
        bar.high = std::max(bar.high, bar.close);
        return bar;
    };
    model.replaceLast(moved(bars[79'997]));
    model.replaceLast(bars[79'997]);
    model.append(bars[79'998]);
    model.replaceLast(moved(bars[79'998]));
    model.replaceLast(bars[79'998]);
    model.append(bars[79'999]);
    model.removeProcessor(last);
    model.finishComputing();
    EXPECT_FALSE(model.isComputing());
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(model.values().entry(last.identifier));
    expectOutputsOf(bars, indicators.size() - 1);

    // Few bars are computed before the load returns, also when a load of many is being computed.
    model.replaceData(bars);
    model.replaceData(QuoteList(bars.begin(), bars.begin() + 500));
    EXPECT_FALSE(model.isComputing());
    expectOutputsOf(QuoteList(bars.begin(), bars.begin() + 500), indicators.size() - 1);
}
