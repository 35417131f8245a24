// The instrument page's bottom bar against the simulated broker: live prices on its buttons, and
// buy → order form → confirm fills one order that the store then holds.
#include "trade/InstrumentPageFixture.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/BackdropColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/control/TextField.h"
#include "kit/control/Keyboard.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorRelay.h"
#include "base/progress/BVProgressHUD.h"
#include "shared/order/BVTradeOrderPath.h"
#include "simulator/SimFaults.h"
#include "trade/orderform/BVTradeOrderFormScreens.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "kit/scroll/ScrollView.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/bottombar/UnitTextField.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigViewController.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(InstrumentBottomBar, BuyOpensTheOrderFormWhoseConfirmationPlacesOneOrder) {
    BVTradeBottomBar::install();
    BVTradeOrderFormScreens::registerScreens();
    // The shell pushes route screens onto the opener's navigation.
    BVRouteScreens::setPresenter([](QObject* screen, QObject* context, BVRoutePresentation) {
        auto* pushed = qobject_cast<kit::ViewController*>(screen);
        auto* navigation = qobject_cast<kit::NavigationController*>(context);
        if (auto* opener = qobject_cast<kit::ViewController*>(context); !navigation && opener) navigation = opener->navigationController();
        if (!pushed || !navigation) return false;
        navigation->pushViewController(pushed, false);
        return true;
    });
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::phone(), false);
        sim.signIn();
        BVUserModel user;  // the trading gate lets an open demo account through
        user.demoOpen = true;
        session.userModel().accept(user);
        account.demoAccount().accept(QStringLiteral("1"));
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        // The buttons carry the live prices.
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        sim.window->layoutIfNeeded();
        const QString dir = bvtest::shotsFolder();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(sim.window.get(), 2), dir + QStringLiteral("/instrument-bottom-bar-phone.png")));

        sim.tap(bar->buyButton());
        BVTradeConfigViewController* form = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            form = qobject_cast<BVTradeConfigViewController*>(sim.page->navigationController()->topViewController());
            // The instrument page's own load can write the bill first: the form has loaded once its
            // title is set from its own answers.
            return form && funds.userBillInfo().value().has_value() && !form->navBar()->titleLabel()->text().isEmpty();
        }));
        EXPECT_EQ(form->futureId(), "135");
        EXPECT_EQ(form->orderType(), 1);
        form->confirmPublish.onNext(rx::Unit{});
        ASSERT_TRUE(bvtest::waitUntil([&] { return !positions.positionList().value().isEmpty(); }));
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/create_order")), 1);
        EXPECT_EQ(positions.positionList().value().first().futureId, "135");
    }
    BVTradeDetailSlots::reset();
    BVRouteScreens::reset();
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    account.demoAccount().accept(QString());
    session.userModel().accept(std::nullopt);
}

// Real taps on the star: signed out it opens the sign-in; signed in it adds the instrument to the
// watchlist (one request, the star lit) and a second tap removes it.
TEST(InstrumentBottomBar, TheStarSignsInThenAddsAndRemovesTheInstrument) {
    BVTradeBottomBar::install();
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://user/login"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    BVInstrumentStore& instruments = BVInstrumentStore::shared();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("137"), kit::DeviceProfile::phone(), false);
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        sim.window->layoutIfNeeded();
        sim.tap(bar->collectButton());
        EXPECT_EQ(opened, QStringList({"bv://user/login"}));

        sim.signIn();
        const QString add = QStringLiteral("app.products/add_user_products");
        const QString remove = QStringLiteral("app.products/del_user_products");
        // Each change's toast follows it a moment later, on this page's window.
        const auto toastReads = [](const char* source) {
            return bvtest::waitUntil([source] { return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == sys::localized(source); });
        };
        sim.tap(bar->collectButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->collectButton()->isSelected(); }));
        EXPECT_TRUE(toastReads("已添加到自选"));
        EXPECT_EQ(sim.server->requestCount(add), 1);
        bool listed = false;
        for (const BVProductModel& product : instruments.userProductList().value()) listed = listed || product.id == QLatin1String("137");
        EXPECT_TRUE(listed);
        sim.tap(bar->collectButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !bar->collectButton()->isSelected(); }));
        EXPECT_TRUE(toastReads("已从自选移除"));
        EXPECT_EQ(sim.server->requestCount(remove), 1);
        EXPECT_EQ(opened.size(), 1);
    }
    appNavigator().reset();
    BVTradeDetailSlots::reset();
    instruments.userProductList().accept({});
}

