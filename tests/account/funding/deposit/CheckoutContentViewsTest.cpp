// The checkout cards in a window: the bank body's rows from the payee record, its copies, the
// payee's QR picture loaded from the simulator (only the loaded picture is ever saved), the
// voucher area on a return to the app and the photo in it; the crypto body's amount and address
// lines with their copies, its drawn code and the cancelled chooser.
#include "account/checkout/BVBankCheckoutContentView.h"
#include "account/checkout/BVBankCheckoutTopView.h"
#include "account/checkout/BVBankCountDownView.h"
#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCryptoCheckoutSaveViewController.h"
#include "account/checkout/BVCryptoCheckoutViews.h"
#include "account/checkout/BVCryptoSchemesViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/share/BVQRCode.h"
#include "base/share/BVQRCodeView.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/AttributedText.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/media/ImagePickerController.h"
#include "support/Looks.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

BVBankCheckoutPayInfo payee(const QString& name, const QString& bank, const QString& number, const QString& qrcode = {}) {
    BVBankCheckoutPayInfo info;
    info.payShoukuan = name;
    info.payBankname = bank;
    info.payAccount = number;
    info.qrcode = qrcode;
    BVCryptoChannel channel;
    channel.name = QStringLiteral("BankPay");
    channel.scheme = QStringLiteral("bankpay://transfer");
    info.channels = {channel};
    return info;
}

BVBankCheckoutOrderInfo order(const QString& price) {
    BVBankCheckoutOrderInfo info;
    info.ordersn = QStringLiteral("D20261219001");
    info.price = price;
    info.payprice = price;
    info.currencySymbol = QStringLiteral("$");
    info.createTime = QStringLiteral("1766102400");
    info.expireTime = QString::number(QDateTime::currentSecsSinceEpoch() + 1800);
    return info;
}

// Leaves the app and comes back, as a payment app does.
void returnToTheApp() {
    kit::Application::shared().setState(kit::ApplicationState::Background);
    kit::Application::shared().setState(kit::ApplicationState::Active);
}

bool sameImage(QImage a, QImage b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class CheckoutContentViewsTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        kit::Application::shared().setState(kit::ApplicationState::Active);
    }
    template <class Card>
    Card* place(Card* card) {
        page->view()->addSubview(card);
        card->makeConstraints([](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(20);
            make.leading().equalToSuperview().offset(16);
            make.trailing().equalToSuperview().offset(-16);
        });
        run();
        return card;
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    // Saves a photo into the album and chooses it through the body's add tile and the picker;
    // returns its album file (empty when the picker did not come).
    QString choosePhoto(BVCheckoutContentView* body, const QImage& photo) {
        EXPECT_TRUE(sys::PhotoLibrary::save(photo));
        tap(body->addButton());
        auto* picker = qobject_cast<kit::ImagePickerController*>(page->presentedViewController());
        if (!picker || !bvtest::waitUntil([&] { return !picker->paths().isEmpty(); })) return {};
        run();
        const QString path = picker->paths().last();
        tap(picker->photoTile(int(picker->paths().size()) - 1));
        tap(picker->previewDoneButton());
        EXPECT_TRUE(bvtest::waitUntil([&] { return body->selectImage.value().has_value() && !page->presentedViewController(); }));
        run();
        return path;
    }
};

} // namespace

