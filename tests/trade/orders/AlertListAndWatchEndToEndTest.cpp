// The price-alert lists against the simulator on a loopback port: the alert list with its delete and
// its rows, and the market-watch tab's rows and its save through its gates.

#include "AlertsOnSimulator.h"
#include "foundation/models/account/BVUserModel.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "support/Hud.h"
#include "support/Taps.h"

namespace {

// The delete control of the alert list's first row as shown; null while no row is on screen.
kit::Button* firstRowsDelete(BVAlertsListViewController* list) {
    auto* cell = dynamic_cast<BVAlertsListTableViewCell*>(list->tableView()->cellForRow({0, 0}));
    return cell ? cell->deleteButton : nullptr;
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
    sim.time.settle(600);  // the sheet has risen
    sim.tap(firstRowsDelete(list));
    auto* tip = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->sureButton);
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
    bvtest::tapOn(sim.window.get(), first->deleteButton);
    auto* tip = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->cancelButton);
    sim.time.settle(1000);
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr) << "the question went with the cancel";
    EXPECT_EQ(sim.sent.count(QStringLiteral("app.future/delete_price_reminder")), 0);
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/delete_price_reminder")), 0);
    EXPECT_EQ(list->rows().size(), 2);
    EXPECT_EQ(sim.book().alertCount(), 2);

    for (int left : {1, 0}) {
        sim.tap(firstRowsDelete(list));
        auto* sure = qobject_cast<BVAlertsListTipVie*>(BVAlertView::shared().showView());
        ASSERT_NE(sure, nullptr);
        sim.tap(sure->sureButton);
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().size() == left; }));
    }
    sim.window->layoutIfNeeded();
    kit::EmptyState* empty = kit::EmptyState::of(list->tableView());
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized("暂无提醒"));
    EXPECT_FALSE(empty->imageView()->isHidden());
    EXPECT_EQ(sim.book().alertCount(), 0);
}

// The instrument's alert list stands still under a finger pulled down over it, from its title or
// from a row, and is still shown after the release.
TEST(AlertsEndToEnd, TheAlertListSheetCannotBeDragged) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    sim.book().addAlert(kAlertDemoUser, {QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5}, 1, QStringLiteral("1.2"), 1.2, 1, 1.08);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    sim.tap(page->rightButton());
    BVAlertsListViewController* list = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        list = qobject_cast<BVAlertsListViewController*>(page->presentedViewController());
        return list && list->rows().size() == 1;
    }));
    sim.time.settle(600);  // the sheet has risen
    sim.window->layoutIfNeeded();
    const double top = list->view()->convertRect(list->view()->bounds(), nullptr).top();
    const QRectF sheet = list->view()->convertRect(list->view()->bounds(), nullptr);
    const QRectF row = list->tableView()->convertRect(list->tableView()->rectForRow({0, 0}), nullptr);
    for (const QPointF from : {QPointF(sheet.center().x(), sheet.top() + 20), QPointF(row.left() + 40, row.center().y())}) {
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 10; ++step) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, from + QPointF(0, 20 * step));
            EXPECT_NEAR(list->view()->convertRect(list->view()->bounds(), nullptr).top(), top, 0.5) << from.y() << " step " << step;
        }
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 200));
        sim.time.settle(800);
        ASSERT_EQ(page->presentedViewController(), list);
        EXPECT_NEAR(list->view()->convertRect(list->view()->bounds(), nullptr).top(), top, 0.5);
    }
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
    sim.tap(tab->changeView()->fiveView()->offSwitch);
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->saveButton()->isEnabled(); }));

    // The demo user's verification is in review: the identity sheet, whose button opens the status page.
    sim.tap(tab->saveButton());
    BVAlertsNotPassedViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = qobject_cast<BVAlertsNotPassedViewController*>(tab->presentedViewController())); }));
    EXPECT_EQ(sheet->subTitleLabel()->text(), sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能")));
    sim.time.settle(600);
    sim.tap(sheet->checkButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.opened.contains("bv://account/verification/status"); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("101")));

    // Verified, with e-mail alerts on for watches too: saved.
    BVUserModel verified;
    verified.isRealName = QStringLiteral("1");
    BVSessionStore::shared().userModel().accept(verified);
    sim.book().setOption(kAlertDemoUser, QStringLiteral("3-2"), QStringLiteral("1"));
    tab->emailPermissions.accept(true);
    sim.tap(tab->saveButton());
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
    ASSERT_TRUE(bvtest::waitUntil([] { return !bvtest::loadingShown(); })) << "the refusal came back";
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

} // namespace
