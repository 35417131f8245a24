// The price-alert screens against the simulator on a loopback port: the page with both tabs, an
// alert made there that the simulator fires when its price crosses it, the alert list with its
// delete, the market-watch save through its gates, the hub's lists and the chart tag's quick
// sheet. Pictures for looking at go to $BV_SCREENSHOT_DIR (else the test's data folder) as
// alerts-<screen>-<device>-<theme>.png.
#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/BVErrorView.h"
#include "base/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/Label.h"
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
#include "kit/window/Keyboard.h"
#include "kit/window/KeyboardManager.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "support/FakeToast.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"
#include "trade/alerts/BVAlertPermissionViews.h"
#include "trade/alerts/BVAlertsListViewController.h"
#include "trade/alerts/BVHubMarketAddScreens.h"
#include "trade/alerts/BVHubMarketListScreens.h"
#include "trade/alerts/BVHubMarketViewController.h"
#include "trade/alerts/BVMarketWatchPopupViewViewController.h"
#include "trade/alerts/BVPriceAlertsChangeView.h"
#include "trade/alerts/BVPriceAlertsInfoView.h"
#include "trade/alerts/BVPriceAlertsSettingView.h"
#include "trade/alerts/BVPriceAlertsViewController.h"
#include "trade/alerts/BVSetPriceAlertsViewController.h"
#include "trade/alerts/BVWatchAlertsChangeView.h"
#include "trade/alerts/BVWatchPriceAlertsViewController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

const QString kAlertDemoUser = QStringLiteral("10086");

struct AlertsOnSimulator {
    bvtest::PacedTime time;  // animations
    bvtest::SentRequests sent;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QStringList opened;
    QList<QVariantMap> alertChanges;
    int watchChanges = 0;
    rx::DisposeBag bag;

    explicit AlertsOnSimulator(kit::ViewController* screen, const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                               kit::Orientation orientation = kit::Orientation::Portrait) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created) ADD_FAILURE() << qPrintable(created.error());
        server = std::move(*created);
        if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVUserModel user;
        user.isRealName = QStringLiteral("1");
        BVSessionStore::shared().userModel().accept(user);
        sys::NotificationAuthorization::setStatus(sys::NotificationAuthorization::Status::authorized);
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
        window->makeKeyAndVisible();
    }
    ~AlertsOnSimulator() {
        BVAlertView::hideAlert();
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        BVSessionStore::shared().userModel().accept(std::nullopt);
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SimAlertBook& book() { return server->state().alertBook(); }
    // A tap in the window on `v` as laid out now, and the time for what it starts.
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        window->layoutIfNeeded();
        bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center());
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
    void picture(const QString& name) {
        const QString dir = bvtest::shotsFolder();
        const QString path = QStringLiteral("%1/alerts-%2-%3-%4.png")
                                 .arg(dir, name, window->profile().name, kit::Theme::index() == 0 ? QStringLiteral("dark") : QStringLiteral("light"));
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), path)) << path.toStdString();
    }
};

BVPriceAlertsViewController* alertPage(const QString& futureId, int tab) {
    auto* page = new BVPriceAlertsViewController;
    page->setFutureId(futureId);
    page->setShowIndex(tab);
    return page;
}

bool alertPageLoaded(BVPriceAlertsViewController* page) {
    return page->priceVC() && page->priceVC()->defaultModel.value().has_value() && page->alertVC()->alertModel.value().has_value();
}