// The star's change writes the server's watchlist: a second tap while the first change runs is
// dropped, and the first one's reload lights the star.
TEST(InstrumentBottomBar, AStarTappedWhileItsChangeRunsIsDropped) {
    BVTradeBottomBar::install();
    BVInstrumentStore& instruments = BVInstrumentStore::shared();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("137"), kit::DeviceProfile::phone(), false);
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        sim.signIn();
        sim.window->layoutIfNeeded();
        const QString add = QStringLiteral("app.products/add_user_products");
        const QString remove = QStringLiteral("app.products/del_user_products");
        SimFault slow;
        slow.delayMs = 300;
        slow.execute = true;
        sim.server->faults().add(add, slow);
        const QPointF star = bar->collectButton()->convertRect(bar->collectButton()->bounds(), nullptr).center();
        bvtest::tap(sim.window.get(), star);
        bvtest::tap(sim.window.get(), star);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->collectButton()->isSelected(); }));
        // The one change's toast, which follows it a moment later on this page's window.
        EXPECT_TRUE(bvtest::waitUntil([] { return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == sys::localized("已添加到自选"); }));
        sim.time.settle(500);
        EXPECT_EQ(sim.server->requestCount(add), 1);
        EXPECT_EQ(sim.server->requestCount(remove), 0);
        EXPECT_TRUE(bar->collectButton()->isSelected());
        sim.server->faults().reset();
    }
    BVTradeDetailSlots::reset();
    instruments.userProductList().accept({});
}

// One-click switched on and off while the page is open (its own confirmation, or the settings):
// the bar grows to hold the one-click row above the price buttons, and the page's scrolling part
// ends at the bar's top, so the chart's indicator row can still be brought into sight on a short
// phone.
TEST(InstrumentBottomBar, TheBarMakesRoomForTheOneClickRowWhenItIsSwitchedOnWhileThePageIsOpen) {
    BVTradeBottomBar::install();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::named(QStringLiteral("phone-compact")).value(), false);
        sim.signIn();
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        const auto inWindow = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        sim.window->layoutIfNeeded();
        const double plainHeight = bar->frame().height();
        for (bool on : {true, false}) {
            BVOneClickSetting::store(on);
            sim.window->layoutIfNeeded();
            const QRectF barRect = inWindow(bar);
            const QRectF buy = inWindow(bar->buyButton());
            EXPECT_DOUBLE_EQ(barRect.bottom(), sim.window->bounds().height()) << on;
            EXPECT_LE(buy.bottom(), barRect.bottom() + 0.5) << on;
            EXPECT_LE(inWindow(sim.page->bgScrollView()).bottom(), barRect.top() + 0.5) << on;
            if (on) EXPECT_LE(inWindow(bar->oneClickView()).bottom(), buy.top() + 0.5);
            else EXPECT_DOUBLE_EQ(bar->frame().height(), plainHeight);
        }
    }
    BVTradeDetailSlots::reset();
}

// Signed out, the share button and the landscape chart's alert (which closes the chart first and
// then asks the page) open the sign-in route with the page as context, and nothing is pictured.
TEST(InstrumentBottomBar, SignedOutTheShareButtonAndTheLandscapeAlertOpenTheSignIn) {
    BVTradeBottomBar::install();
    std::vector<std::pair<QString, QObject*>> opened;
    appNavigator().handle(QStringLiteral("bv://user/login"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        opened.emplace_back(url.toString(), context);
        return true;
    });
    {
        InstrumentPageOnSimulator sim(QStringLiteral("137"), kit::DeviceProfile::phone(), false);
        int delivered = 0;
        BVTradeDetailsViewController::setShareDelivery([&](BVTradeDetailsViewController&, const QImage&, const QImage&, const QImage&) { ++delivered; });
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        sim.window->layoutIfNeeded();
        sim.tap(bar->shareButton());
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeNoLogin);
        ASSERT_EQ(opened.size(), 2u);
        for (const auto& [route, context] : opened) {
            EXPECT_EQ(route, "bv://user/login");
            EXPECT_EQ(context, sim.page);
        }
        EXPECT_EQ(delivered, 0);
    }
    appNavigator().reset();
    BVTradeDetailSlots::reset();
}

