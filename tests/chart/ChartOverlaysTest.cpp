// Selection tags, price lines, information panels, the time-share line and the pattern, on a
// real chart view: where things go and when they show.
#include "base/display/ScreenMetrics.h"
#include "chart/SeededChart.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/InstrumentReference.h"
#include "chart/overlays/ExtremePriceIndicator.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/RendererContext.h"
#include "chart/render/TimeShareChart.h"
#include "chart/render/TripleBottomChart.h"
#include "chart/view/CaptionView.h"
#include "chart/view/InfoPreviewPanels.h"
#include "kit/theme/Theme.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace chartseed;

namespace {

// Bars rising by one per bar: close 100 + i.
QuoteList risingBars(int count) {
    QuoteList bars;
    for (int i = 0; i < count; ++i) {
        KLineModelV2 b;
        b.start = 1'700'000'000 + 60LL * i;
        b.date = ChartTimePoint(std::chrono::seconds(b.start));
        b.close = b.last = 100 + i;
        b.open = b.close - 0.5;
        b.high = b.close + 1;
        b.low = b.open - 1;
        bars.push_back(b);
    }
    return bars;
}

ChartGroup overlayGroup(double height, std::vector<std::shared_ptr<ChartRenderer>> charts) {
    ChartGroup g;
    g.height = height;
    g.chartPadding = {10, 10};
    for (auto& c : charts) g.charts.emplace_back(std::move(c));
    g.preferredFormatter = std::make_shared<BVPriceFormatter>(2);
    return g;
}

// The thin time-axis pane under a main pane, without paddings.
ChartGroup timeAxis(std::shared_ptr<ChartRenderer> time) {
    ChartGroup g = overlayGroup(20, {std::move(time)});
    g.chartPadding = {0, 0};
    return g;
}

// Hosts keep room right of the newest bar for the price tags, as the chart screens do.
std::unique_ptr<ChartView> chart(std::vector<ChartGroup> groups, QuoteList bars, bool dark = true) {
    auto view = std::make_unique<ChartView>();
    paintBackground(*view, dark);
    view->setContentInset(QMarginsF(0, 0, 60, 0));
    view->setDescriptor(ChartDescriptor(0, std::move(groups)));
    view->resize(360, int(view->intrinsicHeight()));
    view->replaceData(std::move(bars));
    view->render();
    return view;
}

// Shown by its owner (the chart view itself is never put on screen in tests).
bool shown(const QWidget* w) { return !w->isHidden(); }

// A widget's frame in content coordinates.
QRectF contentFrame(const ChartView& view, const QWidget* w) {
    return QRectF(view.mapToContent(w->geometry().topLeft()), QSizeF(w->size()));
}

struct Overlays : testing::Test {
    void TearDown() override {
        setReferencePrice(0);
        setPriceDigits(0);
        kit::Theme::setIndex(0);
    }
};

} // namespace

TEST_F(Overlays, SelectedPriceTagsFollowTheFinger) {
    auto mainTag = std::make_shared<MainSelectedYIndicator>(16, 36, 80);
    auto subTag = std::make_shared<SelectedYIndicator>(16, 36, 80);
    auto flatTag = std::make_shared<SelectedYIndicator>(16, 36, 80);
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), mainTag}), overlayGroup(100, {subTag}),
                       overlayGroup(100, {flatTag})},
                      risingBars(100));
    const double left = view->contentOffset().x(), width = view->width();

    struct Case {
        double x, y;
        bool mainShown, subShown;
        double mainLeft; // expected x of the main tag in content coordinates (NAN: not checked)
    };
    const Case cases[] = {
        {left + width - 90, 100, true, false, left + width - (16 + 36 + 6)}, // right half: right edge
        {left + 20, 100, true, false, left},                                 // left half: left edge
        {left + 20, 250, false, true, NAN},                                  // over the sub pane
    };
    for (const auto& c : cases) {
        view->setLongPressPosition(QPointF(c.x, c.y));
        view->render();
        SCOPED_TRACE(c.y);
        EXPECT_EQ(shown(mainTag->label), c.mainShown);
        EXPECT_EQ(shown(subTag->label), c.subShown);
        EXPECT_FALSE(shown(flatTag->label)); // a pane without a scale shows no value
        if (c.mainShown) {
            const QRectF frame = contentFrame(*view, mainTag->label);
            EXPECT_NEAR(frame.left(), c.mainLeft, 1);
            EXPECT_NEAR(frame.center().y(), c.y, 1);
            EXPECT_EQ(mainTag->label->triangleDirection(),
                      c.mainLeft == left ? IndicatorLabelV2::Direction::right : IndicatorLabelV2::Direction::left);
        }
    }
}

