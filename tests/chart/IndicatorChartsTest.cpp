// The indicator renderers: captions, ranges and what they draw, on a real chart view.
#include "chart/SeededChart.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/IndicatorCaptions.h"
#include "chart/render/KDJChart.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"
#include "foundation/palette/TextColors.h"
#include "kit/theme/Theme.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace chartseed;

namespace {

const QColor blue(0, 120, 255), yellow(240, 200, 0), pink(230, 80, 160);

// A render context over `bars` holding the output of `chart`'s processor, as a render pass builds it.
template <class Chart>
RendererContext contextFor(const Chart& chart, const QuoteList& bars) {
    RendererContext context;
    context.data = std::make_shared<const QuoteList>(bars);
    context.preferredFormatter = std::make_shared<BVPriceFormatter>(2);
    context.contextValues.set<QuoteContextKey>(context.data);
    // A chart may have no processor, and then the context holds only the bars. Otherwise the
    // output has to be stored before captions or ranges are asked for, because the charts read
    // their values back from contextValues.
    if (auto processor = chart.quoteProcessor()) processor->store(context.contextValues, bars);
    return context;
}

QStringList texts(const QList<Caption>& captions) {
    QStringList list;
    for (const auto& c : captions) list << c.text;
    return list;
}

class ThemeGuard : public testing::Test {
protected:
    // The theme index is global, so a test that switches to the light theme would change the
    // colours seen by later tests. TearDown runs even when an assertion ends the test early.
    void TearDown() override { kit::Theme::setIndex(0); }
};

using IndicatorCaptionsTest = ThemeGuard;
using IndicatorRenderTest = ThemeGuard;

} // namespace

TEST_F(IndicatorCaptionsTest, TitlesAndValues) {
    const auto bars = seededQuotes(40);
    const int last = 39;
    struct Case {
        std::shared_ptr<ChartRenderer> chart;
        int index;
        QStringList expected; // value texts are checked separately; "*" stands for a formatted number
    };
    // Most rows sit where values are still missing. MACD at bar 30 has a DIF, which needs 26 bars,
    // but only six of the nine DIFs that DEA averages. RSI works on changes, and 14 bars give just
    // 13 of them, while WR needs the 14 bars alone and so starts at index 13. The SAR steps 0.29
    // and 0.57 are there because, times 100, they come out just below 29 and 57 in binary; cutting
    // instead of rounding would show 28 and 56. BOLL shows a width of 2.5 as 2, whereas SUPER
    // keeps it.
    const Case cases[] = {
        {std::make_shared<BOLLChart>(BOLLConfiguration{20, 2.5, blue, yellow, pink}), 5,
         {"BOLL(20, 2)", "MB:--", "LB:--", "UB:--"}},
        {std::make_shared<MACDChart>(MACDConfiguration{12, 26, 9, blue, yellow, 1}), 30,
         {"MACD(12,26,9)", "MACD:--", "DIF:*", "DEA:--"}},
        {std::make_shared<KDJChart>(KDJConfiguration{9, 3, 3, blue, yellow, pink}), 7, {"KDJ(9,3,3)", "K:--", "D:--", "J:--"}},
        {std::make_shared<RSIChart>(14, blue), 13, {"RSI(14):--"}},
        {std::make_shared<WRChart>(14, blue), 12, {"WR(14):--"}},
        {std::make_shared<WRChart>(14, blue), 13, {"WR(14):*"}},
        {std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.2, blue, yellow, pink}), last, {"SAR(4, 2, 20):", "*"}},
        {std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.29, blue, yellow, pink}), 2, {"SAR(4, 2, 29):", "--"}},
        {std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.57, blue, yellow, pink}), 2, {"SAR(4, 2, 57):", "--"}},
        {std::make_shared<SUPERChart>(10, 3), last, {"SUPER(10, 3):", "*"}},
        {std::make_shared<SUPERChart>(10, 2.5), 3, {"SUPER(10, 2.5):", "--"}},
        {std::make_shared<SupportLineChart>(0), 0, {"S&R(0)", "RES: --", "SUP: --"}},
    };
    for (const auto& c : cases) {
        const auto captions = c.chart->captions(c.index, contextFor(*c.chart, bars));
        QStringList got = texts(captions);
        // Adds the row's actual captions to any failure message, since the table rows have no
        // names.
        SCOPED_TRACE(got.join(QStringLiteral(" | ")).toStdString());
        // Must be an ASSERT: the loop below indexes both lists with the same i.
        ASSERT_EQ(got.size(), c.expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            // "DIF:*" asks for the prefix "DIF:" followed by something that parses as a number; a
            // bare "*" has an empty prefix, so the whole caption must be the number.
            if (c.expected[i].endsWith(u'*')) {
                const QString prefix = c.expected[i].chopped(1);
                EXPECT_TRUE(got[i].startsWith(prefix));
                bool number = false;
                got[i].mid(prefix.size()).remove(u',').toDouble(&number);
                EXPECT_TRUE(number);
            } else {
                EXPECT_EQ(got[i], c.expected[i]);
            }
        }
    }
}

