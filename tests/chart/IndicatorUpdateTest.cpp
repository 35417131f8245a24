// Live updates of every indicator (a replaced last bar, appended bars, a rewritten tail, a bar the
// model ignores) against a fresh computation over the same bars, compared bit for bit.
#include "chart/render/BOLLChart.h"
#include "chart/render/KDJChart.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

namespace {

// Every number of an element as its bit pattern, so that NaN equals NaN and -0 differs from 0.
using Bits = std::vector<std::uint64_t>;
void put(Bits& b, double v) { b.push_back(std::bit_cast<std::uint64_t>(v)); }
void put(Bits& b, bool v) { b.push_back(v); }
void put(Bits& b, int v) { b.push_back(std::uint64_t(std::int64_t(v))); }
// The presence flag goes in first, so an empty optional differs from one that holds 0.
template <class T>
void put(Bits& b, const std::optional<T>& v) {
    b.push_back(v.has_value());
    if (v) put(b, *v);
}
// These overloads decide what the comparison sees: a field added to an element struct goes
// unchecked until it is put here as well.
void put(Bits& b, const BOLLIndicator& e) { put(b, e.lower), put(b, e.middle), put(b, e.upper); }
void put(Bits& b, const MACDIndicator& e) { put(b, e.diff), put(b, e.dea), put(b, e.histogram); }
void put(Bits& b, const KDJIndicator& e) { put(b, e.k), put(b, e.d), put(b, e.j); }
void put(Bits& b, const SARIndicator& e) { put(b, e.sar), put(b, e.isReversal), put(b, e.isUp); }
void put(Bits& b, const SUPERIndicator& e) { put(b, e.value), put(b, e.isUp); }
void put(Bits& b, const SupportLineIndicator& e) {
    put(b, e.resistance), put(b, e.support), put(b, e.resistanceStartPrice), put(b, e.supportStartPrice);
    put(b, e.resistanceStartIndex), put(b, e.supportStartIndex);
}

// Where two outputs of one processor differ, or an empty text when they agree bit for bit.
using Difference = std::function<std::string(const void*, const void*)>;
// Element must be the type the processor really produces: the casts from void are unchecked, and a
// wrong type would read foreign memory layouts. The put overload for that type has to be declared
// above this template.
template <class Element>
Difference differenceOf() {
    return [](const void* a, const void* b) -> std::string {
        const auto& x = *static_cast<const ReadonlyOffsetArray<Element>*>(a);
        const auto& y = *static_cast<const ReadonlyOffsetArray<Element>*>(b);
        if (x.offset != y.offset) return "offset " + std::to_string(x.offset) + " vs " + std::to_string(y.offset);
        // Lengths are compared before the elements because the loop indexes both arrays by the
        // length of the first.
        if (x.storage.size() != y.storage.size())
            return "length " + std::to_string(x.storage.size()) + " vs " + std::to_string(y.storage.size());
        for (size_t k = 0; k < x.storage.size(); ++k) {
            Bits p, q;
            put(p, x.storage[k]);
            put(q, y.storage[k]);
            if (p != q) return "element " + std::to_string(k) + " of " + std::to_string(x.storage.size());
        }
        return {};
    };
}

struct Indicator {
    std::string name;
    AnyQuoteProcessor processor;
    Difference difference;
};

// Element cannot be deduced and is named by the caller, while Chart is. The processor is kept by
// value in the result, so the chart may be a temporary.
template <class Element, class Chart>
Indicator indicator(std::string name, const Chart& chart) {
    return {std::move(name), *chart.quoteProcessor(), differenceOf<Element>()};
}

// The default of every indicator, and periods at the edges: 1, and longer than the first bars.
std::vector<Indicator> indicators() {
    // One colour does for all of them, since only the computed numbers are compared.
    const QColor c(Qt::red);
    return {
        indicator<double>("MA20", MAChart(20, c)),
        indicator<double>("MA1", MAChart(1, c)),
        indicator<double>("EMA20", EMAChart(20, c)),
        indicator<double>("EMA1", EMAChart(1, c)),
        indicator<double>("VOL MA5", VolumeMAChart(5, c)),
        indicator<double>("VOL MA1", VolumeMAChart(1, c)),
        indicator<BOLLIndicator>("BOLL(20,2)", BOLLChart({20, 2, c, c, c})),
        indicator<BOLLIndicator>("BOLL(1,2)", BOLLChart({1, 2, c, c, c})),
        indicator<MACDIndicator>("MACD(12,26,9)", MACDChart({12, 26, 9, c, c, 1})),
        indicator<MACDIndicator>("MACD(1,1,1)", MACDChart({1, 1, 1, c, c, 1})),
        indicator<MACDIndicator>("MACD(5,5,3)", MACDChart({5, 5, 3, c, c, 1})),
        indicator<KDJIndicator>("KDJ(9,3,3)", KDJChart({9, 3, 3, c, c, c})),
        indicator<KDJIndicator>("KDJ(1,1,1)", KDJChart({1, 1, 1, c, c, c})),
        indicator<double>("RSI14", RSIChart(14, c)),
        indicator<double>("RSI1", RSIChart(1, c)),
        indicator<double>("WR14", WRChart(14, c)),
        indicator<double>("WR1", WRChart(1, c)),
        indicator<SARIndicator>("SAR(4)", SARChart({4, 0.02, 0.2, c, c, c})),
        indicator<SARIndicator>("SAR(1)", SARChart({1, 0.02, 0.2, c, c, c})),
        indicator<SUPERIndicator>("SUPER(10,3)", SUPERChart(10, 3)),
        indicator<SUPERIndicator>("SUPER(1,1)", SUPERChart(1, 1)),
        indicator<SupportLineIndicator>("S&R(5)", SupportLineChart(5)),
        indicator<SupportLineIndicator>("S&R(1)", SupportLineChart(1)),
    };
}

// A random walk with what troubles incremental updates: flat stretches, gaps, equal closes, and the
// odd price the bar parser lets through ("nan", "inf").
class LiveBars {
public:
    // The same seed gives the same bars with a given standard library, so a failing step can be
    // repeated.
    explicit LiveBars(unsigned seed) : m_random(seed) {}

