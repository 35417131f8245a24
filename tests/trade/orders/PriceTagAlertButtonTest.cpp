// The alert button of a chart's price tag, tapped on a screen in a window with the app's routes:
// signed in it offers the price-watch sheet for the tag's price from the screen the chart is on,
// signed out it opens the login route, or on a phone held sideways closes the chart's screen first.
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/PriceAlertRoutes.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "support/WindowTest.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/BVMarketWatchPopupViewController.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class PriceTagAlertButton : public bvtest::RowWindowTest {
protected:
    PriceAlertRoutes saved = PriceAlertRoutes::shared();
    QStringList opened;

    void SetUp() override {
        bvtest::RowWindowTest::SetUp();
        BVMarketWatchPopupViewController::installChartRoutes();
        appNavigator().handle(QStringLiteral("bv://user/login"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
    }
    void TearDown() override {
        appNavigator().reset();
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        PriceAlertRoutes::shared() = saved;
        sys::Device::resetProfile();
        bvtest::RowWindowTest::TearDown();
    }
    // A tag in a chart, a view of `screen`, as the selection puts it there.
    IndicatorLabelV2* tagOn(kit::ViewController* screen) {
        auto* chart = new kit::View;
        screen->view()->addSubview(chart);
        chart->setFrame({0, 100, 375, 300});
        auto* tag = new IndicatorLabelV2(chart);
        tag->label()->setText(QStringLiteral("1.16062"));
        tag->setTriangleDirection(IndicatorLabelV2::Direction::right);
        tag->setGeometry(0, 150, 80, 16);
        tag->show();
        run();
        return tag;
    }
    void tapAlert(IndicatorLabelV2* tag) {
        QToolButton* button = tag->alertButton();
        bvtest::tap(button, QRectF(button->rect()).center());
        run();
    }
};

TEST_F(PriceTagAlertButton, OffersTheWatchSheetFromTheChartsScreenOrTheLogin) {
    struct Case {
        bool signedIn;
        bool sheet;
        QStringList routes;
    };
    for (const Case& c : {Case{true, true, {}}, Case{false, false, {QStringLiteral("bv://user/login")}}}) {
        SCOPED_TRACE(c.signedIn ? "signed in" : "signed out");
        BVUserDefaults::set(c.signedIn ? QStringLiteral("token") : QString(), BVUserDefaultsKey::token);
        opened.clear();
        IndicatorLabelV2* tag = tagOn(root);
        tapAlert(tag);
        auto* sheet = qobject_cast<BVMarketWatchPopupViewController*>(root->presentedViewController());
        EXPECT_EQ(sheet != nullptr, c.sheet);
        if (sheet) {
            EXPECT_EQ(sheet->price, std::optional<QString>(QStringLiteral("1.16062")));
        }
        EXPECT_EQ(opened, c.routes);
        if (root->presentedViewController()) root->dismiss(false);
        run();
        delete tag->parentWidget();
    }
}

// Signed out on a phone held sideways: the chart's screen goes first, then the app is told; no
// login route from the tag.
TEST_F(PriceTagAlertButton, SignedOutSidewaysClosesTheChartsScreenThenTellsTheApp) {
    QStringList events;
    const quint64 observer = sys::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("landscapeNoLogin"), [&](const sys::Notification&) {
            events << (root->presentedViewController() ? QStringLiteral("told while shown") : QStringLiteral("told after closing"));
        });
    auto* landscape = new kit::ViewController;
    root->present(landscape, false);
    run();
    ASSERT_EQ(root->presentedViewController(), landscape);
    sys::Device::setProfile(QSize(812, 375), sys::Device::Idiom::Phone);

    tapAlert(tagOn(landscape));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(events, QStringList{QStringLiteral("told after closing")});
    EXPECT_TRUE(opened.isEmpty());
    sys::NotificationCenter::defaultCenter().removeObserver(observer);
}

} // namespace