TEST_F(IndicatorCaptionsTest, ColoursFollowTheLinesAndTheTheme) {
    const auto bars = seededQuotes(40);
    MACDChart macd(MACDConfiguration{12, 26, 9, blue, yellow, 1});
    const auto context = contextFor(macd, bars);
    auto captions = macd.captions(39, context);
    EXPECT_EQ(captions[0].color, QColor(Qt::white));
    // The histogram's value takes a colour from the theme palette, while DIF and DEA take those of
    // their configured lines.
    EXPECT_EQ(captions[1].color, GlobalPicker::themeBlueColor());
    EXPECT_EQ(captions[2].color, blue);
    EXPECT_EQ(captions[3].color, yellow);
    // The expected text comes from a separate run of the processor over the same bars; with 40
    // bars the last stored entry belongs to index 39.
    EXPECT_EQ(captions[3].text, QStringLiteral("DEA:") + context.preferredFormatter->format(*macd.processor.process(bars).storage.back().dea));
    kit::Theme::setIndex(1);
    // The context is the one built under the dark theme, so the title colour has to be looked up
    // when captions are made and not kept from before.
    EXPECT_EQ(macd.captions(39, context)[0].color, QColor::fromRgbF(0.2f, 0.2f, 0.2f));

    // SUPER's value takes the colour of its trend, and the down colour when there is no value.
    SUPERChart super(10, 3);
    const auto superContext = contextFor(super, bars);
    const auto trend = super.processor.process(bars).element(39);
    const Style& style = superContext.configuration.style;
    EXPECT_EQ(super.captions(39, superContext)[1].color, trend->isUp ? style.upColor : style.downColor);
    // Bar 2 comes before the first value of a 10-bar period.
    EXPECT_EQ(super.captions(2, superContext)[1].color, style.downColor);
}

TEST_F(IndicatorCaptionsTest, SwitchedOffLinesLeaveTheCaptionRow) {
    const auto bars = seededQuotes(40);
    BOLLChart boll(BOLLConfiguration{20, 2, blue, yellow, pink});
    KDJChart kdj(KDJConfiguration{9, 3, 3, blue, yellow, pink});
    MACDChart macd(MACDConfiguration{12, 26, 9, blue, yellow, 1});
    ChartLineSwitches s;
    // The band switches go middle, upper, lower, so this leaves only the upper band on.
    s.boll = {false, true, false};
    s.kdj = {false, false, true};
    s.macd = {false, false};
    boll.setShownLines(s.boll);
    kdj.setShownLines(s.kdj);
    macd.setShownLines(s.macd);
    EXPECT_EQ(texts(boll.captions(39, contextFor(boll, bars))).size(), 2);
    EXPECT_TRUE(texts(boll.captions(39, contextFor(boll, bars)))[1].startsWith("UB:"));
    EXPECT_EQ(texts(kdj.captions(39, contextFor(kdj, bars))).size(), 2);
    // With both line switches off, two captions remain, the title and the histogram's value, which
    // these switches do not cover.
    EXPECT_EQ(texts(macd.captions(39, contextFor(macd, bars))).size(), 2);
    s.boll = {false, false, false};
    boll.setShownLines(s.boll);
    // With every band off the title goes too, so the row is empty rather than a heading without
    // values.
    EXPECT_TRUE(boll.captions(39, contextFor(boll, bars)).isEmpty());
}

