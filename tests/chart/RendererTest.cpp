#include "ChartFixtures.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/DefaultVolumeFormatter.h"
#include "chart/model/PixelCeil.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/LineChartLayer.h"
#include "chart/render/RendererContext.h"
#include "chart/render/TimeAnnotation.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/view/CaptionView.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"

#include <QLocale>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

KLineModelV2 bar(double open, double high, double low, double close, double volume = 10) {
    KLineModelV2 b;
    b.open = open, b.high = high, b.low = low, b.close = close, b.last = close, b.volume = volume;
    return b;
}

// A pane 100 points high mapping the values 0...100 one to one (y = 100 − value).
RendererContext contextFor(QuoteList bars, BarRange visible) {
    RendererContext c;
    c.data = std::make_shared<const QuoteList>(std::move(bars));
    c.contextValues.set<QuoteContextKey>(c.data);
    c.visibleRange = visible;
    c.contentRect = {0, 0, 900, 100};
    c.groupContentRect = c.contentRect;
    c.extremePoint = {0, 100};
    return c;
}

std::vector<QRectF> rects(const QPainterPath& path) {
    std::vector<QRectF> out;
    for (const QPolygonF& p : path.toSubpathPolygons()) out.push_back(p.boundingRect());
    return out;
}

struct RendererTest : testing::Test {
    void SetUp() override { ChartScreen::setScale(2); }
    void TearDown() override { ChartScreen::setScale(0); }
    ChartView view;
};

} // namespace

TEST_F(RendererTest, CandlesGoIntoOnePathPerDirection) {
    CandlestickChart candles(1);
    const auto c = contextFor({bar(10, 30, 5, 20), bar(20, 25, 8, 12), bar(40, 40, 40, 40), bar(1, 2, 0, 1.5)}, {0, 3});
    candles.render(c);
    // Rising bar 0: body 10...20 at x 0, wick 5...30 centred; the doji (bar 2) is up and minHeight tall.
    const auto up = rects(candles.upLayer.path());
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0], QRectF(0, 80, 8, 10));
    EXPECT_EQ(up[1], QRectF(3.5, 70, 1, 25));
    EXPECT_EQ(up[2], QRectF(18, 60, 8, 1));
    EXPECT_EQ(rects(candles.downLayer.path()).size(), 2u); // bar 1; bar 3 is not visible
    EXPECT_EQ(candles.upLayer.fillColor(), c.configuration.style.upColor);
    EXPECT_EQ(candles.extremePoint(c.contextValues, {0, 3}), (ExtremePoint{5, 40}));
    EXPECT_EQ(candles.extremePoint(c.contextValues, {4, 4}), std::nullopt);
    EXPECT_EQ(candles.extremePoint(ContextValues(), {0, 3}), std::nullopt);
}

TEST_F(RendererTest, HollowAndBambooFigures) {
    // Rising with high = close and low = open: an outline without wicks.
    HollowCandlestickChart hollow(1);
    auto c = contextFor({bar(10, 20, 10, 20), bar(30, 30, 30, 30), bar(10, 40, 5, 20)}, {0, 3});
    hollow.render(c);
    const auto upParts = hollow.upLayer.path().toSubpathPolygons();
    EXPECT_EQ(upParts.size(), 1u + 1u + 2u); // bar 0 body; bar 2 body and two wicks
    EXPECT_EQ(hollow.downLayer.path().toSubpathPolygons().size(), 2u); // the doji, filled and down
    EXPECT_EQ(hollow.upLayer.strokeColor(), c.configuration.style.upColor);

    BambooChart bamboo(1);
    bamboo.render(contextFor({bar(10, 30, 5, 20)}, {0, 1}));
    const auto lines = bamboo.upLayer.path().toSubpathPolygons();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].front(), QPointF(0, 90)); // open tick to the left
    EXPECT_EQ(lines[2].back(), QPointF(8, 80));  // close tick to the right
    EXPECT_FALSE(bamboo.upLayer.fillColor().has_value());
}