TEST_F(CheckoutContentViewsTest, TheBankBodyShowsTheFilledPayeeRowsAndCopiesWhatItShows) {
    auto* body = place(new BVBankCheckoutContentView);
    returnToTheApp();  // before any row: nothing to replace
    run();
    EXPECT_TRUE(body->showSubViews().isEmpty());
    body->configure(order(QStringLiteral("1234.5")));
    body->configure(payee(QString(), QString(), QStringLiteral("6222 0210 0112 3456")));
    run();
    const QList<kit::View*> rows{nullptr, body->numberView(), body->orderIdView(), body->timeView(), body->countDownView(), body->titleLabel(),
                                 body->payButton()};
    ASSERT_EQ(body->showSubViews().size(), rows.size());
    for (int i = 1; i < rows.size(); ++i) EXPECT_EQ(body->showSubViews().at(i), rows.at(i)) << i;
    EXPECT_TRUE(body->nameView()->isHidden());
    EXPECT_TRUE(body->codeImageView()->isHidden());
    EXPECT_EQ(body->orderIdView()->valueLabel()->text(), "D20261219001");
    EXPECT_FALSE(body->timeView()->valueLabel()->text().isEmpty());
    EXPECT_TRUE(body->countDownView()->isCounting());
    // Without a code the tips follow the countdown, 12 under it.
    EXPECT_NEAR(body->titleLabel()->frame().top() - body->countDownView()->frame().bottom(), scaledToWidth(12), 0.5);
    EXPECT_GT(body->frame().height(), body->payButton()->frame().bottom());

    tap(body->numberView()->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "6222 0210 0112 3456");
    // A repeated record builds the rows again, the three payee rows this time.
    body->configure(payee(QStringLiteral("Brisvale Payments Ltd"), QStringLiteral("Industrial Bank"), QStringLiteral("6222")));
    run();
    EXPECT_EQ(body->showSubViews().size(), rows.size() + 2);
    EXPECT_FALSE(body->nameView()->isHidden());

    body->setHidden(true);
    auto* top = new BVBankCheckoutTopView;  // the screen gives the header its height
    page->view()->addSubview(top);
    top->setFrame({16, 300, 343, 90});
    run();
    top->configure(order(QStringLiteral("1234.5")));
    EXPECT_EQ(top->amountLabel()->text(), "$1,234.50");
    tap(top->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.50");
}

// Each titled row of the bank body ends in its hairline, the text colour at a tenth over the card,
// in either theme.
TEST_F(CheckoutContentViewsTest, EachBankRowEndsInItsHairline) {
    const bvtest::LooksRestored restored;
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        auto* body = place(new BVBankCheckoutContentView);
        body->configure(order(QStringLiteral("100")));
        body->configure(payee(QStringLiteral("Brisvale Payments Ltd"), QStringLiteral("Industrial Bank"), QStringLiteral("6222")));
        run();
        const QImage picture = window->grab().toImage();
        const double scale = picture.width() / window->bounds().width();
        const QColor card = GlobalPicker::themeBackgroundElevated().at(theme), line = GlobalPicker::themeCheckoutRowLine().at(theme);
        const double a = line.alphaF();
        const QColor blended = QColor::fromRgbF(card.redF() * (1 - a) + line.redF() * a, card.greenF() * (1 - a) + line.greenF() * a,
                                                card.blueF() * (1 - a) + line.blueF() * a);
        const auto near = [](const QColor& x, const QColor& y) {
            return std::abs(x.red() - y.red()) <= 2 && std::abs(x.green() - y.green()) <= 2 && std::abs(x.blue() - y.blue()) <= 2;
        };
        for (kit::View* row : std::initializer_list<kit::View*>{body->nameView(), body->bankView(), body->numberView(), body->orderIdView(),
                                                                 body->timeView()}) {
            const QRectF frame = row->convertRect(row->bounds(), nullptr);
            const int x = int((frame.left() + 1) * scale);
            const QColor last = picture.pixelColor(x, int((frame.bottom() - 0.5) * scale));
            const QColor above = picture.pixelColor(x, int((frame.bottom() - 2) * scale));
            EXPECT_TRUE(near(last, blended)) << last.name().toStdString() << " for " << blended.name().toStdString();
            EXPECT_TRUE(near(above, card)) << above.name().toStdString();
        }
        body->removeFromSuperview();
        body->deleteLater();
        flushDeletes();
    }
}

// The voucher's photo picker opens in four columns under a bar in the checkout's colours (white
// with black texts on light, the page's dark with white ones on dark), its "完成" in the accent.
TEST_F(CheckoutContentViewsTest, TheVoucherPickerShowsFourColumnsUnderTheCheckoutsBar) {
    const bvtest::LooksRestored restored;
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(0x3A, 0x6E, 0x8F));
    ASSERT_TRUE(sys::PhotoLibrary::save(photo));
    ASSERT_TRUE(sys::PhotoLibrary::save(photo));
    for (int theme : {1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        auto* body = place(new BVCryptoCheckoutContentView);
        returnToTheApp();
        run();
        ASSERT_TRUE(body->showsVoucherArea());
        tap(body->addButton());
        auto* picker = qobject_cast<kit::ImagePickerController*>(page->presentedViewController());
        ASSERT_TRUE(picker);
        ASSERT_TRUE(bvtest::waitUntil([&] { return picker->paths().size() == 2; }));
        run();
        EXPECT_DOUBLE_EQ(picker->photoTile(0)->frame().width(), std::floor((window->bounds().width() - 3 * 2) / 4));
        EXPECT_DOUBLE_EQ(picker->photoTile(1)->frame().left(), picker->photoTile(0)->frame().right() + 2);
        kit::View* bar = picker->cancelButton()->superview();
        const QRectF barFrame = bar->convertRect(bar->bounds(), nullptr);
        const QImage picture = window->grab().toImage();
        const double scale = picture.width() / window->bounds().width();
        // The bar's fill, also under the status bar above it.
        for (double y : {2.0, picker->cancelButton()->convertRect(picker->cancelButton()->bounds(), nullptr).center().y()})
            EXPECT_EQ(picture.pixelColor(int((barFrame.right() - 4) * scale), int(y * scale)).rgb(), GlobalPicker::themeCheckoutPickerBar().at(theme).rgb())
                << y;
        EXPECT_EQ(picker->cancelButton()->titleLabel()->textColor(), GlobalPicker::themeCheckoutPickerBarText().at(theme));
        tap(picker->photoTile(0));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !picker->previewView()->isHidden(); }));
        EXPECT_EQ(picker->previewDoneButton()->titleLabel()->textColor(), GlobalPicker::themeBlueColor());
        tap(picker->previewCancelButton());
        tap(picker->cancelButton());
        EXPECT_TRUE(bvtest::waitUntil([&] { return !page->presentedViewController(); }));
        body->removeFromSuperview();
        body->deleteLater();
        flushDeletes();
    }
}

