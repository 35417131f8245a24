// The deposit page in a window against the simulated broker: a bank deposit with the method chosen
// in the sheet, typed and sent once, its checkout, the payment app and the voucher photo, and the
// settled money in the account; crypto and wallet deposits, vouchers spent, and a lost answer.
#include "DepositOnSimulator.h"
#include "account/deposit/BVDepositViewModel.h"
#include "support/Taps.h"

#include <gtest/gtest.h>

using bvtest::DepositOnSimulator;

TEST(DepositEndToEnd, ABankDepositWithItsVoucherPhotoEndsCreditedOnce) {
    DepositOnSimulator d;
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "USDT" && d.page->panelView()->collectionView()->visibleCells().size() == 8; }));
    EXPECT_EQ(BVServiceLog::calls("attribution").last().arguments.value(0), BVDepositViewController::attributionToken());
    EXPECT_FALSE(d.page->nextButton()->isEnabled());

    d.tap(d.page->switchButton());
    ASSERT_TRUE(d.choose("Bank transfer"));
    ASSERT_TRUE(d.choose("Agricultural Bank"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "Bank transfer-Agricultural Bank"; }));

    d.tap(d.presetTile(1));
    EXPECT_EQ(d.page->amountField()->text(), "100");
    EXPECT_TRUE(d.presetTile(1)->isCheck());  // the tile equal to the amount is marked
    d.page->amountField()->setText(QString());
    QTest::keyClicks(d.page->amountField()->lineEdit(), "0250.253");  // the rule keeps 250.25
    EXPECT_EQ(d.page->amountField()->text(), "250.25");
    EXPECT_FALSE(d.presetTile(1)->isCheck());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->nextButton()->isEnabled(); }));
    EXPECT_TRUE(d.page->panelView()->amountValueLabel()->text().endsWith("1,814.31")) << d.page->panelView()->amountValueLabel()->text().toStdString();
    d.page->amountField()->resignFirstResponder();  // the keyboard goes down
    d.time.settle(600);
    EXPECT_TRUE(d.page->voucherNoteLabel()->isHidden());
    d.tap(d.page->panelView()->couponButton());
    ASSERT_TRUE(d.tapCard("Deposit bonus 10"));  // marks the voucher; only the confirmation reports it
    auto* vouchers = qobject_cast<BVDepositCouponViewController*>(d.topSheet());
    ASSERT_TRUE(vouchers);
    d.tap(vouchers->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.topSheet() == nullptr; }));
    EXPECT_FALSE(d.page->voucherNoteLabel()->isHidden());
    EXPECT_FALSE(d.page->panelView()->couponButton()->valueView()->isHidden());
    EXPECT_EQ(d.page->amountField()->text(), "250.25");  // above the voucher's minimum: kept

    d.tap(d.page->nextButton());
    bvtest::tapOn(d.window.get(), d.page->nextButton());  // a second tap while the first runs
    QPointer<BVBankCheckoutViewController> checkout;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        checkout = qobject_cast<BVBankCheckoutViewController*>(d.navigation->topViewController());
        return checkout && checkout->isViewLoaded() && !checkout->bankContentView()->showSubViews().isEmpty();
    }));
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 1);
    EXPECT_EQ(d.server->deposits().order(checkout->orderId)->voucherId, "901");
    EXPECT_EQ(d.server->deposits().order(checkout->orderId)->bankCode, "ABC");
    EXPECT_EQ(checkout->title(), "Bank transfer");
    EXPECT_EQ(checkout->bankContentView()->bankView()->valueLabel()->text(), "Agricultural Bank");
    EXPECT_TRUE(checkout->topView()->amountLabel()->text().endsWith("1,814.31"));
    const QString minutes = checkout->bankContentView()->countDownView()->minuteValueLabel()->text();
    EXPECT_TRUE(minutes == "29" || minutes == "30") << minutes.toStdString();
    const QString orderId = checkout->orderId;

    // No payment app: the page stays; with it, the way back shows the voucher area.
    d.time.settle(600);
    d.tap(checkout->contentView()->payButton());
    EXPECT_FALSE(checkout->contentView()->showsVoucherArea());
    kit::OutsideApps::setInstalled("bankpay", true);
    d.tap(checkout->contentView()->payButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return checkout->contentView()->showsVoucherArea(); }));
    EXPECT_EQ(kit::OutsideApps::openedURLs().value(0).scheme(), "bankpay");
    EXPECT_FALSE(checkout->contentView()->submitButton()->isEnabled());  // no photo yet
    EXPECT_NEAR(checkout->contentView()->submitButton()->backgroundColor().alphaF(), 0.5, 0.01);

    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    ASSERT_TRUE(d.choosePhoto(checkout->contentView(), photo));
    ASSERT_TRUE(bvtest::waitUntil([&] { return checkout->contentView()->submitButton()->isEnabled(); }));
    // Enabled, it shows so: the full accent, not the faded colour it started in.
    EXPECT_EQ(checkout->contentView()->submitButton()->backgroundColor(), QColor(GlobalPicker::themeBlueColor()));
    EXPECT_FALSE(checkout->contentView()->showImageView()->isHidden());
    // A look at the photo in its preview keeps it: the upload below sends it.
    d.time.settle(600);
    d.tap(checkout->contentView()->addButton());
    kit::ImagePickerController* preview = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        preview = qobject_cast<kit::ImagePickerController*>(kit::topViewController(d.navigation));
        return preview && !preview->previewCheckButton()->isHidden();
    }));
    d.time.settle(600);
    d.tap(preview->previewDoneButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return kit::topViewController(d.navigation) == checkout.data(); }));
    EXPECT_TRUE(checkout->contentView()->submitButton()->isEnabled());
    d.time.settle(600);
    d.tap(checkout->contentView()->submitButton());
    bvtest::tapOn(d.window.get(), checkout->contentView()->submitButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.navigation->topViewController() == d.page.data(); }));
    EXPECT_EQ(d.server->requestCount("app.user/add_xianxia_order"), 1);
    EXPECT_EQ(d.server->deposits().order(orderId)->state, "1");

    const double before = d.server->book().bill(d.server->deposits().order(orderId)->userId).value("amount").toString().toDouble();
    EXPECT_EQ(d.server->deposits().settle(orderId).size(), 1);
    EXPECT_NEAR(d.server->book().bill(d.server->deposits().order(orderId)->userId).value("amount").toString().toDouble(), before + 250.25, 1e-6);
}

