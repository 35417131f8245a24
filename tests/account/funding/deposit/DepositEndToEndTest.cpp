// The deposit page in a window against the simulated broker: a bank deposit with the method chosen
// in the sheet, typed and sent once, its checkout, the payment app and the voucher photo, and the
// settled money in the account.
#include "account/checkout/BVBankCheckoutContentView.h"
#include "account/checkout/BVBankCheckoutTopView.h"
#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/checkout/BVBankCountDownView.h"
#include "account/checkout/BVCryptoCheckoutSaveViewController.h"
#include "account/checkout/BVCryptoCheckoutViewController.h"
#include "account/checkout/BVCryptoCheckoutViews.h"
#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/checkout/BVCryptoSchemesViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "base/share/BVQRCodeView.h"
#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositItemCell.h"
#include "account/deposit/BVDepositPanelButton.h"
#include "account/deposit/BVDepositPanelView.h"
#include "base/money/BVDepositPanelValueView.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/BVRecordScreens.h"
#include "foundation/routing/BVRouteScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/text/AttributedText.h"
#include "kit/collection/CollectionView.h"
#include "kit/app/Application.h"
#include "kit/app/OutsideApps.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "account/deposit/BVDepositRealView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/controller/NavigationController.h"
#include "kit/media/ImagePickerController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/QrReader.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/PhotoLibrary.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/TextColors.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

struct DepositOnSimulator {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<BVDepositViewController> page;
    QString userId;  // of the user signed in

