/*
 * Runs a screen against a simulated server in the same process: signs a demo user in, routes the
 * app's requests to the server and shows the screen in a window. A test makes a page with
 * alertPage, gives it to the constructor or pushes it later, waits for alertPageLoaded, then taps
 * and compares what the app shows with what the server's book holds. The base address, token,
 * session user and routes are shared by the whole process, so the destructor clears them, and two
 * instances alive at once would overwrite each other.
 */
#pragma once

// What the price-alert end-to-end tests share: a window over the simulator on a loopback port, and
// the alert page made and loaded for an instrument.

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "base/strip/BVSegmentedListContainerView.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "support/SignedInUser.h"
#include "support/StoredToken.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "support/FakeToast.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "trade/alerts/page/BVPermissionDeniedView.h"
#include "trade/alerts/page/BVAlertPermissionsViewController.h"
#include "trade/alerts/lists/BVAlertsListViewController.h"
#include "trade/alerts/lists/BVHubMarketAddViewController.h"
#include "trade/alerts/lists/BVHubMarketListScreens.h"
#include "trade/alerts/lists/BVHubMarketViewController.h"
#include "trade/alerts/BVMarketWatchPopupViewController.h"
#include "trade/alerts/page/BVPriceAlertsChangeView.h"
#include "trade/alerts/page/BVPriceAlertsInfoView.h"
#include "trade/alerts/page/BVPriceAlertsSettingView.h"
#include "trade/alerts/page/BVPriceAlertsWatchSettingView.h"
#include "trade/alerts/page/SettingEveryButton.h"
#include "trade/alerts/page/SettingOnceButton.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"
#include "trade/alerts/page/BVSetPriceAlertsViewController.h"
#include "trade/alerts/page/BVWatchAlertsChangeView.h"
#include "trade/alerts/page/BVWatchPriceAlertsViewController.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The key under which the book keeps this user's alerts, watches and options. It has to be the id
// of the account the constructor logs in, because tests look up here what the page has saved.
const QString kAlertDemoUser = QStringLiteral("10086");

// Member order matters: members go in reverse order after the destructor's body, so the observers
// in bag end first, and the server outlives the window.
struct AlertsOnSimulator {
    bvtest::PacedTime time;  // animations
    bvtest::SentRequests sent;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    // Handed to the window as its root and not deleted here; not to be used once the window is
    // reset.
    kit::NavigationController* navigation = nullptr;
    // URLs the app asked to open on the three routes handled below, in order of arrival.
    QStringList opened;
    // One userInfo map for each alert-list notification, so a single saved alert leaves a size of
    // 1.
    QList<QVariantMap> alertChanges;
    int watchChanges = 0;
    rx::DisposeBag bag;

    explicit AlertsOnSimulator(kit::ViewController* screen, const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                               kit::Orientation orientation = kit::Orientation::Portrait) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created) ADD_FAILURE() << qPrintable(created.error());
        server = std::move(*created);
        // Port 0 lets the system pick a free port, so baseUrl() is read only after start.
        if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
        bvtest::storeToken(token.value_or(QString()));
        bvtest::acceptUserWithIdentityState(BVSessionStore::shared(), QStringLiteral("1"));
        // This overwrites any status set earlier. A test that needs denied sets it after
        // construction and, if the page must load in that state, starts with a blank screen and
        // pushes the page afterwards.
        sys::NotificationAuthorization::setStatus(sys::NotificationAuthorization::Status::authorized);
        // The handler captures this and the navigator outlives the struct, hence the reset in the
        // destructor.
        appNavigator().handle(QStringLiteral("bv://trade/watch/setting/detail"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
        for (const char* route : {"bv://account/user/real/name/verifi", "bv://account/verification/status"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::updatePriceAlertList,
                                                             [this](const sys::Notification& n) { alertChanges.append(n.userInfo); }, bag);
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::updateWatchList,
                                                             [this](const sys::Notification&) { ++watchChanges; }, bag);
        window = std::make_unique<kit::Window>(profile, orientation);
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        // Shown last, so the server, login, routes and observers are in place before the screen
        // appears.
        window->makeKeyAndVisible();
    }
    ~AlertsOnSimulator() {
        BVAlertView::hideAlert();
        // The views go while the server and the routes still exist.
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        bvtest::storeToken(QString());
        bvtest::forgetUser(BVSessionStore::shared());
        appNavigator().reset();
        // Objects given to deleteLater normally wait for the event loop; this deletes them now,
        // before the members they may still use are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SimAlertBook& book() { return server->state().alertBook(); }
    // A tap in the window on `v` as laid out now, and the time for what it starts.
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), v);
        time.settle(400);
    }
    // The hub's rows: a sell alert on the euro and a 48-hour watch on instrument 102.
    void seedHubRows() {
        book().addAlert(kAlertDemoUser, {QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5}, 2, QStringLiteral("1.2"), 1.2, 1, 1.08);
        SimAlertBook::Watch watch;
        watch.userId = kAlertDemoUser;
        watch.futureId = QStringLiteral("102");
        watch.priceType = 2;
        watch.extremes = true;
        watch.frequency = QStringLiteral("1");
        book().setWatch(watch);
    }
    // With theme index 0, a name of hub gives alerts-hub-, the profile's name and -dark.png; any
    // other index ends in -light.png. Settling comes first so that no animation is caught halfway.
    void picture(const QString& name) {
        const QString dir = bvtest::shotsFolder();
        const QString path = QStringLiteral("%1/alerts-%2-%3-%4.png")
                                 .arg(dir, name, window->profile().name, kit::Theme::index() == 0 ? QStringLiteral("dark") : QStringLiteral("light"));
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), path)) << path.toStdString();
    }
};

// Tab 0 is the price alert and tab 1 the watch. Both values are set before the page is shown.
inline BVPriceAlertsViewController* alertPage(const QString& futureId, int tab) {
    auto* page = new BVPriceAlertsViewController;
    page->setFutureId(futureId);
    page->setShowIndex(tab);
    return page;
}

// Made for polling: a priceVC() that is still null ends the check early. Both tabs' models must
// have arrived, whichever tab is showing, so a test may go on to use either one.
inline bool alertPageLoaded(BVPriceAlertsViewController* page) {
    return page->priceVC() && page->priceVC()->defaultModel.value().has_value() && page->alertVC()->alertModel.value().has_value();
}

} // namespace
