// The tag views' shapes, texts, colours and transitions, and the alert button's routes.
#include "chart/palette/ChartPalette.h"
#include "chart/view/IndicatorLabel.h"
#include "chart/view/IndicatorLabelV1.h"
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/IndicatorLabelV3.h"
#include "chart/view/PriceAlertRoutes.h"
#include "kit/anim/Clock.h"
#include "kit/theme/Theme.h"
#include "rx/TestScheduler.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Lists the path's elements in drawing order, so front() is where the outline starts. Callers
// compare only the leading points where the path may hold further elements, such as a closing one.
QList<QPointF> corners(const QPainterPath& path) {
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) points << QPointF(path.elementAt(i));
    return points;
}

} // namespace

TEST(PriceTags, ShapesAndLabelFrames) {
    IndicatorLabel plain;
    // The outline is narrower than the tag: it runs from 0.6 to 49.6 of the 50 points, at full
    // height, while the label keeps the whole width.
    EXPECT_EQ(plain.shapePath({50, 14}).boundingRect(), QRectF(0.6, 0, 49, 14));
    EXPECT_EQ(plain.labelFrame({50, 14}), QRectF(0, 0, 50, 14));

    IndicatorLabelV1 v1;
    v1.setTriangleDirection(IndicatorLabelV1::Direction::right);
    EXPECT_EQ(v1.shapePath({40, 16}).boundingRect(), QRectF(0, 0, 40, 16)); // pointer of width 0: a rectangle
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(0, 0, 40, 16));
    // The pointer takes its width from the label: 40 - 4 leaves 36. The path starts at the
    // pointer's tip, on the right edge at half the height.
    v1.setTriangleWidth(4);
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(0, 0, 36, 16));
    EXPECT_EQ(corners(v1.shapePath({40, 16})).front(), QPointF(40, 8));
    // Turning the pointer left moves the label's start to 4 and the tip to x 0; the label's width
    // stays 36.
    v1.setTriangleDirection(IndicatorLabelV1::Direction::left);
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(4, 0, 36, 16));
    EXPECT_EQ(corners(v1.shapePath({40, 16})).front(), QPointF(0, 8));

    IndicatorLabelV2 v2;
    // The button is a square as tall as the tag, and a gap of 2 parts it from the outline: 80 - 16
    // - 2 = 62, starting at 18.
    EXPECT_EQ(v2.alertButtonFrame({80, 16}), QRectF(0, 0, 16, 16));
    EXPECT_EQ(v2.shapePath({80, 16}).boundingRect(), QRectF(18, 0, 62, 16));
    EXPECT_EQ(v2.labelFrame({80, 16}), QRectF(18, 0, 62, 16));
    // The same sizes mirrored: the outline starts at 0 and the button at 80 - 16 = 64.
    v2.setTriangleDirection(IndicatorLabelV2::Direction::right);
    EXPECT_EQ(v2.alertButtonFrame({80, 16}), QRectF(64, 0, 16, 16));
    EXPECT_EQ(v2.shapePath({80, 16}).boundingRect(), QRectF(0, 0, 62, 16));
    EXPECT_EQ(v2.labelFrame({80, 16}), QRectF(0, 0, 62, 16));

    IndicatorLabelV3 v3;
    // The arrow is 5 wide and 5 tall around the middle height 10, with its tip 4 short of the
    // right edge. The label ends at 47, 4 before the arrow begins.
    EXPECT_EQ(corners(v3.arrowPath({60, 20})).mid(0, 3), (QList<QPointF>{{51, 7.5}, {56, 10}, {51, 12.5}}));
    EXPECT_EQ(v3.labelFrame({60, 20}), QRectF(4, 0, 43, 20));

    IndicatorOpenLabel open;
    // The tip sits at half the height, and the slanted sides reach the full height 6 points in.
    EXPECT_EQ(corners(open.shapePath({50, 14})).mid(0, 5),
              (QList<QPointF>{{0, 7}, {6, 0}, {50, 0}, {50, 14}, {6, 14}}));
}

TEST(PriceTags, SizesThatFit) {
    IndicatorLabel empty;
    EXPECT_EQ(empty.sizeThatFits({80, 14}).width(), 12); // no text: only the padding
    IndicatorLabel priced;
    priced.label()->setText(QStringLiteral("1,234.56"));
    EXPECT_GT(priced.sizeThatFits({80, 14}).width(), 12 + 20);

    IndicatorOpenLabel open;
    open.label()->setText(QString(40, u'8'));
    EXPECT_EQ(open.sizeThatFits({80, 14}).width(), 80); // measured within 74, plus 6

    IndicatorLabelV3 v3;
    v3.label()->setText(QStringLiteral("12"));
    const QSizeF fit = v3.sizeThatFits({200, 20});
    const double text = QFontMetricsF(v3.label()->font()).horizontalAdvance(QStringLiteral("12"));
    // The text width is rounded up before 23 is added. A text 37 wide gives a tag of 60, whose
    // label frame is 43, so the text keeps 6 points to spare.
    EXPECT_NEAR(fit.width(), std::ceil(text) + 23, 0.01);
}