    explicit DepositOnSimulator(const kit::DeviceProfile& device = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en")) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        const auto token = server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        userId = server->state().userIdForToken(token.value_or(QString())).value_or(QString());
        BVServiceLog::clear();
        page = new BVDepositViewController;
        window = std::make_unique<kit::Window>(device);
        window->setLanguage(language);
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~DepositOnSimulator() {
        window.reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Taps the view's centre, scrolled into sight first when it lies in a scroll view.
    void tap(kit::View* view) {
        for (QWidget* up = view->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<kit::ScrollView*>(up)) {
                scroll->scrollRectToVisible(view->convertRect(view->bounds(), scroll).translated(scroll->contentOffset()), false);
                window->layoutIfNeeded();
                break;
            }
        bvtest::tapOn(window.get(), view);
    }
    BVDepositItemCell* presetTile(int item) const {
        return static_cast<BVDepositItemCell*>(page->panelView()->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
    // Saves a photo into the album and chooses it through the checkout's add tile and the picker.
    [[nodiscard]] bool choosePhoto(BVCheckoutContentView* body, const QImage& photo) {
        if (!sys::PhotoLibrary::save(photo)) return false;
        tap(body->addButton());
        kit::ImagePickerController* picker = nullptr;
        if (!bvtest::waitUntil([&] {
                picker = qobject_cast<kit::ImagePickerController*>(kit::topViewController(navigation));
                return picker && !picker->paths().isEmpty();
            }))
            return false;
        time.settle(600);
        tap(picker->photoTile(int(picker->paths().size()) - 1));
        if (!bvtest::waitUntil([&] { return !picker->previewView()->isHidden(); })) return false;
        tap(picker->previewDoneButton());
        return bvtest::waitUntil([&] { return body->selectImage.value().has_value(); });
    }
    // The sheet on top of the page, over however many sheets below it.
    kit::ViewController* topSheet() const {
        kit::ViewController* top = navigation->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return top;
    }
    // Taps the card whose text starts with `title` in the sheet on top, as the user would, after
    // scrolling it into view.
    [[nodiscard]] bool tapCard(const QString& title, kit::ViewController** tappedIn = nullptr) {
        kit::CollectionView* list = nullptr;
        if (!bvtest::waitUntil([&] {
                kit::ViewController* top = topSheet();
                list = top && top->isViewLoaded() ? top->view()->findChild<kit::CollectionView*>() : nullptr;
                return list && list->numberOfItems(0) > 0;
            }))
            return false;
        time.settle(500);  // the sheet has come up
        for (int item = 0; item < list->numberOfItems(0); ++item) {
            const kit::IndexPath path = kit::IndexPath::forItem(item, 0);
            kit::CollectionViewCell* cell = list->cellForItem(path);
            if (!cell) {
                list->scrollToItem(path, kit::CollectionScrollPosition::CenteredVertically, false);
                time.settle(600);
                cell = list->cellForItem(path);
            }
            if (!cell) continue;
            for (kit::Label* label : cell->findChildren<kit::Label*>())
                if (label->text().startsWith(title)) {
                    if (tappedIn) *tappedIn = topSheet();
                    tap(cell);
                    time.settle(600);
                    return true;
                }
        }
        return false;
    }
    // Taps that card and expects the sheet on top to change (it closed, or another came over it).
    [[nodiscard]] bool choose(const QString& title) {
        kit::ViewController* shown = nullptr;
        const bool ok = tapCard(title, &shown) && bvtest::waitUntil([&] { return topSheet() != shown; });
        return ok;
    }
};

} // namespace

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
    d.page->nextButton()->sendActions(kit::ControlEvent::TouchUpInside);  // a second tap while the first runs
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
    checkout->contentView()->submitButton()->sendActions(kit::ControlEvent::TouchUpInside);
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
    checkout->contentView()->submitButton()->sendActions(kit::ControlEvent::TouchUpInside);  // a second tap while it runs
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

// The voucher a deposit used is held by its order: back on the page it is neither on offer nor
// still chosen, and the next deposit goes without it.
// Each checkout's QR code, as its screen draws it on its card, reads with a reader the app does
// not use in both themes: the crypto code is the address the card shows, the bank payee's picture
// (the server's) the link of the payee account the card shows.
TEST(DepositEndToEnd, CheckoutCodesReadAsWhatTheScreensShowInBothThemes) {
    const bvtest::LooksRestored restored;
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        DepositOnSimulator d;
        const auto placed = [&](const QJsonObject& body) {
            const auto answer = d.server->deposits().recharge(d.userId, body);
            return answer ? answer->toObject().value(QStringLiteral("orderid")).toString() : QString();
        };
        const QString cryptoOrder = placed({{"type", "11"}, {"money", "100"}, {"currency_code", "USDT"}, {"rmb_price", "100.00"}});
        const QString bankOrder = placed({{"type", "12"}, {"money", "100"}, {"currency_code", "CNY"}, {"bankcode", "ABC"}, {"rmb_price", "725.00"}});
        ASSERT_FALSE(cryptoOrder.isEmpty());
        ASSERT_FALSE(bankOrder.isEmpty());
        const auto readCode = [&](BVCheckoutContentView* body) {
            d.time.settle(700);
            d.window->layoutIfNeeded();
            kit::View* code = body->codeImageView();
            return bvtest::readQrCodes(bvtest::windowPictureAround(d.window.get(), code->convertRect(code->bounds(), nullptr)));
        };

        auto* crypto = new BVCryptoCheckoutViewController;
        crypto->orderId = cryptoOrder;
        d.navigation->pushViewController(crypto, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return crypto->isViewLoaded() && crypto->contentView()->hasLoadedCode(); }));
        BVCryptoCheckoutContentView* cryptoBody = crypto->cryptoContentView();
        QString address = cryptoBody->linkLabel()->attributedText().string();
        address.remove(kit::AttributedText::attachmentCharacter);
        ASSERT_FALSE(address.isEmpty());
        EXPECT_EQ(readCode(cryptoBody), QStringList{address}) << "theme " << theme;

        auto* bank = new BVBankCheckoutViewController;
        bank->orderId = bankOrder;
        d.navigation->pushViewController(bank, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return bank->isViewLoaded() && bank->contentView()->hasLoadedCode(); }));
        const QString account = bank->bankContentView()->numberView()->valueLabel()->text().remove(QLatin1Char(' '));
        ASSERT_FALSE(account.isEmpty());
        EXPECT_FALSE(bank->contentView()->codeImageView()->code().isNull()) << "the payee's picture is drawn as a code, on whole pixels";
        const QStringList read = readCode(bank->contentView());
        ASSERT_EQ(read.size(), 1) << "theme " << theme;
        EXPECT_TRUE(read.first().endsWith(QStringLiteral("/payee/") + account)) << read.first().toStdString();
    }
}

