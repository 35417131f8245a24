// One-click orders from the instrument page's bottom bar against the simulated broker: one order
// per tap run, the position in the fold-out with its count, and a quick close that empties it.
#include "trade/InstrumentPageFixture.h"

#include "base/BVProgressHUD.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/records/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/BehaviorRelay.h"
#include "sys/NotificationCenter.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/Label.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/list/BVPSPositionCells.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "support/TestSupport.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVDetailOneClickViews.h"
#include "trade/instrument/BVTradeDetailSlots.h"
#include "trade/instrument/BVTradeDetailsViewController.h"
#include "shared/order/BVTradeOrderPath.h"
#include "shell/services/BVInstrumentPositionsPiece.h"

#include <gtest/gtest.h>

namespace {
void picture(kit::Window* window, const QString& name) {
    const QString dir = bvtest::shotsFolder();
    window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window, 2), dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}
} // namespace

TEST(InstrumentFoldOut, OneClickBuyFillsOnceShowsInTheFoldOutAndQuickCloseEmptiesIt) {
    BVTradeBottomBar::install();
    BVInstrumentPositionsPiece::install();
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    BVUserDefaults::set(true, BVUserDefaultsKey::quickOrder);
    BVUserDefaults::set(true, BVUserDefaultsKey::quickClose);
    {
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::phone(), false);
        sim.signIn();
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
        BVUserModel user;
        user.isRealName = QStringLiteral("1");
        user.openMoni = true;
        session.userModel().accept(user);
        account.moniAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded && funds.fundsPanel().value().has_value(); }));

        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        auto* fold = sim.page->view()->findChild<BVTradePositionBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(fold, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return bar->showsOneClick() && bar->oneClickView()->cashView()->buyCashLabel()->text() != QLatin1String("--")
                && bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.'));
        }));
        EXPECT_TRUE(fold->isHidden());
        picture(sim.window.get(), QStringLiteral("instrument-bar-one-click-phone"));

        // A double tap places one order.
        sim.tap(bar->buyButton());
        sim.tap(bar->buyButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !funds.positionList().value().isEmpty(); }));
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/create_order")), 1);
        EXPECT_EQ(funds.positionList().value().first().futureId, "135");
        ASSERT_TRUE(bvtest::waitUntil([&] { return !fold->isHidden(); }));
        EXPECT_EQ(fold->titleView()->numberLabel()->text(), "1");

        // Unfolded, the card's close button closes the position at once. The order's loading cover
        // takes every tap until the order has run to its end; the opened card at the top does not
        // lie over the strip.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !BVProgressHUD::isShowNow(); }));
        sim.window->layoutIfNeeded();
        sim.tap(fold->titleView());
        EXPECT_TRUE(sim.page->positionsExpanded());
        sim.window->layoutIfNeeded();
        BVPSPositionsOneCell* card = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            sim.window->layoutIfNeeded();
            card = fold->findChild<BVPSPositionsOneCell*>();
            return card && card->isVisibleTo(sim.window.get());
        }));
        picture(sim.window.get(), QStringLiteral("instrument-fold-out-phone"));
        ASSERT_NE(card->orderView()->closeButton(), nullptr);
        sim.tap(card->orderView()->closeButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return funds.positionList().value().isEmpty(); }));
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang")), 1);
        ASSERT_TRUE(bvtest::waitUntil([&] { return fold->isHidden(); }));
        EXPECT_FALSE(sim.page->positionsExpanded());
    }
    BVTradeDetailSlots::reset();
    BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
    BVUserDefaults::set(false, BVUserDefaultsKey::quickClose);
    funds.positionList().accept({});
    funds.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    session.userModel().accept(std::nullopt);
    account.moniAccount().accept(QString());
}