// The crypto checkout on the user's taps: the pay button's chooser, cancelled, gives way to the
// voucher area; submit stays off until a photo is chosen; a tap on it (and a second while it runs)
// uploads the photo once and sends it with the order once; then the screen leaves and the deposit
// page opens the deposit records.
TEST(DepositEndToEnd, ACryptoVoucherIsSentOnceThenTheCheckoutLeavesForTheRecords) {
    DepositOnSimulator d;
    QStringList opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/transaction/details"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened << url.toString();
        return true;
    });
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "USDT"; }));
    QTest::keyClicks(d.page->amountField()->lineEdit(), "100");
    d.page->amountField()->resignFirstResponder();
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->nextButton()->isEnabled(); }));
    d.time.settle(600);
    d.tap(d.page->nextButton());
    QPointer<BVCryptoCheckoutViewController> checkout;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        checkout = qobject_cast<BVCryptoCheckoutViewController*>(d.navigation->topViewController());
        return checkout && checkout->isViewLoaded() && checkout->contentView()->hasLoadedCode();
    }));
    const QString orderId = checkout->orderId;
    d.time.settle(600);
    d.tap(checkout->contentView()->payButton());
    BVCryptoSchemesViewController* chooser = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (chooser = qobject_cast<BVCryptoSchemesViewController*>(d.topSheet())) != nullptr; }));
    d.time.settle(600);
    d.tap(chooser->cancelButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return checkout->contentView()->showsVoucherArea() && d.topSheet() == nullptr; }));
    EXPECT_FALSE(checkout->contentView()->submitButton()->isEnabled()) << "no photo yet";
    d.time.settle(600);
    d.tap(checkout->contentView()->submitButton());
    d.time.settle(600);
    EXPECT_EQ(d.server->requestCount("common/upload"), 0);

    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(d.choosePhoto(checkout->contentView(), photo));
    ASSERT_TRUE(bvtest::waitUntil([&] { return checkout->contentView()->submitButton()->isEnabled(); }));
    d.time.settle(600);
    d.tap(checkout->contentView()->submitButton());
    bvtest::tapOn(d.window.get(), checkout->contentView()->submitButton());  // a second tap while it runs
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.navigation->topViewController() == d.page.data(); })) << "the checkout leaves";
    EXPECT_EQ(d.server->requestCount("common/upload"), 1);
    EXPECT_EQ(d.server->requestCount("app.user/add_xianxia_order"), 1);
    ASSERT_TRUE(d.server->deposits().order(orderId));
    EXPECT_EQ(d.server->deposits().order(orderId)->state, "1");
    EXPECT_FALSE(d.server->deposits().order(orderId)->voucherImage.isEmpty()) << "the uploaded photo goes with the order";
    EXPECT_EQ(opened, QStringList{"bv://account/transaction/details?a=2"}) << "the deposit records, once";
    EXPECT_TRUE(checkout.isNull() || !checkout->navigationController());
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/transaction/details"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
}