TEST(AlertsEndToEnd, AnAlertMadeOnThePageFiresWhenTheSimulatedPriceCrossesIt) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    // The demo user gets alerts by e-mail, push is off at the server: the banner says so.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->bannerShown(); }));
    EXPECT_FALSE(page->priceVC()->view()->isHidden());
    EXPECT_TRUE(page->alertVC()->view()->isHidden());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->infoView()->titleLabel()->text() == "Euro / US Dollar"; }));

    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    const QString target = QString::number(buy + 0.005, 'f', 5);
    page->priceVC()->priceView()->textChanged(target);
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    page->priceVC()->settingButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    EXPECT_EQ(sim.alertChanges.first().value(QStringLiteral("state")), QVariant(true));
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target) << "the typed price stays";

    // Switching tabs keeps what was typed.
    page->segmentControlAction(1);
    EXPECT_TRUE(page->priceVC()->view()->isHidden());
    page->segmentControlAction(0);
    EXPECT_EQ(page->priceVC()->priceView()->editTextField()->text(), target);

    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.004);
    EXPECT_TRUE(sim.book().pushes().isEmpty());
    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.006);
    sim.server->stream().movePrice(QStringLiteral("EURUSD"), buy + 0.007);
    ASSERT_EQ(sim.book().pushes().size(), 1);
    EXPECT_EQ(sim.book().pushes()[0].toObject()["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=0");
    EXPECT_EQ(sim.book().alertCount(), 0) << "remind only once: gone after firing";
}

// The page by taps in its window. A failed load shows the error view and its retry loads the page;
// the page control's titles switch the tabs (the typed price stays), the bar's "提醒列表" presents
// this instrument's list, and the set button sends the typed price.
TEST(AlertsEndToEnd, ThePageByTapsFromItsErrorViewsRetryToASetAlert) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    SimFault refused;
    refused.status = 500;
    refused.remaining = 10;  // whatever the client tries again
    sim.server->faults().add(QStringLiteral("app.future/price"), refused);
    auto* page = alertPage(QStringLiteral("101"), 0);
    sim.navigation->pushViewController(page, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->errorView()->isHidden(); }));
    EXPECT_FALSE(page->priceVC()->defaultModel.value().has_value()) << "no part of a failed load reaches the tabs";
    sim.server->faults().reset();
    sim.time.settle(1000);
    sim.window->layoutIfNeeded();
    sim.tap(page->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    EXPECT_GE(sim.server->requestCount(QStringLiteral("app.future/price")), 1);
    sim.time.settle(400);
    sim.window->layoutIfNeeded();

    // The page control, tapped on its second title and back on its first.
    kit::SegmentedControl* segments = page->segmentView();
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    const QString target = QString::number(buy + 0.005, 'f', 5);
    auto* field = page->priceVC()->priceView()->editTextField();
    sim.tap(field);
    sim.time.settle(400);
    QTest::keyClicks(field->lineEdit(), target);
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target);
    kit::KeyboardManager::resignFirstResponder();
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(100);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_TRUE(page->priceVC()->view()->isHidden());
    EXPECT_FALSE(page->alertVC()->view()->isHidden());
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.25, bar.center().y()));
    sim.time.settle(100);
    EXPECT_FALSE(page->priceVC()->view()->isHidden());
    EXPECT_EQ(field->text(), target);

    // The set button sends the typed price on the buy side. Refused by the server, nothing is
    // announced and the typed price stays for the next tap.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    SimFault down;
    down.status = 500;
    sim.server->faults().add(QStringLiteral("app.future/price_reminder"), down);
    QStringList refusals;
    BVApiManager::setToastPresenter([&refusals](int, const QString& text) { refusals << text; });
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !refusals.isEmpty(); })) << "the request manager tells the user";
    sim.time.settle(1000);
    EXPECT_TRUE(refusals.contains("Simulated failure"));
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/price_reminder")), 1);
    EXPECT_EQ(sim.book().alertCount(), 0);
    EXPECT_TRUE(sim.alertChanges.isEmpty());
    EXPECT_EQ(field->text(), target);
    EXPECT_TRUE(page->priceVC()->settingButton()->isEnabled());
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    const QJsonObject alert = sim.book().alerts(kAlertDemoUser, QStringLiteral("101"))[0].toObject();
    EXPECT_EQ(alert["price"].toString(), target);
    EXPECT_EQ(alert["price_type"].toString(), "1");

    // The bar's list button: this instrument's list, with the new alert.
    sim.time.settle(400);  // the blocking overlay of the request has gone
    sim.tap(page->rightButton());
    BVAlertsListViewController* list = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        list = qobject_cast<BVAlertsListViewController*>(page->presentedViewController());
        return list && list->rows().size() == 1;
    }));
    EXPECT_EQ(list->futuresId.value_or(QString()), "101");
    EXPECT_EQ(list->rows().at(0).price, target);
    BVApiManager::setToastPresenter({});
}