// Typing the one-click lots: the bar rides on the keyboard with its one-click row just above the
// keys; a tap on a control of the bar keeps the typing, a tap elsewhere on the page ends it and the
// bar goes back down.
TEST(InstrumentBottomBar, TheBarRidesOnTheKeyboardWhileTheLotsAreTyped) {
    BVTradeBottomBar::install();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::phone(), false);
        sim.signIn();
        BVOneClickSetting::store(true);
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
        sim.window->show();
        QApplication::setActiveWindow(sim.window.get());
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')); }));
        sim.time.settle();
        const auto inWindow = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        const double bottom = sim.window->bounds().height();
        ASSERT_DOUBLE_EQ(inWindow(bar).bottom(), bottom);
        BVDetailOneClickEditView* lots = bar->oneClickView()->editView();
        ASSERT_FALSE(bar->oneClickView()->isHidden());

        lots->editTextField()->becomeFirstResponder();
        sim.time.settle();
        ASSERT_TRUE(kit::Keyboard::isVisible(sim.window.get()));
        const QRectF keys = kit::Keyboard::frame(sim.window.get());
        EXPECT_NEAR(inWindow(bar->oneClickView()).bottom(), keys.top(), 1) << "the one-click row sits on the keys";
        EXPECT_NEAR(inWindow(bar).top(), keys.top() - scaledToWidth(66), 1);
        EXPECT_LE(inWindow(sim.page->bgScrollView()).bottom(), inWindow(bar).top() + 0.5);
        // The range bubble stands above the lots field, over the page above the bar, drawn whole.
        BVTradeTipView* tip = bar->oneClickView()->tipView();
        ASSERT_FALSE(tip->isHidden());
        const QRectF bubble = inWindow(tip);
        EXPECT_NEAR(bubble.bottom(), inWindow(lots).top() - scaledToWidth(2), 0.5);
        EXPECT_NEAR(bubble.center().x(), inWindow(lots).center().x(), 0.5);
        EXPECT_LT(bubble.top(), inWindow(bar).top()) << "it rises above the bar";
        const QImage shot = kit::renderView(sim.window.get(), 1);
        EXPECT_EQ(shot.pixelColor(QPointF(bubble.left() + 3, bubble.top() + 3).toPoint()).rgb(), GlobalPicker::tipBackground().rgb());

        sim.tap(lots->plusButton());
        sim.time.settle();
        EXPECT_TRUE(kit::Keyboard::isVisible(sim.window.get())) << "a control keeps the typing";

        kit::View* chartArea = sim.page->bgScrollView();
        const QRectF visible = inWindow(chartArea);
        bvtest::tap(sim.window.get(), QPointF(visible.center().x(), visible.top() + 70));
        sim.time.settle();
        EXPECT_FALSE(kit::Keyboard::isVisible(sim.window.get()));
        EXPECT_DOUBLE_EQ(inWindow(bar).bottom(), bottom);
        EXPECT_TRUE(tip->isHidden()) << "the bubble goes with the typing";
        BVOneClickSetting::store(false);
    }
    BVTradeDetailSlots::reset();
}

// A one-click buy whose positions reload fails after the broker took the order: the order stands
// (it was sent once), but no success follows (no opened message, no attribution); once the lists
// reload again, the next tap's order shows its success.
TEST(InstrumentBottomBar, AOneClickOrderWhoseReloadFailsShowsNoSuccess) {
    BVTradeBottomBar::install();
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    {
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::phone(), false);
        sim.signIn();
        BVOneClickSetting::store(true);
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
        BVUserModel user;  // the trading gate lets an open demo account through
        user.isRealName = QStringLiteral("1");
        user.demoOpen = true;
        session.userModel().accept(user);
        account.demoAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded && funds.fundsPanel().value().has_value(); }));
        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return bar->showsOneClick() && bar->oneClickView()->cashView()->buyCashLabel()->text() != QLatin1String("0.22")
                && bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.'));
        }));
        const qsizetype attributed = BVServiceLog::calls(QStringLiteral("attribution")).size();
        SimFault fault;
        fault.status = 400;  // refused: no retry
        fault.remaining = 1000;
        sim.server->faults().add(QStringLiteral("app.trading/chicang"), fault);
        sim.tap(bar->buyButton());
        const QString orderPath = QStringLiteral("app.trading/create_order");
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(orderPath) == 1 && !BVProgressHUD::isShowNow(); }));
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.trading/chicang")) > 0; }));
        sim.time.settle(2000);
        EXPECT_EQ(sim.server->requestCount(orderPath), 1) << "never sent again";
        EXPECT_EQ(BVServiceLog::calls(QStringLiteral("attribution")).size(), attributed) << "no success for an order the lists do not show";
        EXPECT_TRUE(positions.positionList().value().isEmpty()) << "the store keeps what it had";

        sim.server->faults().reset();  // the faults and the counts start afresh
        sim.tap(bar->buyButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return BVServiceLog::calls(QStringLiteral("attribution")).size() == attributed + 1; }))
            << sim.server->requestCount(orderPath) << " orders";
        EXPECT_EQ(sim.server->requestCount(orderPath), 1) << "one more order";
        EXPECT_EQ([&] { int n = 0; for (const BVPSPositionModel& g : positions.positionList().value()) n += int(g.list.size()); return n; }(), 2) << "the reloaded lists show both orders";
        BVOneClickSetting::store(false);
    }
    BVTradeDetailSlots::reset();
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    session.userModel().accept(std::nullopt);
    account.demoAccount().accept(QString());
}
