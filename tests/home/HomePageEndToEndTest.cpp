// The home tab against the simulated broker: it opens on its banners and announcements, a pull
// reloads them, a banner tap asks a signed-out user to sign in, a signed-in user switches to the
// demo account (the trade tab follows) and a coupon claim is sent once however often it is tapped.
#include "base/pager/FSPagerView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "home/home/BVHomeButtonView.h"
#include "home/home/BVHomeAfficheView.h"
#include "home/home/BVHomeBannerView.h"
#include "home/home/BVHomeHeaderView.h"
#include "base/strip/BVPagingListView.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVHomeViewModel.h"
#include "home/popups/BVPopupHandler.h"
#include "home/popups/BVPopupViews.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Routes the home page opens, recorded instead of opened.
struct OpenedRoutes {
    QStringList routes;
    OpenedRoutes() {
        for (const char* pattern : {"bv://user/login", "bv://page/root", "bv://account/rewards", "bv://account/notice/detail", "bv://home/economic/events",
                                    "bv://home/strategy/report"})
            appNavigator().handle(QString::fromLatin1(pattern), [this](const QUrl& url, const QVariantMap&, QObject*) {
                routes.append(url.toString());
                return true;
            });
    }
    ~OpenedRoutes() {
        for (const char* pattern : {"bv://user/login", "bv://page/root", "bv://account/rewards", "bv://account/notice/detail", "bv://home/economic/events",
                                    "bv://home/strategy/report"})
            appNavigator().handle(QString::fromLatin1(pattern), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
    }
};

TEST(HomePageEndToEnd, LoadRefreshSignInSwitchAndClaim) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    OpenedRoutes opened;

    kit::Window window;
    auto* tabs = new kit::TabBarController;
    auto* home = new BVHomeViewController(BVHomeServices::live());
    tabs->setViewControllers({new kit::NavigationController(home), new kit::NavigationController(new kit::ViewController)});
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();

    // The page opens on the server's banners and announcements.
    BVHomeHeaderView* header = home->headerView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return header->bannerView()->bannerList().size() == 5 && header->afficheView()->modelList().size() == 3; }));
    EXPECT_EQ(header->afficheView()->modelList().first().title, "Trading hours over the holiday");
    // Each announcement of the strip opens the page of that announcement, under the same title.
    for (int i = 0; i < 3; ++i) {
        const BVNoticeModel notice = header->afficheView()->modelList().at(i);
        header->afficheView()->tapItem(i);
        ASSERT_FALSE(opened.routes.isEmpty());
        const QString id = QUrlQuery(QUrl(opened.routes.takeLast())).queryItemValue(QStringLiteral("a"));
        EXPECT_EQ(id, notice.id);
        const std::optional<QJsonObject> page = server->messages().announcement(id, QStringLiteral("en"));
        ASSERT_TRUE(page) << id.toStdString();
        EXPECT_EQ(page->value(QStringLiteral("title")).toString(), notice.title) << i;
    }
    EXPECT_EQ(server->requestCount(QStringLiteral("app.activity/banner_activity")), 1);

    // A pull loads banners and announcements again and ends.
    const int banners = server->requestCount(QStringLiteral("app.index/block_list"));
    home->beginRefresh();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !home->isRefreshing(); }));
    EXPECT_EQ(server->requestCount(QStringLiteral("app.index/block_list")), banners + 1);
    EXPECT_EQ(server->requestCount(QStringLiteral("app.activity/banner_activity")), 1) << "a pull leaves the adverts";

    // Signed out: the banner for signed-in users asks to sign in; the open one opens its route.
    header->bannerView()->tapItem(1);
    header->bannerView()->tapItem(0);
    EXPECT_EQ(opened.routes, (QStringList{"bv://user/login", "bv://page/root?a=1"}));
    // The weekly calendar and the strategy reports are a banner away, signed in or not.
    header->bannerView()->tapItem(3);
    header->bannerView()->tapItem(4);
    EXPECT_EQ(opened.routes.mid(2), (QStringList{"bv://home/economic/events", "bv://home/strategy/report"}));
    // Every shortcut asks a signed-out user to sign in.
    bvtest::tapOn(&window, header->buttonView()->button(2));
    EXPECT_EQ(opened.routes.last(), "bv://user/login");

    // Signed in with the real account: the switch goes to the demo account and the trade tab.
    const auto token = server->state().login(QStringLiteral("demo.low@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    ASSERT_TRUE(token);
    const QString userId = server->state().userIdForToken(*token).value_or(QString());
    server->state().setUserValue(userId, QStringLiteral("moni"), QStringLiteral("0"));
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    storeSignedInUser(BVSessionStore::shared(), BVAccountStore::shared(), BVFundsStore::shared(),
                      BVUserModel(sys::JSON(server->state().userRecord(userId))));
    ASSERT_EQ(BVAccountStore::shared().demoAccount().value(), "0");
    bvtest::tapOn(&window, header->buttonView()->button(0));
    ASSERT_TRUE(bvtest::waitUntil([&] { return tabs->selectedIndex() == 1; }));
    EXPECT_EQ(server->state().userRecord(userId).value(QStringLiteral("moni")).toString(), "1");
    EXPECT_EQ(BVAccountStore::shared().demoAccount().value(), "1");
    EXPECT_EQ(header->buttonView()->buttons().first().title, sys::localized(QStringLiteral("实盘交易")));

    // The coupon popup's claim: a second tap while the first runs sends nothing more.
    BVHomeCouponModel coupon(sys::JSON(QJsonObject{{"id", "55"}, {"show_nums", "1"}, {"show_pageid_arr", QJsonArray{"home"}}}));
    coupon.save();
    std::make_shared<BVCouponPopupHandler>(QStringLiteral("home"))->handle();
    auto* popup = window.findChild<BVHomeCouponView*>();
    ASSERT_NE(popup, nullptr);
    bool closed = false;
    popup->closeAction = [&closed] { closed = true; };
    bvtest::tapOn(&window, popup->getButton());
    bvtest::tapOn(&window, popup->getButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return closed; }));
    time.settle(200);
    EXPECT_EQ(server->requestCount(QStringLiteral("app.coupon/get_coupon")), 1);

    // The simulator's forced-version switch changes what the start-up check offers.
    QNetworkAccessManager manager;
    QNetworkRequest force(server->baseUrl().resolved(QUrl(QStringLiteral("/sim/version"))));
    force.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = manager.post(force, QByteArray(R"({"newversion":"2.0.0","enforce":"1","show_pageid_arr":["home"]})"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); }));
    const QJsonObject forced = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response")).toObject();
    EXPECT_EQ(forced.value(QStringLiteral("enforce")).toString(), "1");
    EXPECT_EQ(forced.value(QStringLiteral("newversion")).toString(), "2.0.0");
    reply->deleteLater();

    window.setRootViewController(nullptr);
    BVHomeCouponModel::remove();
    BVBaseURLManager::shared().setBaseURLs({});
    BVApiManager::shared().setScheduler(nullptr);
    clearLoginSession();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace


// Dragged up as far as it goes, the page pins its title bar right under the navigation bar, the three
// titles whole below it, on a phone, a compact phone and a tablet (whose safe areas differ).
TEST(HomePageEndToEnd, TheTitleBarPinsUnderTheBarWithItsTitlesShowing) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        bvtest::PacedTime time;
        std::unique_ptr<SimServer> server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        {
            kit::Window window(profile);
            auto* tabs = new kit::TabBarController;
            auto* home = new BVHomeViewController(BVHomeServices::live());
            tabs->setViewControllers({new kit::NavigationController(home), new kit::NavigationController(new kit::ViewController)});
            window.setRootViewController(tabs);
            window.makeKeyAndVisible();
            window.layoutIfNeeded();
            time.settle(1000);
            window.layoutIfNeeded();
            const QRectF page = home->mainScrollView()->convertRect(home->mainScrollView()->bounds(), nullptr);
            for (int drag = 0; drag < 3; ++drag) {
                const QPointF from(page.center().x(), page.top() + page.height() * 0.7);
                bvtest::mouse(&window, QEvent::MouseButtonPress, from);
                for (int i = 1; i <= 12; ++i) {
                    time.settle(16);
                    bvtest::mouse(&window, QEvent::MouseMove, from - QPointF(0, 30.0 * i));
                }
                time.settle(200);
                bvtest::mouse(&window, QEvent::MouseButtonRelease, from - QPointF(0, 360));
                time.settle(1500);
            }
            window.layoutIfNeeded();
            EXPECT_NEAR(home->mainScrollView()->contentOffset().y(), std::floor(home->headerHeight()), 0.5) << "the header scrolled away";
            const double barBottom = home->navBar()->convertRect(home->navBar()->bounds(), nullptr).bottom();
            BVPagingTitleBar* titles = home->pagingView()->titleBar();
            EXPECT_NEAR(titles->convertRect(titles->bounds(), nullptr).top(), barBottom, 0.5);
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(titles->titleButton(i));
                const QRectF title = titles->titleButton(i)->convertRect(titles->titleButton(i)->bounds(), nullptr);
                EXPECT_GE(title.top(), barBottom - 0.5) << i << ": the title below the bar";
            }
        }
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