TEST_F(CheckoutContentViewsTest, AReturnToTheAppPutsTheVoucherAreaInThePayButtonsPlaceOnce) {
    auto* body = place(new BVBankCheckoutContentView);
    body->configure(order(QStringLiteral("100")));
    body->configure(payee(QStringLiteral("Brisvale Payments Ltd"), QStringLiteral("Industrial Bank"), QStringLiteral("6222")));
    run();
    EXPECT_FALSE(body->showsVoucherArea());
    EXPECT_TRUE(body->addButton()->isHidden());
    std::vector<bool> chosen;
    rx::DisposeBag bag;
    bag.insert(body->selectImage.subscribe([&chosen](const std::optional<QImage>& photo) { chosen.push_back(photo.has_value()); }));
    for (int i = 0; i < 2; ++i) {
        returnToTheApp();
        run();
    }
    const QList<kit::View*> shown = body->showSubViews();
    EXPECT_EQ(shown.count(body->submitButton()), 1);
    EXPECT_FALSE(shown.contains(body->payButton()));
    EXPECT_TRUE(body->payButton()->isHidden());
    EXPECT_FALSE(body->addButton()->isHidden());
    EXPECT_TRUE(body->showImageView()->isHidden());  // no photo yet
    EXPECT_TRUE(body->deleteButton()->isHidden());
    EXPECT_NEAR(body->addButton()->frame().top() - body->titleLabel()->frame().bottom(), scaledToWidth(8), 0.5);

    QImage photo(30, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_FALSE(choosePhoto(body, photo).isEmpty());
    EXPECT_FALSE(body->showImageView()->isHidden());
    EXPECT_FALSE(body->deleteButton()->isHidden());
    tap(body->deleteButton());
    EXPECT_FALSE(body->selectImage.value().has_value());
    EXPECT_TRUE(body->showImageView()->isHidden());
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), true), 1);  // the photo, then none again
    EXPECT_FALSE(chosen.back());
}

// With a photo chosen the add tile (under the photo) opens that photo's preview: "取消" and "完成"
// with the check on keep it, "完成" with the check off empties the tile;
// without a photo the tile opens the picker again.
TEST_F(CheckoutContentViewsTest, TheTileOfAChosenPhotoOpensItsPreviewWhoseCheckKeepsOrRemovesIt) {
    auto* body = place(new BVBankCheckoutContentView);
    body->configure(order(QStringLiteral("100")));
    body->configure(payee(QStringLiteral("Brisvale Payments Ltd"), QStringLiteral("Industrial Bank"), QStringLiteral("6222")));
    returnToTheApp();
    run();
    QImage photo(30, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = choosePhoto(body, photo);
    ASSERT_FALSE(path.isEmpty());

    const auto openPreview = [&]() -> kit::ImagePickerController* {
        tap(body->showImageView());  // the photo takes no touches: the tile under it does
        auto* preview = qobject_cast<kit::ImagePickerController*>(page->presentedViewController());
        EXPECT_TRUE(preview);
        if (!preview) return nullptr;
        EXPECT_FALSE(preview->previewView()->isHidden());
        EXPECT_TRUE(preview->isPreviewChecked());
        EXPECT_EQ(preview->previewPath(), path);
        return preview;
    };
    for (const bool cancel : {true, false}) {
        kit::ImagePickerController* preview = openPreview();
        ASSERT_TRUE(preview);
        tap(cancel ? preview->previewCancelButton() : preview->previewDoneButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !page->presentedViewController(); }));
        run();
        ASSERT_TRUE(body->selectImage.value().has_value()) << cancel;
        EXPECT_TRUE(sameImage(*body->selectImage.value(), photo));
        EXPECT_FALSE(body->showImageView()->isHidden());
    }
    kit::ImagePickerController* preview = openPreview();
    ASSERT_TRUE(preview);
    tap(preview->previewCheckButton());
    tap(preview->previewDoneButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->presentedViewController(); }));
    run();
    EXPECT_FALSE(body->selectImage.value().has_value());
    EXPECT_TRUE(body->showImageView()->isHidden());
    EXPECT_TRUE(body->deleteButton()->isHidden());
    tap(body->addButton());
    auto* again = qobject_cast<kit::ImagePickerController*>(page->presentedViewController());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->previewView()->isHidden());  // the grid, for a new choice
    tap(again->cancelButton());
}