// The tips under each checkout, in their kind's base colour with the marks in red, and again
// after a theme switch: the bank's on light a shade lighter (RGB 53) than the crypto's (RGB 51).
TEST(DepositEndToEnd, EachCheckoutsTipsTakeTheirOwnBaseColourInEitherTheme) {
    const bvtest::LooksRestored restored;
    kit::Theme::setIndex(1);
    DepositOnSimulator d;
    const auto colours = [](kit::Label* tips) {
        std::set<QRgb> out;
        for (const auto& run : tips->attributedText().runs()) out.insert(run.attributes.color->rgba());
        return out;
    };
    auto* crypto = new BVCryptoCheckoutViewController;
    d.navigation->pushViewController(crypto, false);
    auto* bank = new BVBankCheckoutViewController;
    d.navigation->pushViewController(bank, false);
    d.time.settle(700);
    const QRgb red = GlobalPicker::depositCreditedRed().rgba();
    struct Look {
        int theme;
        QRgb bank;
        QRgb crypto;
    };
    for (const Look& look : {Look{1, qRgb(53, 53, 53), qRgb(51, 51, 51)}, Look{0, qRgb(255, 255, 255), qRgb(255, 255, 255)}}) {
        SCOPED_TRACE(look.theme);
        kit::Theme::setIndex(look.theme);
        d.time.settle(100);
        EXPECT_EQ(colours(bank->tipLabel()), (std::set<QRgb>{look.bank, red}));
        EXPECT_EQ(colours(crypto->tipLabel()), (std::set<QRgb>{look.crypto, red}));
        EXPECT_DOUBLE_EQ(bank->tipLabel()->alpha(), 0.5);
    }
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

// The deposit page (empty, filled with a voucher, under the minimum), its method, bank and voucher
// sheets, the bank checkout before and after the return and the crypto checkout with its wallet
// chooser, saving sheet and denied notice: phone dark, tablet light and Arabic, stored in
// BV_SCREENSHOT_DIR (else the test data folder's "shots").
TEST(DepositPictures, PageSheetsAndCheckouts) {
    const QString dir = bvtest::shotsFolder();
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    for (const Look look : {Look{false, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        const QString suffix = QStringLiteral("-") + look.suffix() + QStringLiteral(".png");
        DepositOnSimulator d(look.profile(), look.languageCode());
        const auto save = [&](const char* name) {
            d.time.settle(700);
            d.window->layoutIfNeeded();
            const QImage image = kit::renderView(d.window.get());
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, dir + "/deposit-" + QLatin1String(name) + suffix));
        };
        ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->panelView()->collectionView()->visibleCells().size() == 8; }));
        d.page->amountField()->resignFirstResponder();
        save("page-empty");
        QTest::keyClicks(d.page->amountField()->lineEdit(), "5");
        d.page->amountField()->resignFirstResponder();
        save("page-under-minimum");
        d.tap(d.page->switchButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return d.topSheet() != nullptr; }));
        save("method-sheet");
        ASSERT_TRUE(d.choose("Bank transfer"));
        save("bank-sheet");
        ASSERT_TRUE(d.choose("Agricultural Bank"));
        d.tap(d.presetTile(2));
        d.tap(d.page->panelView()->couponButton());
        ASSERT_TRUE(d.tapCard("Deposit bonus 10"));
        save("voucher-sheet");
        auto* vouchers = qobject_cast<BVDepositCouponViewController*>(d.topSheet());
        ASSERT_TRUE(vouchers);
        d.tap(vouchers->sureButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return d.topSheet() == nullptr; }));
        save("page-filled");
        d.tap(d.page->nextButton());
        QPointer<BVBankCheckoutViewController> checkout;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            checkout = qobject_cast<BVBankCheckoutViewController*>(d.navigation->topViewController());
            return checkout && checkout->isViewLoaded() && checkout->contentView()->hasLoadedCode();
        }));
        save("bank-checkout");
        kit::OutsideApps::setInstalled("bankpay", true);
        d.time.settle(600);
        d.tap(checkout->contentView()->payButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return checkout->contentView()->showsVoucherArea(); }));
        save("bank-checkout-returned");
        // A voucher photo, then its preview.
        QImage photo(600, 400, QImage::Format_RGB32);
        photo.fill(QColor(0x3A, 0x6E, 0x8F));
        ASSERT_TRUE(d.choosePhoto(checkout->contentView(), photo));
        ASSERT_TRUE(bvtest::waitUntil([&] { return kit::topViewController(d.navigation) == checkout.data(); }));
        save("bank-checkout-voucher");
        d.tap(checkout->contentView()->addButton());
        kit::ImagePickerController* picker = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            picker = qobject_cast<kit::ImagePickerController*>(kit::topViewController(d.navigation));
            return picker && !picker->previewCheckButton()->isHidden();
        }));
        save("voucher-preview");
        d.tap(picker->previewCheckButton());
        save("voucher-preview-unchecked");
        d.tap(picker->previewCancelButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return kit::topViewController(d.navigation) == checkout.data(); }));
        d.time.settle(600);

        auto* crypto = new BVCryptoCheckoutViewController;
        crypto->orderId = checkout->orderId;
        d.navigation->pushViewController(crypto, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return crypto->isViewLoaded() && crypto->contentView()->hasLoadedCode(); }));
        save("crypto-checkout");
        d.tap(crypto->contentView()->payButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVCryptoSchemesViewController*>(d.topSheet()) != nullptr; }));
        save("wallet-chooser");
        dismissPanModal(d.topSheet(), false);
        d.time.settle(300);
        auto* saving = new BVCryptoCheckoutSaveViewController;
        presentPanModal(crypto, saving);
        save("save-sheet");
        dismissPanModal(saving, false);
        d.time.settle(300);
        auto* denied = new BVCryptoCheckoutDeniedView;
        denied->setFrame(d.window->bounds());
        BVAlertView::showAlert(denied);
        save("denied");
        BVAlertView::hideAlert();
    }
}