TEST_F(IndicatorRenderTest, BandsWithEveryLineOffHaveNoSayInTheRange) {
    const auto bars = seededQuotes(60);
    BOLLChart boll(BOLLConfiguration{20, 2, blue, yellow, pink});
    const auto context = contextFor(boll, bars);
    // The range is half open: bars 30 to 59 of the 60, all past the 20 bars that the bands need.
    const auto all = boll.extremePoint(context.contextValues, {30, 60});
    ASSERT_TRUE(all);
    EXPECT_GT(all->min, 50); // prices around 100, never near 0
    ChartLineSwitches s;
    s.boll = {false, true, false};
    boll.setShownLines(s.boll);
    const auto upperOnly = boll.extremePoint(context.contextValues, {30, 60});
    // The overall minimum came from the lower band; once that is off, the lowest point of the
    // upper band takes its place and lies higher.
    EXPECT_GT(upperOnly->min, all->min);
    s.boll = {false, false, false};
    boll.setShownLines(s.boll);
    // No range at all, rather than an empty one at zero, which would pull the pane's scale down to
    // 0.
    EXPECT_EQ(boll.extremePoint(context.contextValues, {30, 60}), std::nullopt);
}

TEST(MACDHistogram, BarsHangFromTheZeroLineAndKeepTheirMinimumHeight) {
    RendererContext context;
    context.contentRect = QRectF(0, 0, 100, 100);
    // 100 points for 20 units make 5 points per unit. y grows downwards, so 10 is at the top, 0 at
    // y = 50 and -10 at the bottom.
    context.extremePoint = {-10, 10};
    const double zeroY = context.yPosition(0);
    ASSERT_EQ(zeroY, 50);
    struct Case {
        double h;
        QRectF rect;
    };
    // Bar 2 starts at x = 2 * (8 + 1) = 18. A value of 5 is 25 points tall and starts at 50 - 25.
    // A value of 0.01 would be 0.05 points tall, so it is raised to the minimum of 1; its top
    // stays at 49.95, and the extra height runs down past the zero line.
    const Case cases[] = {
        {0, QRectF(18, 50, 8, 1)},    // zero: minBarHeight tall, top at the zero line
        {5, QRectF(18, 25, 8, 25)},   // positive: reaches down to the zero line
        {-5, QRectF(18, 50, 8, 25)},  // negative: hangs from it
        {0.01, QRectF(18, 49.95, 8, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(MACDChart::histogramRect(context, 2, c.h, zeroY, 1), c.rect) << c.h;
}

namespace {

struct RenderedChart {
    std::unique_ptr<ChartView> view;
    std::vector<AnyChartRenderer> renderers;
};

// The list is taken by value and its pointers are moved into the group, so the caller keeps its
// own shared pointers and can inspect the same charts after rendering. The grid goes in ahead of
// the charts.
ChartGroup pane(double height, std::vector<std::shared_ptr<ChartRenderer>> charts, int digits = 2) {
    ChartGroup group;
    group.height = height;
    group.chartPadding = {10, 6};
    group.charts.push_back(AnyChartRenderer(std::make_shared<GridIndicator>(QColor(128, 128, 128, 60), 0.5)));
    for (auto& c : charts) group.charts.emplace_back(std::move(c));
    group.preferredFormatter = std::make_shared<BVPriceFormatter>(digits);
    return group;
}

} // namespace

TEST_F(IndicatorRenderTest, EveryPaneDrawsAndIsSavedDarkAndLight) {
    for (const bool dark : {true, false}) {
        // Index 0 is the dark theme and 1 the light one. It is set before the charts and the view
        // are made, so that nothing is built under the previous theme.
        kit::Theme::setIndex(dark ? 0 : 1);
        auto boll = std::make_shared<BOLLChart>(BOLLConfiguration{20, 2, QColor(255, 170, 0), QColor(0, 170, 255), QColor(200, 90, 255)});
        auto sar = std::make_shared<SARChart>(SARConfiguration{4, 0.02, 0.2, QColor(255, 80, 80), QColor(40, 200, 120), QColor(255, 200, 0)});
        auto super = std::make_shared<SUPERChart>(10, 3);
        auto lines = std::make_shared<SupportLineChart>(5);
        auto macd = std::make_shared<MACDChart>(MACDConfiguration{12, 26, 9, QColor(255, 170, 0), QColor(0, 170, 255), 1});
        auto kdj = std::make_shared<KDJChart>(KDJConfiguration{9, 3, 3, QColor(255, 170, 0), QColor(0, 170, 255), QColor(200, 90, 255)});
        auto rsi6 = std::make_shared<RSIChart>(6, QColor(255, 170, 0));
        auto rsi14 = std::make_shared<RSIChart>(14, QColor(0, 170, 255));
        auto wr = std::make_shared<WRChart>(14, QColor(200, 90, 255));

        ChartView view;
        paintBackground(view, dark);
        BVChartConfiguration configuration = view.configuration();
        configuration.style.upColor = QColor(230, 70, 70);
        configuration.style.downColor = QColor(30, 180, 110);
        configuration.gridInterval = {75, 60};
        view.setConfiguration(configuration);
        view.setDescriptor(ChartDescriptor(
            6, {pane(280, {std::make_shared<CandlestickChart>(1), boll, sar, super, lines}), pane(110, {macd}, 4),
                pane(100, {kdj}), pane(100, {rsi6, rsi14}), pane(100, {wr})}));
        // The intrinsic height depends on the panes, so the descriptor has to be set before this.
        view.resize(375, int(view.intrinsicHeight()));
        view.replaceData(seededQuotes(300));
        view.render();

        for (const ShapeLayer* layer : std::initializer_list<const ShapeLayer*>{
                 &boll->upperLayer(), &boll->middleLayer(), &boll->lowerLayer(),
                 &lines->resistanceLayer(), &lines->supportLayer(), &macd->diffLayer(), &macd->deaLayer(),
                 &macd->upHistogramLayer(), &macd->downHistogramLayer(), &kdj->jLayer(), &rsi14->layer(), &wr->layer()})
            EXPECT_FALSE(layer->path().isEmpty());
        // One trend may fill the whole visible range and leave the other layer empty, so only both
        // being empty is a failure. The same goes for the SUPER lines and fills.
        EXPECT_FALSE(sar->upLayer.path().isEmpty() && sar->downLayer.path().isEmpty());
        EXPECT_FALSE(super->upLayer().path().isEmpty() && super->downLayer().path().isEmpty());
        EXPECT_FALSE(super->upFillLayer().path().isEmpty() && super->downFillLayer().path().isEmpty());
        EXPECT_EQ(lines->resistanceLayer().lineWidth(), 2);

        // Each theme gets its own file name, so the second pass does not overwrite the picture of
        // the first.
        const QString name = dark ? QStringLiteral("indicators-dark") : QStringLiteral("indicators-light");
        EXPECT_TRUE(view.grab().save(screenshotPath(name)));

        // Switching the middle band off takes it off the screen at the next pass.
        ChartLineSwitches s;
        s.boll.midIsOpen = false;
        boll->setShownLines(s.boll);
        view.render();
        EXPECT_TRUE(boll->middleLayer().path().isEmpty());
        EXPECT_FALSE(boll->upperLayer().path().isEmpty());
    }
}

// The bands stack lower, middle, upper: where they coincide (closes that do not move) the
// highest band switched on is the one the user sees.
TEST_F(IndicatorRenderTest, CoincidingBandsShowTheHighestShownBand) {
    const QColor lower(255, 170, 0), middle(0, 170, 255), upper(200, 90, 255);
    QuoteList bars = seededQuotes(40);
    // Equal closes have no deviation, so the upper and lower bands fall exactly on the middle one
    // and the drawing order alone decides which colour shows.
    for (KLineModelV2& bar : bars) bar.open = bar.high = bar.low = bar.close = 100;
    auto boll = std::make_shared<BOLLChart>(BOLLConfiguration{5, 2, lower, middle, upper});
    ChartView view;
    paintBackground(view, true);
    view.setDescriptor(ChartDescriptor(0, {pane(200, {boll})}));
    view.resize(375, int(view.intrinsicHeight()));
    view.show();
    view.replaceData(bars);

    // The colour the user sees on the bands half way along the visible area.
    const auto seen = [&] {
        view.render();
        // Any band's path would give the position, as all three coincide, but a band that is
        // switched off has an empty path with no element to read.
        const QPainterPath path = boll->lowerLayer().path(); // on in every case below
        const QPointF at = path.elementAt(path.elementCount() / 2);
        const QImage picture = view.grab().toImage();
        // Path points are in content coordinates and the picture shows the view, so the scroll
        // offset has to be taken out before a pixel is read.
        const QPointF onScreen = view.mapFromContent(at);
        // The line's centre may fall between two pixel rows, so the rows above and below are tried
        // as well. Only an exact match counts, which passes over pixels blended with the
        // background.
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = picture.pixelColor(int(onScreen.x()), int(std::round(onScreen.y())) + dy);
            if (c == lower || c == middle || c == upper) return c;
        }
        // An invalid colour equals none of the three, so finding no band fails the comparison in
        // the caller.
        return QColor();
    };
    EXPECT_EQ(seen(), upper);
    boll->setShownLines({true, false, true});
    EXPECT_EQ(seen(), middle);
    boll->setShownLines({false, false, true});
    EXPECT_EQ(seen(), lower);
}

// Closes that have not moved since the first bar give an undefined RSI: the caption shows "--",
// the pane's range and the line leave those bars out, and the line starts at the first move.
TEST_F(IndicatorRenderTest, AnUndefinedRSIIsNeitherCaptionedCountedNorDrawn) {
    QuoteList bars;
    // Four equal closes give no gain and no loss, which leaves RSI as 0 / 0 until the move to 6.
    for (const double close : {5.0, 5.0, 5.0, 5.0, 6.0, 5.9, 7.0}) {
        KLineModelV2 bar;
        bar.open = bar.high = bar.low = bar.close = close;
        bars.push_back(bar);
    }
    auto rsi = std::make_shared<RSIChart>(2, blue);
    const RendererContext context = contextFor(*rsi, bars);
    EXPECT_EQ(texts(rsi->captions(3, context)), QStringList{"RSI(2):--"});
    // The first move is a gain with no loss so far, so RSI goes straight from undefined to 100.
    EXPECT_EQ(texts(rsi->captions(4, context)), QStringList{"RSI(2):100.00"});
    const std::optional<ExtremePoint> range = rsi->extremePoint(context.contextValues, {0, 7});
    ASSERT_TRUE(range);
    // At bar 4 the average gain is 0.5 and the average loss 0. The fall of 0.1 at bar 5 makes them
    // 0.5 / 2 = 0.25 and 0.1 / 2 = 0.05, a ratio of 5, so RSI is 100 - 100 / (1 + 5), about 83.3.
    // Bar 6 rises again to about 96.4, which leaves bar 5 as the minimum.
    EXPECT_NEAR(range->min, 100 - 100 / 6.0, 1e-9) << "the undefined bars are not counted";
    EXPECT_EQ(range->max, 100);

    ChartView view;
    view.setDescriptor(ChartDescriptor(6, {pane(200, {rsi})}));
    view.resize(375, int(view.intrinsicHeight()));
    view.replaceData(bars);
    view.render();
    const QPainterPath path = rsi->layer().path();
    ASSERT_EQ(path.elementCount(), 3) << "bars 4, 5 and 6 only";
    for (int i = 0; i < path.elementCount(); ++i) {
        EXPECT_TRUE(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
    }
    const double step = view.configuration().barWidth + view.configuration().spacing;
    // Half a bar plus four steps: with a width of 8 and a spacing of 1 that is 4 + 36 = 40, the
    // centre of bar 4, where the close first moves.
    EXPECT_NEAR(path.elementAt(0).x, view.configuration().barWidth * 0.5 + step * 4, 0.01);
}

namespace {

// The subpaths of a path, each as the x positions of its points.
std::vector<std::vector<double>> subpathXs(const QPainterPath& path) {
    std::vector<std::vector<double>> parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A move starts a new subpath. The test for an empty list keeps back() valid whatever the
        // first element is.
        if (e.isMoveTo() || parts.empty()) parts.emplace_back();
        parts.back().push_back(e.x);
    }
    return parts;
}

} // namespace

// Each run of bars of one trend is a polyline of its own in that trend's colour, through exactly
// the centres of its bars (visible ones and one more on each side); two runs are never joined,
// and each has a fill of its own.
TEST_F(IndicatorRenderTest, SUPERDrawsEachTrendRunApart) {
    // Swinging closes, so that the trend flips several times in view.
    QuoteList bars;
    for (int i = 0; i < 300; ++i) {
        KLineModelV2 bar;
        // The sine repeats about every 38 bars, and the close swings between 90 and 110.
        bar.close = 100 + 10 * std::sin(i / 6.0);
        bar.open = bar.close - 0.2;
        bar.high = bar.close + 0.6;
        bar.low = bar.close - 0.6;
        bars.push_back(bar);
    }
    auto super = std::make_shared<SUPERChart>(10, 3);
    ChartView view;
    view.setDescriptor(ChartDescriptor(6, {pane(280, {std::make_shared<CandlestickChart>(1), super})}));
    view.resize(375, int(view.intrinsicHeight()));
    BarRange displayed{};
    // Set before the data arrives, so that the first pass can already report its range. The
    // expected runs are built from this range.
    view.onDidDisplayRange = [&](BarRange range) { displayed = range; };
    view.replaceData(bars);
    view.render();
    ASSERT_FALSE(displayed.isEmpty());

    // A separate run of the processor says what should be drawn; the rest of the test compares the
    // layers' paths with it.
    const auto output = super->processor.process(bars);
    const BVChartConfiguration& c = view.zoomedConfiguration();
    const auto centre = [&](int bar) { return c.barWidth * 0.5 + (c.barWidth + c.spacing) * bar; };
    // The expected runs over the widened range.
    std::vector<std::vector<double>> up, down;
    // Starts empty, which compares unequal to both true and false, so the first bar with a value
    // opens a run whatever its trend.
    std::optional<bool> runIsUp;
    // The upper end is exclusive. Both ends are clamped, since there is no bar beyond the first or
    // the last to widen to.
    const int lower = std::max(displayed.lower - 1, 0), upper = std::min(displayed.upper + 1, int(bars.size()));
    for (int bar = lower; bar < upper; ++bar) {
        const std::optional<SUPERIndicator> e = output.element(bar);
        if (!e) continue;
        auto& runs = e->isUp ? up : down;
        // The bar where the trend flips belongs to the new run only, so the old line stops one bar
        // earlier and nothing bridges the gap.
        if (runIsUp != e->isUp) runs.emplace_back();
        runs.back().push_back(centre(bar));
        runIsUp = e->isUp;
    }
    ASSERT_GE(up.size() + down.size(), 3u) << "the swings flip the trend at least twice in view";
    // Counted before one-bar runs are dropped, because the fill layers keep a subpath for those
    // too. The loop below erases from the back, so the indices still to be visited stay valid, and
    // it never drops the last run, which no other start follows.
    const std::size_t upRuns = up.size(), downRuns = down.size();
    // A path drops a lone starting point that another run's start follows: a one-bar run draws no line.
    for (auto* runs : {&up, &down})
        for (std::size_t i = runs->size(); i-- > 1;)
            if ((*runs)[i - 1].size() == 1) runs->erase(runs->begin() + std::ptrdiff_t(i - 1));

    // Sizes are compared before elements, so a missing or extra run gives false and never an index
    // out of range.
    const auto near = [](const std::vector<std::vector<double>>& got, const std::vector<std::vector<double>>& expected) {
        if (got.size() != expected.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i].size() != expected[i].size()) return false;
            for (std::size_t k = 0; k < got[i].size(); ++k)
                if (std::fabs(got[i][k] - expected[i][k]) > 0.01) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(subpathXs(super->upLayer().path()), up)) << "up runs";
    EXPECT_TRUE(near(subpathXs(super->downLayer().path()), down)) << "down runs";
    // The fills are checked by number alone: one subpath for each run, the one-bar runs included.
    EXPECT_EQ(subpathXs(super->upFillLayer().path()).size(), upRuns);
    EXPECT_EQ(subpathXs(super->downFillLayer().path()).size(), downRuns);
    EXPECT_EQ(super->upLayer().strokeColor(), view.configuration().style.upColor);
    EXPECT_EQ(super->downLayer().strokeColor(), view.configuration().style.downColor);
}