namespace {

// Swaps the process-wide alert routes for recorders that append to events, so a test can compare
// both which routes ran and in what order.
struct RoutesRecorder : testing::Test {
    // Copied while the fixture is constructed, before SetUp overwrites the shared routes, so that
    // TearDown can put the earlier ones back.
    PriceAlertRoutes saved = PriceAlertRoutes::shared();
    QStringList events;
    bool loggedIn = false;
    void SetUp() override {
        auto& routes = PriceAlertRoutes::shared();
        // This and the other recorders capture the fixture, so they must not stay in the shared
        // routes after it is destroyed.
        routes.isLoggedIn = [this] { return loggedIn; };
        routes.presentPriceWatch = [this](QWidget*, const QString& futureId, std::optional<QString> price) {
            // The marker keeps a missing price apart from an empty one in the recorded text.
            events << QStringLiteral("watch ") + futureId + QLatin1Char(' ') + price.value_or(QStringLiteral("<none>"));
        };
        routes.instrumentOf = [](QWidget*) { return QStringLiteral("101"); };
        routes.openLoginRoute = [this](QWidget*) { events << QStringLiteral("login"); };
        // Calls done at once, so whatever the button does after the dismissal is recorded before
        // its action returns.
        routes.dismiss = [this](QWidget*, std::function<void()> done) {
            events << QStringLiteral("dismiss");
            done();
        };
        observer = sys::NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("landscapeNoLogin"), [this](const sys::Notification&) { events << QStringLiteral("landscapeNoLogin"); });
    }
    void TearDown() override {
        PriceAlertRoutes::shared() = saved;
        // The observer's callback captures the fixture too; left registered, it would write to a
        // destroyed list on the next such notification.
        sys::NotificationCenter::defaultCenter().removeObserver(observer);
        sys::Device::resetProfile();
    }
    quint64 observer = 0;
};

using AlertButton = RoutesRecorder;

} // namespace

TEST_F(AlertButton, OffersTheWatchSheetOrTheLogin) {
    QWidget screen;
    auto* tag = new IndicatorLabelV2(&screen);
    tag->label()->setText(QStringLiteral("1.2345"));

    loggedIn = true;
    // Goes through the button's click, while the calls below run the action directly. The expected
    // price is the label's text and 101 comes from the stubbed instrumentOf.
    tag->alertButton()->click();
    EXPECT_EQ(events, QStringList{"watch 101 1.2345"});

    events.clear();
    loggedIn = false;
    tag->alertButtonAction(); // portrait phone: the login route
    sys::Device::setProfile(QSize(768, 1024), sys::Device::Idiom::Pad);
    tag->alertButtonAction(); // tablet: the login route too
    EXPECT_EQ(events, (QStringList{"login", "login"}));

    events.clear();
    // Wider than tall on a phone is what selects the other route; the logged-out state is
    // unchanged from the cases above.
    sys::Device::setProfile(QSize(812, 375), sys::Device::Idiom::Phone);
    tag->alertButtonAction(); // landscape phone: close the screen first, then tell the app
    EXPECT_EQ(events, (QStringList{"dismiss", "landscapeNoLogin"}));
}

// Every price tag's alert button shows the same drawing of the alert image, in the template fill.
TEST(PriceTags, EveryAlertButtonShowsOneDrawingOfTheAlertImage) {
    QWidget chart;
    auto* first = new IndicatorLabelV2(&chart);
    auto* second = new IndicatorLabelV2(&chart);
    const QPixmap a = first->alertButton()->icon().pixmap(48, 48);
    const QPixmap b = second->alertButton()->icon().pixmap(48, 48);
    ASSERT_FALSE(a.isNull());
    // Equal cache keys mean that both icons hand out the same pixmap data. Two separately drawn
    // pixmaps would differ here even if their pixels matched.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    const QImage image = a.toImage();
    int opaque = 0, otherColour = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                // Only fully opaque pixels count, since the soft edges of the drawing can lose
                // colour precision when stored with partial alpha.
                ++opaque;
                if (QColor(image.pixel(x, y)).rgb() != GlobalPicker::templateIconFill().rgb()) ++otherColour;
            }
    // Without this, a blank image would pass the colour check below with nothing compared.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(otherColour, 0);
}