TEST(AlertsEndToEnd, TheListDeletesByIdAndTheBannerFollowsThePermission) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    for (const char* price : {"1.5", "1.6"}) {
        SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
        sim.book().addAlert(kAlertDemoUser, euro, 1, QLatin1String(price), QString(QLatin1String(price)).toDouble(), 2, 1.08);
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page) && page->bannerShown(); }));
    page->openAlertList();
    BVAlertsListViewController* list = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        list = qobject_cast<BVAlertsListViewController*>(page->presentedViewController());
        return list && list->rows().size() == 2;
    }));
    EXPECT_EQ(list->rows().at(0).price, "1.6");
    list->deleteButtonTapped(0);
    auto* tip = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    tip->sureButton->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().size() == 1; }));
    EXPECT_EQ(list->rows().at(0).price, "1.5");
    EXPECT_EQ(sim.book().alertCount(), 1);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    EXPECT_EQ(sim.alertChanges.last().value(QStringLiteral("state")), QVariant(false));
    list->dismiss(false);

    // The banner's button switches push alerts on at the server; with the system's permission the banner goes.
    page->permissionDeniedViewDidEnable();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->bannerShown(); }));
    const QJsonArray groups = sim.book().notificationGroups(kAlertDemoUser, {QStringLiteral("4")}, QStringLiteral("en"));
    EXPECT_EQ(groups.at(0).toObject().value("options").toArray().at(0).toObject().value("value").toString(), "1");
    EXPECT_EQ(groups.at(0).toObject().value("title").toString(), "Price alerts");
    EXPECT_EQ(sim.book().notificationGroups(kAlertDemoUser, {QStringLiteral("4")}, QStringLiteral("zh-Hans")).at(0).toObject().value("title").toString(),
              QStringLiteral("价格提醒"));
    // Notifications denied in the system settings: the banner is back at the next activation.
    sys::NotificationAuthorization::setStatus(sys::NotificationAuthorization::Status::denied);
    sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->bannerShown(); }));
}

// The sheet's rows tell side, level at the instrument's digits, direction and frequency; a
// cancelled confirmation sends nothing; the last delete leaves the empty state.
TEST(AlertsEndToEnd, TheListsRowsTheirCancelledDeleteAndTheEmptyState) {
    bvtest::LocaleScope locale("en_US");
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.2"), 1.2, 1, 1.08);  // buy, rising, once
    sim.book().addAlert(kAlertDemoUser, euro, 2, QStringLiteral("0.9"), 0.9, 2, 1.08);  // sell, falling, daily
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    page->openAlertList();
    BVAlertsListViewController* list = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        list = qobject_cast<BVAlertsListViewController*>(page->presentedViewController());
        return list && list->rows().size() == 2;
    }));
    sim.time.settle(600);  // the sheet has risen
    sim.window->layoutIfNeeded();
    struct Row {
        const char* side;
        const char* price;
        const char* frequency;
        const char* arrow;
    };
    const Row expected[] = {{"卖出价", "0.90000", "每日一次", "trade_drop"}, {"买入价", "1.20000", "仅提醒一次", "trade_rise"}};
    for (int r = 0; r < 2; ++r) {
        auto* cell = dynamic_cast<BVAlertsListTableViewCell*>(list->tableView()->cellForRow({0, r}));
        ASSERT_TRUE(cell) << r;
        EXPECT_EQ(cell->titleLabel->text(), "Euro / US Dollar");
        EXPECT_EQ(cell->subTitleLabel->text(), sys::localized(QString::fromUtf8(expected[r].side))) << r;
        EXPECT_EQ(cell->pricrLabel->text(), expected[r].price) << r;
        EXPECT_EQ(cell->frequencyLabel->text(), sys::localized(QString::fromUtf8(expected[r].frequency))) << r;
        EXPECT_EQ(cell->stateImageView->image().name(), expected[r].arrow) << r;
    }

    // The delete control asks first; cancelling sends nothing.
    auto* first = dynamic_cast<BVAlertsListTableViewCell*>(list->tableView()->cellForRow({0, 0}));
    bvtest::tap(sim.window.get(), first->deleteButton->convertRect(first->deleteButton->bounds(), nullptr).center());
    auto* tip = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    tip->cancelButton->sendActions(kit::ControlEvent::TouchUpInside);
    sim.time.settle(1000);
    EXPECT_EQ(sim.sent.count(QStringLiteral("app.future/delete_price_reminder")), 0);
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/delete_price_reminder")), 0);
    EXPECT_EQ(list->rows().size(), 2);
    EXPECT_EQ(sim.book().alertCount(), 2);

    for (int left : {1, 0}) {
        list->deleteButtonTapped(0);
        qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView())->sureButton->sendActions(kit::ControlEvent::TouchUpInside);
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().size() == left; }));
    }
    sim.window->layoutIfNeeded();
    kit::EmptyState* empty = kit::EmptyState::of(list->tableView());
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized("暂无提醒"));
    EXPECT_FALSE(empty->imageView()->isHidden());
    EXPECT_EQ(sim.book().alertCount(), 0);
}

