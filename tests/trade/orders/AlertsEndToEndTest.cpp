// The price-alert screens against the simulator on a loopback port: the page with both tabs, an
// alert made there that the simulator fires when its price crosses it, the alert list with its
// delete, the market-watch save through its gates and the hub's lists.

#include "AlertsOnSimulator.h"
#include "kit/control/TextField.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "support/Hud.h"
#include "support/Keys.h"
#include "support/Taps.h"

#include <QLineEdit>

namespace {

// The delete control of the alert list's first row as shown; null while no row is on screen.
kit::Button* firstRowsDelete(BVAlertsListViewController* list) {
    auto* cell = dynamic_cast<BVAlertsListTableViewCell*>(list->tableView()->cellForRow({0, 0}));
    return cell ? cell->deleteButton : nullptr;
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
    kit::TextField* field = page->priceVC()->priceView()->editTextField();
    bvtest::tapOn(sim.window.get(), field);
    bvtest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    bvtest::keyClicks(field->lineEdit(), target);
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    sim.tap(page->priceVC()->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    EXPECT_EQ(sim.alertChanges.first().value(QStringLiteral("state")), QVariant(true));
    EXPECT_EQ(page->priceVC()->priceView()->priceInput.value(), target) << "the typed price stays";

    // Switching tabs keeps what was typed.
    bvtest::tapSegment(sim.window.get(), page->segmentView(), 1, 2);
    sim.time.settle(100);
    EXPECT_TRUE(page->priceVC()->view()->isHidden());
    bvtest::tapSegment(sim.window.get(), page->segmentView(), 0, 2);
    sim.time.settle(100);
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
    tab->changeView()->fiveView()->offSwitch->setOn(true);
    tab->changeView()->riseIsOpen.accept(true);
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

TEST(AlertsEndToEnd, TheHubListsEverythingAndOpensTheInstrumentsTabs) {
    auto* hub = new BVHubMarketViewController;
    AlertsOnSimulator sim(hub);
    SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
    sim.seedHubRows();
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
    sim.time.settle(400);
    sim.tap(hub->priceList()->tableView()->cellForRow({0, 0}));
    // The watches are the second page: its title in the segmented control brings them in.
    bvtest::tapSegment(sim.window.get(), hub->segmentedView(), 1, 2);
    sim.time.settle(600);
    sim.tap(hub->monitorList()->tableView()->cellForRow({0, 0}));
    EXPECT_EQ(sim.opened, (QStringList{"bv://trade/watch/setting/detail?a=101&b=0", "bv://trade/watch/setting/detail?a=102&b=1"}));

    // An alert made elsewhere reaches the price list by the notification.
    sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.3"), 1.3, 1, 1.08);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::updatePriceAlertList, {}, {{QStringLiteral("state"), true}});
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList()->rows().size() == 2; }));

    // Switching a watch off asks; cancel keeps it, confirm closes it.
    const auto watchSwitch = [&] {
        kit::TableViewCell* cell = hub->monitorList()->tableView()->cellForRow({0, 0});
        return cell ? cell->findChild<kit::Switch*>() : nullptr;
    };
    sim.tap(watchSwitch());
    auto* tip = qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    sim.tap(tip->cancelButton);
    EXPECT_EQ(hub->monitorList()->rows().size(), 1);
    sim.tap(watchSwitch());
    ASSERT_NE(qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView()), nullptr);
    sim.tap(qobject_cast<BVHubMarketTipView*>(BVAlertView::shared().showView())->sureButton);
    ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().isEmpty(); }));
    EXPECT_FALSE(sim.book().watch(kAlertDemoUser, QStringLiteral("102")));
}

} // namespace
