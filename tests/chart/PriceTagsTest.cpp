// The tag views' shapes and the alert button's routes.
#include "chart/view/IndicatorLabel.h"
#include "chart/view/IndicatorLabelV1.h"
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/IndicatorLabelV3.h"
#include "chart/view/PriceAlertRoutes.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QList<QPointF> corners(const QPainterPath& path) {
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) points << QPointF(path.elementAt(i));
    return points;
}

} // namespace

TEST(PriceTags, ShapesAndLabelFrames) {
    IndicatorLabel plain;
    EXPECT_EQ(plain.shapePath({50, 14}).boundingRect(), QRectF(0.6, 0, 49, 14));
    EXPECT_EQ(plain.labelFrame({50, 14}), QRectF(0, 0, 50, 14));

    IndicatorLabelV1 v1;
    v1.setTriangleDirection(IndicatorLabelV1::Direction::right);
    EXPECT_EQ(v1.shapePath({40, 16}).boundingRect(), QRectF(0, 0, 40, 16)); // pointer of width 0: a rectangle
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(0, 0, 40, 16));
    v1.setTriangleWidth(4);
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(0, 0, 36, 16));
    EXPECT_EQ(corners(v1.shapePath({40, 16})).front(), QPointF(40, 8));
    v1.setTriangleDirection(IndicatorLabelV1::Direction::left);
    EXPECT_EQ(v1.labelFrame({40, 16}), QRectF(4, 0, 36, 16));
    EXPECT_EQ(corners(v1.shapePath({40, 16})).front(), QPointF(0, 8));

    IndicatorLabelV2 v2;
    EXPECT_EQ(v2.alertButtonFrame({80, 16}), QRectF(0, 0, 16, 16));
    EXPECT_EQ(v2.shapePath({80, 16}).boundingRect(), QRectF(18, 0, 62, 16));
    EXPECT_EQ(v2.labelFrame({80, 16}), QRectF(18, 0, 62, 16));
    v2.setTriangleDirection(IndicatorLabelV2::Direction::right);
    EXPECT_EQ(v2.alertButtonFrame({80, 16}), QRectF(64, 0, 16, 16));
    EXPECT_EQ(v2.shapePath({80, 16}).boundingRect(), QRectF(0, 0, 62, 16));
    EXPECT_EQ(v2.labelFrame({80, 16}), QRectF(0, 0, 62, 16));

    IndicatorLabelV3 v3;
    EXPECT_EQ(corners(v3.arrowPath({60, 20})).mid(0, 3), (QList<QPointF>{{51, 7.5}, {56, 10}, {51, 12.5}}));
    EXPECT_EQ(v3.labelFrame({60, 20}), QRectF(4, 0, 43, 20));

    IndicatorOpenLabel open;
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
    EXPECT_NEAR(fit.width(), std::ceil(text) + 23, 0.01);
}

namespace {

struct RoutesRecorder : testing::Test {
    PriceAlertRoutes saved = PriceAlertRoutes::shared();
    QStringList events;
    bool loggedIn = false;
    void SetUp() override {
        auto& routes = PriceAlertRoutes::shared();
        routes.isLoggedIn = [this] { return loggedIn; };
        routes.presentPriceWatch = [this](QWidget*, const QString& futureId, std::optional<QString> price) {
            events << QStringLiteral("watch ") + futureId + QLatin1Char(' ') + price.value_or(QStringLiteral("<none>"));
        };
        routes.instrumentOf = [](QWidget*) { return QStringLiteral("101"); };
        routes.openLoginRoute = [this](QWidget*) { events << QStringLiteral("login"); };
        routes.dismiss = [this](QWidget*, std::function<void()> done) {
            events << QStringLiteral("dismiss");
            done();
        };
        observer = sys::NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("landscapeNoLogin"), [this](const sys::Notification&) { events << QStringLiteral("landscapeNoLogin"); });
    }
    void TearDown() override {
        PriceAlertRoutes::shared() = saved;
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
    tag->alertButton()->click();
    EXPECT_EQ(events, QStringList{"watch 101 1.2345"});

    events.clear();
    loggedIn = false;
    tag->alertButtonAction(); // portrait phone: the login route
    sys::Device::setProfile(QSize(768, 1024), sys::Device::Idiom::Pad);
    tag->alertButtonAction(); // tablet: the login route too
    EXPECT_EQ(events, (QStringList{"login", "login"}));

    events.clear();
    sys::Device::setProfile(QSize(812, 375), sys::Device::Idiom::Phone);
    tag->alertButtonAction(); // landscape phone: close the screen first, then tell the app
    EXPECT_EQ(events, (QStringList{"dismiss", "landscapeNoLogin"}));
}