// Each watch row keeps its whole switch beside a description long enough to wrap (the 48-hour
// row's switch was squeezed to a sliver by its one-line description), in English and Japanese.
TEST(AlertsEndToEnd, TheWatchRowsKeepTheirSwitchesWhole) {
    for (const char* language : {"en", "ja"}) {
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        auto* page = alertPage(QStringLiteral("101"), 1);
        AlertsOnSimulator sim(page, kit::DeviceProfile::phoneCompact());
        ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); })) << language;
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        BVWatchAlertsChangeView* change = page->alertVC()->changeView();
        for (BVWatchAlertsSetView* row : {change->fiveView(), change->twoDaysView()}) {
            const QRectF knob = row->offSwitch->frame();
            EXPECT_NEAR(knob.width(), row->offSwitch->intrinsicContentSize().width(), 0.5) << language;
            EXPECT_LE(knob.right(), row->bounds().width() + 0.5) << language;
            EXPECT_LE(row->subTitleLabel->frame().right(), knob.left() + 0.5) << language;
            EXPECT_LE(row->subTitleLabel->frame().bottom(), row->bounds().height() + 0.5) << language;
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(AlertsEndToEnd, TheWatchTabSavesThroughItsGates) {
    auto* page = alertPage(QStringLiteral("101"), 1);
    AlertsOnSimulator sim(page);
    BVUserModel unverified;
    unverified.isRealName = QStringLiteral("2");
    BVSessionStore::shared().userModel().accept(unverified);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    BVWatchPriceAlertsViewController* tab = page->alertVC();
    EXPECT_FALSE(tab->view()->isHidden());
    EXPECT_FALSE(tab->saveButton()->isEnabled());
    tab->changeView()->fiveView()->offSwitch->setOn(true);
    tab->changeView()->riseIsOpen.accept(true);
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->saveButton()->isEnabled(); }));

    // The demo user's verification is in review: the identity sheet, whose button opens the status page.
    tab->saveButton()->sendActions(kit::ControlEvent::TouchUpInside);
    BVAlertsNotPassedViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = qobject_cast<BVAlertsNotPassedViewController*>(tab->presentedViewController())); }));
    EXPECT_EQ(sheet->subTitleLabel()->text(), sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能")));
    sheet->checkButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.opened.contains("bv://account/verification/status"); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("101")));

    // Verified, with e-mail alerts on for watches too: saved.
    BVUserModel verified;
    verified.isRealName = QStringLiteral("1");
    BVSessionStore::shared().userModel().accept(verified);
    sim.book().setOption(kAlertDemoUser, QStringLiteral("3-2"), QStringLiteral("1"));
    tab->emailPermissions.accept(true);
    tab->saveButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().watch(kAlertDemoUser, QStringLiteral("101")).has_value(); }));
    EXPECT_TRUE(sim.book().watch(kAlertDemoUser, QStringLiteral("101"))->rapid);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchChanges == 1 && !tab->saveButton()->isEnabled(); }));
}