// 100 typed on the USDT page that offers two vouchers, and the 10-dollar bonus chosen on its sheet.
static void chooseTheTenDollarBonusFor100(DepositOnSimulator& d, BVDepositPanelButton* voucherRow, const QString& twoOffered) {
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "USDT" && voucherRow->valueLabel()->text() == twoOffered; }));
    QTest::keyClicks(d.page->amountField()->lineEdit(), "100");
    d.page->amountField()->resignFirstResponder();
    d.time.settle(600);
    d.tap(voucherRow);
    ASSERT_TRUE(d.tapCard("Deposit bonus 10"));
    auto* chooser = qobject_cast<BVDepositCouponViewController*>(d.topSheet());
    ASSERT_TRUE(chooser);
    d.tap(chooser->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.topSheet() == nullptr; }));
    ASSERT_FALSE(voucherRow->valueView()->isHidden());
}

// The voucher a deposit used is held by its order: back on the page it is neither on offer nor
// still chosen, and the next deposit goes without it.
TEST(DepositEndToEnd, AVoucherSpentByADepositIsOfferedNoMore) {
    DepositOnSimulator d;
    BVDepositPanelButton* voucherRow = d.page->panelView()->couponButton();
    const auto offered = [](int count) { return QString::number(count) + sys::localized(QStringLiteral("张")); };
    ASSERT_NO_FATAL_FAILURE(chooseTheTenDollarBonusFor100(d, voucherRow, offered(2)));

    const auto deposit = [&d]() -> QString {
        d.time.settle(600);
        d.tap(d.page->nextButton());
        QPointer<BVCryptoCheckoutViewController> checkout;
        if (!bvtest::waitUntil([&] { return (checkout = qobject_cast<BVCryptoCheckoutViewController*>(d.navigation->topViewController())); }))
            return QString();
        const QString orderId = checkout->orderId;
        d.navigation->popViewController(false);
        return bvtest::waitUntil([&] { return d.navigation->topViewController() == d.page.data(); }) ? orderId : QString();
    };
    const QString first = deposit();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(d.server->deposits().order(first)->voucherId, "901");
    EXPECT_EQ(voucherRow->valueLabel()->text(), offered(1));
    EXPECT_TRUE(voucherRow->valueView()->isHidden()) << "the spent voucher is chosen no more";
    d.tap(voucherRow);
    BVDepositCouponViewController* chooser = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (chooser = qobject_cast<BVDepositCouponViewController*>(d.topSheet())); }));
    ASSERT_EQ(chooser->voucherCount(), 1);
    EXPECT_EQ(chooser->list->first().id, "902");
    d.time.settle(600);
    d.tap(chooser->closeButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.topSheet() == nullptr; }));

    const QString second = deposit();
    ASSERT_FALSE(second.isEmpty()) << "a deposit that sent the spent voucher again would be refused";
    EXPECT_TRUE(d.server->deposits().order(second)->voucherId.isEmpty());
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 2);
    EXPECT_EQ(d.server->requestCount("app.user/get_coupon"), 1) << "the page drops the voucher without asking again";
}

