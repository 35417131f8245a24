#pragma once
// The pending orders' and the position history's screens against the simulated broker on a loopback
// port, the demo user signed in, in a window; pictures written to $BV_SCREENSHOT_DIR (else the
// test's data folder) as positions-<name>.png.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/RunningSimulator.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <memory>

namespace bvtest {

inline QString shot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QStringLiteral("/positions-") + name + QStringLiteral(".png");
}

struct BrokerOnWindow {
    // Animations and the request manager's timers; the requests it sends.
    PacedTime time;
    SentRequests sent;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;

    explicit BrokerOnWindow(kit::ViewController* root, const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        storeToken(token.value_or(QString()));
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("1"));
        window = std::make_unique<kit::Window>(profile);
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~BrokerOnWindow() {
        BVAlertView::hideAlert();
        window.reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        storeToken(QVariant());
        BVAccountStore& account = BVAccountStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        positions.entrustOrderList().accept({});
        account.demoAccount().accept(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The demo account's pending orders, loaded into the store as the tab loads them.
    void loadPending();
    // A tap on `view` where the window shows it.
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    // A tap on `view` of the alert the last tap put up, once the alert has popped up to its size.
    void tapOnAlert(kit::View* view) {
        time.settle(150);
        tapOn(view);
    }
    void picture(const QString& name) {
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), shot(name)));
    }
    int pendingOnServer() const {
        return int(server->book().pendingOrders(QStringLiteral("10086"), QStringLiteral("1"), QString()).size());
    }
    // The error view `screen` shows once its one request to `path` has failed; null when none shows.
    BVErrorView* shownErrorView(kit::ViewController* screen, const QString& path) {
        BVErrorView* error = nullptr;
        const bool shown = bvtest::waitUntil([&] {
            error = screen->view()->findChild<BVErrorView*>();
            return server->requestCount(path) == 1 && error && !error->isHidden();
        }, 15000);
        return shown ? error : nullptr;
    }
};

} // namespace bvtest