// The watch tab by taps: the sell side, the rapid-move switch and "no limit" enable saving; a save
// the server refuses changes nothing and leaves saving on; the next one is stored as chosen, announced
// once, and turns saving off.
TEST(AlertsEndToEnd, TheWatchTabByTapsSavesWhatWasChosen) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.book().setOption(kAlertDemoUser, QStringLiteral("3-2"), QStringLiteral("1"));  // watch alerts by e-mail
    auto* page = alertPage(QStringLiteral("101"), 1);
    sim.navigation->pushViewController(page, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    sim.time.settle(400);
    BVWatchPriceAlertsViewController* tab = page->alertVC();
    EXPECT_FALSE(tab->saveButton()->isEnabled());
    sim.tap(tab->changeView()->sellButton());
    EXPECT_FALSE(tab->saveButton()->isEnabled()) << "a side alone, with both conditions off, is nothing to save";
    sim.tap(tab->changeView()->fiveView()->offSwitch);
    EXPECT_TRUE(tab->changeView()->fiveView()->offSwitch->isOn());
    sim.tap(tab->setView()->everyButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->saveButton()->isEnabled(); }));

    SimFault down;
    down.status = 500;
    sim.server->faults().add(QStringLiteral("app.future/fixaction"), down);
    sim.tap(tab->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.future/fixaction")) == 1; }));
    sim.time.settle(1000);
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("101")));
    EXPECT_EQ(sim.watchChanges, 0);
    EXPECT_TRUE(tab->saveButton()->isEnabled());

    sim.tap(tab->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().watch(kAlertDemoUser, QStringLiteral("101")).has_value(); }));
    const SimAlertBook::Watch stored = *sim.book().watch(kAlertDemoUser, QStringLiteral("101"));
    EXPECT_EQ(stored.priceType, 2);
    EXPECT_TRUE(stored.rapid);
    EXPECT_FALSE(stored.extremes);
    EXPECT_EQ(stored.frequency, "2");
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchChanges == 1 && !tab->saveButton()->isEnabled(); }));
}

TEST(AlertsEndToEnd, TheHubListsEverythingAndOpensTheInstrumentsTabs) {
    auto* hub = new BVHubMarketViewController;
    AlertsOnSimulator sim(hub);
    SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    sim.seedHubRows();
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    hub->priceList()->didSelectRow(hub->priceList()->tableView(), kit::IndexPath(0, 0));
    hub->monitorList()->didSelectRow(hub->monitorList()->tableView(), kit::IndexPath(0, 0));
    EXPECT_EQ(sim.opened, (QStringList{"bv://trade/watch/setting/detail?a=101&b=0", "bv://trade/watch/setting/detail?a=102&b=1"}));

    // An alert made elsewhere reaches the price list by the notification.
    sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.3"), 1.3, 1, 1.08);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::updatePriceAlertList, {}, {{QStringLiteral("state"), true}});
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList()->rows().size() == 2; }));

    // Switching a watch off asks; cancel keeps it, confirm closes it.
    hub->monitorList()->monitorSwitchChanged(0);
    auto* tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    tip->cancelButton->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_EQ(hub->monitorList()->rows().size(), 1);
    hub->monitorList()->monitorSwitchChanged(0);
    qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView())->sureButton->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().isEmpty(); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("102")));
}