// The payee's code is the simulator's picture; until it came the placeholder shows and nothing is
// saved, afterwards the save button and the long-press sheet both save that picture.
TEST_F(CheckoutContentViewsTest, TheBankPayeesCodeIsSavedOnlyOnceItsPictureCame) {
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    auto* body = place(new BVBankCheckoutContentView);
    body->configure(payee(QStringLiteral("Brisvale Payments Ltd"), QStringLiteral("Industrial Bank"), QStringLiteral("6222"),
                          server->baseUrl().toString(QUrl::RemovePath) + QStringLiteral("/pay/payee/qr.png")));
    const int before = int(sys::PhotoLibrary::imagePaths().size());
    EXPECT_FALSE(body->codeImageView()->isHidden());
    EXPECT_FALSE(body->saveButton()->isHidden());
    EXPECT_FALSE(body->hasLoadedCode());
    tap(body->saveButton());  // the placeholder: nothing
    EXPECT_EQ(int(sys::PhotoLibrary::imagePaths().size()), before);

    ASSERT_TRUE(bvtest::waitUntil([&] { return body->hasLoadedCode(); }));
    const QImage code = QImage(QStringLiteral(":/sim/data/payee-qr.png"));
    EXPECT_TRUE(sameImage(body->codePicture(), code));
    tap(body->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == before + 1; }));
    EXPECT_TRUE(sameImage(QImage(sys::PhotoLibrary::imagePaths().last()), code));

    body->presentSaveSheet();
    run();
    auto* sheet = qobject_cast<BVCryptoCheckoutSaveViewController*>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    tap(sheet->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == before + 2; }));
    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::notDetermined);
}

TEST_F(CheckoutContentViewsTest, TheCryptoBodyDrawsTheAddressCodeCopiesItsLinesAndShowsTheVoucherAreaOnACancel) {
    auto* body = place(new BVCryptoCheckoutContentView);
    BVCryptoCheckoutPayinfo address;
    address.addr = QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");
    address.networkType = QStringLiteral("TRC20");
    body->configure(order(QStringLiteral("1234.5")));
    body->configure(address);
    run();
    EXPECT_TRUE(body->hasLoadedCode());
    EXPECT_TRUE(sameImage(body->codePicture(), BVQRCode::encode(address.addr).imageFitting(int(scaledToWidth(158) * 2), kit::Image())));
    const QChar picture = kit::AttributedText::attachmentCharacter;
    EXPECT_TRUE(body->realLabel()->attributedText().string().endsWith(QStringLiteral(": 1,234.50") + picture));
    EXPECT_EQ(body->linkLabel()->attributedText().string(), address.addr + picture + picture);  // a spacer, then the button
    // Each copy button is the picture at the end of its line.
    const QRectF amountCopy = body->realLabel()->attachmentRects().last(), addressCopy = body->linkLabel()->attachmentRects().last();
    ASSERT_FALSE(amountCopy.isEmpty());
    ASSERT_FALSE(addressCopy.isEmpty());
    EXPECT_NEAR(amountCopy.width(), 16, 0.5);
    EXPECT_NEAR(amountCopy.right(), body->realLabel()->bounds().right(), 1.5);
    EXPECT_LE(addressCopy.right(), body->linkLabel()->bounds().right() + 0.5);
    const auto tapAt = [&](kit::Label* label, const QRectF& r) {
        bvtest::tap(window.get(), label->convertRect(r, nullptr).center());
        run();
    };
    tapAt(body->realLabel(), amountCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.50");
    QGuiApplication::clipboard()->clear();
    tapAt(body->linkLabel(), addressCopy.translated(-18, 0));  // within the grown tap area
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address.addr);
    // An address that cannot be drawn keeps the old code; the line still follows.
    address.addr = QString();
    body->configure(address);
    EXPECT_TRUE(body->hasLoadedCode());

    tap(body->payButton());
    auto* chooser = qobject_cast<BVCryptoSchemesViewController*>(page->presentedViewController());
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->channels.isEmpty());
    tap(chooser->cancelButton());
    EXPECT_TRUE(body->showsVoucherArea());
    EXPECT_TRUE(body->payButton()->isHidden());
    EXPECT_NEAR(body->addButton()->frame().height(), scaledToWidth(162), 0.5);
}