    KLineModelV2 next() {
        KLineModelV2 b;
        // One draw decides the shape of the bar: below 0.02 a flat run starts, below 0.06 this bar
        // at least is flat, above 0.95 it opens with a gap.
        const double roll = unit();
        // A run lasts 3 to 12 bars, this one included, because the counter already goes down in
        // this call. A low roll during a run sets a new length.
        if (roll < 0.02) m_flatLeft = 3 + below(10);
        if (m_flatLeft > 0 || roll < 0.06) {
            // The max keeps the counter at 0 for a single flat bar, which gets here without a run.
            m_flatLeft = std::max(m_flatLeft - 1, 0);
            b.open = b.high = b.low = b.close = m_close; // flat
        } else {
            b.open = m_close + (roll > 0.95 ? step() * 6 : 0);
            b.close = b.open + step() * 2;
            // unit() is not negative, so high and low enclose open and close until the odd values
            // below are put in.
            b.high = std::max(b.open, b.close) + unit();
            b.low = std::min(b.open, b.close) - unit();
        }
        // A separate draw, applied after the shape, so flat bars can be hit too. About 3 bars in
        // 100 are affected: one by a NaN high, one by a NaN low, and half a bar each by a NaN
        // close and an infinite high.
        const double odd = unit();
        if (odd < 0.01) b.high = std::numeric_limits<double>::quiet_NaN();
        else if (odd < 0.02) b.low = std::numeric_limits<double>::quiet_NaN();
        else if (odd < 0.025) b.close = std::numeric_limits<double>::quiet_NaN();
        else if (odd < 0.03) b.high = std::numeric_limits<double>::infinity();
        // Copied after the odd values are set, so a NaN close reaches last as well.
        b.last = b.close;
        b.volume = std::round(unit() * 1000);
        // False only for NaN. Without this test one NaN close would make all later prices NaN, as
        // the next bar starts from m_close.
        if (b.close == b.close) m_close = b.close;
        return b;
    }
    double unit() { return std::uniform_real_distribution<double>(0, 1)(m_random); }
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    double step() { return std::uniform_real_distribution<double>(-1, 1)(m_random); }
    std::mt19937 m_random;
    double m_close = 100;
    int m_flatLeft = 0;
};

// One live step: the new bars and the first index that differs from the bars before it.
struct Step {
    std::string name;
    qsizetype firstChanged = 0;
};

// Changes the bars in one of five ways and reports where the change begins. Of the draws, 45%
// replace the last bar, 30% append one, 10% append several, 8% rewrite a tail and 7% leave the
// bars alone.
Step liveStep(QuoteList& bars, LiveBars& source) {
    const double roll = source.unit();
    // Taken before any change, so after an append it is the index of the first new bar; for an
    // ignored bar it equals the size, meaning that nothing differs.
    const auto n = qsizetype(bars.size());
    // With no bars there is no last one to replace; such a draw falls through to the append below.
    if (roll < 0.45 && n > 0) {
        bars.back() = source.next();
        return {"replace last", n - 1};
    }
    if (roll < 0.75) {
        bars.push_back(source.next());
        return {"append", n};
    }
    if (roll < 0.85) {
        // Two to five bars arrive at once.
        const int count = 2 + source.below(4);
        for (int k = 0; k < count; ++k) bars.push_back(source.next());
        return {"append " + std::to_string(count), n};
    }
    if (roll < 0.93 && n > 3) {
        // Rewrites between 1 and 40 bars at the end. With 100 bars the start lies between 60 and
        // 99; with 10 bars the min limits the draw, so the start lies between 0 and 9 and cannot
        // turn negative.
        const qsizetype from = n - 1 - source.below(int(std::min<qsizetype>(n, 40)));
        for (qsizetype k = from; k < n; ++k) bars[size_t(k)] = source.next();
        return {"rewrite from " + std::to_string(from), from};
    }
    return {"ignored bar", n}; // an out-of-order bar leaves the bars as they are
}

} // namespace