// The hub by taps. A failed watch list shows its error view and the retry loads it; a price row
// opens its instrument's price tab; the page control's second title pages to the watch list, whose
// switch asks (cancel keeps the watch with its switch on, confirm closes it with "关闭成功"); the
// bar's add button pushes the picker. A theme switch gives the page control its own colours.
TEST(AlertsEndToEnd, TheHubByTapsFromItsErrorViewToAClosedWatch) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.seedHubRows();
    SimFault refused;
    refused.status = 500;
    refused.remaining = 10;  // whatever the client tries again
    sim.server->faults().add(QStringLiteral("app.future/fixaction_product"), refused);
    BVAlertServices services = BVAlertServices::live();
    auto toast = std::make_shared<bvtest::FakeToast>();
    services.toast = toast;
    auto* hub = new BVHubMarketViewController(services);
    sim.navigation->pushViewController(hub, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !hub->monitorList()->errorView()->isHidden(); }));
    sim.server->faults().reset();

    // The price row: its instrument's page on the price tab.
    kit::TableView* prices = hub->priceList()->tableView();
    sim.window->layoutIfNeeded();
    bvtest::tap(sim.window.get(), prices->convertRect(prices->rectForRow({0, 0}), nullptr).center());
    EXPECT_EQ(sim.opened, QStringList{"bv://trade/watch/setting/detail?a=101&b=0"});

    // A finger drags the lists towards the watch list: the capsule slides with it and the titles
    // cross-fade; let go past half way, the watch list is the selection.
    kit::SegmentedControl* segments = hub->segmentedView();
    kit::ScrollView* pages = hub->listContainerView()->scrollView();
    const QRectF area = pages->convertRect(pages->bounds(), nullptr);
    const double y = area.center().y(), from = area.right() - 20, reach = area.width() * 0.6;
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, {from, y});
    for (int i = 1; i <= 10; ++i) {
        sim.time.settle(16);
        bvtest::mouse(sim.window.get(), QEvent::MouseMove, {from - reach * i / 10, y});
    }
    EXPECT_GT(segments->selectionPosition(), 0.3);
    EXPECT_LT(segments->selectionPosition(), 0.9);
    const QColor crossing = segments->drawnTitleColor(1);
    EXPECT_GT(crossing.alphaF(), segments->titleColor(false).alphaF());
    EXPECT_LT(crossing.alphaF(), segments->titleColor(true).alphaF());
    sim.time.settle(16);
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, {from - reach, y});
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_DOUBLE_EQ(segments->selectionPosition(), 1);
    EXPECT_EQ(segments->drawnTitleColor(1), segments->titleColor(true));

    // Back by the first title, and to the watch list by the second; its retry loads it.
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.25, bar.center().y()));
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 0);
    EXPECT_NEAR(pages->contentOffset().x(), 0, 0.5);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(1000);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    sim.tap(hub->monitorList()->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    kit::TableView* watches = hub->monitorList()->tableView();
    kit::TableViewCell* cell = watches->cellForRow({0, 0});
    ASSERT_TRUE(cell);
    auto* onOff = cell->findChild<kit::Switch*>();
    ASSERT_TRUE(onOff);
    EXPECT_TRUE(onOff->isOn());

    // Off asks; cancel keeps the watch and shows its switch on again.
    sim.tap(onOff);
    auto* tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->cancelButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/fixaction_delete")), 0);
    cell = watches->cellForRow({0, 0});
    ASSERT_TRUE(cell);
    onOff = cell->findChild<kit::Switch*>();
    EXPECT_TRUE(onOff->isOn());
    // Off again and confirmed: closed at the server, the row gone, the toast.
    sim.tap(onOff);
    tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->sureButton);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().isEmpty(); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("102")));
    ASSERT_TRUE(bvtest::waitUntil([&] { return toast->texts().contains(sys::localized(QStringLiteral("关闭成功"))); }));

    // A theme switch while the hub is open: titles black or white, the capsule faint in both themes.
    const int oldTheme = kit::Theme::index();
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(segments->titleColor(true), GlobalPicker::themeTextStrong().at(theme)) << theme;
        EXPECT_EQ(segments->selectedSegmentTintColor(), GlobalPicker::themeHubSegmentSelectedSwitched().at(theme)) << theme;
    }
    kit::Theme::setIndex(oldTheme);

    // The add button pushes the instrument picker.
    BVRouteScreens::registerScreen(BVScreenName::hubMarketAdd, [] { return new BVHubMarketAddViewController; });
    sim.tap(hub->addButton());
    EXPECT_TRUE(qobject_cast<BVHubMarketAddViewController*>(sim.navigation->topViewController()));
}