TEST_F(Overlays, SelectedTimeStaysInsideTheVisibleArea) {
    auto time = std::make_shared<SelectedTimeIndicator>(QColor(133, 133, 133), Qt::white);
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1)}), overlayGroup(20, {time})}, risingBars(20));
    EXPECT_FALSE(shown(time->label));
    view->setLongPressPosition(QPointF(1, 100)); // bar 0, at the left edge
    view->render();
    ASSERT_TRUE(shown(time->label));
    EXPECT_NEAR(contentFrame(*view, time->label).left(), view->contentOffset().x(), 1);
    EXPECT_EQ(time->label->text(), time->formatter.string(view->data()[0].date));
    view->setSelectedIndex(std::nullopt);
    view->render();
    EXPECT_FALSE(shown(time->label));
}

TEST_F(Overlays, LatestPriceTagAndItsFloatingTwin) {
    auto latest = std::make_shared<LatestPriceIndicator>(makeLatestPriceFillColorPicker(), 14, 36, 80);
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), latest})}, risingBars(200));
    EXPECT_TRUE(shown(latest->label));
    EXPECT_FALSE(shown(latest->overLabel));
    EXPECT_EQ(latest->label->label()->text(), QStringLiteral("299.00"));
    const QRectF tag = contentFrame(*view, latest->label);
    EXPECT_NEAR(tag.right(), view->contentOffset().x() + view->width(), 1);
    // The line starts at the newest bar's centre.
    EXPECT_NEAR(latest->layer.path().elementAt(0).x, view->layout().midX(199), 1e-9);

    // Scrolled back to the oldest bars: the newest close lies above the pane, its tag sticks to the
    // top of the drawing area and the floating tag takes over; a tap brings the newest bar back.
    view->setContentOffset(QPointF(0, 0));
    view->render();
    EXPECT_FALSE(shown(latest->label));
    EXPECT_TRUE(shown(latest->overLabel));
    EXPECT_NEAR(contentFrame(*view, latest->label).top(), 10 + view->visibleCaptionViews()[0]->height(), 1.5);
    EXPECT_NEAR(latest->layer.path().elementAt(0).x, 0, 1e-9); // the line spans the whole width
    view->setSelectedIndex(3);
    latest->overLabel->onTap();
    EXPECT_EQ(view->selectedIndex(), std::nullopt);
}

TEST_F(Overlays, ExtremeMarksPointTowardsTheMiddle) {
    QuoteList bars = risingBars(30);
    bars[5].low = 50;  // the lowest low, in the left half
    bars[8].low = 50;  // a tie further right: the left-most one wins
    auto extremes = std::make_shared<ExtremePriceIndicator>();
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), extremes})}, bars);
    const QPainterPath& path = extremes->layer.path();
    ASSERT_EQ(path.elementCount(), 4);
    // Highest (the newest bar, right half): the mark runs 10 to the left.
    EXPECT_NEAR(path.elementAt(0).x, view->layout().midX(29), 1e-9);
    EXPECT_NEAR(path.elementAt(1).x, view->layout().midX(29) - 10, 1e-9);
    EXPECT_LT(contentFrame(*view, extremes->hLabel).right(), view->layout().midX(29) - 9);
    // Lowest (bar 5, left half): 10 to the right.
    EXPECT_NEAR(path.elementAt(2).x, view->layout().midX(5), 1e-9);
    EXPECT_NEAR(path.elementAt(3).x, view->layout().midX(5) + 10, 1e-9);
    EXPECT_EQ(extremes->lLabel->text(), QStringLiteral("50.00"));
}

