// The home tab in a window on fake requests: the header takes the lists, a hot instrument's tap
// opens its page, drags in the header lock the page, and the tab item turns into back-to-top
// once the header has scrolled away (and back on the way down or when the tab is left).
#include "foundation/BVHomeNames.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVURLNavigator.h"
#include "home/home/BVHomeHeaderView.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVHomeViewModel.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/Window.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/WindowTest.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct HomeScreenTest : bvtest::WindowTest {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVHomeViewController* home = nullptr;
    QList<bool> styles;
    QStringList opened;
    rx::DisposeBag bag;

    void SetUp() override {
        requests->answers[BVAPI::Case::homeBanner] = sys::JSON(QJsonArray{QJsonObject{{"id", "1"}, {"url", "bv://page/root?a=1"}}});
        requests->answers[BVAPI::Case::homeNotice] = sys::JSON(QJsonArray{QJsonObject{{"id", "31"}, {"title", "Holiday hours"}}});
        requests->answers[BVAPI::Case::userActiveBanner] = sys::JSON(QJsonArray());
        appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::homeTabItemStyle, [this](const sys::Notification& note) {
            styles.append(note.userInfo.value(QStringLiteral("backToTop")).toBool());
        }, bag);
        BVHomeServices services;
        services.requests = requests;
        home = new BVHomeViewController(services);
        window->setRootViewController(new kit::NavigationController(home));
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        appNavigator().handle(QStringLiteral("bv://trade/product/detail"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        bag = rx::DisposeBag();
        bvtest::WindowTest::TearDown();
    }
};

} // namespace

TEST_F(HomeScreenTest, ListsTapsLocksAndTheBackToTopItem) {
    EXPECT_EQ(home->headerView()->bannerView()->bannerList().size(), 1);
    EXPECT_EQ(home->headerView()->afficheView()->modelList().first().title, "Holiday hours");
    EXPECT_FALSE(home->headerView()->isShowAdvert());
    EXPECT_DOUBLE_EQ(home->headerHeight(), BVHomeHeaderView::initialHeight());

    auto& centre = sys::NotificationCenter::defaultCenter();
    centre.post(BVNotificationName::hotProductClick, {}, QVariantMap{{QStringLiteral("id"), QStringLiteral("12")}});
    centre.post(BVNotificationName::hotProductClick);
    EXPECT_EQ(opened, (QStringList{"bv://trade/product/detail?a=12", "bv://trade/product/detail?a="}));

    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), false}});
    EXPECT_FALSE(home->mainScrollView()->isScrollEnabled());
    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), QStringLiteral("yes")}});
    EXPECT_FALSE(home->mainScrollView()->isScrollEnabled()) << "no Boolean value changes nothing";
    centre.post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), true}});
    EXPECT_TRUE(home->mainScrollView()->isScrollEnabled());

    styles.clear();
    home->mainScrollView()->setContentOffset({0, home->headerHeight()});
    EXPECT_EQ(styles, QList<bool>{true});
    home->mainScrollView()->setContentOffset({0, home->headerHeight() / 2});
    EXPECT_EQ(styles, (QList<bool>{true, false}));

    // Re-tapping the tab while the header is away goes back to the top.
    home->mainScrollView()->setContentOffset({0, home->headerHeight()});
    centre.post(BVNotificationName::homeTopClickKey);
    run();
    EXPECT_LT(home->scrollRatio(), 1);
    EXPECT_FALSE(styles.last());
}
