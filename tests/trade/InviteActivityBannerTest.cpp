// The instrument page's activity banner in a window: shown only for an instrument with an activity,
// a tap opens the activity sheet with the activity's id and the banner as its delegate, whose calls
// switch the instrument or open a route on the page's stack.
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/lottie/LottieView.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "trade/instrument/page/BVTradeDetailActivityView.h"

#include <gtest/gtest.h>

namespace {

class InviteActivityBanner : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    kit::NavigationController* navigation = new kit::NavigationController(page);
    BVTradeDetailActivityView* banner = new BVTradeDetailActivityView;
    QStringList opened;

    void SetUp() override {
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        page->view()->addSubview(banner);
        banner->setFrame({0, 700, 375, 36});
        BVURLNavigator::shared().handle(QStringLiteral("bv://account/funds/change/detai"), [this](const QUrl& url, const QVariantMap&, QObject* context) {
            opened << url.toString() + (context == navigation ? QString() : QStringLiteral(" (elsewhere)"));
            return true;
        });
        run();
    }
    void TearDown() override {
        BVURLNavigator::shared().reset();
        BVRouteScreens::add(BVScreenName::activityDetailSheet, {});
        bvtest::WindowTest::TearDown();
    }
};

TEST_F(InviteActivityBanner, FollowsTheInstrumentsActivity) {
    // The gift is the looping vector animation, playing from the start.
    EXPECT_TRUE(banner->iconView()->isAnimationPlaying());
    EXPECT_EQ(banner->iconView()->frame().size(), QSizeF(scaledToWidth(18), scaledToWidth(18)));
    banner->setActivity(std::nullopt);
    EXPECT_TRUE(banner->isHidden());
    banner->setActivity(BVTradeProductActivity(sys::JSON(QJsonObject{{"activity_id", "7"}, {"product_detail_title", "Trade metals this week"}})));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->valueLabel()->text(), "Trade metals this week");
    EXPECT_EQ(banner->id, "7");
    banner->setActivity(std::nullopt);
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(banner->id, "7");
    // A long title wraps and shrinks to fit the banner rather than losing its end; the link keeps its place.
    banner->setActivity(BVTradeProductActivity(sys::JSON(QJsonObject{
        {"activity_id", "8"}, {"product_detail_title", "Trade gold, silver and oil this week and earn a rebate on every lot you close before Sunday"}})));
    run();
    EXPECT_FALSE(banner->valueLabel()->isTruncated());
    EXPECT_LE(banner->valueLabel()->frame().right(), banner->seeLabel()->frame().left() - scaledToWidth(10) + 0.5);
}

TEST_F(InviteActivityBanner, ATapOpensTheSheetWhoseCallsReachThePage) {
    banner->setActivity(BVTradeProductActivity(sys::JSON(QJsonObject{{"activity_id", "7"}, {"product_detail_title", "Rebates"}})));
    run();
    // Without the sheet a tap does nothing.
    bvtest::tapOn(window.get(), banner);
    run();
    EXPECT_EQ(page->presentedViewController(), nullptr);

    BVRouteScreens::add(BVScreenName::activityDetailSheet, [] {
        auto* sheet = new kit::ViewController;
        sheet->setObjectName(QStringLiteral("activitySheet"));
        return sheet;
    });
    QStringList switched;
    banner->onSwitchToDetail = [&switched](const QString& id) { switched << id; };
    bvtest::tapOn(window.get(), banner);
    run();
    kit::ViewController* sheet = page->presentedViewController() ? page->presentedViewController() : navigation->presentedViewController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->property("id").toString(), "7");
    auto* delegate = sheet->property("delegate").value<QObject*>();
    ASSERT_EQ(delegate, banner);
    QMetaObject::invokeMethod(delegate, "switchToDetail", Q_ARG(QString, QStringLiteral("114")));
    QMetaObject::invokeMethod(delegate, "pushRoute", Q_ARG(QString, QStringLiteral("bv://account/funds/change/detai?a=9")));
    EXPECT_EQ(switched, QStringList{"114"});
    EXPECT_EQ(opened, QStringList{"bv://account/funds/change/detai?a=9"});
}

// The banner answers a tap anywhere on it, its gift included, and not a drag that starts on it.
TEST_F(InviteActivityBanner, OpensOnATapNotOnADrag) {
    banner->setActivity(BVTradeProductActivity(sys::JSON(QJsonObject{{"activity_id", "7"}, {"product_detail_title", "Rebates"}})));
    BVRouteScreens::add(BVScreenName::activityDetailSheet, [] { return new kit::ViewController; });
    run();
    const auto presented = [this] { return page->presentedViewController() ? page->presentedViewController() : navigation->presentedViewController(); };
    const QPointF centre = banner->convertRect(banner->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, centre);
    for (int step = 1; step <= 5; ++step) {
        bvtest::mouse(window.get(), QEvent::MouseMove, centre + QPointF(10 * step, 0));
        run(16);
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, centre + QPointF(50, 0));
    run();
    EXPECT_EQ(presented(), nullptr);
    bvtest::tapOn(window.get(), banner->iconView());
    run();
    EXPECT_NE(presented(), nullptr);
}

// A route asked for by a banner that no screen holds still reaches the navigator, with nothing to
// push from.
TEST_F(InviteActivityBanner, ARouteFromABannerOffScreenStillReachesTheNavigator) {
    BVTradeDetailActivityView loose;
    QMetaObject::invokeMethod(&loose, "pushRoute", Q_ARG(QString, QStringLiteral("bv://account/funds/change/detai?a=3")));
    EXPECT_EQ(opened, QStringList{"bv://account/funds/change/detai?a=3 (elsewhere)"});
}

} // namespace