// The cards stand at the page's heights with its gaps, the amount card ends in its voucher row
// with the payment value right after its caption, and the records button fills the bar from 6
// after the title to 16 from the edge, its text on the side away from the title; mirrored in
// Arabic.
TEST(DepositEndToEnd, TheCardsAndTheRecordsButtonStandWhereThePagePutsThem) {
    const bvtest::LooksRestored restored;
    for (const char* language : {"en", "fr", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        DepositOnSimulator d(kit::DeviceProfile::phone(), QString::fromLatin1(language));
        ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->panelView()->collectionView()->visibleCells().size() == 8; }));
        d.page->amountField()->resignFirstResponder();
        d.time.settle(600);
        d.window->layoutIfNeeded();
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        const auto box = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        BVDepositPanelView* panel = d.page->panelView();
        const QRectF panelBox = box(panel), realBox = box(d.page->realView());
        EXPECT_NEAR(realBox.height(), 123, 0.5);
        EXPECT_NEAR(realBox.top() - panelBox.bottom(), 12, 0.5);
        const QRectF coupon = box(panel->couponButton());
        EXPECT_NEAR(coupon.bottom(), panelBox.bottom(), 0.5) << "the voucher row is the card's foot";
        EXPECT_NEAR(coupon.height(), 42, 0.5);
        // 312 high, or as much more as the rate line needs to end above the voucher row.
        EXPECT_NEAR(coupon.top(), std::max(panelBox.top() + 312 - 42, box(panel->rateLabel()).bottom()), 0.5);
        const QRectF caption = box(panel->amountTitleLabel()), value = box(panel->amountValueLabel());
        EXPECT_NEAR(rtl ? caption.left() - value.right() : value.left() - caption.right(), 0, 0.5);

        kit::Button* records = d.page->recordsButton();
        const QRectF bar = box(d.page->xNavBar()->contentView()), title = box(d.page->xNavBar()->titleLabel()), button = box(records);
        EXPECT_NEAR(rtl ? title.left() - button.right() : button.left() - title.right(), 6, 0.5);
        EXPECT_NEAR(rtl ? button.left() - bar.left() : bar.right() - button.right(), 16, 0.5);
        EXPECT_EQ(records->titleLabel()->textAlignment(), rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    }
}

