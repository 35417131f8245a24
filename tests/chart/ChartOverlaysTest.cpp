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
#include "sys/Localization.h"
#include "chart/view/ChartFonts.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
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

// A selected bar exactly in the middle of the visible area puts the main tag at the left edge; a
// finger in the caption row reads a value above the pane's highest price; a theme change leaves
// the tags in the grey of the theme they were made in.
TEST_F(Overlays, SelectedPriceTagAtTheMiddleInTheCaptionRowAndAcrossAThemeChange) {
    auto mainTag = std::make_shared<MainSelectedYIndicator>(16, 36, 80);
    kit::Theme::setIndex(1);
    auto lightTag = std::make_shared<SelectedYIndicator>(16, 36, 80);
    kit::Theme::setIndex(0);
    auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), mainTag}), overlayGroup(100, {lightTag})},
                      risingBars(100));
    const double middle = view->layout().midX(50);
    view->setContentOffset(QPointF(middle - view->width() / 2.0, 0));
    view->setLongPressPosition(QPointF(middle, 100));
    view->render();
    ASSERT_EQ(view->selectedIndex(), 50);
    ASSERT_TRUE(shown(mainTag->label));
    EXPECT_NEAR(contentFrame(*view, mainTag->label).left(), view->contentOffset().x(), 0.5);
    EXPECT_EQ(mainTag->label->triangleDirection(), IndicatorLabelV2::Direction::right);

    BarRange displayed{};
    view->onDidDisplayRange = [&](BarRange range) { displayed = range; };
    view->setLongPressPosition(QPointF(middle, 2)); // above the drawing area, in the caption row
    view->render();
    ASSERT_TRUE(shown(mainTag->label));
    ASSERT_FALSE(displayed.isEmpty());
    double highest = 0;
    for (int i = displayed.lower; i < displayed.upper; ++i) highest = std::max(highest, view->data()[size_t(i)].high);
    bool number = false;
    EXPECT_GT(mainTag->label->label()->text().remove(u',').toDouble(&number), highest);
    EXPECT_TRUE(number);

    kit::Theme::setIndex(1);
    view->render();
    EXPECT_EQ(mainTag->label->shapeLayer.fillColor(), QColor(133, 133, 133));
    kit::Theme::setIndex(0);
    view->render();
    EXPECT_EQ(lightTag->label->shapeLayer.fillColor(), QColor(122, 122, 122));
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

// The latest price's tags: a short price gives the least width, a long one the most; the floating tag stands 100 (scaled) before where the trailing tag starts; a
// newest close below the pane keeps its tag at the pane's foot.
TEST_F(Overlays, LatestPriceTagWidthsAndPlaces) {
    struct Case {
        double close;
        double width;
    };
    for (const Case& c : {Case{1, 36}, Case{123456789012.25, 80}}) {
        QuoteList bars = risingBars(200);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            KLineModelV2& b = bars[i];
            b.close = b.last = c.close * (1 + (200.0 - double(i)) / 1000); // falling to the newest close
            b.open = b.close;
            b.high = b.close * 1.0001;
            b.low = b.close * 0.9999;
        }
        auto latest = std::make_shared<LatestPriceIndicator>(makeLatestPriceFillColorPicker(), 14, 36, 80);
        auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), latest})}, bars);
        SCOPED_TRACE(c.close);
        EXPECT_NEAR(latest->label->width(), c.width, 0.5);

        view->setContentOffset(QPointF(0, 0)); // the oldest bars: the newest close lies below them
        view->render();
        ASSERT_TRUE(shown(latest->overLabel));
        const QRectF tag = contentFrame(*view, latest->label), over = contentFrame(*view, latest->overLabel);
        EXPECT_NEAR(tag.bottom(), 200, 0.5);
        EXPECT_NEAR(over.left(), tag.left() - scaledToWidth(100), 0.5);
        EXPECT_NEAR(over.top(), tag.top(), 0.5);
    }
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