TEST(DepositEndToEnd, AWalletMethodPaysOnTheSimulatorsPageInTheApp) {
    DepositOnSimulator d;
    ASSERT_TRUE(bvtest::waitUntil([&] { return !d.page->wayNameLabel()->text().isEmpty(); }));
    d.tap(d.page->switchButton());
    ASSERT_TRUE(d.choose("E-wallets"));
    ASSERT_TRUE(d.choose("PayQuick"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "PayQuick"; }));
    QTest::keyClicks(d.page->amountField()->lineEdit(), "5");
    EXPECT_FALSE(d.page->panelView()->lowTipsLabel()->isHidden());  // under the minimum
    QTest::keyClicks(d.page->amountField()->lineEdit(), "0");
    EXPECT_TRUE(d.page->panelView()->lowTipsLabel()->isHidden());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->nextButton()->isEnabled(); }));
    d.page->amountField()->resignFirstResponder();  // the keyboard goes down
    d.time.settle(600);
    d.tap(d.page->nextButton());
    QPointer<BVMainDepositViewController> web;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        web = qobject_cast<BVMainDepositViewController*>(d.navigation->topViewController());
        return web != nullptr;
    }));
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 1);
    EXPECT_EQ(d.server->requestCount("app.user/payonline"), 1);
    EXPECT_EQ(web->title(), sys::localized("入金"));
    const QUrl page(web->webUrl);
    EXPECT_EQ(page.host(), "127.0.0.1");
    EXPECT_EQ(web->scheme, QStringList{"payquick://pay"});
    const QString orderId = page.path().section('/', 2, 2);
    ASSERT_TRUE(d.server->deposits().order(orderId));
    // The page's pay button credits the account at once.
    const QString user = d.server->deposits().order(orderId)->userId;
    const double before = d.server->book().bill(user).value("amount").toString().toDouble();
    ASSERT_TRUE(d.server->deposits().payFromPage(orderId));
    EXPECT_NEAR(d.server->book().bill(user).value("amount").toString().toDouble(), before + 50, 1e-6);

    // Back from the paid page: not the plain form, but the deposit's record with what it credited;
    // the form behind it is emptied.
    BVRecordScreens::registerScreens();
    const auto forgetScreens = qScopeGuard([] { BVRouteScreens::reset(); });
    d.time.settle(600);
    BaseNavigationBar* bar = web->view()->findChild<BaseNavigationBar*>();
    ASSERT_TRUE(bar && bar->leftButton());
    d.tap(bar->leftButton());
    BVDepositRecordDetailViewController* record = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (record = qobject_cast<BVDepositRecordDetailViewController*>(d.navigation->topViewController())); }))
        << "back from the payment page shows where the deposit stands";
    EXPECT_EQ(record->property("id").toString(), orderId);
    EXPECT_TRUE(d.page->amountField()->text().isEmpty()) << "no second deposit of it one tap away";
    // The whole form is emptied, as by the user's clearing: no amount to pay, no preset marked,
    // nothing credited, and Next off.
    BVDepositPanelView* panel = d.page->panelView();
    EXPECT_EQ(panel->amountValueLabel()->text(), "$0.00");
    ASSERT_TRUE(d.presetTile(0));
    EXPECT_FALSE(d.presetTile(0)->isCheck()) << "the $50 preset is marked no more";
    EXPECT_TRUE(panel->lowTipsLabel()->isHidden());
    EXPECT_EQ(d.page->realView()->valueNoCouponLabel()->text(), "0.0");
    EXPECT_FALSE(d.page->nextButton()->isEnabled());
    QStringList shown;
    EXPECT_TRUE(bvtest::waitUntil([&] {
        shown.clear();
        for (kit::Label* label : record->view()->findChildren<kit::Label*>())
            if (label->isVisibleTo(d.window.get())) shown << label->text();
        return shown.join(' ').contains(QStringLiteral("50.00"));
    })) << "the record shows the amount: " << shown.join(" | ").toStdString();
}

// A deposit whose answer is lost after the broker took it, with a voucher: the notice stands on
// the deposit page and says that a tap closes it; "Next" stays off until the page's lists have
// loaded again (a tap meanwhile sends nothing), and then the voucher the pending deposit holds is
// offered no more. The next deposit's answer shows while the notice still stands, and the notice
// stays with its page.
TEST(DepositEndToEnd, ALostAnswerKeepsNextOffUntilTheReloadAndItsHeldVoucherIsOfferedNoMore) {
    DepositOnSimulator d;
    BVDepositPanelButton* voucherRow = d.page->panelView()->couponButton();
    const auto offered = [](int count) { return QString::number(count) + sys::localized(QStringLiteral("张")); };
    ASSERT_NO_FATAL_FAILURE(chooseTheTenDollarBonusFor100(d, voucherRow, offered(2)));

    SimFault lost;
    lost.drop = true;
    lost.execute = true;
    d.server->faults().add(QStringLiteral("app.user/recharge"), lost);
    SimFault slowReload;
    slowReload.delayMs = 1500;
    d.server->faults().add(QStringLiteral("app.user/get_coupon"), slowReload);
    d.time.settle(600);
    d.tap(d.page->nextButton());
    BVHeldNoticeView* notice = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (notice = BVHeldNoticeView::current()) != nullptr; }));
    EXPECT_EQ(notice->text(), BVDepositViewModel::unconfirmedText());
    EXPECT_EQ(notice->superview(), d.page->view()) << "on the page of the write";
    EXPECT_EQ(notice->hintLabel()->text(), sys::localized(QStringLiteral("轻触关闭")));
    EXPECT_FALSE(d.page->nextButton()->isEnabled()) << "off while nobody knows whether the deposit went through";
    d.tap(d.page->nextButton());
    d.time.settle(300);
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 1) << "a tap before the reload sends nothing";
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->nextButton()->isEnabled(); })) << "the reload says where things stand";
    EXPECT_EQ(d.server->requestCount("app.user/get_coupon"), 2);
    EXPECT_EQ(voucherRow->valueLabel()->text(), offered(1)) << "the voucher the pending deposit holds is offered no more";
    EXPECT_TRUE(voucherRow->valueView()->isHidden()) << "and is chosen no more";
    EXPECT_EQ(BVHeldNoticeView::current(), notice) << "the notice waits to be read";

    // The next deposit while the notice stands: its answer is shown, the checkout opens over the
    // page, and the notice does not follow.
    d.tap(d.page->nextButton());
    QPointer<BVCryptoCheckoutViewController> checkout;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (checkout = qobject_cast<BVCryptoCheckoutViewController*>(d.navigation->topViewController())); }));
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 2);
    EXPECT_TRUE(d.server->deposits().order(checkout->orderId)->voucherId.isEmpty());
    d.time.settle(800);
    EXPECT_FALSE(notice->isVisibleTo(d.window.get())) << "the notice stays with its page";
    d.navigation->popViewController(false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.navigation->topViewController() == d.page.data(); }));
    d.window->layoutIfNeeded();
    ASSERT_TRUE(notice->isVisibleTo(d.window.get()));
    d.tap(notice);
    d.time.settle(600);
    EXPECT_EQ(BVHeldNoticeView::current(), nullptr) << "read and tapped away";
}