TEST_F(Overlays, OrderPriceColoursAgainstTheNewestClose) {
    struct Case {
        double price;
        bool up;
    };
    for (const Case c : {Case{130, true}, Case{128, false}, Case{129, false}}) { // newest close 129
        auto open = std::make_shared<BVOpenPriceIndicator>(14, 36, 80, c.price);
        auto pending = std::make_shared<BVEntrustPriceIndicator>(14, 36, 80, c.price);
        auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), open, pending})}, risingBars(30));
        const Style& style = view->configuration().style;
        EXPECT_EQ(open->layer.strokeColor(), c.up ? style.upColor : style.downColor) << c.price;
        EXPECT_EQ(open->label->label()->text(), QString::number(c.price, 'f', 2));
        EXPECT_TRUE(shown(open->titleLabel));
        EXPECT_NEAR(contentFrame(*view, open->titleLabel).left(), view->contentOffset().x(), 1);
        EXPECT_FALSE(pending->titleLabel->label()->text().isEmpty());
    }
}

TEST_F(Overlays, TimeShareColourFollowsTheReferencePrice) {
    const auto bars = risingBars(50); // newest close 149
    struct Case {
        double reference;
        bool up;
    };
    for (const Case c : {Case{0, true}, Case{149, false}, Case{148.9, true}, Case{150, false}}) {
        setReferencePrice(c.reference);
        auto line = std::make_shared<TimeShareChart>(Qt::blue);
        auto view = chart({overlayGroup(200, {line})}, bars);
        const Style& style = view->configuration().style;
        EXPECT_EQ(line->timeShareLayer.lineColor, c.up ? style.upColor : style.downColor) << c.reference;
        EXPECT_NEAR(line->timeShareLayer.gradientColors.front().alphaF(), 0.5, 1e-4);
        EXPECT_EQ(line->color(), QColor(Qt::blue)); // rendering does not change the given colour
        // The dot sits on the newest bar's close.
        const QPointF dot = line->timeShareLayer.pulseLayer.frame().center();
        EXPECT_NEAR(dot.x(), view->layout().midX(49), 1e-9);
    }
    EXPECT_EQ(AnimationLayer::scalesAt(0), (std::pair{1.0, 1.0}));
    EXPECT_EQ(AnimationLayer::scalesAt(0.2), (std::pair{1.2, 1.2}));
    EXPECT_EQ(AnimationLayer::scalesAt(0.5), (std::pair{1.5, 1.2}));
    EXPECT_NEAR(AnimationLayer::scalesAt(0.75).first, 1.25, 1e-12);
}

TEST_F(Overlays, SingleBarTimeShareHasNoWidth) {
    auto line = std::make_shared<TimeShareChart>(Qt::blue);
    auto view = chart({overlayGroup(200, {line})}, risingBars(1));
    EXPECT_EQ(line->timeShareLayer.frame.width(), 0);
    EXPECT_NEAR(line->timeShareLayer.pulseLayer.frame().center().x(), view->layout().midX(0), 1e-9);
}

// Scrolled back so that the newest bar is out of view, the line ends, and the dot sits, on the bar
// just right of the visible ones; with only the first bar in view the line starts at its centre and
// runs to the second bar's.
TEST_F(Overlays, TimeShareFollowsTheVisibleBarsOneBarBeyondThem) {
    auto line = std::make_shared<TimeShareChart>(Qt::blue);
    auto view = chart({overlayGroup(200, {line})}, risingBars(200));
    BarRange displayed{};
    view->onDidDisplayRange = [&](BarRange range) { displayed = range; };
    const QuoteLayout& layout = view->layout();
    const double step = layout.midX(1) - layout.midX(0);

    view->setContentOffset({step * 60, 0});
    view->render();
    ASSERT_FALSE(displayed.isEmpty());
    ASSERT_LT(displayed.upper + 1, 200) << "the newest bar is out of view";
    const TimeShareLayer& drawn = line->timeShareLayer;
    EXPECT_NEAR(drawn.frame.left(), layout.midX(displayed.lower - 1), 1e-9);
    EXPECT_NEAR(drawn.frame.right(), layout.midX(displayed.upper), 1e-9);
    EXPECT_NEAR(drawn.pulseLayer.frame().center().x(), layout.midX(displayed.upper), 1e-9) << "not on the newest bar";
    EXPECT_EQ(drawn.linePath.elementCount(), displayed.upper - displayed.lower + 2);

    view->setContentOffset({-(view->frameWidth() - step / 2), 0});
    view->render();
    ASSERT_EQ(displayed.lower, 0);
    ASSERT_EQ(displayed.upper, 1) << "only the first bar in view";
    EXPECT_NEAR(drawn.frame.left(), layout.midX(0), 1e-9) << "no bar before the first";
    EXPECT_NEAR(drawn.frame.width(), step, 1e-9);
    ASSERT_EQ(drawn.linePath.elementCount(), 2);
    EXPECT_NEAR(drawn.linePath.elementAt(0).x, 0, 1e-9);
    EXPECT_NEAR(drawn.linePath.elementAt(1).x, step, 1e-9);
    EXPECT_NEAR(drawn.pulseLayer.frame().center().x(), layout.midX(1), 1e-9);
}