TEST_F(RendererTest, VolumeBarsScaleAndCaption) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    VolumeChart volume(1);
    auto c = contextFor({bar(1, 2, 0, 2, 50), bar(2, 2, 0, 1, 80), bar(1, 1, 1, 1, 0), bar(1, 2, 1, 2, 20)}, {0, 4});
    // The newest visible bar never lowers the scale's bottom.
    EXPECT_EQ(volume.extremePoint(c.contextValues, {0, 4}), (ExtremePoint{0, 80}));
    EXPECT_EQ(volume.extremePoint(c.contextValues, {0, 2}), (ExtremePoint{50, 80}));
    EXPECT_EQ(volume.extremePoint(c.contextValues, {3, 4}), (ExtremePoint{20, 20}));
    c.extremePoint = {30, 80};
    volume.render(c);
    const auto up = rects(volume.upLayer.path());
    ASSERT_EQ(up.size(), 3u);
    EXPECT_NEAR(up[0].top(), 60, 1e-9);
    EXPECT_EQ(up[1].height(), 1); // zero volume: minHeight at the bottom
    EXPECT_EQ(up[2].height(), 1); // below the scale
    c.preferredFormatter = std::make_shared<DefaultVolumeFormatter>();
    const auto doji = volume.captions(2, c);
    ASSERT_EQ(doji.size(), 1);
    EXPECT_EQ(doji[0].text, "VOL:0.00");
    EXPECT_EQ(doji[0].color, c.configuration.style.downColor); // up bar, down caption
    EXPECT_EQ(volume.captions(1, c)[0].text, "VOL:80.00");
    // A pane without a scale draws nothing.
    c.extremePoint = {0, 0};
    volume.render(c);
    EXPECT_TRUE(volume.upLayer.path().isEmpty());
    QLocale::setDefault(QLocale::system());
}

TEST_F(RendererTest, PolylineRunsOneBarBeyondTheVisibleBars) {
    LineChartLayer layer;
    const ReadonlyOffsetArray<double> series{2, {10, 20, 30, 40, 50, 60, 70, 80}}; // bars 2...9
    auto c = contextFor(QuoteList(10), {4, 6});
    layer.drawPolyline(c, series, Qt::red);
    const auto points = layer.path().toSubpathPolygons();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], QPolygonF({QPointF(31, 80), QPointF(40, 70), QPointF(49, 60), QPointF(58, 50)}));
    EXPECT_EQ(layer.strokeColor(), QColor(Qt::red));

    // Clamped at both ends of the bars; a single visible bar gives at most three points.
    c.visibleRange = {9, 10};
    layer.drawPolyline(c, series, Qt::red);
    EXPECT_EQ(layer.path().elementCount(), 2);
    c.visibleRange = {0, 1};
    layer.drawPolyline(c, series, Qt::blue);
    EXPECT_TRUE(layer.path().isEmpty()); // the series starts after the widened range
    EXPECT_EQ(layer.strokeColor(), QColor(Qt::red)); // an early end keeps the style
    c.visibleRange = {4, 6};
    c.extremePoint = {5, 5};
    layer.drawPolyline(c, series, Qt::blue);
    EXPECT_TRUE(layer.path().isEmpty());

    // Missing leading values are skipped.
    const ReadonlyOffsetArray<std::optional<double>> optional{0, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5.0, 6.0, 7.0}};
    c.extremePoint = {0, 100};
    layer.draw(c, optional, [](std::optional<double> v) { return v; }, Qt::green);
    EXPECT_EQ(layer.path().elementCount(), 3);
    EXPECT_EQ(layer.path().elementAt(0).x, 40);
}