// A wider window rescales the page: the cards, the pay button, the amount card's field, grid and
// voucher row, and their fonts take the lengths of the new width.
TEST(DepositEndToEnd, AWiderWindowRescalesThePageAndItsAmountCard) {
    DepositOnSimulator d;
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->panelView()->collectionView()->visibleCells().size() == 8; }));
    d.page->amountField()->resignFirstResponder();
    kit::DeviceProfile wide = kit::DeviceProfile::phone();
    wide.portraitSize = {414, 896};
    for (const kit::DeviceProfile& profile : {wide, kit::DeviceProfile::phone()}) {
        d.window->setProfile(profile);
        d.time.settle(600);
        d.window->layoutIfNeeded();
        const double s = scaledToWidth(1);
        SCOPED_TRACE(s);
        const auto box = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        BVDepositPanelView* panel = d.page->panelView();
        EXPECT_NEAR(box(d.page->realView()).height(), 123 * s, 0.5);
        EXPECT_NEAR(box(panel).left(), 16 * s, 0.5);
        EXPECT_NEAR(box(d.page->nextButton()).height(), 44 * s, 0.5);
        EXPECT_NEAR(d.page->nextButton()->titleLabel()->font().pixelSize(), 16 * s, 0.6);
        EXPECT_NEAR(d.page->recordsButton()->titleLabel()->font().pixelSize(), 12 * s, 0.6);
        EXPECT_NEAR(panel->titleLabel()->font().pixelSize(), 16 * s, 0.6);
        EXPECT_NEAR(panel->rateLabel()->font().pixelSize(), 10 * s, 0.6);
        EXPECT_NEAR(panel->textField()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(box(panel->textField()).left() - box(panel).left(), (14 + 12) * s, 0.5);
        EXPECT_NEAR(box(panel->collectionView()).height(), 125 * s, 0.5);
        EXPECT_NEAR(box(d.presetTile(0)).left() - box(panel).left(), 14 * s, 0.5);
        EXPECT_NEAR(box(panel->couponButton()).height(), 42 * s, 0.5);
        EXPECT_NEAR(panel->couponButton()->tipLabel()->font().pixelSize(), 14 * s, 0.6);
        EXPECT_NEAR(box(panel->couponButton()->iconImageView()).width(), 16 * s, 0.5);
        EXPECT_NEAR(box(panel->couponButton()->iconImageView()).left() - box(panel).left(), 14 * s, 0.5);
    }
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

// On the compact phone the three cards scroll in the area above the pay band, so the credited card
// comes fully into view above "下一步"; a pull reloads the page's lists and ends; opened over the
// verification status screen, back returns to the first screen.
TEST(DepositEndToEnd, TheCardsScrollAboveThePayButtonAPullReloadsAndBackSkipsTheStatusScreen) {
    DepositOnSimulator d(kit::DeviceProfile::phoneCompact());
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.page->panelView()->collectionView()->visibleCells().size() == 8; }));
    d.page->amountField()->resignFirstResponder();
    d.time.settle(600);
    kit::ScrollView* scroll = d.page->scrollView();
    ASSERT_TRUE(scroll);
    const QRectF pay = d.page->nextButton()->convertRect(d.page->nextButton()->bounds(), nullptr);
    EXPECT_LE(scroll->convertRect(scroll->bounds(), nullptr).bottom(), pay.top() + 0.5) << "the pay band is not scrolled over";
    // A drag up as far as the content goes.
    const auto drag = [&](double dy) {
        const QRectF box = scroll->convertRect(scroll->bounds(), nullptr);
        const QPointF from{box.center().x(), dy < 0 ? box.bottom() - 20 : box.top() + 20};
        const bvtest::PacedTime::Finger finger(d.time);
        bvtest::mouse(d.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 20; ++i) {
            d.time.settle(16);
            bvtest::mouse(d.window.get(), QEvent::MouseMove, from + QPointF(0, dy * i / 20));
        }
        d.time.settle(200);
        bvtest::mouse(d.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, dy));
        d.time.settle(800);
    };
    drag(-300);
    const QRectF credited = d.page->realView()->convertRect(d.page->realView()->bounds(), nullptr);
    EXPECT_LE(credited.bottom(), pay.top() + 0.5) << "the credited card scrolls fully into view";
    EXPECT_GT(scroll->contentOffset().y(), 0);

    scroll->setContentOffset({0, 0});
    d.time.settle(300);
    const int loads = d.server->requestCount(QStringLiteral("app.user/money_list"));
    drag(300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return d.server->requestCount(QStringLiteral("app.user/money_list")) == loads + 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !d.page->refreshHeader()->isRefreshing(); }));

    // Back over the status screen goes to the first screen.
    auto* first = new kit::ViewController;
    auto* status = new BVVerificationStatusViewController;
    auto* again = new BVDepositViewController;
    d.navigation->setViewControllers({first, status, again}, false);
    d.time.settle(300);
    again->backAction();
    d.time.settle(800);
    EXPECT_EQ(d.navigation->topViewController(), first);
    // Over any other screen, back goes one screen.
    auto* other = new BVDepositViewController;
    d.navigation->pushViewController(other, false);
    d.time.settle(300);
    other->backAction();
    d.time.settle(800);
    EXPECT_EQ(d.navigation->topViewController(), first);
}