TEST_F(Overlays, InformationPanels) {
    setPriceDigits(2);
    auto timePanel = std::make_shared<BVTimeInfoPreviewPanel>(116, 85);
    auto candlePanel = std::make_shared<BVCandleInfoPreviewPanel>(116, 126);
    auto view = chart({overlayGroup(300, {std::make_shared<CandlestickChart>(1), timePanel, candlePanel})}, risingBars(40));
    EXPECT_FALSE(shown(timePanel->panelView));

    // A bar left of the middle puts the panel at the right edge, 10 points in.
    const double left = view->contentOffset().x();
    view->setLongPressPosition(QPointF(left + 30, 100));
    view->render();
    ASSERT_TRUE(shown(candlePanel->panelView));
    EXPECT_NEAR(contentFrame(*view, candlePanel->panelView).right(), left + view->width() - 10, 1);
    const int i = *view->selectedIndex();
    const auto* c = candlePanel->panelView;
    EXPECT_EQ(c->increaseLabel->text(), QStringLiteral("+1.00"));
    EXPECT_EQ(c->amplitudeLabel->text(), QLocale().toString(100.0 / (99 + i), 'f', 2).prepend(u'+') + u'%');
    EXPECT_EQ(c->closeLabel->palette().color(QPalette::WindowText), view->configuration().style.upColor);

    // Reference price never set: no percentage rather than a division by zero.
    EXPECT_EQ(timePanel->panelView->amplitudeLabel->text(), QStringLiteral("--"));
    setReferencePrice(100 + i);
    view->render();
    EXPECT_EQ(timePanel->panelView->increaseLabel->text(), QStringLiteral("+0.00"));
    EXPECT_EQ(timePanel->panelView->amplitudeLabel->text(), QLocale().toString(0.0, 'f', 2) + u'%');
    EXPECT_EQ(timePanel->panelView->amplitudeLabel->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A bar right of the middle: the left edge.
    view->setSelectedIndex(std::nullopt);
    view->setLongPressPosition(QPointF(left + view->width() - 90, 100));
    view->render();
    EXPECT_NEAR(contentFrame(*view, timePanel->panelView).left(), left + 10, 1);
    EXPECT_GE(timePanel->panelWidth, scaledToWidth(116) - 0.01);
    EXPECT_EQ(InfoPanelText::percentage(5, 0), QStringLiteral("--"));
    EXPECT_EQ(InfoPanelText::signedChange(-0.5, 2), QLocale().toString(0.5, 'f', 2).prepend(u'-'));
}

TEST_F(Overlays, CandlePanelOnTheFirstBar) {
    auto candlePanel = std::make_shared<BVCandleInfoPreviewPanel>(116, 126);
    auto view = chart({overlayGroup(300, {std::make_shared<CandlestickChart>(1), candlePanel})}, risingBars(10));
    view->setLongPressPosition(QPointF(1, 100));
    view->render();
    EXPECT_EQ(candlePanel->panelView->increaseLabel->text(), QStringLiteral("0.00"));
    EXPECT_EQ(candlePanel->panelView->amplitudeLabel->text(), QStringLiteral("0.00%"));
    EXPECT_EQ(candlePanel->panelView->openLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(Overlays, TripleBottomJoinsTheMatchedBars) {
    const auto bars = risingBars(20);
    const auto t = [&](int i) { return QString::number(bars[size_t(i)].start); };
    auto pattern = std::make_shared<TripleBottomChart>(QStringList{t(12), "x", t(3), "1", t(7)}, 105);
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), pattern})}, bars);
    ASSERT_EQ(pattern->times.size(), 4u); // "x" is skipped; "1" parses but matches no bar
    EXPECT_EQ(pattern->solidLayer.path().elementCount(), 3);
    EXPECT_NEAR(pattern->solidLayer.path().elementAt(0).x, view->layout().midX(12), 1e-9); // in the given order
    ASSERT_EQ(pattern->dotLayers.size(), 3u);
    EXPECT_FALSE(pattern->dashedLayer.path().isEmpty());

    auto fewer = std::make_shared<TripleBottomChart>(QStringList{t(2)}, 0);
    view->setDescriptor(ChartDescriptor(0, {overlayGroup(200, {std::make_shared<CandlestickChart>(1), fewer})}));
    view->render();
    EXPECT_TRUE(fewer->solidLayer.path().isEmpty()); // one point: a dot, no line
    EXPECT_EQ(fewer->dotLayers.size(), 1u);
    EXPECT_TRUE(fewer->dashedLayer.path().isEmpty());
    EXPECT_TRUE(pattern->dotLayers.empty()); // torn down with the old descriptor

    // From three points to two: the third dot is hidden, not removed.
    TripleBottomChart reused({t(1), t(2), t(3)}, 0);
    reused.setup(*view);
    RendererContext context;
    context.data = std::make_shared<const QuoteList>(bars);
    context.layout = view->layout();
    context.contentRect = QRectF(0, 0, 100, 100);
    context.extremePoint = {90, 130};
    reused.render(context);
    reused.times.pop_back();
    reused.render(context);
    ASSERT_EQ(reused.dotLayers.size(), 3u);
    EXPECT_TRUE(reused.dotLayers[2]->isHidden());
    reused.tearDown(*view);
}

