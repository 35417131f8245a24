#pragma once
// The positions tab against the simulated broker on loopback ports: its REST answers, the live
// quotes of the market stream and the close events of the user stream, the demo users signed in.
#include "base/alert/BVAlertView.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVResponseRecords.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVPositionsServices.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "support/FakeToast.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/SignedInUser.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace bvtest {

// The streams' address the app keeps, set to the simulator's `config` (as the server writes it).
void useSocketConfig(const QJsonObject& config);

inline int orderCount(const QList<BVPSPositionModel>& groups) {
    int count = 0;
    for (const BVPSPositionModel& group : groups) count += int(group.list.size());
    return count;
}

inline int orderCount(const QJsonArray& groups) {
    int count = 0;
    for (const QJsonValue& group : groups) count += int(group[QStringLiteral("list")].toArray().size());
    return count;
}

// The tab in a window of `profile`, signed in as `email` on the simulator (quotes 20 a second),
// with both streams.
// Animations, the request manager's and the close results' timers run in paced virtual time.
struct TabOnSimulator {
    PacedTime time;
    SentRequests sent;
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    std::unique_ptr<SimServer> server;
    QString userId;
    std::unique_ptr<BVWebSocketManager> market;
    std::unique_ptr<BVUserSocketManager> user;
    std::unique_ptr<BVCloseSuccessManage> closer;
    QList<QList<BVCloseSummaryItem>> summaries;
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::unique_ptr<kit::Window> window;
    BVPositionsViewController* tab = nullptr;

    explicit TabOnSimulator(const QString& email, const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created || !(*created)->start(0)) {
            ADD_FAILURE() << "the simulator does not start";
            return;
        }
        server = std::move(*created);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        const auto token = server->state().login(email, QString(), QStringLiteral("Demo1234!"));
        if (!token) {
            ADD_FAILURE() << "cannot sign in as " << email.toStdString();
            return;
        }
        userId = server->state().userIdForToken(*token).value_or(QString());
        server->state().signedInOn(*token, QStringLiteral("DEVICE-1"));
        storeToken(*token);
        useSocketConfig(server->state().socketConfig());
        acceptUserRecord(session, server->state().userRecord(userId));
        account.demoAccount().accept(QStringLiteral("1"));

        market = std::make_unique<BVWebSocketManager>(BVWebSocketManager::Services::live());
        market->bindStore(positions);
        market->socketManager()->connect();
        BVUserSocketManager::Services env = BVUserSocketManager::Services::live();
        env.session = &session;
        env.account = &account;
        env.positions = &positions;
        env.funds = &funds;
        env.deviceIdentifier = [] { return QStringLiteral("DEVICE-1"); };
        user = std::make_unique<BVUserSocketManager>(env);
        BVCloseSuccessManage::Services closing;
        closing.trades = user->tradeSubject.asObservable();
        closing.mainScheduler = time.clock;
        closing.presenter.showCloseNotice = [](const BVTradeCloseNotice&) {};
        closing.presenter.showCloseAllSuccess = [this](const QList<BVCloseSummaryItem>& items) { summaries.append(items); };
        closing.presenter.ratingPrompt = [](double) {};
        closing.presenter.closeCompleted = [] {};
        closer = std::make_unique<BVCloseSuccessManage>(closing);
        user->awaitsCloseResult = [this](const QString& ordersn) { return closer->awaits(ordersn); };
        user->socketManager()->connect();

        BVPositionsServices services = BVPositionsServices::live();
        services.closer = closer.get();
        services.quoteFeed = BVQuoteFeed::of(*market);
        services.toast = toast;
        window = std::make_unique<kit::Window>(profile);
        // Key before the screens are built, so that they read this device's status bar and insets.
        window->makeKey();
        tab = new BVPositionsViewController(services);
        window->setRootViewController(new kit::NavigationController(tab));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~TabOnSimulator() {
        BVAlertView::hideAlert();
        window.reset();
        user.reset();
        market.reset();
        setSocketAddress(std::nullopt);
        BVBaseURLManager::shared().setBaseURLs({});
        BVApiManager::shared().setScheduler(nullptr);
        clearLoginSession();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The app's own quote stream on this simulator's figures, as the detail screens read it.
    void streamAppQuotes() {
        BVWebSocketManager& quotes = BVWebSocketManager::shared();
        quotes.bindStore(positions);
        quotes.socketManager()->connect();
    }
    // A stored buy of a coin, whose market is open every day, so that its live price comes
    // whatever the day.
    std::optional<BVPSPositionItemModel> everyDayBuyOrder() const {
        const QStringList everyDay{"BTCUSD", "ETHUSD", "LTCUSD", "SOLUSD", "XRPUSD"};
        for (const BVPSPositionModel& group : positions.positionList().value())
            if (group.orderType == QLatin1String("1") && !group.list.isEmpty() && everyDay.contains(group.list.first().quoteCode))
                return group.list.first();
        return std::nullopt;
    }
    QJsonArray brokerPositions(const QString& demoMode) const { return server->book().positions(userId, demoMode, QString()); }
    // Pulls the tab and waits until the pull has ended with the store holding what the broker holds.
    [[nodiscard]] bool refreshed(const QString& demoMode) {
        const int before = server->requestCount(QStringLiteral("app.trading/chicang"));
        tab->beginRefresh();
        return bvtest::waitUntil([&] {
            return server->requestCount(QStringLiteral("app.trading/chicang")) > before && funds.userBillInfo().value()
                   && orderCount(positions.positionList().value()) == orderCount(brokerPositions(demoMode));
        });
    }
};

} // namespace bvtest