// On its first page the hub's lists give way to the back swipe: a drag from the leading edge goes
// back. On the second page the same drag pages back to the first.
TEST(AlertsEndToEnd, TheHubGoesBackBySwipeFromItsFirstPage) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    sim.seedHubRows();
    auto* hub = new BVHubMarketViewController;
    sim.navigation->pushViewController(hub, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList() && hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    kit::ScrollView* pages = hub->listContainerView()->scrollView();
    const QRectF area = pages->convertRect(pages->bounds(), nullptr);
    const auto dragFromEdge = [&] {
        const double y = area.center().y(), from = area.left() + 4, reach = area.width() * 0.7;
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, {from, y});
        for (int i = 1; i <= 12; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, {from + reach * i / 12, y});
        }
        sim.time.settle(16);
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, {from + reach, y});
        sim.time.settle(1000);
    };
    kit::SegmentedControl* segments = hub->segmentedView();
    const QRectF bar = segments->convertRect(segments->bounds(), nullptr);
    bvtest::tap(sim.window.get(), QPointF(bar.left() + bar.width() * 0.75, bar.center().y()));
    sim.time.settle(1000);
    ASSERT_EQ(segments->selectedSegmentIndex(), 1);
    dragFromEdge();
    EXPECT_EQ(sim.navigation->topViewController(), hub);
    EXPECT_EQ(segments->selectedSegmentIndex(), 0);
    dragFromEdge();
    EXPECT_EQ(sim.navigation->topViewController(), host);
}

TEST(AlertsEndToEnd, TheQuickSheetCreatesAnAlertForItsChartsInstrument) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    BVUserDefaults::set(1, BVUserDefaultsKey::priceDisplayKey);
    auto* popup = new BVMarketWatchPopupViewViewController(QStringLiteral("102"));
    popup->price = QStringLiteral("1,234.5");
    presentPanModal(host, popup);
    ASSERT_TRUE(bvtest::waitUntil([&] { return popup->isViewLoaded() && popup->settingButton(); }));
    popup->buttonAction(popup->everyButton());
    popup->settingButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    const QJsonObject alert = sim.book().alerts(kAlertDemoUser, QStringLiteral("102"))[0].toObject();
    EXPECT_EQ(alert["price"].toString(), "1234.5");
    EXPECT_EQ(alert["price_type"].toString(), "2");
    EXPECT_EQ(alert["frequency"].toString(), "2");
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    BVUserDefaults::set(0, BVUserDefaultsKey::priceDisplayKey);
}

// Pictures of every screen of the feature in both themes, on a phone and a tablet, and the page once in Arabic.
// On a short screen the frequency options scroll above the set button instead of lying under it,
// and the price being typed stays above the keyboard; Return there ends the typing and sets the alert.
TEST(AlertsEndToEnd, OnAShortScreenTheOptionsAndTheTypedPriceStayInSightAndReturnSetsTheAlert) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page, kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    sim.window->layoutIfNeeded();
    kit::Button* set = page->priceVC()->settingButton();
    auto* cards = set->superview()->findChild<kit::ScrollView*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(cards, nullptr);
    const QRectF button = set->convertRect(set->bounds(), nullptr);
    EXPECT_LE(cards->convertRect(cards->bounds(), nullptr).bottom(), button.top() + 0.5);
    double lastCard = 0;
    for (kit::View* card : cards->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly))
        for (kit::View* inner : card->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly)) lastCard = std::max(lastCard, inner->frame().bottom());
    EXPECT_GE(cards->contentSize().height(), lastCard) << "every option can be scrolled into sight";

    const bool managerWasOn = kit::KeyboardManager::shared().isEnabled();
    kit::KeyboardManager::shared().setEnabled(true);
    auto* field = page->priceVC()->priceView()->findChild<kit::TextField*>();
    ASSERT_NE(field, nullptr);
    field->becomeFirstResponder();
    ASSERT_TRUE(bvtest::waitUntil([&] { return kit::Keyboard::isVisible(sim.window.get()); }));
    sim.window->layoutIfNeeded();
    EXPECT_LE(field->convertRect(field->bounds(), nullptr).bottom(), kit::Keyboard::frame(sim.window.get()).top() + 0.5);
    sim.picture(QStringLiteral("page-keyboard"));
    // Typed and ended with Return, as a keyboard does it (into the focused editor).
    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    const QString target = QString::number(buy + 0.005, 'f', 5);
    ASSERT_EQ(QApplication::focusWidget(), field->lineEdit());
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(12))) << "the placeholder is regular 12, lighter than a typed price";
    QTest::keyClicks(QApplication::focusWidget(), target);
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14), kit::FontWeight::Semibold));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    EXPECT_EQ(sim.book().alerts(kAlertDemoUser, QStringLiteral("101"))[0].toObject()["price"].toString(), target);
    EXPECT_FALSE(field->isFirstResponder());
    kit::KeyboardManager::resignFirstResponder();
    kit::KeyboardManager::shared().setEnabled(managerWasOn);
}