// Vouchers handed in by the app-wide notice replace those on offer; a notice without them, or with
// something else under "coupons", changes nothing.
TEST(DepositEndToEnd, AVoucherNoticeReplacesTheOfferAndOneWithoutVouchersChangesNothing) {
    DepositOnSimulator d;
    BVDepositPanelButton* row = d.page->panelView()->couponButton();
    const auto offered = [](int count) { return QString::number(count) + sys::localized(QStringLiteral("张")); };
    ASSERT_TRUE(bvtest::waitUntil([&] { return row->valueLabel()->text() == offered(2); }));
    BVDepositCouponsItemModel voucher;
    voucher.id = QStringLiteral("notice-1");
    voucher.minAmount = QStringLiteral("50");
    voucher.money = QStringLiteral("5");
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.post(BVNotificationName::depositCouponUpdate, {},
                {{QStringLiteral("coupons"), QVariant::fromValue(QList<BVDepositCouponsItemModel>{voucher})}});
    ASSERT_TRUE(bvtest::waitUntil([&] { return row->valueLabel()->text() == offered(1); }));
    center.post(BVNotificationName::depositCouponUpdate);
    center.post(BVNotificationName::depositCouponUpdate, {}, {{QStringLiteral("coupons"), QStringLiteral("none")}});
    d.time.settle(300);
    EXPECT_EQ(row->valueLabel()->text(), offered(1));
    d.tap(row);
    ASSERT_TRUE(d.tapCard(QString()));
    auto* chooser = qobject_cast<BVDepositCouponViewController*>(d.topSheet());
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(chooser->list);
    ASSERT_EQ(chooser->list->size(), 1);
    EXPECT_EQ(chooser->list->first().id, "notice-1");
}

// Each deposit sent is reported to the app events before its request, whatever the answer: a
// refused one is reported too, and opens nothing.
TEST(DepositEndToEnd, ADepositIsReportedBeforeItsRequestEvenWhenRefused) {
    DepositOnSimulator d;
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->wayNameLabel()->text() == "USDT"; }));
    QTest::keyClicks(d.page->amountField()->lineEdit(), "120.5");
    d.page->amountField()->resignFirstResponder();
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->nextButton()->isEnabled(); }));
    SimFault refused;
    refused.status = 500;
    refused.delayMs = 1500;
    d.server->faults().add(QStringLiteral("app.user/recharge"), refused);
    d.time.settle(600);
    BVServiceLog::clear();
    d.tap(d.page->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.server->requestCount("app.user/recharge") == 1; }));
    const auto reported = BVServiceLog::calls("facebook");
    ASSERT_EQ(reported.size(), 2) << "reported while the request is still unanswered";
    EXPECT_EQ(reported[0].name, "logPurchase");
    EXPECT_EQ(reported[0].arguments.at(0).toDouble(), 120.5);
    EXPECT_EQ(reported[1].arguments.at(0), "FirstDeposit") << "no bill in the store";
    d.time.settle(2500);
    EXPECT_EQ(BVServiceLog::calls("facebook").size(), 2) << "the refusal adds no report";
    EXPECT_EQ(d.server->requestCount("app.user/recharge"), 1);
    EXPECT_EQ(d.navigation->topViewController(), d.page.data()) << "a refusal opens nothing";
}
