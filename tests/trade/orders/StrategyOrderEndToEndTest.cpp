// An order placed from a running strategy's card against the simulated broker: one tap sends one
// order with the strategy's levels, and the store shows the position (or the pending order while
// the instrument's market is closed) that the broker opened.
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "shared/order/BVTradeOrderPath.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVAIStrategyLevelButton.h"
#include "trade/strategies/order/BVAIStrategyDetailViewController.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Counts the positions inside their groups plus the pending orders, so one placed order counts as
// one whether the market is open or closed.
int storedOrders() {
    int count = 0;
    for (const BVPSPositionModel& group : BVPositionsStore::shared().positionList().value()) count += int(group.list.size());
    return count + int(BVPositionsStore::shared().entrustOrderList().value().size());
}

} // namespace

TEST(StrategyOrderEndToEnd, ATapOnTheCardOpensOneOrderThatTheStoreShows) {
    // The demo account starts empty, so whatever the store shows afterwards the card placed.
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    ASSERT_TRUE(server);
    // The address and the token are set before the reload below, which needs both to reach the
    // simulator as the demo account.
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(nullptr);
    const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    ASSERT_TRUE(token);
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    // The stores are shared by the whole process, so lists left by an earlier test are emptied
    // before anything is counted.
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    account.demoAccount().accept(QStringLiteral("1"));
    // The funds the margin check reads come with the account's lists.
    BVTradeOrderPath::shared().reload(QStringLiteral("1"), {});
    ASSERT_TRUE(bvtest::waitUntil([&] { return funds.fundsPanel().value().has_value(); }));

    auto* screen = new BVAIStrategyDetailViewController;
    screen->setId(QStringLiteral("10101"));
    QPointer<BVAIStrategyDetailViewController> guard(screen);
    {
        // The window lives in its own block and is torn down, deferred deletions included, while
        // the simulator still runs and the token and address are still set.
        auto window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        BVAIStrategyDetailNowView* card = screen->nowView();
        // The screen fills from several answers. The tap waits until the button's title contains
        // "@" and the level button has its multiples, since an earlier tap would act on a
        // half-loaded card.
        ASSERT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().contains(QLatin1Char('@')) && !card->levelButton->multis.isEmpty(); }));

        const QString orderPath = QStringLiteral("app.trading/create_order");
        // Both calls run without returning to the event loop, so the first order cannot have been
        // answered when the second tap comes.
        card->actionButtonAction();
        card->actionButtonAction();  // a second tap while the first runs
        // Waits for the store rather than for the request. If the wait runs out, the printed count
        // tells an order that was not sent from one that was sent but not shown.
        ASSERT_TRUE(bvtest::waitUntil([&] { return storedOrders() == 1; })) << "orders sent: " << server->requestCount(orderPath);
        EXPECT_EQ(server->requestCount(orderPath), 1);
        // Which list holds the order depends on the instrument's market hours. A pending order
        // leaves the positions empty, and the position checks are then skipped.
        const bool opened = !positions.positionList().value().isEmpty();
        if (opened) {
            const BVPSPositionModel& group = positions.positionList().value().first();
            EXPECT_FALSE(group.futureId.isEmpty());
            ASSERT_FALSE(group.list.isEmpty());
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // These settings and stores outlive the test, so they are put back to empty for whichever test
    // runs next in the process.
    BVBaseURLManager::shared().setBaseURLs({});
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    account.demoAccount().accept(QString());
}