TEST(AlertsEndToEnd, Pictures) {
    const int oldTheme = kit::Theme::index();
    struct Shot {
        kit::DeviceProfile profile;
        int theme;
        const char* language;
    } shots[] = {{kit::DeviceProfile::phone(), 0, "en"}, {kit::DeviceProfile::phone(), 1, "en"},
                 {kit::DeviceProfile::tablet(), 0, "en"}, {kit::DeviceProfile::tablet(), 1, "en"}, {kit::DeviceProfile::phone(), 0, "ar"}};
    for (const Shot& shot : shots) {
        kit::Theme::setIndex(shot.theme);
        BVLanguageManager::shared().setLanguage(QLatin1String(shot.language));
        const QString suffix = shot.language == QLatin1String("ar") ? QStringLiteral("-ar") : QString();
        {
            auto* page = alertPage(QStringLiteral("101"), 0);
            AlertsOnSimulator sim(page, shot.profile);
            sim.window->setLanguage(QLatin1String(shot.language));
            SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
            sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.09"), 1.09, 1, 1.08);
            sim.book().addAlert(kAlertDemoUser, euro, 2, QStringLiteral("1.07"), 1.07, 2, 1.08);
            ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page) && page->bannerShown(); }));
            page->priceVC()->priceView()->textChanged(QStringLiteral("1.09"));
            sim.picture(QStringLiteral("page-price") + suffix);
            if (!suffix.isEmpty()) continue;
            page->segmentControlAction(1);
            sim.picture(QStringLiteral("page-watch"));
            page->segmentControlAction(0);
            page->openAlertList();
            sim.picture(QStringLiteral("list"));
            page->presentedViewController()->dismiss(false);
            auto* prompt = new BVAlertPermissionsViewController;
            presentPanModal(page->priceVC(), prompt);
            sim.picture(QStringLiteral("prompt"));
            prompt->dismiss(false);
            auto* identity = new BVAlertsNotPassedViewController;
            identity->tipsStr = sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能"));
            presentPanModal(page->alertVC(), identity);
            sim.picture(QStringLiteral("identity"));
            identity->dismiss(false);
        }
        if (!suffix.isEmpty()) continue;
        {
            auto* hub = new BVHubMarketViewController;
            AlertsOnSimulator sim(hub, shot.profile);
            SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
            sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.09"), 1.09, 1, 1.08);
            SimAlertBook::Watch watch;
            watch.userId = kAlertDemoUser;
            watch.futureId = QStringLiteral("101");
            watch.rapid = true;
            watch.frequency = QStringLiteral("1");
            sim.book().setWatch(watch);
            ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
            sim.picture(QStringLiteral("hub"));
            hub->selectList(1, false);
            ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
            sim.picture(QStringLiteral("hub-watch"));
            auto* tip = new BVHubMarketTipView;
            BVAlertView::showAlert(tip);
            sim.picture(QStringLiteral("watch-tip"));
            BVAlertView::hideAlert();
        }
        {
            auto* host = new kit::ViewController;
            const bool phone = shot.profile.name == kit::DeviceProfile::phone().name;
            AlertsOnSimulator sim(host, shot.profile, phone ? kit::Orientation::Landscape : kit::Orientation::Portrait);
            auto* popup = new BVMarketWatchPopupViewViewController(QStringLiteral("101"));
            popup->price = QStringLiteral("1.08542");
            presentPanModal(host, popup);
            sim.picture(QStringLiteral("popup"));
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(oldTheme);
}

} // namespace
