// The deposit page and its checkouts in a window against the simulated broker: what the checkouts' codes
// and tips show in either theme, the pictures, where the cards stand at each width, and the page's
// scrolling, pull to reload and back.
#include "DepositOnSimulator.h"

#include <gtest/gtest.h>

using bvtest::DepositOnSimulator;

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