TEST_F(RendererTest, GridAndPriceLabelsShareTheRows) {
    GridIndicator grid(Qt::gray, 1);
    auto c = contextFor(charttest::seededBars(50), {0, 23});
    c.visibleRect = {0, 0, 200, 300};
    c.groupContentRect = {0, 10, 200, 250};
    grid.render(c);
    // Two rows (three lines), one column (no vertical line) at the default intervals.
    EXPECT_EQ(grid.layer.path().toSubpathPolygons().size(), 3u);
    c.groupContentRect.setHeight(90);
    grid.render(c);
    EXPECT_EQ(grid.layer.path().toSubpathPolygons().size(), 2u);

    YAxisAnnotation axis(nullptr, 30);
    c.groupContentRect = {0, 0, 200, 250};
    c.contentRect = {0, 20, 200, 200};
    c.extremePoint = {1000, 1200};
    c.preferredFormatter = std::make_shared<DefaultVolumeFormatter>();
    axis.render(c);
    const auto& labels = axis.labels.labels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_LE(labels[2].frame.bottom(), 250); // never below the pane
    EXPECT_LE(labels[0].frame.width(), 30); // long texts shortened in the middle
    EXPECT_EQ(labels[0].frame.right(), 200 - 2);
    c.groupContentRect.setHeight(90);
    axis.render(c);
    EXPECT_EQ(axis.labels.labels().size(), 2u);
}

TEST_F(RendererTest, TimeLabelsStopAtTheLastBar) {
    TimeAnnotation time(QStringLiteral("HH:mm"), QTimeZone::utc());
    auto c = contextFor(charttest::seededBars(30), {0, 30}); // bars end at x = 270
    c.visibleRect = {0, 0, 360, 100};
    time.render(c);
    // Positions 0, 120, 240 find bars; 360 finds none.
    const auto& labels = time.labels.labels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].frame.left(), 0);
    EXPECT_EQ(labels[2].frame.right(), 240);
    EXPECT_EQ(labels[1].text, c.bars()[13].dateTime().toUTC().toString("HH:mm"));
}

// Axis texts stack at their renderer's place like any layer: bars drawn after them pass over them.
TEST_F(RendererTest, AxisTextsLieUnderTheRenderersAfterThem) {
    const QuoteList bars(100, bar(0, 100, 0, 100)); // rising candles as tall as the pane
    auto axis = std::make_shared<YAxisAnnotation>(std::make_shared<BVPriceFormatter>(2), 60);
    auto candles = std::make_shared<CandlestickChart>(1);
    BVChartConfiguration configuration = view.configuration();
    configuration.spacing = 0; // bodies side by side, no gap between them
    view.setConfiguration(configuration);
    view.resize(375, 200);
    view.setDescriptor(ChartDescriptor(0, {ChartGroup{200, {0, 0}, {axis, candles}, nullptr}}));
    view.replaceData(bars);
    view.setContentOffset({200, 0});
    view.render();
    ASSERT_EQ(axis->labels.labels().size(), 3u);
    const AxisTextLayer::Label& middle = axis->labels.labels()[1];
    ASSERT_FALSE(middle.text.isEmpty());
    const QImage picture = view.grab().toImage();
    const QRect frame = middle.frame.toAlignedRect() & picture.rect();
    ASSERT_FALSE(frame.isEmpty());
    int notCandle = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if (picture.pixelColor(x, y) != configuration.style.upColor) ++notCandle;
    EXPECT_EQ(notCandle, 0) << "the price " << middle.text.toStdString() << " shows through the candles";
    EXPECT_LT(axis->labels.zPosition(), candles->upLayer.zPosition());
}