TEST_F(Overlays, PicturesOfTheOverlays) {
    for (const bool dark : {true, false}) {
        kit::Theme::setIndex(dark ? 0 : 1);
        // The charts go into a phone-sized window, so that design lengths scale as on a phone; it
        // is declared first so that it outlives them.
        QWidget phone;
        phone.resize(375, 812);
        const QuoteList bars = seededQuotes(200);
        setReferencePrice(bars[120].close);
        setPriceDigits(2);

        // A time-share chart with its price lines, a selection and its panel.
        auto timeShare = std::make_shared<TimeShareChart>(Qt::blue);
        auto latest = std::make_shared<LatestPriceIndicator>(makeLatestPriceFillColorPicker(), 14, 36, 80);
        auto timePanel = std::make_shared<BVTimeInfoPreviewPanel>(116, 85);
        auto mainTag = std::make_shared<MainSelectedYIndicator>(16, 36, 80);
        auto time = std::make_shared<SelectedTimeIndicator>(QColor(133, 133, 133), Qt::white);
        auto lineView = chart({overlayGroup(260, {timeShare, std::make_shared<ExtremePriceIndicator>(), latest, timePanel, mainTag}),
                               timeAxis(time)},
                              bars, dark);
        lineView->setParent(&phone);
        lineView->setLongPressPosition(QPointF(lineView->contentOffset().x() + 100, 140));
        lineView->render();
        EXPECT_FALSE(timePanel->panelView->isHidden());
        EXPECT_TRUE(lineView->grab().save(screenshotPath(dark ? "timeshare-dark" : "timeshare-light")));

        // A candle chart with a position's open price, a pending order, the pattern and the candle panel.
        auto candlePanel = std::make_shared<BVCandleInfoPreviewPanel>(116, 126);
        const auto t = [&](int i) { return QString::number(bars[size_t(i)].start); };
        auto candleView = chart(
            {overlayGroup(300, {std::make_shared<CandlestickChart>(1), std::make_shared<ExtremePriceIndicator>(),
                         std::make_shared<LatestPriceIndicator>(makeLatestPriceFillColorPicker(), 14, 36, 80),
                         std::make_shared<BVOpenPriceIndicator>(14, 36, 80, bars[185].close),
                         std::make_shared<BVEntrustPriceIndicator>(14, 36, 80, bars[170].high),
                         std::make_shared<TripleBottomChart>(QStringList{t(168), t(178), t(188)}, bars[192].close),
                         candlePanel, std::make_shared<MainSelectedYIndicator>(16, 36, 80)}),
             timeAxis(std::make_shared<SelectedTimeIndicator>(QColor(133, 133, 133), Qt::white)),
             overlayGroup(80, {std::make_shared<SelectedYIndicator>(16, 36, 80)})},
            bars, dark);
        candleView->setParent(&phone);
        candleView->setLongPressPosition(QPointF(candleView->contentOffset().x() + 200, 200));
        candleView->render();
        EXPECT_TRUE(candleView->grab().save(screenshotPath(dark ? "overlays-dark" : "overlays-light")));
    }
}