// Marks in a colour of the host's own: the lines take it, the prices keep the theme's text colour.
TEST_F(Overlays, ExtremePricesReadInTheThemesTextColour) {
    const kit::ColorPicker marks = kit::ColorPicker::hex({"#FF8800", "#0088FF"});
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto extremes = std::make_shared<ExtremePriceIndicator>(marks);
        auto view = chart({overlayGroup(200, {std::make_shared<CandlestickChart>(1), extremes})}, risingBars(30), theme == 0);
        EXPECT_EQ(extremes->layer.strokeColor(), marks.at(theme)) << theme;
        for (QLabel* label : {extremes->hLabel, extremes->lLabel})
            EXPECT_EQ(label->palette().color(QPalette::WindowText), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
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

// A candle that opens above the close before it and closes below it: the open in the up colour,
// the close and its change in the down colour. A long price widens the time-share panel to its
// widest row and 36 more; a short one leaves it at its design width.
TEST_F(Overlays, InformationPanelColoursAndWidths) {
    setPriceDigits(2);
    auto candlePanel = std::make_shared<BVCandleInfoPreviewPanel>(116, 126);
    auto timePanel = std::make_shared<BVTimeInfoPreviewPanel>(116, 85);
    QuoteList bars = risingBars(3);
    bars[1].open = 101;
    bars[1].high = 102;
    bars[1].low = 98;
    bars[1].close = bars[1].last = 99; // the close before it is 100
    bars[2].close = bars[2].last = 123456789.25;
    bars[2].high = bars[2].close + 1;
    auto view = chart({overlayGroup(300, {std::make_shared<CandlestickChart>(1), candlePanel, timePanel})}, bars);
    const Style& style = view->configuration().style;
    const auto colour = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };

    view->setLongPressPosition(QPointF(view->layout().midX(1), 100));
    view->render();
    ASSERT_EQ(view->selectedIndex(), 1);
    const auto* c = candlePanel->panelView;
    EXPECT_EQ(colour(c->openLabel), style.upColor);
    EXPECT_EQ(colour(c->highLabel), style.upColor);
    EXPECT_EQ(colour(c->lowLabel), style.downColor);
    for (const QLabel* l : {c->closeLabel, c->increaseLabel, c->amplitudeLabel}) EXPECT_EQ(colour(l), style.downColor);
    EXPECT_EQ(c->increaseLabel->text(), QStringLiteral("-1.00"));
    EXPECT_EQ(c->amplitudeLabel->text(), QLocale().toString(-1.0, 'f', 2) + u'%');
    setReferencePrice(99);
    view->render();
    EXPECT_DOUBLE_EQ(timePanel->panelWidth, scaledToWidth(116)) << "short values keep the design width";

    view->setSelectedIndex(std::nullopt);
    view->setLongPressPosition(QPointF(view->layout().midX(2), 100));
    view->render();
    ASSERT_EQ(view->selectedIndex(), 2);
    const auto* t = timePanel->panelView;
    double widest = 0;
    for (const auto& [value, title] : {std::pair{t->priceLabel, "价格"}, {t->increaseLabel, "涨跌额"}, {t->amplitudeLabel, "涨跌幅"}})
        widest = std::max(widest, chartTextWidth(value->text() + sys::localized(QString::fromUtf8(title)), 10));
    ASSERT_GT(widest + scaledToWidth(36), scaledToWidth(116)) << "the price must be long for this test";
    EXPECT_NEAR(timePanel->panelWidth, widest + scaledToWidth(36), 1e-9);
    EXPECT_NEAR(contentFrame(*view, t).width(), timePanel->panelWidth, 0.5);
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

// The candle panel against the previous bar's close: each value in the rise colour above it, the
// fall colour below it and the theme's text colour at it; the change in percent carries the sign of
// a rise, two decimals and "%", and after a close of 0 only the sign and "%".
TEST_F(Overlays, CandlePanelMeasuresTheSelectedBarAgainstThePreviousClose) {
    struct Case {
        const char* name;
        double previousClose, open, high, low, close;
        const char* change;
        const char* rate;
        int openSide, highSide, lowSide, closeSide; // 1 rise, -1 fall, 0 neither
    };
    const Case cases[] = {
        {"rise", 100, 99, 102, 98, 101, "+1.00", "+1.00%", -1, 1, -1, 1},
        {"fall", 100, 100, 100.5, 97, 98, "-2.00", "-2.00%", 0, 1, -1, -1},
        {"unchanged", 100, 100, 100, 100, 100, "0.00", "0.00%", 0, 0, 0, 0},
        {"after a close of 0", 0, 1, 2, 0, 1, "+1.00", "+%", 1, 1, 0, 1},
    };
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (theme == 0 ? " dark" : " light"));
            QuoteList bars = risingBars(2);
            bars[0].close = c.previousClose;
            bars[1].open = c.open;
            bars[1].high = c.high;
            bars[1].low = c.low;
            bars[1].close = bars[1].last = c.close;
            auto panel = std::make_shared<BVCandleInfoPreviewPanel>(116, 126);
            auto view = chart({overlayGroup(300, {std::make_shared<CandlestickChart>(1), panel})}, bars, theme == 0);
            view->setLongPressPosition(QPointF(view->layout().midX(1), 100));
            view->render();
            ASSERT_TRUE(shown(panel->panelView));
            ASSERT_EQ(view->selectedIndex(), 1);
            const auto* v = panel->panelView;
            EXPECT_EQ(v->increaseLabel->text(), QString::fromUtf8(c.change));
            EXPECT_EQ(v->amplitudeLabel->text(), QString::fromUtf8(c.rate));
            const Style& style = view->configuration().style;
            const QColor neutral = theme == 0 ? QColor(255, 255, 255) : QColor(0x33, 0x33, 0x33);
            const auto colourOf = [&](int side) { return side > 0 ? style.upColor : side < 0 ? style.downColor : neutral; };
            const auto colour = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
            EXPECT_EQ(colour(v->openLabel), colourOf(c.openSide));
            EXPECT_EQ(colour(v->highLabel), colourOf(c.highSide));
            EXPECT_EQ(colour(v->lowLabel), colourOf(c.lowSide));
            for (const QLabel* l : {v->closeLabel, v->increaseLabel, v->amplitudeLabel}) EXPECT_EQ(colour(l), colourOf(c.closeSide));
        }
    }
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