// A price too wide for its one-line tag loses its middle, not its ends; one that fits shows whole.
TEST(PriceTags, AWidePriceIsElidedInTheMiddle) {
    QWidget chart;
    chart.resize(375, 200);
    auto* plain = new IndicatorLabel(&chart);
    auto* v1 = new IndicatorLabelV1(&chart);
    auto* v2 = new IndicatorLabelV2(&chart);
    auto* v3 = new IndicatorLabelV3(&chart);
    chart.show();
    const QString price = QStringLiteral("12345678.90123");
    for (IndicatorLabel* tag : std::initializer_list<IndicatorLabel*>{plain, v1, v2, v3}) {
        tag->label()->setText(price);
        // The price fits at 200 and is too wide at 60, so the same tag is checked first whole and
        // then shortened.
        tag->resize(200, 16);
        EXPECT_EQ(tag->shownText(), price) << tag->metaObject()->className();
        tag->resize(60, 16);
        const QString shown = tag->shownText();
        SCOPED_TRACE(tag->metaObject()->className());
        EXPECT_NE(shown, price);
        // U+2026 is the ellipsis character. It must have text on both sides, and the checks below
        // want the price's own first and last digits, 1 and 3.
        const qsizetype dots = shown.indexOf(QChar(0x2026));
        ASSERT_GT(dots, 0) << shown.toStdString();
        EXPECT_LT(dots, shown.size() - 1) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(u'1') && shown.endsWith(u'3')) << shown.toStdString();
        // Measured in the label's own font against its contents, so a shortened text that would
        // still be cut off fails.
        EXPECT_LE(QFontMetricsF(tag->label()->font()).horizontalAdvance(shown), tag->label()->contentsRect().width());
    }
}

// The alert button's grey follows a theme switch made after the tag was built.
TEST(PriceTags, TheAlertButtonFollowsTheTheme) {
    // Counts exact matches only; pixels blended at the drawing's edges match neither grey.
    auto countOf = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    };
    // The theme index is shared by the whole process, so the test sets its own start and returns
    // to 0 at the end.
    kit::Theme::setIndex(0);
    QWidget chart;
    auto* tag = new IndicatorLabelV2(&chart);
    tag->resize(80, 16);
    chart.show();
    const QColor dark(133, 133, 133), light(122, 122, 122);
    const QImage made = tag->alertButton()->grab().toImage();
    // The expected grey must dominate, as a few blended pixels may happen to equal the other one.
    // With no light pixels at least 11 dark ones are needed; with 3, at least 41.
    EXPECT_GT(countOf(made, dark), 10 * countOf(made, light) + 10);
    kit::Theme::setIndex(1);
    const QImage switched = tag->alertButton()->grab().toImage();
    EXPECT_GT(countOf(switched, light), 10 * countOf(switched, dark) + 10);
    kit::Theme::setIndex(0);
}

// The floating tag's outline and fill move to new values over a quarter second while it is shown;
// changes while it is hidden show at once.
TEST(PriceTags, TheFloatingTagMovesToANewOutlineAndFill) {
    // The mocked clock takes its time from this scheduler, so the transition moves only when
    // advanceBy is called and the test never waits.
    auto scheduler = rx::TestScheduler::make();
    kit::Clock::Mock clock(scheduler);
    QWidget screen;
    screen.resize(375, 200);
    auto* tag = new IndicatorLabelV3(&screen);
    // Fill and size are set before the screen is shown, so they count as hidden changes and give
    // the transition a settled start.
    tag->shapeLayer.setFillColor(QColor(0, 0, 0));
    tag->setGeometry(10, 10, 60, 20);
    screen.show();
    tag->grab();
    EXPECT_EQ(tag->presentedLook().size, QSizeF(60, 20));

    tag->resize(100, 20);
    tag->shapeLayer.setFillColor(QColor(200, 100, 0));
    // Grabbing paints the tag at once, without an event loop, after both changes are in place.
    tag->grab();
    EXPECT_TRUE(tag->isAnimating());
    EXPECT_EQ(tag->presentedLook().size, QSizeF(60, 20)) << "it starts where it was";
    scheduler->advanceBy(std::chrono::milliseconds(125));
    // Half of the 250 ms has passed. The checks ask only for values strictly between start and
    // end, so they don't depend on the easing curve.
    const IndicatorLabelV3::Look half = tag->presentedLook();
    EXPECT_GT(half.size.width(), 60);
    EXPECT_LT(half.size.width(), 100);
    EXPECT_GT(half.fill.red(), 0);
    EXPECT_LT(half.fill.red(), 200);
    // 125 + 150 = 275 ms, past the quarter second, so the look must equal the targets exactly.
    scheduler->advanceBy(std::chrono::milliseconds(150));
    EXPECT_FALSE(tag->isAnimating());
    EXPECT_EQ(tag->presentedLook().size, QSizeF(100, 20));
    EXPECT_EQ(tag->presentedLook().fill, QColor(200, 100, 0));
    const QImage drawn = tag->grab().toImage();
    // Reads a painted pixel near the bottom centre, so the new fill is proved on screen and not
    // only in the reported look.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() - 2).rgb(), QColor(200, 100, 0).rgb());

    tag->hide();
    // Resized between hide and show: the tag must appear at 50 straight away rather than shrink
    // from 100.
    tag->resize(50, 20);
    tag->show();
    tag->grab();
    EXPECT_FALSE(tag->isAnimating());
    EXPECT_EQ(tag->presentedLook().size, QSizeF(50, 20));
}