// The save button writes the code only with full access to the album and tells it in the card's
// words; access to chosen photos only, a refusal or a restriction, now or at the prompt, shows the
// notice and writes nothing.
TEST_F(CheckoutContentViewsTest, TheCodeIsWrittenOnlyWithFullAlbumAccessAndToldInTheCardsWords) {
    using Status = sys::PhotoLibrary::Status;
    struct Access {
        const char* name;
        Status status;
        Status answer;  // to the prompt, where it comes
        bool written;
    };
    const Access cases[] = {
        {"authorised", Status::authorized, Status::authorized, true},
        {"chosen photos only", Status::limited, Status::authorized, false},
        {"refused", Status::denied, Status::authorized, false},
        {"restricted", Status::restricted, Status::authorized, false},
        {"asked, allowed", Status::notDetermined, Status::authorized, true},
        {"asked, chosen photos only", Status::notDetermined, Status::limited, false},
        {"asked, refused", Status::notDetermined, Status::denied, false},
    };
    auto* body = place(new BVCryptoCheckoutContentView);
    BVCryptoCheckoutPayinfo address;
    address.addr = QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");
    body->configure(address);
    run();
    for (const Access& access : cases) {
        SCOPED_TRACE(access.name);
        sys::PhotoLibrary::setAuthorizationStatus(access.status);
        sys::PhotoLibrary::setAnswerToRequest(access.answer);
        BVProgressHUD::hide();
        // Counted in the album's folder itself: the album lists nothing to a refused app.
        const auto files = [] { return int(QDir(sys::PhotoLibrary::folder()).entryList(QDir::Files).size()); };
        const int before = files();
        tap(body->saveButton());
        if (access.written) {
            // The overlay keeps the words of an earlier toast once hidden: wait for the one it shows now.
            ASSERT_TRUE(bvtest::waitUntil([&] { return files() == before + 1 && BVProgressHUD::isShowNow(); }));
            EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("保存成功")));
            EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
            continue;
        }
        BVCryptoCheckoutDeniedView* notice = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] { return (notice = qobject_cast<BVCryptoCheckoutDeniedView*>(BVAlertView::shared().showView())); }));
        // A notice that came with the answer to the prompt pops in from the moment it came: the
        // tap waits for it to stand at its size, as a finger would.
        run();
        tap(notice->cancelButton());
        flushDeletes();
        EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
        run(50);
        EXPECT_EQ(files(), before);
    }
    sys::PhotoLibrary::setAuthorizationStatus(Status::notDetermined);
}

// In Chinese the first "网银", the "手机银行" and both "收款银行" of the bank tips are red; the
// screen's tips mark every number and "USDT".
TEST_F(CheckoutContentViewsTest, TheTipsMarkTheirWordsInRed) {
    const QString language = BVLanguageManager::shared().currentLanguage();
    BVLanguageManager::shared().setLanguage(QStringLiteral("zh-Hans"));
    const auto redParts = [](const kit::AttributedText& text, const QColor& red) {
        QStringList parts;
        for (const auto& run : text.runs())
            if (run.attributes.color == red) parts.append(text.string().mid(run.start, run.length));
        return parts;
    };
    {
        auto* body = place(new BVBankCheckoutContentView);
        EXPECT_EQ(redParts(body->titleLabel()->attributedText(), GlobalPicker::warningRed()),
                  (QStringList{"网银", "手机银行", "收款银行", "收款银行"}));
    }
    const kit::AttributedText screenTips = checkoutTipsText(QStringLiteral("10 USDT, 1 次, 30 分钟 😀 USDT"), Qt::white, 6,
                                                            {QRegularExpression(QStringLiteral("\\d+|USDT"))}, GlobalPicker::depositCreditedRed());
    EXPECT_EQ(redParts(screenTips, GlobalPicker::depositCreditedRed()), (QStringList{"10", "USDT", "1", "30", "USDT"}));
    BVLanguageManager::shared().setLanguage(language);
}