TEST(IndicatorUpdate, LiveUpdatesEqualAFullComputation) {
    for (const Indicator& indicator : indicators()) {
        // Covers no bars, a single one, fewer than many of the periods need, and plenty for all of
        // them.
        for (const int start : {0, 1, 7, 300}) {
            SCOPED_TRACE(indicator.name + " from " + std::to_string(start) + " bars");
            // The seed depends on the start and the length of the name, so every run sees the same
            // bars.
            LiveBars source(unsigned(start * 31 + indicator.name.size()));
            QuoteList bars;
            for (int k = 0; k < start; ++k) bars.push_back(source.next());
            std::shared_ptr<const void> output = indicator.processor.process(bars);
            for (int step = 0; step < 400; ++step) {
                const Step s = liveStep(bars, source);
                // Each result is the input of the next update, so a wrong value or wrong carried
                // state from one step can still show up many steps later.
                output = indicator.processor.update(bars, output, s.firstChanged);
                const auto fresh = indicator.processor.process(bars);
                const std::string difference = indicator.difference(output.get(), fresh.get());
                // Stops at the first difference, since later steps would build on the wrong
                // output. The ASSERT leaves the whole test, so the indicators after this one do
                // not run.
                ASSERT_EQ(difference, "") << "step " << step << ": " << s.name << " on " << bars.size() << " bars";
            }
        }
    }
}

TEST(IndicatorUpdate, AnOutputHeldElsewhereStaysAsItWas) {
    // A render pass may still hold the previous output while the model updates: it must not change.
    for (const Indicator& indicator : indicators()) {
        SCOPED_TRACE(indicator.name);
        LiveBars source(5);
        QuoteList bars;
        for (int k = 0; k < 60; ++k) bars.push_back(source.next());
        // The bars are copied because the held output must later be compared with a full
        // computation over the bars it was made from.
        const QuoteList before = bars;
        const std::shared_ptr<const void> held = indicator.processor.process(bars);
        std::shared_ptr<const void> output = held;
        bars.back() = source.next();
        // Size - 1 is right for both updates: here it is the replaced bar, and after the push_back
        // below it is the new one.
        output = indicator.processor.update(bars, output, qsizetype(bars.size()) - 1);
        bars.push_back(source.next());
        output = indicator.processor.update(bars, output, qsizetype(bars.size()) - 1);
        EXPECT_EQ(indicator.difference(held.get(), indicator.processor.process(before).get()), "");
        EXPECT_EQ(indicator.difference(output.get(), indicator.processor.process(bars).get()), "");
    }
}

TEST(IndicatorUpdate, WithoutAPreviousOutputItComputesEverything) {
    LiveBars source(9);
    QuoteList bars;
    for (int k = 0; k < 50; ++k) bars.push_back(source.next());
    for (const Indicator& indicator : indicators()) {
        SCOPED_TRACE(indicator.name);
        // Index 49 claims that just the last bar changed, but with no previous output there is
        // nothing to build on, so the other 49 bars must be computed too.
        const auto output = indicator.processor.update(bars, nullptr, 49);
        // The comparison below dereferences the pointer, so a null result has to end the test
        // here.
        ASSERT_TRUE(output);
        EXPECT_EQ(indicator.difference(output.get(), indicator.processor.process(bars).get()), "");
    }
}