TEST(CaptionView, WrapsRowsAndPaintsItsTexts) {
    CaptionView v;
    v.setPadding({8, 4, 8, 4});
    v.setHorizontalSpacing(4);
    v.setVerticalSpacing(2);
    QFont font;
    font.setPixelSize(10);
    const QFontMetricsF m(font);
    const double w = std::ceil(m.horizontalAdvance("MA10:1.2345"));
    const double h = std::ceil(m.height());
    QList<Caption> five(5, Caption{"MA10:1.2345", font, Qt::red});
    v.setAttributedTexts(five);
    // Room for two captions per row: 2w + spacing fits, the third does not.
    v.setFrame({0, 0, 16 + 2 * w + 4 + 5, 0});
    v.sizeToFit();
    EXPECT_DOUBLE_EQ(v.frame().height(), 4 + 3 * h + 2 * 2 + 4);
    EXPECT_DOUBLE_EQ(v.labelFrames()[2].top(), 4 + h + 2);
    EXPECT_DOUBLE_EQ(v.labelFrames()[1].left(), 8 + w + 4);

    // The view paints the texts itself: no widget per caption, however often they change.
    v.setAttributedTexts(five.mid(0, 2));
    v.setAttributedTexts(five);
    v.sizeToFit();
    EXPECT_TRUE(v.findChildren<QWidget*>().isEmpty());
    EXPECT_DOUBLE_EQ(v.labelFrames()[4].top(), 4 + 2 * (h + 2));

    // One caption wider than the row stands alone at its full width.
    v.setAttributedTexts({Caption{QString(80, 'W'), font, Qt::red}, Caption{"x", font, Qt::red}});
    v.sizeToFit();
    EXPECT_GT(v.labelFrames()[0].width(), v.frame().width());
    EXPECT_EQ(v.labelFrames()[1].left(), 8);

    v.setAttributedTexts({});
    v.sizeToFit();
    EXPECT_EQ(v.frame().height(), 0);
}

// What the view paints is what a one-line label per caption would show at its frame: the same
// glyphs, in the caption's font and colour, at the left of the frame and centred in its height;
// a change of the texts repaints them.
TEST(CaptionView, PaintsEachTextAsALabelAtItsFrameWould) {
    QFont font;
    font.setPixelSize(11);
    const QList<Caption> captions{{"MA5:1.2345", font, QColor(255, 170, 0)}, {"MA10:1.2301", font, QColor(0, 170, 255)},
                                  {"MA30:--", font, QColor(200, 90, 255)}};
    CaptionView view;
    view.setPadding({8, 4, 8, 4});
    view.setHorizontalSpacing(4);
    view.setVerticalSpacing(2);
    view.setAttributedTexts(captions);
    view.setFrame({0, 0, 120, 0});
    view.sizeToFit();
    const QSize size = view.size();
    const auto painted = [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        view.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const auto labelled = [&](const QList<Caption>& texts) {
        QWidget host;
        host.resize(size);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            auto* label = new QLabel(texts[i].text, &host);
            label->setFont(texts[i].font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, texts[i].color);
            label->setPalette(palette);
            label->setGeometry(view.labelFrames()[std::size_t(i)].toAlignedRect());
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        host.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
            }
        return n;
    };
    ASSERT_GE(view.labelFrames().size(), 3u);
    EXPECT_GT(view.labelFrames()[2].top(), view.labelFrames()[0].top()) << "the third caption wraps";
    const QImage first = painted();
    EXPECT_LE(differing(first, labelled(captions)), 4);

    QList<Caption> changed = captions;
    changed[1].text = QStringLiteral("MA10:9.8765");
    view.setAttributedTexts(changed);
    view.sizeToFit();
    const QImage second = painted();
    EXPECT_GT(differing(first, second), 10) << "a new value is painted";
    EXPECT_LE(differing(second, labelled(changed)), 4);
}

TEST(CaptionView, OnlyAPixelWidthChangeMarksItDirty) {
    ChartScreen::setScale(2);
    CaptionView v;
    v.setFrame({0, 0, 100.1, 0});
    v.layoutIfNeeded();
    v.setFrame({0, 0, 100.4, 40}); // the same device pixel at scale 2
    EXPECT_FALSE(v.isDirty());
    v.setFrame({0, 0, 101, 40});
    EXPECT_TRUE(v.isDirty());
    ChartScreen::setScale(0);
}
